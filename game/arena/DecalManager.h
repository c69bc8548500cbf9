#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// The container of blood decals: decals are made as its children, and a new level clears
/// them. The first one created is `Instance`; a later one removes its own object.
class DecalManager : public engine::Component {
 public:
  /// Set to -1000 when cleared (nothing reads it).
  int decalOrder = 0;

  static DecalManager* Instance() { return instance_.get(); }
  /// Destroys every child, last child first.
  void ClearDecals();

  void Awake() override;
  bool wantsUpdates() const override { return false; }

 private:
  static inline engine::Ref<DecalManager> instance_;
};

}  // namespace game
