#include "game/match/TutorialController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/PreferenceStore.h"
#include "game/arena/Map.h"
#include "game/data/GameData.h"
#include "game/fighter/InputController.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/GameController.h"
#include "game/match/MapStylePick.h"
#include "game/screens/InGameUI.h"
#include "game/screens/MenuUI.h"
#include "game/screens/TutorialCompleteUI.h"
#include "game/screens/TutorialUI.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponTemplateName.h"

namespace game {

namespace {
constexpr const char* kPlayedKey = "IsPlayTutorial";
constexpr float kLyingRotation = -90.0f;
}  // namespace

// --- the stored flag ------------------------------------------------------------------------

bool TutorialController::IsPlayTutorial() { return engine::PreferenceStore::Current().GetInt(kPlayedKey, 0) == 1; }

void TutorialController::SetPlayTutorial(bool played) {
  engine::PreferenceStore::Current().SetInt(kPlayedKey, played ? 1 : 0);
}

const char* TutorialController::StepName(Step step) {
  switch (step) {
    case Step::Move:
      return "move";
    case Step::JumpAndWeb:
      return "jumpAndWeb";
    case Step::Pickup:
      return "pickup";
    case Step::Attack:
      return "attack";
    case Step::Throw:
      return "throw";
    case Step::Kill:
      return "kill";
    case Step::Done:
      return "done";
  }
  return "done";
}

// --- life -----------------------------------------------------------------------------------

void TutorialController::LoadOnceTime() {
  if (IsPlayTutorial()) DestroyTutorial();
  if (skipTutorial) SetPlayTutorial(true);
}

void TutorialController::CheckComplete() {
  if (IsPlayTutorial()) DestroyTutorial();
}

void TutorialController::OnDestroy() {
  pickupSubs_.clear();
  Singleton<TutorialController>::OnDestroy();
}

void TutorialController::StartTutorial(std::function<void()> onComplete) {
  if (!mapTutorial) {
    // Without its arena the fighter would fall for ever on a screen that has no way out. The
    // game goes on to the menu instead; the tutorial is not marked played, so a start with the
    // arena restored runs it.
    engine::Log::Error("the tutorial has no arena; going on to the menu without it");
    DestroyTutorial();
    if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
    if (onComplete) onComplete();
    return;
  }
  onCompleteTutorial = std::move(onComplete);
  start = true;
  HideAllHints();
  move = jumpAndWebmaker = jump = webMaker = attack = pickup = throwWeapon = vaccum = kill = false;
  weaponsActive_ = false;

  if (Map* map = mapTutorial.get()) {
    // The tutorial always wears the catalogue's first style (none when the catalogue has none).
    if (!GameData::mapStyles().empty())
      if (const std::optional<MapStyle> style = MapStylePick::Catalogue(0)) map->SetStyle(*style);
    map->gameObject().SetActive(true);
  }
  SpawnPlayer();
  PlaceWeapons(false);

  if (MenuUI* menu = MenuUI::gInstance()) menu->HHide();
  if (InGameUI* hud = InGameUI::gInstance()) {
    hud->SShow();  // with the in-game music
    hud->SetTextLevel("Tutorial");
  }
  if (TutorialUI* hints = TutorialUI::gInstance()) hints->SShow();
}

void TutorialController::DestroyTutorial() {
  start = false;
  HideAllHints();
  if (TutorialUI* hints = TutorialUI::gInstance()) hints->HHide();
  CancelInvoke();
  // A weapon thrown or dropped belongs to the arena, no longer to this node: go after them.
  for (const auto& w : weapons)
    if (w) engine::Destroy(&w->gameObject());
  weapons.clear();
  if (enemy) engine::Destroy(&enemy->gameObject());
  if (player) engine::Destroy(&player->gameObject());
  engine::Destroy(&gameObject());
}

// --- fighters -------------------------------------------------------------------------------

void TutorialController::Adopt(SpiderController* spider) {
  // Under this node, the fighter goes with the tutorial.
  spider->transform().SetParent(&transform(), true);
}

void TutorialController::SpawnPlayer() {
  if (player) engine::Destroy(&player->gameObject());
  player = nullptr;
  GameController* game = GameController::gInstance();
  SpiderController* p = game ? game->SpawnPlayer(playerSpawnPosition) : nullptr;
  if (!p) return;
  Adopt(p);
  player = p;
  p->SetBaseHealth(kPlayerBaseHealth);
  p->RestoreHealth(100.0f);
  playerDieSub_ = p->OnSpiderDie.Subscribe(
      [this](SpiderController* victim, SpiderController* attacker) { PlayerDie(victim, attacker); });
  if (InputController* input = InputController::instance()) input->EnableController(p);
  jumpSub_ = p->onJump.Subscribe([this] { DoneJump(); });
  webSub_ = p->onWebMaker.Subscribe([this] { DoneWebMaker(); });
}

void TutorialController::PlayerDie(SpiderController* /*victim*/, SpiderController* /*attacker*/) {
  // Once the enemy is down the closing screen is up and the controls are off: a fighter that
  // falls then (to a grenade thrown before the kill) stays down.
  if (!start || kill) return;
  CancelInvoke("SpawnPlayer");
  Invoke("SpawnPlayer", kRespawnDelay, [this] {
    if (start) SpawnPlayer();
  });
}

void TutorialController::SpawnEnemy() {
  GameController* game = GameController::gInstance();
  // Its death is the tutorial's, not the match's: no points, no end of a level.
  SpiderController* e = game ? game->SpawnEnemy(enemySpawnPosition, false) : nullptr;
  if (!e) return;
  ++enemiesMade_;
  Adopt(e);
  enemy = e;
  // The brain is never let loose, so the enemy stands and takes it. Its hands stay empty too:
  // an unarmed fighter takes up any weapon it touches, and a thrown tutorial weapon often lands
  // at its feet, which would leave the player nothing to fight with.
  if (e->weaponManager) e->weaponManager->SetEnabled(false);
  e->SetSkin(kEnemySkin);
  e->SetBaseHealth(kEnemyBaseHealth);
  e->RestoreHealth(100.0f);
  enemyDieSub_ = e->OnSpiderDie.Subscribe(
      [this](SpiderController* victim, SpiderController* attacker) { DoneKillEnemy(victim, attacker); });
}

void TutorialController::WatchFighters() {
  SpiderController* p = player.get();
  if (!IsInvoking("SpawnPlayer") && (!p || (!p->IsDead() && !p->enabled()))) PlayerDie(p, nullptr);
  if (CurrentStep() != Step::Kill || enemiesMade_ == 0) return;
  SpiderController* e = enemy.get();
  if (e && (e->IsDead() || e->enabled())) return;
  if (e) engine::Destroy(&e->gameObject());
  engine::Log::Info("the tutorial enemy vanished without dying; a new one comes");
  SpawnEnemy();
}

// --- weapons --------------------------------------------------------------------------------

void TutorialController::PlaceWeapons(bool active) {
  pickupSubs_.clear();
  for (const auto& w : weapons)
    if (w && !w->equipped) engine::Destroy(&w->gameObject());
  weapons.clear();
  engine::GameObject* parent = mapTutorial ? &mapTutorial->gameObject() : &gameObject();
  for (const WeaponSpot& spot : weaponSpots) {
    const std::string name = WeaponTemplateName(spot.weaponID);
    if (!scene().templates().Has(name)) {
      engine::Log::Warn("the tutorial weapon " + std::to_string(spot.weaponID) + " has no template");
      continue;
    }
    engine::GameObject* o = scene().Instantiate(name, spot.position, kLyingRotation, parent);
    Weapon* w = o ? o->GetComponent<Weapon>() : nullptr;
    if (!w) {
      if (o) engine::Destroy(o);
      continue;
    }
    o->SetActive(active);
    weapons.push_back(w);
    pickupSubs_.push_back(w->OnPickup.Subscribe([this] { DonePickupWeapon(); }));
  }
}

bool TutorialController::AnyWeaponAvailable() const {
  const engine::Bounds2D bounds = mapTutorial ? mapTutorial->GetLevelBound() : engine::Bounds2D{};
  for (const auto& w : weapons)
    if (w && w->gameObject().activeInHierarchy() && !w->equipped && w->CanPickUp && !w->isDissolving &&
        w->CurrentAmmo() > 0.0f && (!mapTutorial || bounds.Contains(w->GetPosition())))
      return true;
  return false;
}

void TutorialController::KeepWeaponsAvailable(SpiderController& p) {
  const float now = engine::Time::time();
  if (p.weaponManager && p.weaponManager->equippedWeapon) {
    unarmedSince_ = -1.0f;
    return;
  }
  if (unarmedSince_ < 0.0f) unarmedSince_ = now;
  // A weapon that still counts may lie where nobody gets to it (on top of the web anchor, say):
  // after a while unarmed the weapons come back to their places all the same.
  const bool waitedLong = pickup && now - unarmedSince_ >= kUnarmedRestockSeconds;
  if (AnyWeaponAvailable() && !waitedLong) return;
  ++weaponRestocks_;
  unarmedSince_ = now;
  PlaceWeapons(true);
}

// --- the steps ------------------------------------------------------------------------------

TutorialController::Step TutorialController::CurrentStep() const {
  if (!move) return Step::Move;
  if (!jumpAndWebmaker) return Step::JumpAndWeb;
  if (!pickup) return Step::Pickup;
  if (!attack) return Step::Attack;
  if (!throwWeapon) return Step::Throw;
  if (!kill) return Step::Kill;
  return Step::Done;
}

void TutorialController::Show(const engine::Ref<engine::GameObject>& hint) {
  if (hint && !hint->activeSelf()) hint->SetActive(true);
}

void TutorialController::HideAllHints() {
  for (const auto* hint : {&tutMove, &tutJump, &tutPickup, &tutAttack, &tutThrow, &tutKill})
    if (*hint) (*hint)->SetActive(false);
}

bool TutorialController::HintShowing(const engine::Ref<engine::GameObject>& hint, Step step) const {
  if (hint) return hint->activeSelf();
  return start && CurrentStep() == step;
}

void TutorialController::Complete(Step step, const engine::Ref<engine::GameObject>& hint) {
  if (hint) hint->SetActive(false);
  engine::Log::Info(std::string("tutorial: step ") + StepName(step) + " done");
  OnStepDone.Invoke(step);
}

void TutorialController::FixedUpdate() {
  if (!start || kill) return;
  WatchFighters();
  SpiderController* p = player.get();
  if (!p || p->IsDead() || !p->enabled()) return;
  RunStep(*p);
  if (weaponsActive_ && !kill) KeepWeaponsAvailable(*p);
}

void TutorialController::RunStep(SpiderController& p) {
  const GameplayStat* stat = p.stat.get();
  switch (CurrentStep()) {
    case Step::Move:
      Show(tutMove);
      if (stat && stat->moveUnit > kMoveDistance) DoneMove();
      break;
    case Step::JumpAndWeb:
      Show(tutJump);
      if (jump && webMaker) {
        jumpAndWebmaker = true;
        Complete(Step::JumpAndWeb, tutJump);
      }
      break;
    case Step::Pickup:
      if (!weaponsActive_) {
        Show(tutPickup);
        for (const auto& w : weapons)
          if (w) w->gameObject().SetActive(true);
        weaponsActive_ = true;
      }
      break;
    case Step::Attack:
      Show(tutAttack);
      if (stat && stat->shoot > kShotsToAttack) DoneAttack();
      break;
    case Step::Throw:
      Show(tutThrow);
      if (stat && stat->throwWeapon > 0) DoneThrow();
      break;
    case Step::Kill:
      if (enemiesMade_ == 0) SpawnEnemy();
      Show(tutKill);
      break;
    case Step::Done:
      break;
  }
}

void TutorialController::DoneMove() {
  move = true;
  Complete(Step::Move, tutMove);
}

void TutorialController::DoneJump() {
  if (HintShowing(tutJump, Step::JumpAndWeb)) jump = true;
}

void TutorialController::DoneWebMaker() {
  if (HintShowing(tutJump, Step::JumpAndWeb)) webMaker = true;
}

void TutorialController::DonePickupWeapon() {
  if (pickup || !HintShowing(tutPickup, Step::Pickup)) return;
  pickup = true;
  Complete(Step::Pickup, tutPickup);
}

void TutorialController::DoneAttack() {
  attack = true;
  Complete(Step::Attack, tutAttack);
}

void TutorialController::DoneThrow() {
  throwWeapon = true;
  Complete(Step::Throw, tutThrow);
}

void TutorialController::DoneKillEnemy(SpiderController* /*victim*/, SpiderController* /*attacker*/) {
  if (kill || !start) return;
  kill = true;
  Complete(Step::Kill, tutKill);
  CompleteTutorial();
}

void TutorialController::CompleteTutorial() {
  SetPlayTutorial(true);
  CancelInvoke("SpawnPlayer");
  if (InputController* input = InputController::instance()) input->DisableController();
  if (InGameUI* hud = InGameUI::gInstance()) hud->HHide();
  if (TutorialUI* hints = TutorialUI::gInstance()) hints->HHide();
  if (TutorialCompleteUI* done = TutorialCompleteUI::gInstance()) {
    done->Show(onCompleteTutorial);
    return;
  }
  // Without the closing screen the game goes on at once.
  engine::Log::Warn("no tutorial closing screen; going on to the menu");
  std::function<void()> next = onCompleteTutorial;
  DestroyTutorial();
  if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
  if (next) next();
}

}  // namespace game
