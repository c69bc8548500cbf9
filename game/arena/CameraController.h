#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Bounds2D.h"
#include "game/common/Singleton.h"

namespace engine {
class CameraTargetGroup;
class Slider;
class VirtualCamera;
}  // namespace engine

namespace game {

class FollowTransform;

/// The match camera's director. It edits the rig's target group, whose first two entries come
/// with the scene: entry 0 is the overview anchor (weight 0 except during the overview), entry 1
/// the node that follows the player's fighter; enemies are appended from index 2 and weighted
/// every frame by their distance to the player. Only the fight at hand is framed: the player's
/// nearest enemy (the focus) and any enemy close around the player; enemies further off keep
/// out of the framing, so that a few spread over the arena do not push the view to its widest.
/// Weights glide to their new values, so the view zooms smoothly when the focus changes. It also
/// sets the framing's screen position for the weapon choice and the zoom-out limit the player
/// picks (stored under "CameraFOV").
class CameraController : public Singleton<CameraController> {
 public:
  /// Preference key of the zoom-out limit, a fraction 0.001..1 between minFOV and maxFOV.
  static constexpr const char* kFovKey = "CameraFOV";
  /// Share of the arena's height (and of its width seen at the screen's aspect) the overview
  /// radius takes.
  static constexpr float kOverviewRadiusFactor = 0.46666667f;

  engine::Ref<engine::GameObject> AnchorPoint000;
  engine::Ref<engine::CameraTargetGroup> _cameraTargetGroup;
  engine::Ref<FollowTransform> followTransform;
  float radiusChooseWeapon = 20.0f;
  float radiusPlaying = 40.0f;
  engine::Ref<engine::VirtualCamera> _virtualCamera;
  /// Limits of the maximum field of view, degrees.
  float minFOV = 60.0f;
  float maxFOV = 80.0f;
  /// The settings slider for the zoom-out limit (0..1), set to the stored value when created.
  engine::Ref<engine::Slider> uiSliderCameraFOV;
  /// Enemies within this distance of the player are framed besides the focus, units; framed
  /// less the further they are, not at all from twice as far.
  float crowdRange = 90.0f;
  /// How much nearer than the focus another enemy must come before the framing turns to it,
  /// units (so two enemies at about the same distance do not swap the view back and forth).
  float focusMargin = 20.0f;
  /// How fast an enemy's weight moves to the one its distance asks for, weight per second.
  float weightRate = 1.5f;
  /// Room kept round each enemy in play, units (the match controller adds enemies with it).
  float radiusEnemy = 28.0f;

  /// Clamps to [0.001, 1], stores it under "CameraFOV" and sets the framing's maximum field of
  /// view to value x (maxFOV - minFOV) + minFOV.
  void SetCameraFOV(float value);
  /// The stored zoom-out limit (0.5 when none is stored).
  static float StoredCameraFOV();
  /// The followed node becomes `target`.
  void SetMainTarget(engine::GameObject* target);
  /// Appends (target, weight 0.6, radius).
  void AddSubTarget(engine::GameObject* target, float radius);
  /// Drops entries whose node is gone.
  void CleanTargetArray();
  /// Centres the anchor on the arena and lets it dominate the framing.
  void EnableOverviewCamera(const engine::Bounds2D& bounds);
  void DisableOverviewCamera();
  /// Player on the left, at (0.19, 0.6) of the screen, framed tight.
  void EnableChooseWeaponView();
  /// Back to the centre horizontally; the vertical position stays.
  void DisableChooseWeaponsView();

  /// Overview radius for an arena on a screen of the given pixel size.
  static float OverviewRadius(const engine::Bounds2D& bounds, float screenWidth, float screenHeight);
  /// Weight of an enemy entry at distance d from the player: 0.8 up to 300 units, falling
  /// linearly to 0 at 600.
  static float EnemyWeight(float distance);
  /// Weight an enemy entry at distance d is brought to: EnemyWeight(d) for the focus; for any
  /// other enemy that times its closeness (1 within crowdRange, falling to 0 at twice that).
  float FramedWeight(float distance, bool isFocus) const;
  /// A subtarget that no longer counts (a fighter that died): its weight glides to 0 and it is
  /// never the focus, until its node is gone.
  void ReleaseSubTarget(engine::GameObject* target);
  /// The enemy node the framing follows now (none before enemies come or once they are gone).
  engine::GameObject* focus() const { return _focus.get(); }

  void LoadOnceTime() override;
  void Update() override;

 private:
  void SetPlayerRadius(float radius);
  /// Keeps the focus, or turns it to an enemy nearer by more than focusMargin.
  void PickFocus(engine::Vector2 from);

  engine::Ref<engine::GameObject> _focus;
  std::vector<engine::Ref<engine::GameObject>> _released;
  bool IsReleased(const engine::GameObject* o) const;
};

}  // namespace game
