#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class ITeleportable;
class Portal;

/// One-way portals go from the entry gate to the exit gate; two-way ones would go both ways.
/// Portals are one-way: the name stays for maps that describe the kind.
enum class TeleportType { OneDirection = 0, TweDirection = 1 };

/// A portal pair: what enters `inGate` reappears at `outGate`, pushed along the exit gate's up
/// direction.
class PortalController : public engine::Component {
 public:
  engine::Ref<Portal> inGate, outGate;
  engine::Ref<engine::AudioSource> teleSound;
  /// Seconds in which the same traveller is sent only once (its trip takes most of a second).
  static constexpr float kResendAfter = 1.0f;

  /// Sends `teleportable` to the exit gate. `localPos` (its position in the entry gate's frame)
  /// is not used.
  void Tele(ITeleportable& teleportable, engine::Vector2 localPos);
  /// Teleports sent so far (for checks and the scenario log).
  int teleports() const { return _teleports; }
  bool wantsUpdates() const override { return false; }

 private:
  int _teleports = 0;
  // A fighter touches the gate with several limbs at once: one trip per fighter.
  const ITeleportable* _lastSent = nullptr;
  float _lastSentAt = -1.0f;
};

}  // namespace game
