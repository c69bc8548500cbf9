/*
 * Drives a level from the menu to the end screen as a chain of timed coroutines: build the arena,
 * drop the player, choose a weapon, count down, fight, end. Deaths arrive through event
 * subscriptions and either add match points, which may end the level in a win, or open the single
 * revival offer. StartLevelSequence keeps the handle of the level's coroutines so that DestroyOld
 * can stop them before the objects they use are destroyed. _isEndGame is the gate: once set, late
 * deaths and revival answers change nothing until CreateGame clears it. Screens and managers are
 * looked up where needed, and most steps are skipped when one is absent.
 */
#include "game/match/GameController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ai/AimHelper.h"
#include "game/ai/SpiderAI.h"
#include "game/arena/BackgroundManager.h"
#include "game/arena/CameraController.h"
#include "game/arena/DecalManager.h"
#include "game/arena/FollowTransform.h"
#include "game/arena/Map.h"
#include "game/arena/MapStyle.h"
#include "game/common/NumberExtension.h"
#include "game/data/CatalogueLoader.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/fighter/InputController.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/MapStylePick.h"
#include "game/match/MatchProgressFeed.h"
#include "game/match/TutorialController.h"
#include "game/match/VideoBuilder.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/progression/BattlePassManager.h"
#include "game/progression/MissionManager.h"
#include "game/screens/ChooseWeaponPregameUI.h"
#include "game/screens/EndgameUI.h"
#include "game/screens/GameSettings.h"
#include "game/screens/InGameUI.h"
#include "game/screens/IngameChallengerUI.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/RevivalUI_Rewarded.h"
#include "game/screens/RevivalUI_RewardedInterstitial.h"
#include "game/services/CorvaneBridge.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponTemplateName.h"

