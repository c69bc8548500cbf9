/*
 * Assembles the start scene and the gameplay scene object by object. The start scene holds little
 * more than a camera, the loader and the loading screen. The gameplay build first makes sure that
 * content and templates are there, then runs its helpers in a fixed order and passes raw component
 * pointers from one to the next: the camera controller and the sound component go to the screens,
 * whose sliders and labels are wired back into them. Later helpers find "Services" and "UI Root"
 * by name, so those objects must exist first. Content errors caught on the way are logged, and the
 * build goes on with what it has.
 */
#include "game/scenes/GameplayScene.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/TargetGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/CameraController.h"
#include "game/arena/CameraEffects.h"
#include "game/arena/DecalManager.h"
#include "game/arena/FollowTransform.h"
#include "game/arena/Map.h"
#include "game/arena/MapStyle.h"
#include "game/data/GameData.h"
#include "game/fighter/ControlOverlay.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/TrainingModeController.h"
#include "game/match/TutorialController.h"
#include "game/match/WeaponSpawnedManager.h"
#include "game/progression/AchievementUI.h"
#include "game/progression/BattlePassUI.h"
#include "game/progression/BattlePassUpgradeUI.h"
#include "game/progression/ButtonOnlineRewardUI.h"
#include "game/progression/DailyMissionUI.h"
#include "game/progression/DailyRewardUI.h"
#include "game/progression/OnlineBonusUI.h"
#include "game/progression/PanelWeaponUI.h"
#include "game/progression/ShopUI.h"
#include "game/scenes/AutoplayTapper.h"
#include "game/scenes/LevelBot.h"
#include "game/scenes/MatchValues.h"
#include "game/scenes/VideoModeLayout.h"
#include "game/screens/AdCardUI.h"
#include "game/screens/App.h"
#include "game/screens/ButtonCoinAndGemUI.h"
#include "game/screens/ChooseWeaponPregameUI.h"
#include "game/screens/EndgameUI.h"
#include "game/screens/FPSDisplay.h"
#include "game/screens/GameSettings.h"
#include "game/screens/InGameUI.h"
#include "game/screens/IngameChallengerUI.h"
#include "game/screens/LoadFirst.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/RevivalUI_Rewarded.h"
#include "game/screens/RevivalUI_RewardedInterstitial.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/SettingUI.h"
#include "game/screens/SoundAndMusicController.h"
#include "game/screens/TutorialCompleteUI.h"
#include "game/screens/TutorialUI.h"
#include "game/services/AdsManager.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/MapTemplate.h"
#include "game/templates/WeaponTemplate.h"

