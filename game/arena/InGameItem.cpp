#include "game/arena/InGameItem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arena/SpeedUpTrail.h"
#include "game/common/ITakeableItem.h"
#include "game/fighter/PhaseInEffect.h"
#include "game/fighter/SpiderController.h"

namespace game {

namespace {
// The float: a slow bob of a unit and a half, enough to catch the eye without leaving the
// collider behind.
constexpr float kBobHeight = 1.5f;
constexpr float kBobSpeed = 2.4f;  // radians per second
// A taken item swells a little while it dissolves, so the pick-up reads as a pop.
constexpr float kTakenGrowth = 0.25f;  // scale added per second
}  // namespace

void InGameItem::Awake() {
  if (!_renderer) _renderer = GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!_phaseInEffect) _phaseInEffect = GetComponentInChildren<PhaseInEffect>(true);
  _bornTime = engine::Time::time();
  if (floatingNode) _floatBaseY = floatingNode->transform().localPosition().y;
}

void InGameItem::Start() {
  if (_phaseInEffect) _phaseInEffect->StartPhasingIn(1.0f);
  DelayCanTake(kUntakeableSeconds);
  if (lifeTime > 0.0f)
    Invoke("Expire", kUntakeableSeconds + lifeTime, [this] {
      if (!_dissolving) StartDisolve();
    });
}

void InGameItem::SetType(ItemType newType) {
  type = newType;
  const TypeWithSprite* match = nullptr;
  for (const TypeWithSprite& t : typeWithSpritesData)
    if (t.type == newType) match = &t;
  if (!match) return;
  if (_renderer) _renderer->sprite = match->sprite;
  // The sparks of the pick-up take the colour of the picture.
  if (pickUpFX)
    pickUpFX->main.startColor = engine::Color::Lerp(match->sprite.color, engine::Color::white(), 0.35f);
}

void InGameItem::StartDisolve() {
  _dissolving = true;
  _canTake = false;
  CancelInvoke("Expire");
  if (_phaseInEffect) {
    _phaseInEffect->StopPhaseIn();
    _phaseInEffect->StartDissolve(1.0f / kDissolveSeconds);
  }
  scene().Destroy(&gameObject(), kDissolveSeconds);
}

void InGameItem::DelayCanTake(float time) { StartSequence(DelayCanTakeSequence(time)); }

engine::Sequence InGameItem::DelayCanTakeSequence(float time) {
  _canTake = false;
  co_await engine::WaitSeconds(time);
  if (!_dissolving) _canTake = true;
}

void InGameItem::OnTriggerEnter(engine::Collider2D& other) {
  if (!_canTake) return;
  ITakeableItem* taker = other.gameObject().GetComponent<ITakeableItem>();
  if (!taker || !taker->CanTakeItem()) return;
  _canTake = false;  // one taker only, even when several limbs arrive in the same step
  _taken = true;
  taker->TakeItem(type);
  // Going faster is hard to see on a still fighter: the speed-up leaves a streak while it lasts.
  if (type == ItemType::MoveSpeed)
    SpeedUpTrail::Attach(scene(), speedUpTrail,
                         other.gameObject().GetComponentInParent<SpiderController>(true));
  if (pickUpSound) pickUpSound->Play();
  StartDisolve();
  if (pickUpFX) pickUpFX->Play();
}

void InGameItem::Update() {
  if (!floatingNode) return;
  engine::Transform& node = floatingNode->transform();
  const float t = engine::Time::time() - _bornTime;
  node.SetLocalPosition({node.localPosition().x, _floatBaseY + std::sin(t * kBobSpeed) * kBobHeight});
  if (_taken)
    node.SetLocalScale(node.localScale() +
                       engine::Vector2::one() * (kTakenGrowth * engine::Time::deltaTime()));
}

int InGameItem::DissolveOldest(engine::Scene& scene, int keep) {
  std::vector<InGameItem*> live;
  for (InGameItem* item : scene.FindObjectsOfType<InGameItem>())
    if (!item->_dissolving) live.push_back(item);
  std::stable_sort(live.begin(), live.end(),
                   [](const InGameItem* a, const InGameItem* b) { return a->_bornTime < b->_bornTime; });
  int dissolved = 0;
  for (size_t i = 0; static_cast<int>(live.size() - i) > std::max(keep, 0); ++i, ++dissolved)
    live[i]->StartDisolve();
  return dissolved;
}

}  // namespace game