namespace game {

namespace {
using EquipmentType = EquipmentProperty::EquipmentType;

constexpr int kMapDrawLimit = 10;

// Turns the catalogue's pointer into an optional copy; an id the catalogue does not know becomes
// nullopt, which is what EquipEquipment then receives for that slot.
std::optional<EquipmentProperty> CataloguePiece(EquipmentType type, int id) {
  const EquipmentProperty* piece = GameData::GetEquipmentProperty(type, id);
  return piece ? std::optional<EquipmentProperty>(*piece) : std::nullopt;
}

// The camera tracks fighters by the object that holds their health, not by their root.
// AddSubTarget and ReleaseSubTarget must both be given this same node, or a dead enemy would not
// match the target that was added.
engine::GameObject* HealthNode(SpiderController* spider) {
  return spider && spider->health ? &spider->health->gameObject() : nullptr;
}

void EnablePlayerInput(SpiderController* spider) {
  if (InputController* input = InputController::instance()) input->EnableController(spider);
}

void DisablePlayerInput() {
  if (InputController* input = InputController::instance()) input->DisableController();
}

// Hostility is registered in both directions. A null on either side is normal: an enemy can be
// made while there is no player, and SpawnPlayer then pairs the two later.
void RegisterAsEnemies(SpiderController* a, SpiderController* b) {
  if (!a || !b) return;
  a->RegisterEnemies({b});
  b->RegisterEnemies({a});
}
}  // namespace

// --- set-up ---------------------------------------------------------------------------------

void GameController::Configure(const engine::JsonReader& values) {
  // A key that is absent leaves the current value in place, so the defaults in the class stand
  // unless the template overrides them.
  spiderPrefab = values.String("spiderPrefab", spiderPrefab);
  if (values.Has("worldLayers")) worldLayers = engine::LayerMask::FromJson(values, "worldLayers");
  if (values.Has("curveIncreasePoint"))
    curveIncreasePoint = CatalogueLoader::ReadCurve(values.Object("curveIncreasePoint"));
}

void GameController::LoadOnceTime() { LoadProgression(); }

// Each load has its own try block, so broken content in one does not stop the other, and the daily
// check runs in either case. Only ContentError is caught; other exceptions pass through to the
// caller.
void GameController::LoadProgression() {
  // The battle pass first: collecting a daily mission counts for it.
  try {
    BattlePassManager::LoadData();
  } catch (const engine::ContentError& e) {
    engine::Log::Error(std::string("the battle pass did not load: ") + e.what());
  }
  try {
    MissionManager::LoadData();
  } catch (const engine::ContentError& e) {
    engine::Log::Error(std::string("the missions did not load: ") + e.what());
  }
  MissionManager::CheckDailyMission();
}

void GameController::Start() {
  // The provider captures this controller, which is why OnDestroy must reset it before the object
  // goes.
  IngameChallenges::SetProvider([this] { return LiveChallenges(); });
  equipWeaponSub_ = UserData::OnEquipWeapon.Subscribe([this] { EquipWeaponForPlayer(); });
  equipOutfitSub_ = UserData::onEquipEquipment.Subscribe(
      [this](EquipmentType type, int id) { EquipEquipmentForPlayer(type, id); });
  // A first start plays the tutorial, which ends in the same daily reward check and the menu.
  TutorialController* tutorial = TutorialController::gInstance();
  if (tutorial && !TutorialController::IsPlayTutorial()) {
    // The tutorial may outlast this controller. The Ref reads as empty once the controller is
    // destroyed, so the callback then does nothing.
    engine::Ref<GameController> self(this);
    tutorial->StartTutorial([self] {
      if (self) self->CheckDailyReward();
    });
    return;
  }
  CheckDailyReward();
}

void GameController::OnDestroy() {
  IngameChallenges::SetProvider(nullptr);
  deathSubscriptions_.clear();
  Singleton<GameController>::OnDestroy();
}

// The phase is stored before the event is raised, so a listener that asks phase() sees the new
// value. Setting the same phase again still raises the event.
void GameController::SetPhase(MatchPhase phase) {
  _phase = phase;
  OnPhaseChange.Invoke(phase);
}

// --- points ---------------------------------------------------------------------------------

float GameController::TargetPointFor(int level, const engine::AnimationCurve& curve) {
  // With the straight line as curve, level 50 gives 50 / 200 = 0.25, so the target is 0.25 * 1000
  // + 150 = 400. From level 200 on the progress stays at 1 and the target stops growing.
  float progress = engine::Mathf::Clamp(static_cast<float>(level) / 200.0f, 0.0f, 1.0f);
  return curve.Evaluate(progress) * 1000.0f + BASE_POINT;
}

float GameController::TargetPoint() const {
  return TargetPointFor(UserData::CurrentLevel(), curveIncreasePoint);
}

// The ratio is not capped here: 200 points of 400 send 0.5, and 500 of 400 send 1.25. A target of
// zero or less is reported as a full bar instead of being divided by.
void GameController::SetCurrentMatchPoint(float value) {
  _currentMatchPoint = value;
  float target = TargetPoint();
  OnProgressPointChange.Invoke(target > 0 ? _currentMatchPoint / target : 1.0f, false);
}

std::string GameController::PlayEventName(int level) {
  // The integer division groups ten levels under one event name: levels 50 to 59 all give 5 and
  // therefore "play_005".
  return "play_" + NumberExtension::Mordify000Number(level / 10);
}

// Handles both sides. Another fighter's death scores 100 when the player dealt it and 60
// otherwise, and may win the level; the player's own death leads to the revival offer, or to a
// loss if that was used up.
void GameController::OnSpiderDie(SpiderController* caller, SpiderController* attacker) {
  if (_isEndGame) return;
  SpiderController* current = player.get();
  if (caller && caller != current) {
    // The camera lets go of a dead enemy at once (its body stays a while as it bursts apart).
    if (CameraController* camera = CameraController::gInstance()) camera->ReleaseSubTarget(HealthNode(caller));
    bool byPlayer = attacker && attacker == current;
    SetCurrentMatchPoint(_currentMatchPoint + (byPlayer ? POINT_KILL : POINT_ASSIST));
    // The points must be added first, since this very death may be the one that reaches the
    // target.
    CheckEndGame();
    return;
  }
  if (!caller) return;
  DisablePlayerInput();
  // The record is shared, not copied, and outlives the fighter: revival() hands it to the next
  // fighter, and PlayerStat() falls back on it when the fighter is gone.
  savedStat = caller->stat ? caller->stat : std::make_shared<GameplayStat>();
  showRevival();
}

void GameController::CheckEndGame() {
  if (_isEndGame) return;
  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  int alive = enemies ? enemies->GetAliveEnemyCount() : 0;
  // Both conditions are needed. Reaching the target with an enemy still living, or still in its
  // spawn sequence, leaves the level running, and the next enemy death asks again.
  if (_currentMatchPoint >= TargetPoint() && alive == 0) StartLevelSequence(EndGame(true));
}

// --- level sequences ------------------------------------------------------------------------

void GameController::StartLevelSequence(engine::Sequence seq) {
  // Handles are not removed when their sequence finishes; the list is emptied only by DestroyOld.
  // Level coroutines have to be started through here, or a teardown would not stop them.
  if (engine::SequenceHandle h = StartSequence(std::move(seq))) levelSequences_.push_back(h);
}

void GameController::PlayPlay() { StartLevelSequence(PlayFromMenu()); }

// The teardown must come first: DestroyOld stops every listed sequence, so a CreateGame started
// before it would be stopped as well.
void GameController::ContinuePlay() {
  DestroyOld();
  StartLevelSequence(CreateGame());
}

engine::Sequence GameController::PlayFromMenu() {
  if (MenuUI* menu = MenuUI::gInstance()) menu->HHide();
  if (LoadUIAsync* loading = LoadUIAsync::gInstance()) loading->FakeShow(0.4f);
  StartLevelSequence(CreateGame());
  // Nothing in this body waits; the co_return is what makes it a coroutine. CreateGame runs on as
  // a sequence of its own, with its own handle.
  co_return;
}

// Shown progress is the mission's stored count plus the running one: with 6 kills stored and 3 in
// this level, a mission for 10 shows 9 and is not done; one more kill completes it. After the
// report the running part is left out, so that it is not counted twice.
std::vector<IngameChallenge> GameController::LiveChallenges() const {
  std::vector<IngameChallenge> out;
  // Until the level's statistics are reported, the fighter's running count shows as progress.
  GameplayStatPtr live = _statReported ? nullptr : (player && player->stat ? player->stat : savedStat);
  for (const auto& m : MissionManager::inGameMissions()) {
    if (!m) continue;
    IngameChallenge c;
    c.type = MissionTypeName(m->type);
    c.spriteName = m->SpriteName();
    c.description = m->Description();
    c.amount = m->GetAmount();
    c.reward = m->GetReward();
    c.progress = m->Progress() + (live ? LiveProgress(*live, m->type) : 0);
    c.done = c.progress >= c.amount;
    out.push_back(std::move(c));
  }
  return out;
}

// Damage and distance are cut to whole units, so 99.9 counts as 99. Mission types without a
// running counter add 0 and show only their stored progress.
int64_t GameController::LiveProgress(const GameplayStat& s, MissionType type) {
  switch (type) {
    case MissionType::Kill:
      return s.kill;
    case MissionType::DealDamage:
      return static_cast<int64_t>(s.damage);
    case MissionType::Shooting:
      return s.shoot;
    case MissionType::Headshot:
      return s.headshot;
    case MissionType::PickupWeapon:
      return s.pickupWeapon;
    case MissionType::WebMaker:
      return s.webMaker;
    case MissionType::Move:
      return static_cast<int64_t>(s.moveUnit);
    default:
      return 0;
  }
}

void GameController::ShowChallenges() {
  IngameChallengerUI* challenges = IngameChallengerUI::gInstance();
  if (!challenges) return;
  challenges->SetMission(IngameChallenges::Current(), nullptr);
  challenges->ShowCard(true);
  challenges->SShow();
}

engine::Sequence GameController::CreateGame() {
  co_await engine::WaitFixedStep();
  // The missions must be drawn before ShowChallenges, which builds its cards from the drawn list.
  MissionManager::RandomInGameMission();
  _statReported = false;
  // A negative time marks a fight that has not begun; RecordLevelSummary then reports 0 seconds.
  _fightStartTime = -1.0f;
  ShowChallenges();
  if (InGameUI* hud = InGameUI::gInstance()) {
    hud->SShow();
    hud->SetTextLevel("Level " + std::to_string(UserData::CurrentLevel()));
  }
  SetCurrentMatchPoint(0.0f);
  // A new level's bar starts empty at once instead of gliding down from the last level's fill.
  OnProgressPointChange.Invoke(0.0f, true);
  // From here on deaths and end checks count again; they are ignored while the flag of the
  // previous level is still set.
  _isEndGame = false;
  IsShowRevival = false;
  CreateMap();
  if (DecalManager* decals = DecalManager::Instance()) decals->ClearDecals();
  CameraController* camera = CameraController::gInstance();
  if (camera && currentPlayingMap) camera->EnableOverviewCamera(currentPlayingMap->GetLevelBound());
  if (EnemySpawnManager* enemies = EnemySpawnManager::gInstance()) enemies->MaxEnemy = 2;
  SetPhase(MatchPhase::Overview);
  co_await engine::WaitSeconds(3.0f);

  if (camera) camera->DisableOverviewCamera();
  if (IngameChallengerUI* challenges = IngameChallengerUI::gInstance(); challenges && challenges->cardShown())
    challenges->ShowCard(false);
  // If the arena could not be built, the fighter is dropped at the origin.
  engine::Vector2 spawn = currentPlayingMap ? currentPlayingMap->GetPlayerSpawnPosition() : engine::Vector2{};
  if (SpiderController* p = SpawnPlayer(spawn)) {
    // The fighter stays frozen through the weapon choice and the countdown, until StartGame
    // releases it.
    p->Freeze(false);
    SubscribeDeath(p);
  }
  SetPhase(MatchPhase::PlayerDropped);
  co_await engine::WaitSeconds(1.0f);

  if (camera) camera->EnableChooseWeaponView();
  CorvaneBridge::LogEvent(PlayEventName(UserData::CurrentLevel()));
  ShowWeaponChoice();
}

// Closing the choice is what moves the level on: the callback starts the countdown and puts the
// camera back. If the screen is missing or throws while opening, the error is logged and reported
// and the phase stays ChooseWeapon.
void GameController::ShowWeaponChoice() {
  SetPhase(MatchPhase::ChooseWeapon);
  try {
    ChooseWeaponPregameUI* choice = ChooseWeaponPregameUI::gInstance();
    if (!choice) throw std::runtime_error("the weapon choice screen is missing");
    choice->Show([this] {
      engine::Log::Info("Done");
      StartLevelSequence(StartGame());
      if (CameraController* camera = CameraController::gInstance()) camera->DisableChooseWeaponsView();
    });
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("starting the level failed: ") + e.what());
    CorvaneBridge::LogEvent("stuck_at_start");
  }
}