namespace game {

namespace {

// A content error costs only the tuning, not the scene: a default-made MatchValues replaces the
// file's values as a whole, so the two never mix. Other exception types pass through to the
// caller.
MatchValues LoadMatchValues() {
  try {
    return MatchValues::Load();
  } catch (const engine::ContentError& e) {
    engine::Log::Error(std::string(e.what()) + " (the match runs with its built-in values)");
    return MatchValues{};
  }
}

// The try sits inside the loop, so a broken style drops out alone and the rest keep their
// catalogue order. The result can therefore be shorter than the catalogue, even empty, and an
// index into it need not match the catalogue's index.
std::vector<MapStyle> CatalogueStyles() {
  std::vector<MapStyle> styles;
  for (const MapStyleAsset& asset : GameData::mapStyles()) {
    try {
      styles.push_back(MapStyle::FromJson(asset.json, asset.file));
    } catch (const engine::ContentError& e) {
      engine::Log::Error(e.what());
    }
  }
  return styles;
}

// Borrowed pointers to components that live on scene objects; the struct owns nothing.
struct CameraParts {
  engine::Camera* camera = nullptr;
  CameraController* controller = nullptr;
};

// Creates the rig's components first and links them at the end, because the controller needs the
// virtual camera, which is made after it. The controller steers what the group frames, and the
// virtual camera turns that into the output camera's view.
CameraParts BuildCamera(engine::Scene& scene, const MatchValues::Camera& values) {
  CameraParts parts;
  parts.camera = ArenaStage::Setup(scene, CatalogueStyles());
  // Set after Setup, so these colours replace whatever background it gave the camera.
  parts.camera->gradientBackground = true;
  parts.camera->backgroundColor = engine::Color::FromHex(0x25314A);
  parts.camera->backgroundBottomColor = engine::Color::FromHex(0x0C1019);

  engine::GameObject* rigObject = scene.CreateGameObject("CameraRig");
  auto* group = rigObject->AddComponent<engine::CameraTargetGroup>();
  engine::GameObject* anchor = scene.CreateGameObject("AnchorPoint000", rigObject);
  engine::GameObject* follower = scene.CreateGameObject("PlayerFollow", rigObject);
  auto* follow = follower->AddComponent<FollowTransform>();
  auto* controller = rigObject->AddComponent<CameraController>();
  // These copies must stay above the AddMember calls, which read radiusPlaying back from the
  // controller.
  controller->radiusChooseWeapon = values.radiusChooseWeapon;
  controller->radiusPlaying = values.radiusPlaying;
  controller->minFOV = values.minFOV;
  controller->maxFOV = values.maxFOV;
  controller->crowdRange = values.crowdRange;
  controller->focusMargin = values.focusMargin;
  controller->weightRate = values.weightRate;
  controller->radiusEnemy = values.radiusEnemy;
  // The anchor joins with weight 0 and the follower with weight 1, so the framing begins on the
  // follower alone while the anchor is already a member.
  group->AddMember(anchor, 0.0f, 10.0f);
  group->AddMember(follower, 1.0f, controller->radiusPlaying);

  auto* rig = rigObject->AddComponent<engine::VirtualCamera>();
  rig->follow = group;
  rig->output = parts.camera;
  rig->groupFramingSize = values.framingSize;
  // This limit is the rig's own. The controller's minFOV and maxFOV above come from separate match
  // values, so changing one pair leaves the other as it was.
  rig->minimumFOV = values.minimumFOV;
  rig->damping = values.damping;
  rig->screenY = values.screenY;

  // The shake the camera effects play (a death: gains 15 and 5): its signal at gain 1.
  auto* impulse = rigObject->AddComponent<engine::ImpulseSource>();
  impulse->amplitude = values.shakeAmplitude;
  impulse->frequency = values.shakeFrequency;
  impulse->duration = values.shakeDuration;
  auto* effects = rigObject->AddComponent<CameraEffects>();
  effects->impulseSource = impulse;

  controller->AnchorPoint000 = anchor;
  controller->_cameraTargetGroup = group;
  controller->followTransform = follow;
  controller->_virtualCamera = rig;
  parts.controller = controller;
  return parts;
}

// Gives each sound a child object with its own AudioSource, so that clip, loop and mixer group are
// set per sound; the click is made here as well as the two tracks. It only prepares the source and
// does not start it.
engine::AudioSource* Music(engine::GameObject* owner, const char* name, const char* clip,
                           const char* mixerGroup, bool loop) {
  auto* source = owner->scene().CreateGameObject(name, owner)->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioLibrary::Game().Find(clip));
  source->SetLoop(loop);
  source->SetOutputAudioMixerGroup(engine::AudioEngine::Instance().mixer().FindGroup(mixerGroup));
  return source;
}

// The object's name matters: BuildScreens looks up "Services" to reach GameSettings. The sound
// component is returned because its volume sliders do not exist until the settings screen is
// built.
SoundAndMusicController* BuildServices(engine::Scene& scene) {
  engine::GameObject* services = scene.CreateGameObject("Services");
  services->AddComponent<App>();
  services->AddComponent<GameSettings>();
  services->AddComponent<AdsManager>();
  auto* sound = services->AddComponent<SoundAndMusicController>();
  sound->click = Music(services, "Click", "click", "Sound", false);
  sound->menuMusic = Music(services, "MenuMusic", "music_menu", "Music", true);
  sound->inGameMusic = Music(services, "InGameMusic", "music_fight", "Music", true);
  scene.CreateGameObject("EnemySpawnManager")->AddComponent<EnemySpawnManager>();
  scene.CreateGameObject("WeaponSpawnedManager")->AddComponent<WeaponSpawnedManager>();
  scene.CreateGameObject("Decals")->AddComponent<DecalManager>();
  return sound;
}

// Builds the screens under one root, then connects the settings screen's controls to the
// components that use them. Needs BuildServices to have run. Returns the daily reward screen for
// the match controller's callback.
DailyRewardUI* BuildScreens(engine::Scene& scene, SoundAndMusicController* sound, CameraController* camera) {
  engine::GameObject* ui = &engine::UIFactory::Root(scene, "UI Root")->gameObject();
  InGameUI::Build(ui);
  IngameChallengerUI::Build(ui);
  MenuUI* menu = MenuUI::Build(ui);
  ButtonCoinAndGemUI::Build(ui);
  ChooseWeaponPregameUI::Build(ui);
  EndgameUI::Build(ui);
  RevivalUI_Rewarded::Build(ui);
  RevivalUI_RewardedInterstitial::Build(ui);
  ShopUI::Build(ui);
  PanelWeaponUI::Build(ui);
  DailyRewardUI* daily = DailyRewardUI::Build(ui);
  OnlineBonusUI::Build(ui);
  // Attaches to an object inside the menu instead of building a screen, so the menu must come
  // first and keep this path.
  ButtonOnlineRewardUI::Attach(menu->gameObject().FindChild("Group/Right/OnlineBonus"));
  DailyMissionUI::Build(ui);
  AchievementUI::Build(ui);
  BattlePassUI::Build(ui);
  BattlePassUpgradeUI::Build(ui);
  SettingUI* settings = SettingUI::Build(ui);
  LoadUIAsync::Build(ui);
  engine::UIFactory::Object(ui, "MessageBoxManager")->AddComponent<MessageBoxManager>();
  AdCardUI::Build(ui);
  // Both parameters may be null; the matching sliders then stay unconnected and the screens are
  // still built.
  if (sound) {
    sound->_uiScrollBarSound = settings->sliderSound;
    sound->_uiScrollBarMusic = settings->sliderMusic;
  }
  if (camera) camera->uiSliderCameraFOV = settings->sliderCameraFOV;
  // Without a "Services" object, or GameSettings on it, the four labels are skipped silently.
  if (engine::GameObject* services = scene.Find("Services"))
    if (auto* game = services->GetComponent<GameSettings>()) {
      game->lblButtonShowDamage = settings->lblShowDamageState;
      game->lblButtonVibration = settings->lblVibrationState;
      game->lblGraphic = settings->lblGraphicValue;
      game->lblFrameRate = settings->lblFrameRateValue;
    }
  return daily;
}

// `--show-fps`: the frame-time overlay in the corner.
void AddFrameTimeOverlay(engine::Scene& scene, const engine::Json& options) {
  // Options that are not an object, null for instance, count as having the switch off; value() is
  // reached only after that test.
  if (options.is_object() && options.value("showFps", false))
    scene.CreateGameObject("FPSDisplay")->AddComponent<FPSDisplay>();
}

// The first start's tutorial: its controller with the tutorial map (inactive until it starts)
// and the spots of the map's fighters and weapons, and the hint and closing screens.
void BuildTutorial(engine::Scene& scene) {
  // The hints need the root that BuildScreens makes, so this must be called after it; without a
  // root no tutorial is built at all.
  engine::GameObject* uiRoot = scene.Find("UI Root");
  if (!uiRoot) return;
  TutorialUI::Hints hints;
  TutorialUI::Build(uiRoot, hints);
  TutorialCompleteUI::Build(uiRoot);
  auto* tutorial = scene.CreateGameObject("TutorialController")->AddComponent<TutorialController>();
  // TutorialUI::Build received hints by reference, so its fields are read only after that call.
  tutorial->tutMove = hints.move;
  tutorial->tutJump = hints.jump;
  tutorial->tutPickup = hints.pickup;
  tutorial->tutAttack = hints.attack;
  tutorial->tutThrow = hints.throwWeapon;
  tutorial->tutKill = hints.kill;
  // Parented to the controller's object, so the map belongs to the tutorial and not to the scene's
  // top level.
  engine::GameObject* root = scene.Instantiate("Map/Tutorial", engine::Vector2{}, 0.0f, &tutorial->gameObject());
  Map* map = root ? root->GetComponent<Map>() : nullptr;
  if (!map) {
    engine::Log::Error("the tutorial map could not be built; the tutorial cannot run");
    return;
  }
  root->SetActive(false);
  tutorial->mapTutorial = map;
  // A missing spawn point leaves the controller's own default position in place.
  if (engine::GameObject* p = root->FindChild("PlayerSpawner/Point 0")) tutorial->playerSpawnPosition = p->transform().position();
  if (engine::GameObject* e = root->FindChild("EnemySpawner/Point 0")) tutorial->enemySpawnPosition = e->transform().position();
  // The map names each placed weapon after its catalogue id: "PlacedWeapon <id>".
  if (engine::GameObject* placed = root->FindChild("PlacedWeapons"))
    for (engine::Transform* spot : placed->transform().children()) {
      const std::string& name = spot->gameObject().name;
      // For "PlacedWeapon 12" the last space is at index 12, so the text from index 13, "12",
      // gives id 12. A name without a space is skipped, while one whose last word is not a number
      // gives id 0, as atoi does.
      const size_t space = name.find_last_of(' ');
      if (space == std::string::npos) continue;
      tutorial->weaponSpots.push_back({std::atoi(name.c_str() + space + 1), spot->position()});
    }
}

}  // namespace

