/*
 * Keeps a fighter's health and turns hits into knocks, blood, numbers, stuns and death. Damage is
 * the main path: it drops a repeated damageID, passes the knock to Impact, lowers health through
 * SetCurrentHealth, which tells listeners such as the bar, and calls Die at zero. Die and a body
 * stuck in the ground both lead to ExplodeInDirection, which takes the body apart and starts its
 * removal, while Disintegrate dissolves it in place. The controller found by Spider supplies the
 * outfit's share of the maximum health.
 */
#include "game/fighter/SpiderHealthSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/Services.h"
#include "game/arena/CameraEffects.h"
#include "game/data/UserData.h"
#include "game/fighter/HealthBar.h"
#include "game/fighter/PhaseInEffect.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/Stabilizer.h"
#include "game/fighter/TextShowDamage.h"
#include "game/fighter/WeaponManager.h"
#include "game/fighter/WebMaker.h"

namespace game {

using engine::Vector2;

namespace {
constexpr float kStuckRay = 0.01f;
constexpr float kStuckDelay = 2.0f;
// Least time in seconds between two buzzes, so a burst of hits does not buzz once for each.
constexpr float kHapticSpacing = 0.06f;
constexpr float kRemovalDelay = 2.5f;
constexpr float kLimbDissolveDelay = 4.0f;
constexpr float kDissolveSpeed = 4.0f;
constexpr float kDisintegrateRemoval = 4.0f;
}  // namespace

SpiderController* SpiderHealthSystem::Spider() {
  if (!_spiderController) _spiderController = GetComponentInParent<SpiderController>(true);
  return _spiderController.get();
}

// Picks what Removal destroys: the root if one is set, else the controller's object, and this
// object only as a last resort.
engine::GameObject& SpiderHealthSystem::FighterObject() {
  if (rootObject) return *rootObject;
  if (SpiderController* c = Spider()) return c->gameObject();
  return gameObject();
}

void SpiderHealthSystem::Start() {
  if (rootObject) {
    _stabilizer = rootObject->GetComponent<Stabilizer>();
    _spiderController = rootObject->GetComponent<SpiderController>();
  }
  // The parent search only fills what the root object did not supply.
  if (!_spiderController) _spiderController = GetComponentInParent<SpiderController>(true);
  if (!_stabilizer) _stabilizer = GetComponentInParent<Stabilizer>(true);
  _spiderRigidbody = GetComponent<engine::Rigidbody2D>();
  if (worldLayers == engine::LayerMask::Nothing()) worldLayers = engine::LayerMask::GetMask({"World"});
  if (spawnSound) spawnSound->Play();
  if (_healthBar) {
    // The handler holds its own reference to the bar and tests it on each call, since the bar may
    // be gone before this component.
    engine::Ref<HealthBar> bar = _healthBar;
    healthBarSubscription_ = OnHealthChange.Subscribe([bar](float percent) {
      if (bar) bar->SetHeal(percent);
    });
  }
  // The hand colliders stay off in life; ExplodeInDirection turns them on for the loose limbs.
  for (auto& c : colliderHands)
    if (c) c->SetEnabled(false);
}

// The handler for the damage setting captures this component, so it must not outlive it.
void SpiderHealthSystem::OnDestroy() {
  healthBarSubscription_.Reset();
  showDamageSubscription_.Reset();
}

void SpiderHealthSystem::EnableHealthBar(bool enable) {
  healthBarShown_ = enable;
  if (_healthBar) _healthBar->gameObject().SetActive(enable);
}

void SpiderHealthSystem::SetHealBarColor(engine::Color color) {
  healthBarColor_ = color;
  if (_healthBar) _healthBar->SetColor(color);
}

// Worked out on each call, so a change of outfit counts at once. The cast is needed because Spider
// stores the controller it finds.
float SpiderHealthSystem::MaxHealth() const {
  SpiderController* c = const_cast<SpiderHealthSystem*>(this)->Spider();
  return c ? baseHeal * c->GetTotalHealthMultiply() : baseHeal;
}

// Health changes go through here, which keeps them between 0 and the maximum and tells the
// listeners. They receive a percentage, not points: 30 of 120 is sent as 25.
void SpiderHealthSystem::SetCurrentHealth(float value) {
  const float max = MaxHealth();
  _currentHealth = engine::Mathf::Clamp(value, 0.0f, max);
  OnHealthChange.Invoke(max > 0 ? _currentHealth / max * 100.0f : 0.0f);
}

// Sets health to a share of the maximum and does not add to it: 50 percent of 120 gives 60, even
// to a fighter that had 100.
void SpiderHealthSystem::RestoreHealth(float percent) { SetCurrentHealth(percent / 100.0f * MaxHealth()); }

// The ray is so short that a hit means the centre lies in the ground or right at its edge.
bool SpiderHealthSystem::CentreInGround() const {
  const Vector2 p = transform().position();
  // The stabilizer's ground check has usually just looked at everything around the body.
  bool inside = false;
  // The stabilizer's result counts only if it returns true; otherwise inside is not used and the
  // ray decides.
  if (_stabilizer && _stabilizer->CentreInsideFromGroundCheck(p, worldLayers, kStuckRay, inside))
    return inside;
  return static_cast<bool>(engine::Physics2D::Raycast(p, Vector2::up(), kStuckRay, worldLayers));
}

void SpiderHealthSystem::FixedUpdate() {
  // Remains that already burst stay where they are (static, maybe still inside the ground):
  // they are not watched any more, or they would burst a second time before their removal.
  if (!dead && !burst_ && CentreInGround())
    Invoke("StuckInWallCheck", kStuckDelay, [this] { StuckInWallCheck(); });
  if (_spiderRigidbody) {
    // Excess speed is halved each step, not cut at once: with a limit of 20, a speed of 30 becomes
    // 25, then 22.5.
    const Vector2 v = _spiderRigidbody->velocity();
    if (v.magnitude() > maxVelocity)
      _spiderRigidbody->SetVelocity(Vector2::Lerp(v, v.normalized() * maxVelocity, 0.5f));
  }
}

void SpiderHealthSystem::StuckInWallCheck() {
  // Still inside ground: the body bursts apart without a death (no event, no kill).
  if (!dead && !burst_ && CentreInGround()) ExplodeInDirection({});
}

// A new stun replaces the time left of the old one, even if it is shorter. The stun is also passed
// to the stabilizer and the controller, and RemoveStun must clear it in all three places.
void SpiderHealthSystem::StunSpider(float time) {
  CancelInvoke("RemoveStun");
  stunned = true;
  if (_stabilizer) {
    _stabilizer->SetStunned(true);
    _stabilizer->SetMidAirGravity();
  }
  if (SpiderController* c = Spider()) c->SetStunned(true);
  if (stunnedParticleSystem) stunnedParticleSystem->Play();
  Invoke("RemoveStun", time, [this] { RemoveStun(); });
}

void SpiderHealthSystem::RemoveStun() {
  // Without this test the end of a stun would switch the stabilizer of a dead body back on.
  if (dead) return;
  if (_stabilizer) {
    _stabilizer->SetEnabled(true);
    _stabilizer->SetStunned(false);
    _stabilizer->SetMidAirGravity();
  }
  if (SpiderController* c = Spider()) c->SetStunned(false);
  if (stunnedParticleSystem) stunnedParticleSystem->Stop();
  stunned = false;
}

void SpiderHealthSystem::Impact(const DamageInformationPtr& info, SpiderController* by) {
  if (!info) return;
  // A knock acts once per record object, ever; expired records can never arrive again.
  std::erase_if(impactInfos, [](const std::weak_ptr<DamageInformation>& w) { return w.expired(); });
  // Compares the record objects themselves, not their damageID as TakeDamageOncePerFrame does. The
  // list holds weak pointers, so it does not keep old records alive.
  for (const auto& w : impactInfos)
    if (w.lock() == info) return;
  impactInfos.push_back(info);
  // Disintegrate credits the fighter remembered here; a knock without a source leaves the earlier
  // one in place.
  if (by) attacker = by;
  if (webMaker) webMaker->DisconnectWeb();
  Vector2 f(info->force.x, info->force.y);
  if (_stabilizer && _stabilizer->grounded) f *= 2.0f;
  SpiderController* me = Spider();
  float now = engine::Time::time();
  // Only the player's own fighter buzzes; the stored setting is read last, for that one.
  if (now > lastTimeVibration + kHapticSpacing && me && me->IsPlayer && UserData::Vibration()) {
    engine::Services::Get().haptics().Vibrate();
    lastTimeVibration = now;
  }
  if (_spiderRigidbody) _spiderRigidbody->AddForce(f * knockScale, engine::ForceMode2D::Impulse);
}

// Accepts each damageID once a frame, so one blow that reaches the fighter through several body
// parts hurts it once. The first record of a frame books the clearing of the list at the frame's
// end.
bool SpiderHealthSystem::TakeDamageOncePerFrame(const DamageInformationPtr& info) {
  for (const auto& d : damageInfos)
    if (d->damageID == info->damageID) return false;
  if (damageInfos.empty()) {
    // The fighter may be destroyed before the frame ends, so the callback holds a reference it can
    // test and not a bare pointer.
    engine::Ref<SpiderHealthSystem> self(this);
    scene().AtEndOfFrame([self] {
      if (self && !self->dead) self->damageInfos.clear();
    });
  }
  damageInfos.push_back(info);
  return true;
}

engine::Color SpiderHealthSystem::MainColor() const {
  SpiderController* c = const_cast<SpiderHealthSystem*>(this)->Spider();
  return c && c->skinData ? c->skinData->spiderMainColor : engine::Color::red();
}

void SpiderHealthSystem::Bleed(const DamageInformation& info, float healthBefore) {
  if (bloodTear.empty()) return;
  engine::GameObject* burst = scene().Instantiate(bloodTear, transform().position(), 0.0f);
  if (!burst) return;
  burst->transform().SetRotation(Vector2::SignedAngle(Vector2::right(), Vector2(info.force.x, info.force.y)));
  if (auto* ps = burst->GetComponent<engine::ParticleSystem>()) {
    ps->main.startColor = MainColor();
    engine::ParticleBurst b = ps->emission.GetBurst(0);
    // The amount of blood follows the health really lost: a hit of 40 on a fighter with 24 points
    // left counts as 24 and gives 24 / 6 = 4 particles.
    b.count = std::clamp(info.damage, 0.0f, healthBefore) / 6.0f;
    ps->emission.SetBurst(0, b);
  }
}

bool SpiderHealthSystem::ShowsDamage() {
  // The damage path runs many times a frame in a firefight: the setting is read on the first hit
  // and again only after the settings screen changes it, not from the store on every hit.
  if (!showDamageSubscription_)
    showDamageSubscription_ = UserData::onShowDamageChange.Subscribe([this] { showDamage_.reset(); });
  if (!showDamage_) showDamage_ = UserData::ShowDamage();
  return *showDamage_;
}

void SpiderHealthSystem::ShowDamageNumber(const DamageInformation& info) {
  if (_textShowDamage.empty()) return;
  if (!ShowsDamage()) return;
  // The number shows whole points: a burn of a fraction a step (a turret's beam) would write a
  // "0" every step, a stack of noughts that says nothing.
  const int points = static_cast<int>(info.damage);
  if (points < 1) return;
  engine::GameObject* o = scene().Instantiate(_textShowDamage, transform().position(), 0.0f);
  if (auto* text = o ? o->GetComponent<TextShowDamage>() : nullptr)
    text->SetText(points, engine::Vector3(transform().position()),
                  engine::Vector3(Vector2(info.force.x, info.force.y).normalized()), info.critical);
}

void SpiderHealthSystem::Damage(const DamageInformationPtr& info, SpiderController* by) {
  if (!info || !TakeDamageOncePerFrame(info)) return;
  attacker = by;
  Impact(info, by);
  // Read before the health is lowered, because Bleed limits its burst to what the fighter still
  // had.
  float before = _currentHealth;
  if (info->tear) Bleed(*info, before);
  ShowDamageNumber(*info);
  SetCurrentHealth(_currentHealth - info->damage);
  // Adds the hit's full damage, not the health lost: 40 against 24 remaining points adds 40.
  if (by && by->stat) by->stat->damage += info->damage;
  if (_currentHealth <= 0.0f) Die(_forceQueue, by);
  // The length of the force sets the stun time: a force of 2500 stuns for 2.5 seconds.
  if (info->stun) StunSpider(Vector2(info->force.x, info->force.y).magnitude() / 1000.0f);
}

// dead is set before the clean-up, as UnEquipEquipmentAll relies on it to keep the outfit's look.
// OnSpiderDie comes last, so its listeners find health at zero and the slots already empty.
void SpiderHealthSystem::Die(engine::Vector3 force, SpiderController* killer) {
  if (dead) return;
  if (killer) killer->OnGetKill();
  dead = true;
  SetCurrentHealth(0.0f);
  if (deathSound) {
    deathSound->SetPitch(engine::Random::Range(0.8f, 1.2f));
    deathSound->Play();
  }
  SpiderController* me = Spider();
  if (me && me->weaponManager) me->weaponManager->UnEquipWeapon();
  if (webMaker) webMaker->DisconnectWeb();
  if (me) me->UnEquipEquipmentAll();
  ExplodeInDirection(force);
  if (me) me->OnSpiderDie.Invoke(me, killer);
}

void SpiderHealthSystem::ExplodeInDirection(engine::Vector3 explosionForce) {
  if (CameraEffects* effects = CameraEffects::instance()) {
    effects->DoChromaticAberration(1.0f, 0.025f);
    effects->DoScreenShake(15.0f, 5.0f);
  }
  burst_ = true;
  // Drops every pending call of this component. A RemoveStun left over after a burst without death
  // would pass its dead test and switch the stabilizer on again.
  CancelInvoke();
  SpiderController* me = Spider();
  if (me) {
    me->ForceRunAnimation();
    me->SetEnabled(false);
  }
  if (_stabilizer) _stabilizer->SetEnabled(false);
  for (engine::HingeJoint2D* hinge : gameObject().GetComponents<engine::HingeJoint2D>())
    hinge->SetEnabled(false);
  for (auto& joint : handJoints)
    if (joint) joint->SetEnabled(false);
  Vector2 f(explosionForce.x, explosionForce.y);
  for (engine::Rigidbody2D* rb : GetComponentsInChildren<engine::Rigidbody2D>(true)) {
    rb->SetGravityScale(1.0f);
    rb->SetDrag(1.0f);
    rb->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // Each body gets its own random share of the force, so the parts fly apart at different
    // speeds. The stuck case passes no force, and the parts simply drop.
    rb->AddForce(f * engine::Random::Range(0.0f, 1.0f), engine::ForceMode2D::Impulse);
  }
  const int worldOnly = engine::LayerMask::NameToLayer("WorldOnly");
  for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>(true))
    c->gameObject().SetLayer(worldOnly);
  if (!bloodExplosion.empty())
    if (engine::GameObject* burst =
            scene().Instantiate(bloodExplosion, transform().position(), transform().rotation()))
      if (auto* ps = burst->GetComponent<engine::ParticleSystem>()) ps->main.startColor = MainColor();
  for (auto& c : colliderHands)
    if (c) c->SetEnabled(true);
  StartSequence(LimbDissolve());
  for (auto& r : bodyRenderers)
    if (r) r->Disable();
  // Must follow the loop above, which makes the bodies dynamic; the main body is then pinned while
  // the limbs fall.
  if (_spiderRigidbody) _spiderRigidbody->SetBodyType(engine::RigidbodyType2D::Static);
  StartSequence(Removal(kRemovalDelay));
}