void GameController::ShowTime(const std::string& text, float duration) {
  if (InGameUI* hud = InGameUI::gInstance()) hud->ShowTime(text, duration);
}

// "Fight!" appears after 0.5 s plus three steps of 0.5 s, 2 s in all. Control, health and fresh
// statistics are given at that moment, so nothing done before it counts for the level.
engine::Sequence GameController::StartGame() {
  SetPhase(MatchPhase::Countdown);
  co_await engine::WaitSeconds(0.5f);
  for (const char* n : {"3", "2", "1"}) {
    ShowTime(n, 0.25f);
    co_await engine::WaitSeconds(0.5f);
  }
  ShowTime("Fight!", 0.5f);
  if (SpiderController* p = player.get()) {
    p->DeFreeze();
    p->RestoreHealth(100.0f);
    p->stat = std::make_shared<GameplayStat>();
    EnablePlayerInput(p);
  }
  savedStat = std::make_shared<GameplayStat>();
  if (Map* map = currentPlayingMap.get()) {
    // The list has to be set before SpawnWeaponFirst, which places the first weapon.
    map->SetSpawnWeaponList(GameData::GetSpawnListWeapon());
    map->SpawnWeaponFirst();
    map->StartSpawnWeapon(false);
    map->StartSpawnItem(true);
  }
  if (InGameUI* hud = InGameUI::gInstance()) hud->ShowButtonSetting(true);
  _fightStartTime = engine::Time::time();
  SetPhase(MatchPhase::Fight);
  // Enemies are let in one second after the fight phase begins, and that second already counts in
  // the level's duration.
  co_await engine::WaitSeconds(1.0f);
  if (Map* map = currentPlayingMap.get()) map->StartSpawnEnemy(true);
}

