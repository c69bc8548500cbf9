#include "game/fighter/SpiderHealthSystem.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/Stabilizer.h"
#include "game/fighter/WebMaker.h"

namespace game {

using engine::Vector2;

SpiderController* SpiderHealthSystem::Spider() {
  if (!_spiderController) _spiderController = GetComponentInParent<SpiderController>(true);
  return _spiderController.get();
}

void SpiderHealthSystem::Start() {
  if (rootObject) {
    _stabilizer = rootObject->GetComponent<Stabilizer>();
    _spiderController = rootObject->GetComponent<SpiderController>();
  }
  if (!_spiderController) _spiderController = GetComponentInParent<SpiderController>(true);
  if (!_stabilizer) _stabilizer = GetComponentInParent<Stabilizer>(true);
  _spiderRigidbody = GetComponent<engine::Rigidbody2D>();
}

float SpiderHealthSystem::MaxHealth() const {
  SpiderController* c = const_cast<SpiderHealthSystem*>(this)->Spider();
  return c ? baseHeal * c->GetTotalHealthMultiply() : baseHeal;
}

void SpiderHealthSystem::SetCurrentHealth(float value) {
  const float max = MaxHealth();
  _currentHealth = engine::Mathf::Clamp(value, 0.0f, max);
  OnHealthChange.Invoke(max > 0 ? _currentHealth / max * 100.0f : 0.0f);
}

void SpiderHealthSystem::RestoreHealth(float percent) { SetCurrentHealth(percent / 100.0f * MaxHealth()); }

void SpiderHealthSystem::FixedUpdate() {
  if (!_spiderRigidbody) return;
  const Vector2 v = _spiderRigidbody->velocity();
  if (v.magnitude() > maxVelocity)
    _spiderRigidbody->SetVelocity(Vector2::Lerp(v, v.normalized() * maxVelocity, 0.5f));
}

void SpiderHealthSystem::StunSpider(float time) {
  CancelInvoke("RemoveStun");
  stunned = true;
  if (_stabilizer) _stabilizer->SetStunned(true);
  if (SpiderController* c = Spider()) c->SetStunned(true);
  Invoke("RemoveStun", time, [this] { RemoveStun(); });
}

void SpiderHealthSystem::RemoveStun() {
  if (dead) return;
  if (_stabilizer) {
    _stabilizer->SetEnabled(true);
    _stabilizer->SetStunned(false);
  }
  if (SpiderController* c = Spider()) c->SetStunned(false);
  stunned = false;
}

void SpiderHealthSystem::Impact(const DamageInformationPtr& info, SpiderController* by) {
  if (!info) return;
  if (by) attacker = by;
  if (webMaker) webMaker->DisconnectWeb();
  Vector2 f(info->force.x, info->force.y);
  if (_stabilizer && _stabilizer->grounded) f *= 2.0f;
  if (_spiderRigidbody) _spiderRigidbody->AddForce(f * 20.0f, engine::ForceMode2D::Impulse);
}

void SpiderHealthSystem::Damage(const DamageInformationPtr& info, SpiderController* by) {
  if (!info) return;
  attacker = by;
  Impact(info, by);
  SetCurrentHealth(_currentHealth - info->damage);
  if (by) by->stat->damage += info->damage;
  if (_currentHealth <= 0.0f) Die({}, by);
  if (info->stun) StunSpider(Vector2(info->force.x, info->force.y).magnitude() / 1000.0f);
}

void SpiderHealthSystem::Die(engine::Vector3 /*force*/, SpiderController* killer) {
  if (dead) return;
  if (killer) killer->OnGetKill();
  dead = true;
  SetCurrentHealth(0.0f);
  if (webMaker) webMaker->DisconnectWeb();
  SpiderController* me = Spider();
  if (me) {
    me->UnEquipEquipmentAll();
    me->OnSpiderDie.Invoke(me, killer);
  }
}

Vector2 SpiderHealthSystem::GetPosition() { return transform().position(); }

void SpiderHealthSystem::Teleport(Vector2 position, Vector2 forceDirection, Vector2 telegatePos) {
  if (SpiderController* c = Spider()) c->Teleport(position, forceDirection, telegatePos);
}

void SpiderHealthSystem::Disintegrate(bool /*isStatic*/) {
  if (dead) return;
  if (attacker) attacker->stat->kill += 1;
  dead = true;
  SetCurrentHealth(0.0f);
  SpiderController* me = Spider();
  if (me) {
    me->UnEquipEquipmentAll();
    me->OnSpiderDie.Invoke(me, attacker.get());
    me->Freeze(false);
  }
  engine::Destroy(rootObject ? rootObject.get() : &gameObject(), 4.0f);
}

}  // namespace game
