/*
 * Runs endless practice from the menu button to the return home. Play starts a chain of two
 * sequences: the first covers the menu with a loading screen, the second builds the map and the
 * player and then turns the spawners on. From there Update and the death event both lead to
 * ScheduleRespawn, which keeps a single timer. DestroyAll undoes all of it; `playing_` and
 * `trainingMap` tell late callbacks whether a session still exists.
 */
#include "game/match/TrainingModeController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/arena/DecalManager.h"
#include "game/arena/Map.h"
#include "game/fighter/InputController.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/match/EnemySpawnController.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/MapStylePick.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/screens/InGameUI.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/ScreenDirectory.h"
#include "game/services/CorvaneBridge.h"

namespace game {

void TrainingModeController::Start() {
  ScreenDirectory::Register(ScreenDirectory::kTraining, this, [this] { Play(); });
}

void TrainingModeController::Play() {
  // A second press during a session is ignored; DestroyAll clears the flag and so allows the next
  // one.
  if (playing_) return;
  playing_ = true;
  spawnCount_ = 0;
  playSequence_ = StartSequence(PlayFromMenu());
  CorvaneBridge::LogEvent("play_training");
}

engine::Sequence TrainingModeController::PlayFromMenu() {
  MenuUI* menu = MenuUI::gInstance();
  if (menu) menu->HideButton();
  co_await engine::WaitSeconds(0.4f);
  if (LoadUIAsync* loading = LoadUIAsync::gInstance()) loading->FakeShow(0.4f);
  co_await engine::WaitSeconds(0.2f);
  // The menu is looked up again because it may have gone during the waits above.
  if ((menu = MenuUI::gInstance())) menu->HHide();
  // The handle now names the second sequence, so DestroyAll can stop the start-up in either half.
  playSequence_ = StartSequence(CreateGame());
}

engine::Sequence TrainingModeController::CreateGame() {
  co_await engine::WaitFixedStep();
  if (InGameUI* hud = InGameUI::gInstance()) {
    hud->SShow();
    hud->SetTextLevel("Training");
  }
  if (DecalManager* decals = DecalManager::Instance()) decals->ClearDecals();
  if (EnemySpawnManager* enemies = EnemySpawnManager::gInstance()) enemies->MaxEnemy = kMaxEnemy;
  if (GameController* game = GameController::gInstance()) game->SetCurrentMatchPoint(0.0f);
  CreateMap();
  SpawnPlayer();
  // CreateMap leaves this null when the map cannot be built; SpawnPlayer has then returned early
  // as well, and no spawner starts.
  if (Map* map = trainingMap.get()) {
    map->StartSpawnEnemy(true);
    map->StartAutoSpawnWeapon();
  }
  if (InGameUI* hud = InGameUI::gInstance()) hud->ShowButtonSetting(true);
}

void TrainingModeController::CreateMap() {
  // An earlier map is removed first, and the pointer cleared, so a failed build leaves no map
  // rather than the old one.
  if (trainingMap) engine::Destroy(&trainingMap->gameObject());
  trainingMap = nullptr;
  engine::GameObject* root = scene().Instantiate(trainingMapPrefab, engine::Vector2{}, 0.0f);
  Map* map = root ? root->GetComponent<Map>() : nullptr;
  if (!map) {
    engine::Log::Error("the training map \"" + trainingMapPrefab + "\" could not be built");
    if (root) engine::Destroy(root);
    return;
  }
  // A training kill must never reach the match controller: it would count points and end a
  // "level" (level up, end screen) in the middle of practice.
  for (EnemySpawnController* spawner : root->GetComponentsInChildren<EnemySpawnController>(true))
    spawner->pushEventDie = false;
  root->SetActive(true);
  trainingMap = map;
  // Without a usable style the map keeps its own colours.
  if (const std::optional<MapStyle> style = MapStylePick::FromProfile()) map->SetStyle(*style);
}

void TrainingModeController::SpawnPlayer() {
  // A respawn that comes due after going home (or with the map gone) has nothing to join.
  if (!playing_ || !trainingMap) return;
  GameController* game = GameController::gInstance();
  SpiderController* p = game ? game->SpawnPlayer(trainingMap->GetPlayerSpawnPosition()) : nullptr;
  if (!p) return;
  player = p;
  // Counted just after a fighter really exists, because Update takes a non-zero count as the sign
  // that a missing player needs replacing.
  ++spawnCount_;
  // Each respawn makes a new fighter, so the death event has to be subscribed to again every time.
  deathSub_ = p->OnSpiderDie.Subscribe(
      [this](SpiderController* victim, SpiderController* attacker) { OnPlayerDie(victim, attacker); });
  if (InputController* input = InputController::instance()) input->EnableController(p);
}

void TrainingModeController::OnPlayerDie(SpiderController* /*victim*/, SpiderController* /*attacker*/) {
  ScheduleRespawn();
}

void TrainingModeController::ScheduleRespawn() {
  // Cancelling first leaves one pending respawn at most, with the delay counted from the latest
  // request.
  CancelInvoke("SpawnPlayer");
  Invoke("SpawnPlayer", kRespawnDelay, [this] { SpawnPlayer(); });
}

bool TrainingModeController::PlayerNeedsRespawn() const {
  // This check must stay first. The player remains dead or missing throughout the delay, so
  // without it Update would restart the timer on each call and the respawn would never come due.
  if (IsInvoking("SpawnPlayer")) return false;
  SpiderController* p = player.get();
  // A fighter stuck inside a wall bursts without a death: its controller is switched off and
  // the body removed a little later, and no death event ever comes.
  return !p || p->IsDead() || !p->enabled();
}

void TrainingModeController::Update() {
  // Before the first spawn the player is null, which PlayerNeedsRespawn would read as a loss; the
  // zero count holds it back while the session is being set up.
  if (!playing_ || !trainingMap || spawnCount_ == 0) return;
  if (PlayerNeedsRespawn()) ScheduleRespawn();
}

void TrainingModeController::DestroyAll() {
  // Cleared first, so a SpawnPlayer call that still gets through returns at once.
  playing_ = false;
  CancelInvoke("SpawnPlayer");
  // Leaving during the loading screen would otherwise let CreateGame build a map after the session
  // ended.
  if (playSequence_) StopSequence(playSequence_);
  playSequence_ = {};
  // Dropped before the player is destroyed, so that tearing the fighter down cannot schedule
  // another respawn.
  deathSub_ = {};
  if (trainingMap) engine::Destroy(&trainingMap->gameObject());
  trainingMap = nullptr;
  if (player) engine::Destroy(&player->gameObject());
  player = nullptr;
  // Enemies, weapons and decals are cleared through their managers, separately from the map's own
  // object.
  if (EnemySpawnManager* enemies = EnemySpawnManager::gInstance()) enemies->DestroyAll();
  if (WeaponSpawnedManager* weapons = WeaponSpawnedManager::gInstance()) weapons->DestroyAllWeapon();
  if (DecalManager* decals = DecalManager::Instance()) decals->ClearDecals();
}

}  // namespace game