// Each step runs only when its result is missing, so repeated calls do not load twice. The first
// content error caught ends the work with false, and its message is copied out only if the caller
// passed a string.
bool EnsureGameContent(std::string* error) {
  engine::PhysicsSettings::EnsureLoaded();
  if (!GameData::IsLoaded()) {
    try {
      GameData::LoadData();
    } catch (const engine::ContentError& e) {
      engine::Log::Error(std::string("the game's content did not load: ") + e.what());
      if (error) *error = e.what();
      return false;
    }
  }
  // One template name stands for the whole set: if it is registered, RegisterFighterTemplates is
  // taken to have run, at start-up for instance. The weapon templates below are judged the same
  // way by kBulletTemplate.
  if (!engine::TemplateRegistry::Global().Has(kFighterTemplate)) {
    try {
      RegisterFighterTemplates();
    } catch (const engine::ContentError& e) {
      engine::Log::Error(std::string("the fighter template did not load: ") + e.what());
      if (error) *error = e.what();
      return false;
    }
  }
  // The player's chosen weapon and the arena's spawned ones are built from these.
  if (!engine::TemplateRegistry::Global().Has(kBulletTemplate)) {
    try {
      RegisterWeaponTemplates();
    } catch (const engine::ContentError& e) {
      engine::Log::Error(std::string("the weapon templates did not load: ") + e.what());
      if (error) *error = e.what();
      return false;
    }
  }
  MapTemplate::EnsureRegistered();
  return true;
}

