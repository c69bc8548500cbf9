#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Keeps the blood decals of a scene: every decal made is registered here, a new level clears
/// them, and past `maxDecals` the oldest fade out and go so that a long fight does not keep
/// piling them up. The first one created is `Instance`; a later one removes its own object.
class DecalManager : public engine::Component {
 public:
  /// Live decals kept before the oldest start fading (those fading do not count).
  static constexpr int kDefaultMaxDecals = 120;
  /// Seconds an old decal takes to fade out.
  static constexpr float kFadeSeconds = 1.5f;

  /// Set to -1000 when cleared (nothing reads it).
  int decalOrder = 0;
  int maxDecals = kDefaultMaxDecals;

  static DecalManager* Instance() { return instance_.get(); }
  /// Takes a freshly made decal in; starts fading the oldest when there are more than `maxDecals`.
  void Register(engine::GameObject& decal);
  /// Decals registered and not fading (removed ones are not counted).
  int liveDecals() const;
  /// Decals registered and still in the scene, fading ones included.
  int decalCount() const;
  /// Destroys every child and every registered decal, last first.
  void ClearDecals();

  void Awake() override;
  /// Fades the decals past the cap and removes them once faded.
  void Update() override;

 private:
  struct Entry {
    engine::Ref<engine::GameObject> decal;
    float fadeLeft = -1.0f;  ///< seconds of fading left; below 0 while not fading
    float alpha = 1.0f;      ///< the decal's own alpha when fading started
  };
  void Prune();
  void StartFades();
  static inline engine::Ref<DecalManager> instance_;
  std::deque<Entry> decals_;  // oldest first
};

}  // namespace game
