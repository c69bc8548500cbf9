#include "game/screens/SettingUI.h"

#include "engine/core/Scene.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/arena/CameraController.h"
#include "game/fighter/InputController.h"
#include "game/match/GameController.h"
#include "game/screens/GameSettings.h"
#include "game/screens/InGameUI.h"
#include "game/screens/LoadUIAsync.h"
#include "game/screens/MenuUI.h"
#include "game/screens/ScreenKit.h"
#include "game/screens/SoundAndMusicController.h"

namespace game {

void SettingUI::SShow(bool fromInGame) {
  GameUI<SettingUI>::SShow();
  showFromIngame = fromInGame;
  if (btnHome) btnHome->SetActive(fromInGame);
  if (btnClose) btnClose->transform().SetLocalPosition({fromInGame ? 170.0f : 0.0f, -260.0f});
  if (fromInGame)
    if (GameSettings* settings = GameSettings::gInstance()) settings->PauseGame();
}

void SettingUI::HHide() {
  bool wasShown = IsShow;
  GameUI<SettingUI>::HHide();
  if (wasShown && showFromIngame)
    if (GameSettings* settings = GameSettings::gInstance()) settings->UnpauseGame();
}

void SettingUI::ClickClose() {
  if (!CanClick()) return;
  HHide();
}

void SettingUI::ClickHome() {
  if (!CanClick()) return;
  HHide();
  if (InputController* input = InputController::instance()) input->DisableController();
  StartSequence(Home());
}

engine::Sequence SettingUI::Home() {
  co_await engine::WaitRealSeconds(0.2f);
  if (LoadUIAsync* loading = LoadUIAsync::gInstance()) loading->FakeShow(0.2f);
  co_await engine::WaitRealSeconds(0.2f);
  if (GameController* game = GameController::gInstance()) game->DestroyOld();
  if (InGameUI* hud = InGameUI::gInstance()) hud->HHide();
  if (MenuUI* menu = MenuUI::gInstance()) menu->SShow();
}

SettingUI* SettingUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "SettingUI", 60);
  auto* screen = parts.root->AddComponent<SettingUI>();
  ScreenKit::AddVeil(parts.group);
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  UIFactory::Box(content, "Back", {0, 0}, {960, 760}, ScreenKit::kPanel)->depth = 0;
  UIFactory::Text(content, "Title", "SETTINGS", {0, 300}, 76)->depth = 2;

  auto row = [&](const char* label, float y, engine::Color c) {
    UIFactory::Text(content, std::string(label) + "Label", label, {-300, y}, 40)->depth = 2;
    engine::Slider* s = UIFactory::HorizontalSlider(content, label, {120, y}, {480, 36}, c);
    // Over the dialog's back: the track, its fill, then the thumb.
    if (auto* w = s->GetComponent<engine::UIWidget>()) w->depth = 1;
    if (s->foreground) s->foreground->depth = 2;
    if (s->thumb)
      if (auto* w = s->thumb->GetComponent<engine::UIWidget>()) w->depth = 3;
    return s;
  };
  screen->sliderSound = row("Sound", 150, ScreenKit::kBlue);
  screen->sliderMusic = row("Music", 40, ScreenKit::kGreen);
  screen->sliderCameraFOV = row("Zoom", -70, ScreenKit::kOrange);
  screen->sliderSound->onChange.Add([](float v) {
    if (auto* s = SoundAndMusicController::gInstance()) s->SetSoundVolume(v);
  });
  screen->sliderMusic->onChange.Add([](float v) {
    if (auto* s = SoundAndMusicController::gInstance()) s->SetMusicVolume(v);
  });
  screen->sliderCameraFOV->onChange.Add([](float v) {
    if (auto* c = CameraController::gInstance()) c->SetCameraFOV(v);
  });

  engine::Button* close = ScreenKit::Button(content, "Close", "CLOSE", {170, -260}, {340, 110},
                                            ScreenKit::kGreen, [screen] { screen->ClickClose(); });
  screen->btnClose = &close->gameObject();
  engine::Button* home = ScreenKit::Button(content, "Home", "HOME", {-200, -260}, {300, 110}, ScreenKit::kRed,
                                           [screen] { screen->ClickHome(); });
  screen->btnHome = &home->gameObject();
  screen->_group = parts.group;
  auto [show, hide] = ScreenKit::AddFade(parts, content);
  screen->_tweenManagerSHOW = show;
  screen->_tweenManagerHIDE = hide;
  return screen;
}

}  // namespace game