void GameController::showRevival() {
  // The first death of a level makes the offer and sets the flag; the second finds it set and ends
  // the level as a loss at once.
  if (IsShowRevival) {
    StartLevelSequence(EndGame(false));
    return;
  }
  GameSettings::EnterSlowTime();
  IsShowRevival = true;
  // No pause during the offer: the panel's home button could end the level under it.
  if (InGameUI* hud = InGameUI::gInstance()) hud->ShowButtonSetting(false);
  FreezeAllEnemy();
  SetPhase(MatchPhase::RevivalOffer);
  auto answer = [this](bool isRevival) { OnRevivalAnswer(isRevival); };
  // The configured value picks one screen, and there is no fallback to the other: if the chosen
  // one is absent, control drops to the refusal at the end of the function.
  if (CorvaneBridge::GetConfig("revival_by") == "rewarded_interstitial") {
    if (auto* screen = RevivalUI_RewardedInterstitial::gInstance()) return screen->Show(answer);
  } else if (auto* screen = RevivalUI_Rewarded::gInstance()) {
    return screen->Show(answer);
  }
  // Without a revival screen the offer is declined at once.
  OnRevivalAnswer(false);
}

void GameController::OnRevivalAnswer(bool isRevival) {
  // The last enemy may have died while the offer was up and the level already ended in a win;
  // a late answer must not end it a second time.
  if (_isEndGame) return;
  if (isRevival) {
    StartLevelSequence(revival());
  } else {
    // The enemies were frozen for the offer without a timer, so a refusal has to release them
    // explicitly.
    DeFreezeAllEnemy();
    StartLevelSequence(EndGame(false));
  }
}

