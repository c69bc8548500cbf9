#include "game/match/VideoModeController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/ai/AimHelper.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/arena/BackgroundManager.h"
#include "game/arena/CameraController.h"
#include "game/arena/DecalManager.h"
#include "game/arena/Map.h"
#include "game/arena/WeatherController.h"
#include "game/data/GameData.h"
#include "game/fighter/InputController.h"
#include "game/fighter/KeyHintCard.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/DelayedEquip.h"
#include "game/match/GameController.h"
#include "game/match/MapStylePick.h"
#include "game/match/VideoBuilder.h"
#include "game/screens/ButtonCoinAndGemUI.h"
#include "game/screens/MenuUI.h"
#include "game/screens/SoundAndMusicController.h"
#include "game/weapons/Weapon.h"

namespace game {
namespace {

using EquipmentType = EquipmentProperty::EquipmentType;

// The raised levels a swapped-in weapon gets: plenty of ammunition, a steady aim and a long
// blade, so that a recording is not cut short by an empty gun.
const std::vector<WeaponParameterData> kSwapLevels = {{WeaponParameterType::Ammo, 100},
                                                      {WeaponParameterType::Accurate, 5},
                                                      {WeaponParameterType::ShootingRate, 1},
                                                      {WeaponParameterType::Recoil, 5},
                                                      {WeaponParameterType::BladeLength, 3}};

// A style drawn uniformly from the catalogue; none when it holds no style.
std::optional<MapStyle> AnyStyle() {
  const int count = static_cast<int>(GameData::mapStyles().size());
  return MapStylePick::Catalogue(
      MapStylePick::DrawIndex(count, [count] { return engine::Random::Range(0, count); }));
}

engine::GameObject* MainBody(SpiderController* spider) {
  return spider && spider->health ? &spider->health->gameObject() : nullptr;
}

void SetAim(SpiderController& spider, float skill) {
  if (auto* aim = spider.GetComponentInChildren<AimHelper>(true)) aim->SetAccurate(skill);
}

// The empty piece (id -1) of every outfit type: fighters in footage wear nothing.
void WearNothing(SpiderController& spider) {
  for (EquipmentType type :
       {EquipmentType::Hat, EquipmentType::Coat, EquipmentType::Gloves, EquipmentType::Shoes})
    if (const EquipmentProperty* piece = GameData::GetEquipmentProperty(type, -1))
      spider.EquipEquipment(*piece);
}

void DestroyFighter(engine::Ref<SpiderController>& spider) {
  if (spider) engine::Destroy(&spider->gameObject());
  spider = nullptr;
}

engine::Vector2 PositionOf(const engine::Ref<engine::GameObject>& node) {
  return node ? node->transform().position() : engine::Vector2{};
}

// The coins and gems at the top stay out of the footage.
void ShowPurse(bool show) {
  if (ButtonCoinAndGemUI* purse = ButtonCoinAndGemUI::gInstance()) purse->gameObject().SetActive(show);
}

bool LevelInProgress() {
  GameController* game = GameController::gInstance();
  return game && game->phase() != MatchPhase::Menu;
}

}  // namespace

// --- keys -----------------------------------------------------------------------------------

void VideoModeController::Awake() {
  Singleton<VideoModeController>::Awake();
  if (!IsSingletonInstance()) return;
  spawnedList.clear();
}

void VideoModeController::Update() { ReadKeys(); }

void VideoModeController::ReadKeys() {
  using engine::Input;
  using engine::Key;
  if (Input::GetKeyDown(Key::KeypadMinus)) StopGame3();
  if (Input::GetKeyDown(Key::Keypad0)) StopPlaying();
  // A dialog over the buttons takes the clicks; the keys that build something wait for it too.
  if (ScreenBack::AnyShownAbove(VideoBuilder::kButtonsDepth)) {
    for (Key key : {Key::KeypadPlus, Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4})
      if (Input::GetKeyDown(key)) {
        engine::Log::Info("the video mode's keys wait while a dialog is open");
        break;
      }
    return;
  }
  if (Input::GetKeyDown(Key::KeypadPlus)) StartGame3();
  if (Input::GetKeyDown(Key::Keypad1)) SwitchWeapon();
  if (Input::GetKeyDown(Key::Keypad2)) StartGame();
  if (Input::GetKeyDown(Key::Keypad3)) StartGame2();
  if (Input::GetKeyDown(Key::Keypad4)) CheckSpawnEnemy();
}

// Esc and a gamepad's Start stop the set-up; a gamepad's B picks weapons up in the fight.
bool VideoModeController::BackHook::OnBackKey(BackKey key) {
  if (key == BackKey::GamepadB) return false;
  mode->StopPlaying();
  return true;
}

int VideoModeController::BackHook::BackDepth() const { return VideoBuilder::kButtonsDepth; }

// --- the set-ups ----------------------------------------------------------------------------

void VideoModeController::StartGame() {
  if (!BeginSetUp(SetUp::Duel)) return;
  BuildArena(mapPrefab);
  SetUpDuelPair(200.0f);
  if (enemy) {
    // The enemy fights from where it stands.
    if (auto* planner = enemy->GetComponentInChildren<SpiderMoveHelper>(true)) planner->SetEnabled(false);
    if (enemy->ai) enemy->ai->SetAILevel(100);
    StartFightingLater({enemy});
  }
}

void VideoModeController::StartGame2() {
  if (maps.empty()) {
    engine::Log::Warn("the video mode has no prepared arenas");
    return;
  }
  StartGame2At(engine::Random::Range(0, static_cast<int>(maps.size())));
}

void VideoModeController::StartGame2At(int index) {
  if (index < 0 || index >= static_cast<int>(maps.size()) || !maps[static_cast<size_t>(index)]) return;
  if (!BeginSetUp(SetUp::PreparedDuel)) return;
  for (size_t i = 0; i < maps.size(); ++i)
    if (maps[i]) maps[i]->SetActive(static_cast<int>(i) == index);
  _preparedArena = index;
  engine::GameObject& arena = *maps[static_cast<size_t>(index)];
  const int styleIndex =
      index < static_cast<int>(mapsStyle.size()) ? mapsStyle[static_cast<size_t>(index)] : -1;
  if (Map* map = arena.GetComponent<Map>(); map && styleIndex >= 0)
    if (auto style = MapStylePick::Catalogue(styleIndex)) map->SetStyle(*style);
  // An arena draws its weather when it first starts; one shown again draws it here.
  if (WeatherController* weather = WeatherController::Find(scene())) weather->RandomWeather();

  SetUpDuelPair(400.0f);
  for (SpiderController* f : {player.get(), enemy.get()})
    if (f) f->RestoreHealth(100.0f);
  if (enemy) {
    SetAim(*enemy, 50.0f);
    if (enemy->ai) {
      enemy->ai->SetAILevel(20);
      enemy->ai->StartFighting();
    }
  }
}

void VideoModeController::StartGame3() {
  if (!BeginSetUp(SetUp::GroupFight)) return;
  BuildArena(mapMode3);
  players.assign(kGroupSlots, nullptr);
  const int slots = GroupSlotCount();
  for (int k = 0; k < slots; ++k) {
    SpiderController* f = nullptr;
    if (k == 0) {
      f = MakeFighter(PositionOf(playersPos[0]));
      if (f && f->weaponManager) {
        MakePlayer(*f, 400.0f);
        Arm(*f, weaponPlayer);
      }
    } else {
      f = MakeGroupEnemy(k);
    }
    if (!f) break;
    players[static_cast<size_t>(k)] = f;
    if (!f->weaponManager) {
      engine::Log::Warn("a fighter of the group fight has no weapon hand; the set-up stops at slot " +
                        std::to_string(k));
      break;
    }
    f->RestoreHealth(100.0f);
  }
  CheckSpawnEnemy();
  std::vector<engine::Ref<SpiderController>> enemies(players.begin() + 1, players.end());
  StartFightingLater(std::move(enemies));
}

void VideoModeController::StopGame() {
  if (_running == SetUp::Duel) EndSetUp(SetUp::Duel);
}

void VideoModeController::StopGame2() {
  if (_running == SetUp::PreparedDuel) EndSetUp(SetUp::PreparedDuel);
}

void VideoModeController::StopGame3() {
  if (_running == SetUp::GroupFight) EndSetUp(SetUp::GroupFight);
}

void VideoModeController::StopPlaying() {
  if (_running != SetUp::None) EndSetUp(_running);
}

// Every start: nothing of an earlier set-up stays (arena, fighters, weapons, a pending fight
// start), the set-up's group shows and the menu goes. Refused while a level is being played:
// its arena and fighters belong to the match controller.
bool VideoModeController::BeginSetUp(SetUp which) {
  if (LevelInProgress()) {
    engine::Log::Warn("the video mode starts from the menu, not during a level");
    return false;
  }
  TearDown();
  playing = true;
  DestroyAllWeapon();
  if (group) group->SetActive(true);
  if (MenuUI* menu = MenuUI::gInstance()) menu->HHide();
  if (VideoBuilder* builder = VideoBuilder::gInstance()) builder->ShowButton(false);
  ShowPurse(false);
  // Nor the card that teaches the keys: it would sit over the footage (and its Esc pauses
  // nothing here).
  KeyHintCard::HoldBackForRun();
  if (SoundAndMusicController* sound = SoundAndMusicController::gInstance()) sound->StopMusic();
  _running = which;
  return true;
}

// Every stop: the set-up's arena, fighters and weapons go, and the menu and the extra buttons
// come back so that the next set-up can be chosen.
void VideoModeController::EndSetUp(SetUp /*which*/) {
  TearDown();
  DestroyAllWeapon();
  playing = false;
  if (group) group->SetActive(false);
  if (BackgroundManager* backgrounds = BackgroundManager::Find(scene())) backgrounds->RemoveBackground();
  if (DecalManager* decals = DecalManager::Instance()) decals->ClearDecals();
  if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
  if (VideoBuilder* builder = VideoBuilder::gInstance()) builder->ShowButton(builder->show);
  ShowPurse(true);
}

void VideoModeController::TearDown() {
  CancelFightStart();
  if (InputController* input = InputController::instance()) input->DisableController();
  if (playingMap) engine::Destroy(&playingMap->gameObject());
  playingMap = nullptr;
  // A prepared arena is only put away, not destroyed: its weather would go on over the menu.
  for (auto& arena : maps)
    if (arena && arena->activeSelf()) {
      arena->SetActive(false);
      if (WeatherController* weather = WeatherController::Find(scene())) weather->DisableWeather();
    }
  DestroyFighter(player);
  DestroyFighter(enemy);
  for (auto& f : players) DestroyFighter(f);
  players.clear();
  _running = SetUp::None;
}

void VideoModeController::BuildArena(const std::string& mapTemplate) {
  engine::GameObject* root =
      mapTemplate.empty() ? nullptr : scene().Instantiate(mapTemplate, engine::Vector2{}, 0.0f, group.get());
  if (!root) {
    engine::Log::Error("the video mode's arena \"" + mapTemplate + "\" could not be built");
    return;
  }
  root->SetActive(true);
  playingMap = root->GetComponent<Map>();
  if (playingMap)
    if (auto style = AnyStyle()) playingMap->SetStyle(*style);
}

// --- fighters -------------------------------------------------------------------------------

SpiderController* VideoModeController::MakeFighter(engine::Vector2 at) {
  engine::GameObject* go = scene().Instantiate(spiderPrefab, at, 0.0f, group.get());
  SpiderController* f = go ? go->GetComponent<SpiderController>() : nullptr;
  if (!f) {
    engine::Log::Error("the fighter template \"" + spiderPrefab + "\" did not make a fighter");
    if (go) engine::Destroy(go);
    return nullptr;
  }
  f->SetPosition(at);
  WearNothing(*f);
  return f;
}

void VideoModeController::MakePlayer(SpiderController& p, float baseHealth) {
  if (CameraController* camera = CameraController::gInstance()) camera->SetMainTarget(MainBody(&p));
  p.IsPlayer = true;
  p.stat = std::make_shared<GameplayStat>();
  p.SetBaseHealth(baseHealth);
  p.SetSkin(1);
  if (InputController* input = InputController::instance()) input->EnableController(&p);
  p.SetBrain(false);
  SetAim(p, 100.0f);
}

// Both duels: the player and one enemy at the duel's start points, each with its starting
// weapon, registered as each other's enemy (a brain without an enemy stays idle and the aim
// has no target).
void VideoModeController::SetUpDuelPair(float baseHealth) {
  player = MakeFighter(PositionOf(playerPosition));
  enemy = MakeFighter(PositionOf(enemyPosition));
  if (enemy)
    if (CameraController* camera = CameraController::gInstance())
      camera->AddSubTarget(MainBody(enemy.get()), kSubTargetRadius);
  if (player) {
    MakePlayer(*player, baseHealth);
    Arm(*player, weaponPlayer);
  }
  if (enemy) {
    enemy->IsPlayer = false;
    enemy->stat = std::make_shared<GameplayStat>();
    enemy->SetBaseHealth(baseHealth);
    enemy->SetSkin(2);
    enemy->SetBrain(true);
    SetAim(*enemy, 100.0f);
    Arm(*enemy, weaponEnemy);
  }
  if (player && enemy) {
    player->RegisterEnemies({enemy.get()});
    enemy->RegisterEnemies({player.get()});
  }
}

SpiderController* VideoModeController::MakeGroupEnemy(int slot) {
  if (slot <= 0 || slot >= static_cast<int>(playersPos.size())) return nullptr;
  SpiderController* e = MakeFighter(PositionOf(playersPos[static_cast<size_t>(slot)]));
  if (!e) return nullptr;
  if (CameraController* camera = CameraController::gInstance())
    camera->AddSubTarget(MainBody(e), kSubTargetRadius);
  e->IsPlayer = false;
  e->stat = std::make_shared<GameplayStat>();
  e->SetBaseHealth(200.0f);
  e->SetHealBarColor(engine::Color::red());
  e->SetSkin(engine::Random::Range(2, 5));
  e->SetBrain(true);
  SetAim(*e, 100.0f);
  if (e->ai) e->ai->SetAILevel(50);
  e->EnableArrowDirection(false);
  if (e->weaponManager) Arm(*e, weaponEnemy);
  e->SetLimitVelocity(150.0f);
  // The enemies fight the player, the player every enemy, as in a level.
  if (SpiderController* p = players.empty() ? nullptr : players[0].get()) {
    e->RegisterEnemies({p});
    p->RegisterEnemies({e});
  }
  return e;
}

void VideoModeController::CheckSpawnEnemy() {
  if (_running != SetUp::GroupFight) return;
  const int slots = std::min(GroupSlotCount(), static_cast<int>(players.size()));
  // Slot 0 is the player's: a fallen player is not replaced by an enemy.
  for (int k = 1; k < slots; ++k) {
    auto& slot = players[static_cast<size_t>(k)];
    if (slot) continue;
    SpiderController* e = MakeGroupEnemy(k);
    if (!e) break;
    e->RestoreHealth(100.0f);
    slot = e;
    if (e->ai) e->ai->StartFighting();
  }
}

int VideoModeController::GroupSlotCount() const {
  return std::min(kGroupSlots, static_cast<int>(playersPos.size()));
}

// --- weapons --------------------------------------------------------------------------------

void VideoModeController::Arm(SpiderController& fighter, const std::string& weaponTemplate) {
  if (weaponTemplate.empty()) return;
  if (Weapon* w = DelayedEquip::Arm(*this, fighter, weaponTemplate, false)) spawnedList.emplace_back(w);
}

SpiderController* VideoModeController::CurrentPlayer() const {
  if (player) return player.get();
  if (!players.empty() && players[0]) return players[0].get();
  return nullptr;
}

void VideoModeController::SwitchWeapon() {
  SpiderController* p = CurrentPlayer();
  if (!p || !p->weaponManager) return;
  if (vipWeaponMode3.empty()) {
    engine::Log::Warn("the video mode has no weapons to swap in");
    return;
  }
  const std::string& name =
      vipWeaponMode3[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(vipWeaponMode3.size())))];
  Weapon* w = DelayedEquip::Arm(*this, *p, name, true);
  if (!w) return;
  w->SetParameter(kSwapLevels);
  spawnedList.emplace_back(w);
}

void VideoModeController::DestroyAllWeapon() {
  for (auto& w : spawnedList)
    if (w) engine::Destroy(&w->gameObject());
  spawnedList.clear();
}

// --- the delayed start ----------------------------------------------------------------------

void VideoModeController::StartFightingLater(std::vector<engine::Ref<SpiderController>> fighters) {
  CancelFightStart();
  _fightStart = StartSequence(FightAfterDelay(std::move(fighters)));
}

engine::Sequence VideoModeController::FightAfterDelay(std::vector<engine::Ref<SpiderController>> fighters) {
  co_await engine::WaitRealSeconds(kFightDelay);
  _fightStart = {};
  // Fighters gone meanwhile (dead and removed, or a stop) are skipped.
  for (auto& f : fighters)
    if (f && !f->IsDead() && f->ai) f->ai->StartFighting();
}

void VideoModeController::CancelFightStart() {
  if (_fightStart) StopSequence(_fightStart);
  _fightStart = {};
}

}  // namespace game
