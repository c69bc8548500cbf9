// Configuration, items, equipment, kill bookkeeping and the teleport of SpiderController.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/data/GameData.h"
#include "game/fighter/IFighterWeapon.h"
#include "game/fighter/NodeTween.h"
#include "game/fighter/PlayRandomSound.h"
#include "game/fighter/SpiderAnimator.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderEquipmentRenderer.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/SpiderParticle.h"
#include "game/fighter/SpiderSkinCustomizePSB.h"
#include "game/fighter/Stabilizer.h"
#include "game/fighter/WeaponManager.h"
#include "game/fighter/WebMaker.h"

namespace game {

using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Time;
using engine::Vector2;

// Moves the health system's node, the same one GetPosition reads, and not the controller's own
// transform. Without a health system the call does nothing.
void SpiderController::SetPosition(Vector2 position) {
  if (health) health->transform().SetPosition(position);
}

void SpiderController::SetBrain(bool isEnable) {
  // A fighter without a movement planner has nothing to switch.
  if (auto* planner = GetComponentInChildren<SpiderMoveHelper>(true)) planner->canControl = isEnable;
}

void SpiderController::SetLimitVelocity(float maxVelocity) {
  if (health) health->maxVelocity = maxVelocity;
}

// Changes only the base that MaxHealth scales by the outfit. Current health and the bar stay as
// they were until something such as RestoreHealth sets them again.
void SpiderController::SetBaseHealth(float baseHealth) {
  if (health) health->baseHeal = baseHealth;
}

void SpiderController::RestoreHealth(float percent) {
  if (health) health->RestoreHealth(percent);
}

void SpiderController::EnableHealBar(bool enable) {
  if (health) health->EnableHealthBar(enable);
}

void SpiderController::SetHealBarColor(engine::Color color) {
  if (health) health->SetHealBarColor(color);
}

// An unknown id leaves the old skin whole, because nothing is touched before the lookup succeeds.
// The data is also kept in skinData, where the health system later reads the blood colour.
void SpiderController::SetSkin(int skinID) {
  const SpiderSkinData* data = GameData::GetSkinData(skinID);
  if (!data) return;
  skinData = *data;
  if (skinCustomize) skinCustomize->SetSkin(skinData->skinName);
  if (renderTayPhai) renderTayPhai->startColor = renderTayPhai->endColor = skinData->tayPhaiMaterial;
  if (webMaker) webMaker->webDecals = skinData->capcap;
}

// Puts the piece in the slot its type names, replacing what was there. A piece with id -1 still
// fills the slot and heals, but it hides the slot's pictures and makes no sound.
void SpiderController::EquipEquipment(const std::optional<EquipmentProperty>& piece) {
  if (!piece) return;
  using T = EquipmentProperty::EquipmentType;
  switch (piece->type) {
    case T::Hat:
      equipingHat = piece;
      break;
    case T::Coat:
      equipingCoat = piece;
      break;
    case T::Gloves:
      equipingGloves = piece;
      break;
    case T::Shoes:
      equipingShoes = piece;
      break;
  }
  // Must come after the slot is filled, since RestoreHealth works from MaxHealth, which counts the
  // outfit: with a base of 100 and one piece of 20 percent, the fighter is healed to 120.
  RestoreHealth(100.0f);
  ShowOutfit(piece->type, piece->id);
  if (piece->id != -1 && equipEquipmentSound) equipEquipmentSound->PlaySounds();
}

// Die and Disintegrate set dead before they call this, so their calls stop at the IsDead test;
// only a living fighter's pictures are hidden.
void SpiderController::UnEquipEquipmentAll() {
  equipingHat.reset();
  equipingCoat.reset();
  equipingGloves.reset();
  equipingShoes.reset();
  // A dead fighter's slots empty for its numbers only: it keeps its look while it falls apart.
  if (IsDead()) return;
  for (auto type : {EquipmentProperty::EquipmentType::Hat, EquipmentProperty::EquipmentType::Coat,
                    EquipmentProperty::EquipmentType::Gloves, EquipmentProperty::EquipmentType::Shoes})
    ShowOutfit(type, -1);
}

// Goes on past the first match, since several renderers can draw one slot, such as a glove on each
// hand.
void SpiderController::ShowOutfit(EquipmentProperty::EquipmentType type, int id) {
  for (const auto& renderer : equipmentRenderers)
    if (renderer && renderer->type == type) renderer->SetEquipment(id);
}

// The member pointer picks which percentage to add up, so the multipliers share one loop. An empty
// slot adds nothing, which leaves a bare fighter with a multiplier of 1.
float SpiderController::SumOfOutfit(float EquipmentProperty::*field) const {
  float s = 0.0f;
  for (const auto* slot : {&equipingHat, &equipingCoat, &equipingGloves, &equipingShoes})
    if (*slot) s += (**slot).*field;
  return s;
}

// Outfit speed counts double here: pieces that add up to 15 percent give 1 + 2 * 15 / 100 = 1.3.
float SpiderController::GetTotalMoveSpeedMultiply() const {
  return 1.0f + 2.0f * SumOfOutfit(&EquipmentProperty::moveSpeedIncreasePercent) / 100.0f;
}
float SpiderController::GetTotalJumpSpeedIncreasePercent() const {
  return 1.0f + SumOfOutfit(&EquipmentProperty::moveSpeedIncreasePercent) / 100.0f;
}
float SpiderController::GetTotalHealthMultiply() const {
  return 1.0f + SumOfOutfit(&EquipmentProperty::healthIncreasePercent) / 100.0f;
}
float SpiderController::GetTotalDamageMultiplyPercent() const {
  return 1.0f + SumOfOutfit(&EquipmentProperty::damageIncreasePercent) / 100.0f;
}

// Adds to the list and does not replace it; the clean afterwards drops null and dead entries, old
// ones included. Duplicates are kept.
void SpiderController::RegisterEnemies(const std::vector<SpiderController*>& list) {
  for (SpiderController* s : list) enemyList.emplace_back(s);
  CleanEnemyList();
}

// A fighter that dies later stays listed until the next clean, which is why GetNearestEnemy tests
// every entry again.
void SpiderController::CleanEnemyList() {
  std::erase_if(enemyList, [](const engine::Ref<SpiderController>& e) { return !e || e->IsDead(); });
}

void SpiderController::EnableArrowDirection(bool isEnable) {
  if (_arrowDirection) _arrowDirection->SetActive(isEnable);
}

void SpiderController::EnablePreviewWeb(bool /*isEnable*/) {}

// Static bodies ignore forces and gravity, so the fighter hangs where it is. Calls are not
// counted: one DeFreeze ends the freeze however often it was set.
void SpiderController::Freeze(bool playEffect) {
  freeze = true;
  if (playEffect && spiderParticle) spiderParticle->PlayFreeze();
  for (auto& rb : rigids)
    if (rb) rb->SetBodyType(RigidbodyType2D::Static);
}

void SpiderController::DeFreeze() {
  freeze = false;
  for (auto& rb : rigids)
    if (rb) rb->SetBodyType(RigidbodyType2D::Dynamic);
}

// The pending end is cancelled first, so the newest call decides the time: a 10 second shield
// renewed after 4 seconds ends at 14, not at 10.
void SpiderController::SetImmortal(float time) {
  _immortal = true;
  if (spiderParticle) spiderParticle->PlayShield(true);
  CancelInvoke("StopImmortal");
  Invoke("StopImmortal", time, [this] { StopImmortal(); });
}

void SpiderController::StopImmortal() {
  if (spiderParticle) spiderParticle->PlayShield(false);
  _immortal = false;
}

// The multipliers are set, not multiplied again, so repeated pickups do not stack.
void SpiderController::SpeedUp(float time) {
  movementForceMultipliByTakeItem = speedUpAmountIncreaseByTakeItem;
  jumpForceMultipliByTakeItem = jumpAmountIncreaseByTakeItem;
  // A pending end is kept: a second speed-up ends when the first was due to.
  if (!IsInvoking("NormalSpeed")) Invoke("NormalSpeed", time, [this] { NormalSpeed(); });
}

void SpiderController::NormalSpeed() {
  movementForceMultipliByTakeItem = 1.0f;
  jumpForceMultipliByTakeItem = 1.0f;
}

void SpiderController::TakeItem(ItemType item) {
  // A heal on a corpse would set a dead fighter back to full health (and the level's end would
  // read it as such); the dead take nothing.
  if (IsDead()) return;
  switch (item) {
    case ItemType::Heal:
      if (spiderParticle) spiderParticle->PlayHeal();
      RestoreHealth(100.0f);
      break;
    // Only raises the event with a time of 5; the freezing itself is left to its listeners.
    case ItemType::Freeze:
      onFreezeAllEnemy.Invoke(5.0f);
      break;
    case ItemType::AmmoRestore:
      if (IFighterWeapon* w = GetCurrentWeapon()) w->RestoreAmmo();
      break;
    case ItemType::Immortal:
      SetImmortal(10.0f);
      break;
    case ItemType::MoveSpeed:
      SpeedUp(10.0f);
      break;
  }
  // Counts every item a living fighter takes, even one without effect, such as ammunition with no
  // weapon in hand.
  stat->pickupItem += 1.0f;
}

void SpiderController::ForceRunAnimation() {
  if (!bodyAnimator) return;
  bodyAnimator->SetBool(kGrounded, true);
  bodyAnimator->SetFloat(kMovementSpeed, 1.0f);
  bodyAnimator->SetFloat(kMovement, 1.0f);
}

// Die calls this on the killer. The total rises first; the counters by weapon then go by the
// weapon held at this moment.
void SpiderController::OnGetKill() {
  stat->kill += 1;
  IFighterWeapon* w = GetCurrentWeapon();
  if (!w) return;
  switch (w->WeaponId()) {
    case 4:
      stat->killWithRocket += 1;
      break;
    case 8:
      stat->killWithSniper += 1;
      break;
    case 14:
      stat->killWithLaserCanon += 1;
      break;
    case 15:
    case 16:
      stat->killWithSaber += 1;
      break;
    case -1:
      stat->killWithElectricGun += 1;
      stat->killWithWaterSpray += 1;
      break;
    default:
      break;
  }
  if (!IsGrounded()) stat->killWhileAir += 1;
}

// ------------------------------------------------------------------ teleport

void SpiderController::Teleport(Vector2 position, Vector2 forceDirection, Vector2 telegatePos) {
  // A call during a running teleport is dropped, not queued. The flag clears only at the
  // sequence's last step.
  if (teleporting) return;
  StartSequence(TeleportSequence(position, forceDirection, telegatePos));
}

engine::Sequence SpiderController::TeleportSequence(Vector2 position, Vector2 forceDirection,
                                                    Vector2 telegatePos) {
  teleporting = true;
  if (webMaker) webMaker->DisconnectWeb();
  Freeze(false);
  NodeTween* scaleTween = nullptr;
  NodeTween* moveTween = nullptr;
  if (health) {
    // Sorts the node's tweens by kind: whatever is not a Scale tween is taken as the move, and the
    // last of each kind wins. Either may stay null, so each use is tested.
    for (NodeTween* t : health->gameObject().GetComponents<NodeTween>())
      (t->kind == NodeTween::Kind::Scale ? scaleTween : moveTween) = t;
    engine::Transform& node = health->transform();
    if (scaleTween) scaleTween->PlayReverse();  // shrink
    if (moveTween) {
      // Slide into the gate point.
      moveTween->from = node.localPosition();
      moveTween->to = node.localPosition() + (telegatePos - node.position());
      moveTween->PlayForward();
    }
  }
  co_await engine::WaitSeconds(0.3f);

  if (moveTween) moveTween->Stop();  // the slide must not drag the node back
  SetPosition(position);
  if (weaponManager) weaponManager->ResetWeaponPosition();
  co_await engine::WaitSeconds(0.5f);

  DeFreeze();
  if (scaleTween) scaleTween->PlayForward();  // grow back
  // Clears the body's own motion after the thaw, so that it leaves the gate by the push below and
  // not by speed from before.
  if (bodyRigidbody) {
    bodyRigidbody->SetVelocity(Vector2::zero());
    bodyRigidbody->SetAngularVelocity(0.0f);
  }
  co_await engine::WaitFixedStep();

  // Each body gets the same impulse, scaled by the length of forceDirection: with a step of 0.02
  // seconds, a direction of (1, 0) gives 5000 * 0.02 = 100. The bodies must be dynamic again by
  // now, as a static one would ignore it.
  for (auto& rb : rigids)
    if (rb) rb->AddForce(forceDirection * 5000.0f * Time::fixedDeltaTime(), engine::ForceMode2D::Impulse);
  teleporting = false;
}

}  // namespace game