// Puts a new fighter in the arena with the old one's statistics; the match points are left as they
// were. The enemies stay frozen through the countdown of four real-time waits of 0.3 s, 1.2 s in
// all, and are released together with the player.
engine::Sequence GameController::revival() {
  GameSettings::RestoreNormalTime();
  engine::Vector2 spawn = currentPlayingMap ? currentPlayingMap->GetPlayerSpawnPosition() : engine::Vector2{};
  SpiderController* p = SpawnPlayer(spawn);
  if (p) {
    p->Freeze(false);
    // This must follow SpawnPlayer, which gives the new fighter an empty record; in the other
    // order the counts from before the death would be lost.
    p->stat = savedStat;
    // The earlier subscription belongs to the dead fighter, so without a new one a second death
    // would go unnoticed.
    SubscribeDeath(p);
  }
  SetPhase(MatchPhase::Revival);
  co_await engine::WaitRealSeconds(0.3f);
  ShowTime("3", 0.5f);
  co_await engine::WaitRealSeconds(0.3f);
  ShowTime("2", 0.5f);
  co_await engine::WaitRealSeconds(0.3f);
  ShowTime("1", 0.2f);
  co_await engine::WaitRealSeconds(0.3f);
  ShowTime("", 0.0f);
  // The player is read again after the waits, because the fighter may have gone in the meantime.
  if (SpiderController* revived = player.get()) {
    revived->DeFreeze();
    EnablePlayerInput(revived);
  }
  DeFreezeAllEnemy();
  if (InGameUI* hud = InGameUI::gInstance()) hud->ShowButtonSetting(true);
  CorvaneBridge::LogEvent("revival");
  SetPhase(MatchPhase::Fight);
}

engine::Sequence GameController::EndGame(bool isWin) {
  // Set before anything else, so that a death during the slow motion, or an answer given by a
  // cancelled offer, returns early and cannot end the level again.
  _isEndGame = true;
  _fightEndTime = engine::Time::time();
  // A revival offer still open has nothing left to decide.
  if (auto* offer = RevivalUI_Rewarded::gInstance(); offer && offer->IsShow) offer->Cancel();
  if (auto* offer = RevivalUI_RewardedInterstitial::gInstance(); offer && offer->IsShow) offer->Cancel();
  DisablePlayerInput();
  if (InGameUI* hud = InGameUI::gInstance()) hud->ShowButtonSetting(false);
  GameSettings::EnterSlowTime();
  SetPhase(MatchPhase::Ending);
  // The wait counts real seconds because game time has just been slowed. The end time was taken
  // before it, so the pause does not lengthen the recorded fight.
  co_await engine::WaitRealSeconds(2.0f);
  // Footage of a video build keeps the slow motion of the last blow a little longer.
  if (VideoBuilder::IsVideoBuild()) co_await engine::WaitRealSeconds(2.0f);

  GameSettings::RestoreNormalTime();
  // The summary has to be filled before the end screen opens, since that screen shows it.
  RecordLevelSummary();
  MatchProgressFeed::ReportMatchEnd(PlayerStat(), isWin, player ? player->GetHealthPercent() : 0.0f);
  // Only a win raises the stored level; after a loss the next game is played at the same level.
  // TargetPoint() reads the stored level, so from this line on it gives the next level's target.
  if (isWin) UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);
  _statReported = true;
  if (Map* map = currentPlayingMap.get()) {
    map->StartSpawnEnemy(false);
    map->StartSpawnItem(false);
    map->StartSpawnWeapon(false);
  }
  if (InGameUI* hud = InGameUI::gInstance()) hud->HHide();
  if (IngameChallengerUI* challenges = IngameChallengerUI::gInstance()) challenges->HHide();
  if (EndgameUI* end = EndgameUI::gInstance()) end->SShow(isWin);
  SetPhase(MatchPhase::EndScreen);
}

void GameController::RecordLevelSummary() {
  const GameplayStat s = PlayerStat();
  lastLevel.kills = s.kill;
  lastLevel.damage = s.damage;
  // A fight from 12.0 to 75.5 gives 63.5 seconds. Without the test, the start mark of -1 would be
  // subtracted and yield one second too many.
  lastLevel.seconds = _fightStartTime >= 0 ? std::max(0.0f, _fightEndTime - _fightStartTime) : 0.0f;
}

