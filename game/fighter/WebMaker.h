#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Rigidbody2D;
class LineRenderer;
class SpriteRenderer;
class AudioSource;
}  // namespace engine

namespace game {

class SpiderController;
class SpiderHealthSystem;
class IKSolver2D;

/// The fighter's web. A web is a drawn line from the web hand to an anchor decal stuck where it
/// hit, plus a rule on the main body each physics step: the velocity away from the anchor is
/// removed (the web does not stretch) and the body is pulled toward the anchor; a movable body
/// that was hit is pulled toward the fighter. While the web is out the drawn web arm reaches for
/// the anchor; once released the line is reeled in and the arm returns to physics.
class WebMaker : public engine::Component {
 public:
  /// What a web can hit.
  engine::LayerMask layerMask;
  /// Template of the anchor decal (the skin sets its own).
  std::string webDecals;
  /// Continuous pull toward the anchor.
  float pullForce = 0.0f;
  /// The main body that swings.
  engine::Ref<engine::Rigidbody2D> body;
  engine::Ref<SpiderController> spiderController;
  engine::Ref<SpiderHealthSystem> spiderHealthSystem;
  engine::Ref<engine::AudioSource> webAudio;
  /// Longest web, units.
  float webRange = 0.0f;
  /// The web arm's visuals, hidden while the web is out.
  std::vector<engine::Ref<engine::GameObject>> renderTayPhai;
  /// Moves the drawn web arm to the anchor.
  engine::Ref<IKSolver2D> ikTayPhai;
  /// The web arm's physical bones, switched off while the web is out.
  std::vector<engine::Ref<engine::Rigidbody2D>> rbsTayPhai;
  /// Seconds since the web was last released.
  float sinceWebMaker = 0.0f;
  /// The reel-in sequence is running.
  bool dangThuTay = false;

  /// Shoots a web from `origin` along `direction` (ignored while reeling in).
  void ShootWeb(engine::GameObject* origin, engine::Vector2 direction);
  void DisconnectWeb();
  bool WebConnected() const { return _webConnected; }

  // --- read by tests and the AI ---
  engine::GameObject* anchor() const { return _webSpatter.get(); }
  engine::Rigidbody2D* attachedBody() const { return _attachedRigidBody2D.get(); }
  float boostActiveTill() const { return _boostActiveTill; }
  engine::LineRenderer* line() const { return _lineRenderer.get(); }
  /// The search of a shot: a ray, then five widening circles. Returns whether it hit, with the
  /// hit point and object.
  bool FindTarget(engine::Vector2 from, engine::Vector2 direction, engine::Vector2& point,
                  engine::GameObject*& hitObject, engine::Rigidbody2D*& hitBody) const;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void AttachSpatter(engine::Vector2 position, engine::GameObject* target);
  void SetArmPhysics(bool physical);
  engine::Sequence thuTay();

  engine::Ref<engine::LineRenderer> _lineRenderer;
  engine::Ref<engine::GameObject> _webSpatter;
  engine::Ref<engine::SpriteRenderer> _webSpatterSprite;
  engine::Ref<engine::GameObject> _origin;
  engine::Ref<engine::Rigidbody2D> _attachedRigidBody2D;
  bool _webConnected = false;
  float _boostActiveTill = 0.0f;
};

}  // namespace game
