/*
 * Walks a headless run through the menu, training, settings and one whole level, tapping buttons
 * and pressing keys as a player would. ScreensTour builds the scene and passes one ScreenTourRun
 * through the tour functions, which record their steps, emit them and take pictures. The menu,
 * training and settings parts start on the menu and lead back to it, so the level, which finishes
 * on the end screen, has to come last. A failed step only clears `ok` and the tour goes on, while
 * a level that gets stuck returns early.
 */
#include "game/scenarios/ScreensTour.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/services/Services.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderController.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/TrainingModeController.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/scenes/GameplayScene.h"
#include "game/screens/EndgameUI.h"
#include "game/screens/GameSettings.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/MessageBoxUI.h"
#include "game/screens/SettingUI.h"

namespace game {

using engine::Json;

namespace {

struct ScreenTourRun {
  engine::ScenarioContext& ctx;
  MatchDriver driver;
  ScenarioShots shot;
  Json steps = Json::array();
  bool ok = true;

  // The lambda captures the caller's context and not this struct, so the driver can step frames
  // without depending on where the run object lives.
  ScreenTourRun(engine::ScenarioContext& c) : ctx(c), driver(c.scene(), [&c](int n) { c.Step(n); }), shot(c) {}

  // One step of the tour: did it happen, and its picture.
  void Step(const std::string& name, bool happened) {
    // The line is kept for the final summary and also emitted at once, so progress is visible even
    // if a later step stops the scenario.
    steps.push_back({{"step", name}, {"ok", happened}});
    ctx.Emit({{"step", name}, {"ok", happened}});
    if (!happened) ok = false;
    shot(name);
  }
  // Holds the key for one frame and leaves it up for one, so two calls in a row with the same key
  // read as two separate presses.
  void Key(SDL_Scancode key) {
    engine::Input::InjectKey(key, true);
    ctx.Step(1);
    engine::Input::InjectKey(key, false);
    ctx.Step(1);
  }
  MessageBoxUI* TopBox() {
    return MessageBoxManager::gInstance() ? MessageBoxManager::gInstance()->TopBox() : nullptr;
  }
  // Closes whatever box is up with the keyboard (Enter picks, Enter presses).
  bool CloseBoxByKeys() {
    // False means either that no box was up or that one is still up after the keys, for instance a
    // second box behind the first.
    if (!TopBox()) return false;
    driver.Run(0.55f);
    Key(SDL_SCANCODE_RETURN);
    Key(SDL_SCANCODE_RETURN);
    driver.Run(0.3f);
    return TopBox() == nullptr;
  }
};

// Each pair is a button's path under MenuUI and the name of its step. The step records whether the
// button took the tap, and its picture is taken while the screen or box is still open, before the
// branch below closes it.
void TourMenuButtons(ScreenTourRun& t) {
  const char* buttons[][2] = {{"Group/Left/Shop", "shop"},
                              {"Group/Left/Mission", "missions"},
                              {"Group/Left/Achievement", "achievements"},
                              {"Group/Left/Vip", "vip"},
                              {"Group/Right/BattlePass", "battle-pass"},
                              {"Group/Right/DailyReward", "daily-reward"},
                              {"Group/Right/OnlineBonus", "online-bonus"}};
  for (auto& b : buttons) {
    bool tapped = t.driver.Tap("MenuUI", b[0]);
    t.driver.Run(0.4f);
    t.Step(b[1], tapped);
    // A box says the screen is coming; a real screen closes with Esc.
    if (t.TopBox()) {
      t.CloseBoxByKeys();
    } else {
      t.driver.Run(0.55f);
      t.Key(SDL_SCANCODE_ESCAPE);
      t.driver.Run(0.4f);
    }
  }
}

// Training starts from its button and the pause panel's home button leads back to the menu.
void TourTraining(ScreenTourRun& t) {
  t.driver.Run(0.55f);
  TrainingModeController* training = TrainingModeController::gInstance();
  const bool tapped = t.driver.Tap("MenuUI", "Group/Content/Training");
  // The short circuit skips the wait when the tap failed or no controller exists; otherwise
  // training must be playing and have its player fighter.
  const bool started =
      tapped && training && t.driver.WaitUntil([training] { return training->IsPlaying() && training->player; }, 3);
  t.driver.Run(0.5f);
  t.Step("training", started);
  // The loading screen that covered the way in has to be gone before the pause button takes a tap.
  t.driver.WaitUntil([] { return !LoadUIAsync::gInstance() || !LoadUIAsync::gInstance()->IsShow; }, 3);
  t.driver.Tap("InGameUI", "Group/Setting");
  t.driver.Run(0.4f);
  t.driver.Tap("SettingUI", "Group/Content/Home");
  const bool home = t.driver.WaitUntil([] { return MenuUI::gInstance() && MenuUI::gInstance()->IsShow; }, 3);
  t.driver.Run(0.6f);
  // A visible menu is not enough: the controller must also have stopped playing.
  t.Step("training-home", home && training && !training->IsPlaying());
}

void TourSettings(ScreenTourRun& t) {
  bool opened = t.driver.Tap("MenuUI", "Group/Setting");
  t.driver.Run(0.4f);
  t.Step("settings", opened && SettingUI::gInstance()->IsShow);
  // GraphicUp is pressed once, GraphicDown twice, then GraphicUp again. From the middle level this
  // runs high, medium, low, medium, so the graphics need no restoring below, unlike the three
  // switches, which are tapped a second time.
  const char* switches[][2] = {{"Group/Content/ShowDamage", "settings-damage-numbers"},
                               {"Group/Content/Vibration", "settings-vibration"},
                               {"Group/Content/PauseOnFocusLoss", "settings-pause-when-away"},
                               {"Group/Content/GraphicUp", "settings-graphics-high"},
                               {"Group/Content/GraphicDown", "settings-graphics-medium"},
                               {"Group/Content/GraphicDown", "settings-graphics-low"},
                               {"Group/Content/GraphicUp", "settings-graphics-back"}};
  for (auto& s : switches) {
    t.driver.Run(0.1f);
    t.Step(s[1], t.driver.Tap("SettingUI", s[0]));
  }
  // Back as they were, then Esc closes the dialog.
  for (const char* path :
       {"Group/Content/ShowDamage", "Group/Content/Vibration", "Group/Content/PauseOnFocusLoss"})
    t.driver.Tap("SettingUI", path);
  t.driver.Run(0.6f);
  t.Key(SDL_SCANCODE_ESCAPE);
  t.driver.Run(0.4f);
  t.Step("settings-closed-by-esc", !SettingUI::gInstance()->IsShow);
  // Shown directly with a cancel button, so that Esc has something to cancel in the last step.
  MessageBoxManager::Show(
      MessageBoxConfig().SetText("Buy the [FFD040]Rifle[-] for 500 :coin?").SetCancelButton(true));
  t.driver.Run(0.4f);
  t.Step("message-box", t.TopBox() != nullptr);
  t.driver.Run(0.3f);
  t.Key(SDL_SCANCODE_ESCAPE);
  t.driver.Run(0.4f);
  t.Step("message-box-cancelled-by-esc", t.TopBox() == nullptr);
}

// Returns false as soon as a needed phase or button does not come, leaving the summary without the
// coin and level entries. A full pass returns true only when the purse grew.
bool TourLevel(ScreenTourRun& t, Json& summary) {
  GameController* game = GameController::gInstance();
  const int64_t coinsBefore = UserData::Coin();
  if (!t.driver.Tap("MenuUI", "Group/Content/Play")) return false;
  // The result is not tested here because the "challenges" step checks the phase itself.
  t.driver.WaitFor(MatchPhase::Overview, 3);
  t.driver.Run(1.2f);
  t.Step("challenges", game->phase() == MatchPhase::Overview);
  if (!t.driver.WaitFor(MatchPhase::ChooseWeapon, 8)) return false;
  t.driver.Run(0.8f);
  t.Step("weapon-choice", true);
  if (!t.driver.Tap("ChooseWeaponPregameUI", "Group/Content/Fight")) return false;
  if (!t.driver.WaitFor(MatchPhase::Fight, 5)) return false;
  t.driver.Run(1.5f);
  t.Step("hud", true);
  // The first Esc opens the pause panel and the second closes it, so the fight is running again
  // before anyone is killed.
  t.Key(SDL_SCANCODE_ESCAPE);
  t.driver.Run(0.4f);
  t.Step("pause", SettingUI::gInstance()->IsShow);
  t.driver.Run(0.3f);
  t.Key(SDL_SCANCODE_ESCAPE);
  t.driver.Run(0.3f);

  EnemySpawnManager* enemies = EnemySpawnManager::gInstance();
  // Reuses the first living enemy and spawns one only when there is none, `dx` to the side of the
  // player and 10 up, or around the origin without a player.
  auto enemy = [&](float dx) {
    std::vector<SpiderController*> alive = enemies->GetAliveEnemyList();
    if (!alive.empty()) return alive.front();
    engine::Vector2 at = game->player ? game->player->GetPosition() : engine::Vector2{};
    return game->SpawnEnemy(at + engine::Vector2{dx, 10}, true);
  };
  // The victim comes first and the killer second; the player's death is what brings the revival
  // offer.
  MatchDriver::Kill(game->player.get(), enemy(70));
  if (!t.driver.WaitFor(MatchPhase::RevivalOffer, 2)) return false;
  t.driver.Run(0.8f);
  t.Step("revival-offer", true);
  t.Step("revival-watch", t.driver.Tap("RevivalUI_Rewarded", "Group/Content/WatchVideo"));
  t.driver.Run(1.0f);
  t.Step("ad-playing", engine::Services::Get().ads().card().visible);
  if (!t.driver.WaitFor(MatchPhase::Fight, 8)) return false;
  t.driver.Run(0.5f);
  // At most six kills, from alternating sides (-60, 60, -60 and so on) when enemies have to be
  // spawned. The phase test ends the loop as soon as the match is decided.
  for (int i = 0; i < 6 && game->phase() == MatchPhase::Fight; ++i) {
    // Adds to the damage stat by hand, 60 per kill and so at most 360 over the loop.
    if (game->player) game->player->stat->damage += 60.0f;
    MatchDriver::Kill(enemy(i % 2 ? 60.0f : -60.0f), game->player.get());
    t.driver.Run(0.3f);
  }
  if (!t.driver.WaitFor(MatchPhase::EndScreen, 10)) return false;
  // Short on purpose: the next step must catch the end screen while the coins are still being
  // counted.
  t.driver.Run(0.45f);
  t.Step("end-counting", !EndgameUI::gInstance()->coinsCounted());
  t.driver.WaitUntil([] { return EndgameUI::gInstance()->buttonsShown(); }, 5);
  t.Step("end", EndgameUI::gInstance()->coinsCounted());
  summary["coinsEarned"] = UserData::Coin() - coinsBefore;
  summary["levelAfter"] = UserData::CurrentLevel();
  return UserData::Coin() > coinsBefore;
}

// Content is checked before the scene is built, so missing content comes back as an error result
// with no steps.
Json ScreensTour(engine::ScenarioContext& ctx) {
  std::string contentError;
  if (!EnsureGameContent(&contentError)) return {{"ok", false}, {"error", contentError}};
  BuildGameplayScene(ctx.scene(), ctx.options());
  ctx.Step(2);
  ScreenTourRun t(ctx);
  t.driver.Run(1.5f);  // the first ad loads, the menu has faded in
  // A fresh profile is greeted by the daily reward; it is taken on the way to the menu.
  t.driver.TakeDailyReward();
  t.Step("menu", GameController::gInstance() != nullptr);
  TourMenuButtons(t);
  TourTraining(t);
  TourSettings(t);
  Json summary = Json::object();
  const bool level = TourLevel(t, summary);
  // Both are needed: an early return from TourLevel need not have recorded a failed step.
  summary["ok"] = t.ok && level;
  summary["levelPlayed"] = level;
  summary["steps"] = t.steps;
  summary["graphics"] = GameSettings::GraphicName(GameSettings::CurrentGraphic());
  return summary;
}

}  // namespace

void RegisterScreensTour() { engine::Registry::RegisterScenario("screens-tour", ScreensTour); }

}  // namespace game