// Returns a copy, so callers keep their numbers when the fighter is replaced. The living fighter's
// record comes first, then the saved one, then all zeros.
GameplayStat GameController::PlayerStat() const {
  // The dead player's fighter may already be gone at a loss; its record was kept at the death.
  GameplayStatPtr record = player && player->stat ? player->stat : savedStat;
  return record ? *record : GameplayStat{};
}

void GameController::UpdateStat() { MatchProgressFeed::ReportStat(PlayerStat()); }

// --- the arena ------------------------------------------------------------------------------

int GameController::ChooseMapId(int level, const std::function<int()>& drawEasy,
                                const std::function<int()>& drawAll, const std::function<bool(int)>& known) {
  // -1 stands for no map yet, so the loop makes its first draw as long as the catalogue does not
  // know that id. Level 9 still draws from the easy maps; level 10 is the first to draw from all.
  int id = -1;
  int draws = 0;
  while (!known(id)) {
    id = level < 10 ? drawEasy() : drawAll();
    // The limit is tested before the new id is, so the tenth draw is replaced by 0 unchecked: nine
    // drawn ids at most are tried against the catalogue.
    if (++draws >= kMapDrawLimit) {
      engine::Log::Warn("no known map after " + std::to_string(kMapDrawLimit) + " draws; using map 0");
      id = 0;
      break;
    }
  }
  return id;
}

void GameController::CreateMap() {
  int id = ChooseMapId(
      UserData::CurrentLevel(), [] { return UserData::GetRandomEasyMapId(); },
      [] { return UserData::GetRandomMapId(); },
      [](int candidate) { return GameData::GetMap(candidate) != nullptr; });

  const std::optional<MapStyle> style = MapStylePick::FromProfile();

  // The id names the template: id 7 builds "Map/7". On failure currentPlayingMap becomes null, and
  // the level's later steps test for that.
  engine::GameObject* root = scene().Instantiate("Map/" + std::to_string(id), engine::Vector2{}, 0.0f);
  if (!root) {
    engine::Log::Error("map " + std::to_string(id) + " could not be built");
    currentPlayingMap = nullptr;
    return;
  }
  root->SetActive(true);
  currentPlayingMap = root->GetComponent<Map>();
  if (currentPlayingMap && style) currentPlayingMap->SetStyle(*style);
}

// The order matters: sequences are stopped first so that none resumes among destroyed objects, and
// the death subscriptions are dropped before the fighters so that their removal cannot score
// points or open an offer.
void GameController::DestroyOld() {
  for (engine::SequenceHandle h : levelSequences_) StopSequence(h);
  levelSequences_.clear();
  // An offer still up belongs to the level that is going.
  if (auto* offer = RevivalUI_Rewarded::gInstance(); offer && offer->IsShow) offer->Cancel();
  if (auto* offer = RevivalUI_RewardedInterstitial::gInstance(); offer && offer->IsShow) offer->Cancel();
  deathSubscriptions_.clear();
  if (currentPlayingMap) engine::Destroy(&currentPlayingMap->gameObject());
  currentPlayingMap = nullptr;
  if (player) engine::Destroy(&player->gameObject());
  player = nullptr;
  // The profile's weapon is an object of its own with its own reference, so it is destroyed
  // separately from the fighter.
  if (equippingWeapon) engine::Destroy(equippingWeapon.get());
  equippingWeapon = nullptr;
  if (EnemySpawnManager* enemies = EnemySpawnManager::gInstance()) enemies->DestroyAll();
  if (WeaponSpawnedManager* weapons = WeaponSpawnedManager::gInstance()) weapons->DestroyAllWeapon();
  if (DecalManager* decals = DecalManager::Instance()) decals->ClearDecals();
  if (BackgroundManager* backgrounds = BackgroundManager::Find(scene())) backgrounds->RemoveBackground();
  if (IngameChallengerUI* challenges = IngameChallengerUI::gInstance()) challenges->HHide();
  DisablePlayerInput();
  // Raised on every teardown, also when ContinuePlay goes straight on to the next level; listeners
  // then see Menu followed by Overview.
  SetPhase(MatchPhase::Menu);
}

void GameController::CheckDailyReward() {
  // When no scene has set a check, the menu opens directly.
  if (!dailyRewardCheck) {
    ShowMenu();
    return;
  }
  engine::Ref<GameController> self(this);
  dailyRewardCheck([self] {
    if (self) self->ShowMenu();
  });
}

