#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ai/IWeaponChoiceView.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace game {

class SpiderController;
class WeaponManager;

/// Points the held weapon at the nearest enemy every physics step, with an angular error that
/// grows with the shooter's speed and shrinks with the weapon's accuracy and the fighter's aim
/// skill. The player's fighter uses it too, with full aim skill.
class AimHelper : public engine::Component {
 public:
  engine::Ref<SpiderController> _spiderController;
  /// The main body; its speed drives the aim error.
  engine::Ref<engine::Rigidbody2D> mainRigid;
  engine::Ref<WeaponManager> weaponManager;
  float stability = 100.0f;
  /// The held weapon's accuracy clamped to [10, 100].
  float accurate = 10.0f;
  /// Current aim error, degrees; decays toward 0.
  float angleError = 0.0f;
  /// Aim skill in [20, 100].
  float AIaccurate = 20.0f;
  bool aiming = true;
  /// The pre-game weapon screen: while it shows, a frozen fighter still aims, so the weapon on
  /// display follows the nearest enemy.
  engine::Ref<IWeaponChoiceView> _chooseWeaponPregameUI;
  /// When set, the weapon aims at this point instead.
  engine::Ref<engine::GameObject> targertAim;

  /// Aim skill from a level: clamp(level x 80 / 100 + 20, 20, 100).
  void SetAccurate(float level);
  /// Stops aiming; aiming resumes 0.5 s after the last call.
  void DisableAim();
  void EnableAim() { aiming = true; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