engine::Sequence SpiderHealthSystem::LimbDissolve() {
  co_await engine::WaitSeconds(kLimbDissolveDelay);
  for (auto& r : legHandRenderers)
    if (r && !r->IsDissolving()) r->StartDissolve(kDissolveSpeed);
}

engine::Sequence SpiderHealthSystem::Removal(float delay) {
  co_await engine::WaitSeconds(delay);
  scene().Destroy(&FighterObject());
}

Vector2 SpiderHealthSystem::GetPosition() { return transform().position(); }

void SpiderHealthSystem::Teleport(Vector2 position, Vector2 forceDirection, Vector2 telegatePos) {
  if (SpiderController* c = Spider()) c->Teleport(position, forceDirection, telegatePos);
}

// A death without a burst: the body is frozen where it stands, dissolves and is removed after 4
// seconds. The kill goes straight to the last attacker's total, without OnGetKill.
void SpiderHealthSystem::Disintegrate(bool /*isStatic*/) {
  if (dead) return;
  if (attacker && attacker->stat) attacker->stat->kill += 1;
  dead = true;
  SetCurrentHealth(0.0f);
  SpiderController* me = Spider();
  if (me && me->weaponManager) me->weaponManager->UnEquipWeapon();
  if (me) me->UnEquipEquipmentAll();
  if (me) me->OnSpiderDie.Invoke(me, attacker.get());
  if (me) me->Freeze(false);
  // Renderers already dissolving are left alone, so their effect does not start over.
  for (auto* list : {&bodyRenderers, &legHandRenderers})
    for (auto& r : *list)
      if (r && !r->IsDissolving()) r->StartDissolve(kDissolveSpeed);
  StartSequence(Removal(kDisintegrateRemoval));
}

}  // namespace game