void GameController::ShowMenu() {
  if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
  SetPhase(MatchPhase::Menu);
}

// --- fighters -------------------------------------------------------------------------------

void GameController::SubscribeDeath(SpiderController* spider) {
  if (!spider) return;
  // One subscription is added per fighter and they are released together, at the teardown or when
  // the controller is destroyed, not when a single fighter dies.
  deathSubscriptions_.push_back(spider->OnSpiderDie.Subscribe(
      [this](SpiderController* caller, SpiderController* attacker) { OnSpiderDie(caller, attacker); }));
}

// Used for the first drop and for a revival. Any earlier fighter is destroyed first, and on
// failure player stays null and null is returned, so callers must test the result.
SpiderController* GameController::SpawnPlayer(engine::Vector2 position) {
  if (player) engine::Destroy(&player->gameObject());
  player = nullptr;
  engine::GameObject* go = scene().Instantiate(spiderPrefab, position, 0.0f);
  SpiderController* p = go ? go->GetComponent<SpiderController>() : nullptr;
  if (!p) {
    engine::Log::Error("the fighter template \"" + spiderPrefab + "\" did not make a fighter");
    if (go) engine::Destroy(go);
    return nullptr;
  }
  player = p;

  if (auto* aim = go->GetComponentInChildren<AimHelper>(true)) aim->SetAccurate(100.0f);
  p->IsPlayer = true;
  p->SetSkin(1);

  // The template's outfit is taken off first, so the fighter wears only what the profile names.
  p->UnEquipEquipmentAll();
  p->EquipEquipment(CataloguePiece(EquipmentType::Hat, UserData::EquippingHatID()));
  p->EquipEquipment(CataloguePiece(EquipmentType::Coat, UserData::EquippingCoatID()));
  p->EquipEquipment(CataloguePiece(EquipmentType::Gloves, UserData::EquippingGlovesID()));
  p->EquipEquipment(CataloguePiece(EquipmentType::Shoes, UserData::EquippingShoesID()));

  p->SetBrain(false);
  p->canTakeItem = true;
  // The freeze item taken by the player freezes every enemy.
  freezeItemSub_ = p->onFreezeAllEnemy.Subscribe([this](float time) { FreezeAllEnemy(time); });
  p->EnableArrowDirection(true);
  p->EnablePreviewWeb(true);

  p->stat = std::make_shared<GameplayStat>();
  p->SetPosition(position);

  // Base health follows the stored level: at level 50 the player gets 50 * 2 + 300 = 400, an enemy
  // 50 * 2 + 100 = 200.
  p->SetBaseHealth(PlayerBaseHealth(UserData::CurrentLevel()));
  p->RestoreHealth(100.0f);

  if (CameraController* camera = CameraController::gInstance(); camera && camera->followTransform)
    camera->followTransform->transformToFollow = HealthNode(p);

  // Enemies already in the arena were paired with the previous fighter. On a revival they have to
  // be paired with the new one here, because SpawnEnemy does it only once, at their creation.
  if (EnemySpawnManager* enemies = EnemySpawnManager::gInstance())
    for (SpiderController* enemy : enemies->GetAliveEnemyList()) RegisterAsEnemies(enemy, p);
  return p;
}

SpiderController* GameController::SpawnEnemy(engine::Vector2 position, bool pushEventDie) {
  engine::GameObject* go = scene().Instantiate(spiderPrefab, position, 0.0f);
  SpiderController* e = go ? go->GetComponent<SpiderController>() : nullptr;
  if (!e) {
    engine::Log::Error("the fighter template \"" + spiderPrefab + "\" did not make a fighter");
    if (go) engine::Destroy(go);
    return nullptr;
  }
  // The level sets the enemy's strength: at level 30 the AI level and the aim value are 30, the
  // speed limit is 180 and the base health 160. The player's aim value is fixed at 100.
  const int level = UserData::CurrentLevel();
  e->IsPlayer = false;
  if (e->ai) {
    e->ai->AIAccept = true;
    e->ai->SetAILevel(level);
  }
  if (auto* aim = go->GetComponentInChildren<AimHelper>(true)) aim->SetAccurate(static_cast<float>(level));

  e->SetSkin(engine::Random::Range(2, 5));
  // An outfit id is drawn for the enemy's level, but enemies wear nothing.
  int outfitCap = engine::Mathf::Clamp(level / 20 - 1, -1, GameData::GetTotalEquipment());
  (void)engine::Random::Range(-1, outfitCap);

  e->UnEquipEquipmentAll();
  e->SetBrain(true);
  e->canTakeItem = false;
  e->EnableArrowDirection(false);
  e->EnablePreviewWeb(false);

  e->SetLimitVelocity(EnemySpeedLimit(level));

  // From here the enemy counts towards the cap on living enemies and holds back a win until it
  // dies.
  if (EnemySpawnManager* enemies = EnemySpawnManager::gInstance()) enemies->AddToList(e);
  e->SetPosition(position);

  e->SetBaseHealth(EnemyBaseHealth(level));
  e->RestoreHealth(100.0f);
  e->SetHealBarColor(engine::Color::red());

  // Without this subscription the enemy's death does not reach OnSpiderDie: it gives no points,
  // triggers no end check and does not release the camera target there.
  if (pushEventDie) SubscribeDeath(e);
  if (CameraController* camera = CameraController::gInstance())
    camera->AddSubTarget(HealthNode(e), camera->radiusEnemy);
  RegisterAsEnemies(e, player.get());
  return e;
}

