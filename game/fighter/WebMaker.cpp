/*
 * Swings a body on a web by steering its velocity toward an anchor object. ShootWeb searches for a
 * hit, places the anchor and marks the web connected; FixedUpdate then bends the motion and moves
 * the line's far end, while Update keeps the near end on the hand and the arm on the anchor.
 * Releasing only clears the connected flag: FixedUpdate sees that and starts thuTay, which
 * shortens the line, destroys the anchor and gives the arm back to physics. dangThuTay spans that
 * sequence and blocks new shots, so none can take over an anchor about to be destroyed.
 */
#include "game/fighter/WebMaker.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighter/IKSolver2D.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"

namespace game {

using engine::ForceMode2D;
using engine::GameObject;
using engine::Time;
using engine::Vector2;

void WebMaker::Awake() {
  if (!spiderController) spiderController = GetComponentInParent<SpiderController>(true);
}

void WebMaker::Start() {
  _lineRenderer = GetComponent<engine::LineRenderer>();
  SetArmPhysics(true);
}

bool WebMaker::FindTarget(Vector2 o, Vector2 direction, Vector2& point, GameObject*& hitObject,
                          engine::Rigidbody2D*& hitBody) const {
  const Vector2 dir = direction.normalized();
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(o, dir, webRange, layerMask);
  // Widening circles forgive poor aim: the fifth starts 200 out with radius 100.
  for (int i = 1; i <= 5 && !hit; ++i) {
    // Circle i starts 40 * i out with radius 20 * i, and its centre stops at webRange. With a
    // range of 150 the fourth would start at 160, past the end, so three are tried.
    const float step = 40.0f * static_cast<float>(i);
    const float distance = webRange - step;
    if (distance < 0.0f) break;
    hit = engine::Physics2D::CircleCast(o + dir * step, 20.0f * static_cast<float>(i), dir, distance,
                                        layerMask);
  }
  if (!hit) return false;
  point = hit.point;
  hitObject = &hit.transform().gameObject();
  hitBody = hit.rigidbody;
  return true;
}

void WebMaker::ShootWeb(GameObject* origin, Vector2 direction) {
  if (dangThuTay || !origin) return;
  _origin = origin;
  const Vector2 o = origin->transform().position();
  Vector2 point;
  GameObject* hitObject = nullptr;
  engine::Rigidbody2D* hitBody = nullptr;
  const bool hit = FindTarget(o, direction, point, hitObject, hitBody);

  if (spiderController) spiderController->stat->webMaker += 1;
  if (_lineRenderer) {
    // Both ends start at the hand; FixedUpdate then halves the far end's gap to the anchor each
    // step, so 100 units become 50, then 25.
    _lineRenderer->SetPositions({o, o});
    _lineRenderer->startColor = _lineRenderer->endColor = engine::Color::white();
  }
  if (_webSpatterSprite) _webSpatterSprite->color = engine::Color::white();
  const float pitch = engine::Random::Range(1.2f, 1.6f);
  if (webAudio) {
    webAudio->SetPitch(pitch);
    webAudio->Play();
  }
  _webConnected = true;
  // Only a movable body is kept for the counter-pull; a miss or a static hit clears the one left
  // from the previous shot.
  _attachedRigidBody2D =
      hit && hitBody && hitBody->bodyType() != engine::RigidbodyType2D::Static ? hitBody : nullptr;
  SetArmPhysics(false);
  if (hit) {
    AttachSpatter(point, hitObject);
    _boostActiveTill = Time::time() + 0.4f;
  } else {
    AttachSpatter(transform().position() + direction.normalized() * webRange, nullptr);
    // A miss still shows a web for 0.05 s. Cancelling first lets a second miss restart the timer
    // instead of being cut short by the older one.
    CancelInvoke("DisconnectWeb");
    Invoke("DisconnectWeb", 0.05f, [this] { DisconnectWeb(); });
  }
}

void WebMaker::AttachSpatter(Vector2 position, GameObject* target) {
  // One anchor serves at a time: a shot fired before the last web was reeled in moves the existing
  // decal, whose scale and rotation are set only on creation.
  if (!_webSpatter) {
    GameObject* decal = nullptr;
    if (!webDecals.empty() && scene().templates().Has(webDecals)) decal = scene().Instantiate(webDecals);
    if (!decal) decal = scene().CreateGameObject("WebAnchor");  // the web works without a look
    decal->transform().SetLocalScale({1, 1});
    const Vector2 o = _origin ? _origin->transform().position() : transform().position();
    decal->transform().SetRotation(Vector2::SignedAngle({1, 0}, (o - position).normalized()));
    _webSpatter = decal;
    _webSpatterSprite = decal->GetComponentInChildren<engine::SpriteRenderer>(true);
    if (_webSpatterSprite) {
      _webSpatterSprite->maskInteraction = engine::SpriteMaskInteraction::None;
      _webSpatterSprite->color = engine::Color::white();
    }
  }
  // A child of what it hit, so that it rides along.
  _webSpatter->transform().SetParent(target ? &target->transform() : nullptr, true);
  _webSpatter->transform().SetPosition(position);
}

void WebMaker::DisconnectWeb() {
  // The clock counts from the last real release: the controller calls this on every grounded
  // step, and a fighter that has had no web out for a while must not read as just let go.
  if (_webConnected) sinceWebMaker = 0.0f;
  _webConnected = false;
}

void WebMaker::SetArmPhysics(bool physical) {
  if (ikTayPhai) ikTayPhai->SetEnabled(!physical);
  for (auto& rb : rbsTayPhai)
    if (rb) rb->SetSimulated(physical);
  for (auto& r : renderTayPhai)
    if (r) r->SetActive(physical);
}

void WebMaker::FixedUpdate() {
  const bool dead = spiderHealthSystem && spiderHealthSystem->dead;
  const bool frozen = spiderController && spiderController->freeze;
  if (dead || frozen) return;
  const float now = Time::time();
  sinceWebMaker += Time::fixedDeltaTime();
  // The web flies out over a few steps.
  if (_lineRenderer && _lineRenderer->positionCount() > 1 && _webSpatter) {
    const int last = _lineRenderer->positionCount() - 1;
    _lineRenderer->SetPosition(
        last, Vector2::Lerp(_lineRenderer->GetPosition(last), _webSpatter->transform().position(), 0.5f));
  }
  // The boost window counts like a connection here, so a web released within 0.4 s of a hit goes
  // on pulling until the window ends.
  if ((_webConnected || now < _boostActiveTill) && _webSpatter && body) {
    engine::Rigidbody2D& rb = *body;
    const Vector2 anchorPos = _webSpatter->transform().position();
    const Vector2 d = (anchorPos - rb.position()).normalized();
    Vector2 v = rb.velocity();
    // The web does not stretch: the outward part goes, the speed bends around the anchor.
    const float k = Vector2::Dot(v, -d);
    // With the anchor to the right, d = (1, 0), and velocity (-3, 4), k is 3 and v becomes (0, 4).
    // Rescaled to the old speed of 5 that is (0, 5), and the half blend sets (-1.5, 4.5): outward
    // motion fades over several steps.
    if (k > 0.0f) v = v + d * k;
    rb.SetVelocity(Vector2::Lerp(rb.velocity(), v.normalized() * rb.velocity().magnitude(), 0.5f));
    rb.AddForce(d * pullForce * (now < _boostActiveTill ? 1.25f : 1.0f));
    if (_attachedRigidBody2D) _attachedRigidBody2D->AddForceAtPosition(-d * pullForce / 7.5f, anchorPos);
  }
  // Reeling waits for the boost to end. It needs a line of two points, which thuTay removes when
  // done, so a finished reel-in does not start again.
  if (!_webConnected && _lineRenderer && _lineRenderer->positionCount() >= 2 && now > _boostActiveTill &&
      !dangThuTay)
    StartSequence(thuTay());
}

engine::Sequence WebMaker::thuTay() {
  dangThuTay = true;
  const float target = 15.0f;
  auto originPos = [this] { return _origin ? _origin->transform().position() : transform().position(); };
  float length = _webSpatter ? Vector2::Distance(originPos(), _webSpatter->transform().position()) : 0.0f;
  float speed = 10.0f;
  Vector2 dir =
      _webSpatter ? (_webSpatter->transform().position() - originPos()).normalized() : Vector2::right();
  // The reel gains 1 unit of speed per step: from 50 the length goes 40, 29, 17, 4, then the loop
  // ends. The direction is taken afresh each step because the hand keeps moving.
  while (length > target) {
    length -= speed;
    speed += 1.0f;
    if (_webSpatter) dir = (_webSpatter->transform().position() - originPos()).normalized();
    const Vector2 o = originPos();
    if (_webSpatter) _webSpatter->transform().SetPosition(o + dir * length);
    if (_lineRenderer) _lineRenderer->SetPositions({o, o + dir * length});
    co_await engine::WaitFixedStep();  // one physics step
  }
  if (_webSpatter) _webSpatter->transform().SetPosition(originPos() + dir * target);
  if (_lineRenderer) _lineRenderer->SetPositionCount(0);
  if (_webSpatter) engine::Destroy(_webSpatter.get());
  _webSpatter = nullptr;
  _webSpatterSprite = nullptr;
  SetArmPhysics(true);
  dangThuTay = false;
}

void WebMaker::Update() {
  if (spiderHealthSystem && spiderHealthSystem->dead) {
    // Death drops the web directly. FixedUpdate returns early for a dead fighter, so the clock
    // stays at 0 and no reel-in starts meanwhile.
    _webConnected = false;
    sinceWebMaker = 0.0f;
  }
  if (_webSpatter && ikTayPhai && ikTayPhai->enabled())
    if (IKChain2D* chain = ikTayPhai->GetChain(0)) {
      chain->target = nullptr;
      chain->targetPosition = _webSpatter->transform().position();
    }
  if ((_webConnected || Time::time() < _boostActiveTill) && _lineRenderer &&
      _lineRenderer->positionCount() > 0 && _origin)
    _lineRenderer->SetPosition(0, _origin->transform().position());
}

}  // namespace game
