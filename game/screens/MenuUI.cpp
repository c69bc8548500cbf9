#include "game/screens/MenuUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/data/UserData.h"
#include "game/match/GameController.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/SettingUI.h"
#include "game/screens/SoundAndMusicController.h"

namespace game {

void MenuUI::SShow() {
  GameUI<MenuUI>::SShow();
  if (lblLevel) lblLevel->text = "Level [FFD040]" + std::to_string(UserData::CurrentLevel()) + "[-]";
  if (SoundAndMusicController* sound = SoundAndMusicController::gInstance()) sound->PlayMenuMusic();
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

MenuUI* MenuUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "MenuUI", 10);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");

  engine::Label* title = UIFactory::Text(content, "Title", "SILK[FFD040]STRIKE[-]", {0, 270}, 170);
  title->outlineWidth = 7.0f;
  title->depth = 3;
  engine::Label* tagline = UIFactory::Text(content, "Tagline", "Swing. Shoot. Survive.", {0, 150}, 46,
                                           engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
  tagline->depth = 3;

  engine::UISprite* levelBox = UIFactory::Box(content, "LevelBox", {0, 10}, {420, 100}, ScreenKit::kPanel);
  levelBox->depth = 1;
  engine::Label* level = UIFactory::Text(&levelBox->gameObject(), "Level", "Level 1", {0, 0}, 56);
  level->depth = 4;

  auto* menu = parts.root->AddComponent<MenuUI>();
  engine::Button* play = ScreenKit::Button(content, "Play", "PLAY", {0, -200}, {560, 180}, ScreenKit::kGreen,
                                           [menu] { menu->ClickPlay(); });
  auto* pulse = play->gameObject().AddComponent<engine::TweenScale>();
  pulse->from = {1, 1};
  pulse->to = {1.05f, 1.05f};
  pulse->duration = 0.8f;
  pulse->style = engine::UITweenStyle::PingPong;
  pulse->method = engine::UIEase::EaseInOut;
  pulse->tweenGroup = 9;  // its own group: the show animation leaves it alone
  play->hoverScale = play->pressedScale = 1.0f;
  engine::Label* playLabel = play->gameObject().FindChild("Label")->GetComponent<engine::Label>();
  playLabel->fontSize = 88;

  engine::Button* gear =
      UIFactory::IconButton(parts.group, "Setting", "gear", {-840, 440}, 120, ScreenKit::kBlue);
  gear->widget()->anchor = engine::UIAnchor::TopLeft;
  gear->widget()->anchorOffset = {100, -100};
  gear->onClick.Add([menu] { menu->ClickSetting(); });

  menu->_group = parts.group;
  menu->lblLevel = level;
  auto [show, hide] = ScreenKit::AddFade(parts, content);
  menu->_tweenManagerSHOW = show;
  menu->_tweenManagerHIDE = hide;
  return menu;
}

}  // namespace game