void BuildGameplayScene(engine::Scene& scene, const engine::Json& options) {
  // The result is not used: a failure is already in the log, and the profile steps below ask
  // IsLoaded for themselves.
  EnsureGameContent();
  // The start scene runs the profile's first-run steps; a gameplay scene opened directly (a
  // scenario, --scene Menu) runs them too, so a fresh profile owns its starter weapons.
  if (GameData::IsLoaded()) GameData::RunProfileSteps();
  const MatchValues values = LoadMatchValues();
  // The control overlay's root comes first, so that every screen draws over the controls.
  BuildControlOverlay(scene);
  // Lasts until the function returns, so singletons made below cannot be reached through their
  // instance getters in here. The control overlay above is built outside this scope.
  engine::Scene::BuildScope build(scene);
  CameraParts camera = BuildCamera(scene, values.camera);
  // Singletons register when the build ends, so the parts are handed over directly.
  SoundAndMusicController* sound = BuildServices(scene);
  auto* game = scene.CreateGameObject("GameController")->AddComponent<GameController>();
  try {
    // The file and section names go along so that an error can say where the bad value is. After a
    // content error the controller stays in the scene and the build continues.
    game->Configure(engine::JsonReader(values.gameController, "match.json", "gameController"));
  } catch (const engine::ContentError& e) {
    engine::Log::Error(e.what());
  }
  // Singletons register when the build ends, so the daily reward screen is handed over here.
  if (DailyRewardUI* daily = BuildScreens(scene, sound, camera.controller))
    game->dailyRewardCheck = [ref = engine::Ref<DailyRewardUI>(daily)](std::function<void()> onHide) {
      // The callback outlives this function, so it holds a Ref and tests it on each call. If the
      // screen is gone, onHide runs at once, so whatever waits for the screen to close still
      // continues. An empty onHide is skipped, since calling an empty std::function throws.
      if (ref)
        ref->CheckDaily(std::move(onHide));
      else if (onHide)
        onHide();
    };
  // `--video`: a build that records footage, with the video capture mode and its buttons. It
  // comes before the tutorial: a video build marks the tutorial played when it is created.
  const bool video = options.is_object() && options.value("video", false);
  // Called with the switch off as well; the flag is passed on instead of being tested here. It
  // looks up the root, so the screens must already be built.
  VideoModeLayout::Build(scene, scene.Find("UI Root"), video);
  scene.CreateGameObject("TrainingModeController")->AddComponent<TrainingModeController>();
  // The game's own start (the loading screen's) asks for the tutorial; a gameplay scene opened
  // for a scenario or a test goes straight to the menu.
  if (options.is_object() && options.value("tutorial", false)) BuildTutorial(scene);
  // `--autoplay`: the keyboard bot plays the player's side once a fight is on, and clicks the
  // screens' buttons that lead from one fight to the next.
  AddFrameTimeOverlay(scene, options);
  if (options.is_object() && options.value("autoplay", false)) {
    // The bot moves its own object onto the fighter while it plays, so it needs an object that
    // nothing else shares.
    scene.CreateGameObject("LevelBot")->AddComponent<LevelBot>();
    scene.CreateGameObject("AutoplayTapper")->AddComponent<AutoplayTapper>();
  }
}

// Reads no content itself, so the loading screen can be put up before the catalogue is there.
void BuildStartScene(engine::Scene& scene, const engine::Json& options) {
  engine::Scene::BuildScope build(scene);
  AddFrameTimeOverlay(scene, options);
  auto* camera = scene.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject().tag = "MainCamera";
  camera->backgroundColor = engine::Color::FromHex(0x151B28);
  auto* loader = scene.CreateGameObject("LoadFirst")->AddComponent<LoadFirst>();
  engine::GameObject* ui = &engine::UIFactory::Root(scene, "UI Root")->gameObject();
  LoadUIAsync* loading = LoadUIAsync::Build(ui);
  // The gameplay scene builds this same screen without these two settings; only here does it show
  // itself and go on to load the menu.
  loading->_startAction = LoadUIAsync::StartAction::Show;
  loading->autoLoadMenu = true;
  (void)loader;
}

}  // namespace game
