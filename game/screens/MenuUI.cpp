/*
 * Builds the main menu and keeps its level label, notification dots and battle-pass lock in step
 * with `ScreenDirectory`. `Build` creates the widgets and files the dots in `notifyDots` under
 * their directory names; the refresh and the change handlers later find them by those same names.
 * State arrives in two ways: `RefreshNotifications` asks for fresh values and reads them all,
 * while the subscriptions made in `Start` apply single changes as they come. Clicks pass the
 * `CanClick` gate before they start a game, open the settings or go to the directory.
 */
#include "game/screens/MenuUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/data/UserData.h"
#include "game/match/GameController.h"
#include "game/screens/PlayTweenOnEnable.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/SettingUI.h"
#include "game/screens/SoundAndMusicController.h"

namespace game {

using SD = ScreenDirectory;

// The level and the dots are read again on every show, because both may have changed while another
// screen was up. The label colours just the number: level 7 becomes "Level [FFD040]7[-]", where
// [-] ends the colour.
void MenuUI::SShow() {
  GameUI<MenuUI>::SShow();
  if (lblLevel) lblLevel->text = "Level [FFD040]" + std::to_string(UserData::CurrentLevel()) + "[-]";
  RefreshNotifications();
  if (SoundAndMusicController* sound = SoundAndMusicController::gInstance()) sound->PlayMenuMusic();
}

// Subscribes before refreshing, so a change posted in answer to the refresh already reaches the
// handlers. Both handlers capture `this`, and their subscriptions are held in members of the menu.
void MenuUI::Start() {
  dotSub_ =
      SD::OnNotificationChange.Subscribe([this](const std::string& name, bool on) { ShowDot(name, on); });
  // This event carries the lock of any screen by name; the menu draws a lock for the battle pass
  // alone and ignores the others.
  lockSub_ = SD::OnLockChange.Subscribe([this](const std::string& name, bool locked) {
    if (name == SD::kBattlePass && lockBattlePass) lockBattlePass->SetActive(locked);
  });
  RefreshNotifications();
}

void MenuUI::RefreshNotifications() {
  // Must come before the reads below: listeners get the chance to post their current state first,
  // and the loop then picks up what they posted.
  SD::OnRefreshNotifications.Invoke();
  for (auto& [name, dot] : notifyDots)
    if (dot) dot->SetActive(SD::Notification(name));
  if (lockBattlePass) lockBattlePass->SetActive(SD::Locked(SD::kBattlePass));
}

// Names without a button here are ignored. `find` is used rather than `[]`, which would add an
// empty entry for each unknown name.
void MenuUI::ShowDot(const std::string& name, bool on) {
  auto it = notifyDots.find(name);
  if (it != notifyDots.end() && it->second) it->second->SetActive(on);
}

void MenuUI::ClickPlay() {
  if (!CanClick()) return;
  if (GameController* game = GameController::gInstance()) game->PlayPlay();
}

void MenuUI::ClickSetting() {
  if (!CanClick()) return;
  engine::Log::Info("Click Setting");
  if (SettingUI* settings = SettingUI::gInstance()) settings->SShow(false);
}

// Shared path of the directory buttons, so the click gate is applied in one place. `name` is the
// directory key, `title` the text handed on with it.
void MenuUI::Open(const char* name, const char* title) {
  if (CanClick()) SD::OpenOrComingSoon(name, title);
}

void MenuUI::ClickShop() { Open(SD::kShop, "SHOP"); }
void MenuUI::ClickMission() { Open(SD::kMission, "DAILY MISSIONS"); }
void MenuUI::ClickAchievement() { Open(SD::kAchievement, "ACHIEVEMENTS"); }
void MenuUI::ClickTraining() { Open(SD::kTraining, "TRAINING"); }
void MenuUI::ClickBattlePass() { Open(SD::kBattlePass, "BATTLE PASS"); }
void MenuUI::ClickDailyReward() { Open(SD::kDailyReward, "DAILY REWARD"); }
void MenuUI::ClickOnlineBonus() { Open(SD::kOnlineBonus, "ONLINE BONUS"); }
void MenuUI::ClickVip() { Open(SD::kVip, "VIP"); }

// --- layout ---------------------------------------------------------------------------------

namespace {

// One row of the button tables in `Build`. `directory` must be the same key the click method
// opens, since the dot is filed under it; `click` is a member pointer, so a row needs no menu
// until its button is made.
struct SideButton {
  const char* object;
  const char* directory;
  const char* text;
  const char* icon;
  engine::Color color;
  void (MenuUI::*click)();
};

// One round button with its name under it and a notification dot on its shoulder.
engine::GameObject* MakeSideButton(engine::GameObject* column, const SideButton& b, float y, MenuUI* menu) {
  using engine::UIFactory;
  engine::Button* button = UIFactory::IconButton(column, b.object, b.icon, {0, y}, 132, b.color);
  // Copies the member pointer instead of capturing `b`, which refers to a table local to `Build`
  // that is gone when a click arrives.
  button->onClick.Add([menu, click = b.click] { (menu->*click)(); });
  engine::Label* label = UIFactory::Text(&button->gameObject(), "Label", b.text, {0, -92}, 34);
  label->depth = 4;
  engine::UISprite* dot =
      UIFactory::Sprite(&button->gameObject(), "Dot", "circle", {50, 50}, {40, 40}, ScreenKit::kRed);
  dot->depth = 5;
  engine::Label* mark = UIFactory::Text(&dot->gameObject(), "Mark", "!", {0, 0}, 30);
  mark->depth = 6;
  // Starts hidden; `RefreshNotifications` or `ShowDot` turns it on.
  dot->gameObject().SetActive(false);
  // The key must be unique among the buttons: a second button with the same name would replace
  // this dot in the map, and the first would no longer be updated.
  menu->notifyDots[b.directory] = &dot->gameObject();
  return &button->gameObject();
}

}  // namespace

// The order of steps matters: the component is added before the buttons, whose handlers capture
// it, and the dots are filed before the named references to them are taken near the end.
MenuUI* MenuUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "MenuUI", 10);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");

  engine::Label* title = UIFactory::Text(content, "Title", "SILK[FFD040]STRIKE[-]", {0, 290}, 170);
  title->outlineWidth = 7.0f;
  title->depth = 3;
  engine::Label* tagline = UIFactory::Text(content, "Tagline", "Swing. Shoot. Survive.", {0, 170}, 46,
                                           engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
  tagline->depth = 3;

  engine::UISprite* levelBox = UIFactory::Box(content, "LevelBox", {0, 40}, {420, 100}, ScreenKit::kPanel);
  levelBox->depth = 1;
  engine::Label* level = UIFactory::Text(&levelBox->gameObject(), "Level", "Level 1", {0, 0}, 56);
  level->depth = 4;

  auto* menu = parts.root->AddComponent<MenuUI>();
  engine::Button* play = ScreenKit::Button(content, "Play", "PLAY", {0, -170}, {560, 180}, ScreenKit::kGreen,
                                           [menu] { menu->ClickPlay(); });
  // The button swells by 5 %, from 560 to 588 units wide, in 0.8 s and shrinks back in the next
  // 0.8 s. The tween has to be there when `PlayTweenOnEnable` awakes, because that component
  // collects its tweeners once.
  auto* pulse = play->gameObject().AddComponent<engine::TweenScale>();
  pulse->from = {1, 1};
  pulse->to = {1.05f, 1.05f};
  pulse->duration = 0.8f;
  pulse->style = engine::UITweenStyle::PingPong;
  pulse->method = engine::UIEase::EaseInOut;
  pulse->tweenGroup = 9;  // its own group: the show animation leaves it alone
  // Each time the menu comes back the pulse starts again from the button's own size.
  play->gameObject().AddComponent<PlayTweenOnEnable>();
  // Hover and press keep the scale at 1, leaving the button's size to the pulse.
  play->hoverScale = play->pressedScale = 1.0f;
  // Relies on `ScreenKit::Button` naming its text child "Label"; the result is used without a null
  // check, here and for the training button.
  engine::Label* playLabel = play->gameObject().FindChild("Label")->GetComponent<engine::Label>();
  playLabel->fontSize = 88;

  // Training sits under the play button: the other way to fight.
  engine::Button* training = ScreenKit::Button(content, "Training", "TRAINING", {0, -360}, {360, 100},
                                               ScreenKit::kBlue, [menu] { menu->ClickTraining(); });
  // Depths are taken relative to the button's own, so the icon and the dot stay above it whatever
  // depth the button was given.
  UIFactory::Sprite(&training->gameObject(), "Icon", "target", {-135, 0}, {56, 56}, engine::Color::white())
      ->depth = training->widget()->depth + 2;
  // Moves the text 30 units right to make room for the icon on the left.
  training->gameObject().FindChild("Label")->transform().SetLocalPosition({30, 0});
  engine::UISprite* trainingDot =
      UIFactory::Sprite(&training->gameObject(), "Dot", "circle", {170, 40}, {40, 40}, ScreenKit::kRed);
  trainingDot->depth = training->widget()->depth + 3;
  trainingDot->gameObject().SetActive(false);
  // This button is not made by `MakeSideButton`, so its dot is filed by hand; without this line it
  // would never light up.
  menu->notifyDots[SD::kTraining] = &trainingDot->gameObject();

  const SideButton left[] = {
      {"Shop", SD::kShop, "SHOP", "coin", ScreenKit::kOrange, &MenuUI::ClickShop},
      {"Mission", SD::kMission, "MISSIONS", "check", ScreenKit::kGreen, &MenuUI::ClickMission},
      {"Achievement", SD::kAchievement, "TROPHIES", "trophy", ScreenKit::kGold, &MenuUI::ClickAchievement},
      {"Vip", SD::kVip, "VIP", "diamond", engine::Color(0.7f, 0.4f, 0.95f, 1.0f), &MenuUI::ClickVip},
  };
  const SideButton right[] = {
      {"BattlePass", SD::kBattlePass, "PASS", "star", engine::Color(0.85f, 0.3f, 0.6f, 1.0f),
       &MenuUI::ClickBattlePass},
      {"DailyReward", SD::kDailyReward, "DAILY", "gift", ScreenKit::kRed, &MenuUI::ClickDailyReward},
      {"OnlineBonus", SD::kOnlineBonus, "BONUS", "clock", ScreenKit::kBlue, &MenuUI::ClickOnlineBonus},
  };
  engine::GameObject* leftColumn =
      ScreenKit::Anchored(parts.group, "Left", engine::UIAnchor::Left, {150, 20});
  engine::GameObject* rightColumn =
      ScreenKit::Anchored(parts.group, "Right", engine::UIAnchor::Right, {-150, 20});
  // Rows are 200 units apart. The left column uses all four heights, the right one the first
  // three, so the rows of both columns line up.
  const float ys[] = {230, 30, -170, -370};
  for (int i = 0; i < 4; ++i) MakeSideButton(leftColumn, left[i], ys[i], menu);
  engine::GameObject* pass = nullptr;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* b = MakeSideButton(rightColumn, right[i], ys[i], menu);
    // The battle pass must stay first in `right`: the lock below is attached to whichever button
    // comes from index 0.
    if (i == 0) pass = b;
  }
  // Sits on the left shoulder, opposite the notification dot, so both can be seen at once.
  engine::UISprite* lock = UIFactory::Sprite(pass, "Lock", "lock", {-48, 48}, {48, 48}, ScreenKit::kGrey);
  lock->depth = 6;
  lock->gameObject().SetActive(false);

  engine::Button* gear =
      UIFactory::IconButton(parts.group, "Setting", "gear", {-840, 440}, 120, ScreenKit::kBlue);
  // Tied to the top-left corner, 100 units in and 100 down.
  gear->widget()->anchor = engine::UIAnchor::TopLeft;
  gear->widget()->anchorOffset = {100, -100};
  gear->onClick.Add([menu] { menu->ClickSetting(); });

  menu->_group = parts.group;
  menu->closeOnBack = false;
  menu->lblLevel = level;
  // These share the objects held in `notifyDots`. `[]` would quietly insert an empty entry for a
  // missing key, so the side buttons must have been made by now.
  menu->notifyMission = menu->notifyDots[SD::kMission];
  menu->notifyAchievement = menu->notifyDots[SD::kAchievement];
  menu->lockBattlePass = &lock->gameObject();
  ScreenKit::AddFadeTo(menu, parts, content);
  return menu;
}

}  // namespace game