void GameController::FreezeAllEnemy(float time) {
  FreezeAllEnemy();
  // The pending thaw is cancelled so that the newest freeze decides: 5 s taken at time 10 and
  // again at 12 thaw at 17, not at 15. The name must match the one IsTimedFreezeOn asks for.
  CancelInvoke("DeFreezeAllEnemy");
  Invoke("DeFreezeAllEnemy", time, [this] { DeFreezeAllEnemy(); });
}

// Works on a copy of the register, so changes to the list during the loop do no harm. Entries that
// are gone, inactive or dead are passed over. No timer is set, so the freeze lasts until someone
// calls DeFreezeAllEnemy.
void GameController::FreezeAllEnemy() {
  if (EnemySpawnManager* enemies = EnemySpawnManager::gInstance())
    for (const auto& e : enemies->GetEnemyList())
      if (e && e->gameObject().activeInHierarchy() && !e->IsDead()) e->Freeze(true);
}

void GameController::DeFreezeAllEnemy() {
  if (EnemySpawnManager* enemies = EnemySpawnManager::gInstance())
    for (const auto& e : enemies->GetEnemyList())
      if (e && e->gameObject().activeInHierarchy() && !e->IsDead()) e->DeFreeze();
}

void GameController::EquipWeaponForPlayer() {
  SpiderController* p = player.get();
  // The hand must let go of its weapon before the object is destroyed. This applies only when the
  // controller had made a weapon earlier.
  if (equippingWeapon) {
    if (p && p->weaponManager && p->weaponManager->GetEquippedWeapon()) p->weaponManager->UnEquipWeapon();
    engine::Destroy(equippingWeapon.get());
    equippingWeapon = nullptr;
  }
  // Outside a level (the shop, the menu) the choice only waits for the next fighter.
  if (!p) return;
  CatalogueWeapon* weapon = GameData::GetWeapon(UserData::EquippingWeaponID());
  if (!weapon) return;
  // Every kind of the catalogue has a template: the player always holds the real weapon.
  equippingWeapon = MakePlayerWeapon(*p, *weapon);
}

engine::GameObject* GameController::MakePlayerWeapon(SpiderController& p, const CatalogueWeapon& weapon) {
  std::string name = WeaponTemplateName(UserData::EquippingWeaponID());
  // The template is looked up before anything is created, so an unknown kind ends in a warning and
  // null, with no half-made object left in the scene.
  if (!p.weaponManager || !p.scene().templates().Has(name)) {
    engine::Log::Warn("No weapon template " + name + " for the player's weapon");
    return nullptr;
  }
  engine::GameObject* o = p.scene().Instantiate(name, p.GetPosition() + engine::Vector2{0, 6}, 0.0f);
  Weapon* w = o ? o->GetComponent<Weapon>() : nullptr;
  if (!w) {
    if (o) engine::Destroy(o);
    return nullptr;
  }
  // The player's own upgrades, then into the weapon hand.
  w->SetParameter(weapon.PrefGetWeaponParameterDatas());
  p.weaponManager->EquipWeapon(w);
  // The caller keeps this object in equippingWeapon, through which the next weapon change or the
  // teardown destroys it.
  return o;
}

void GameController::EquipEquipmentForPlayer(EquipmentType type, int id) {
  // Without a fighter nothing has to be done: SpawnPlayer reads the equipped ids from the profile
  // when it makes the next one.
  if (player) player->EquipEquipment(CataloguePiece(type, id));
}

}  // namespace game
