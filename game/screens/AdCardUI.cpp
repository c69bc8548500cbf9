/*
 * Mirrors the ad service's card on screen. Build creates the widgets once and stores the two that
 * change, and Update then polls the card each frame, showing or hiding the screen and refreshing
 * the countdown and the bar. No ad state is kept here, so the service alone decides when the card
 * comes and goes.
 */
#include "game/screens/AdCardUI.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/screens/ScreenKit.h"

namespace game {

// Only tells the service. The screen itself goes when Update next finds the card no longer
// visible.
void AdCardUI::ClickClose() { engine::Services::Get().ads().CloseAd(); }

void AdCardUI::Update() {
  const engine::AdCard& card = engine::Services::Get().ads().card();
  // Acts only when card and screen disagree, so showing and hiding are not repeated each frame.
  if (card.visible != IsShow) card.visible ? SShow() : HHide();
  if (!card.visible) return;
  // Rounded up, so 4.2 s reads as 5 and 0.3 s still as 1; the granted text appears only once no
  // time is left.
  const int left = static_cast<int>(std::ceil(card.secondsLeft()));
  if (lblTimeLeft)
    lblTimeLeft->text = left > 0 ? "Reward in [FFD040]" + std::to_string(left) + " s[-]" : "Reward granted";
  if (sprProgress) sprProgress->fillAmount = card.progress();
}

AdCardUI* AdCardUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  ScreenKit::Parts parts = ScreenKit::MakeScreen(uiRoot, "AdCardUI", kPanelDepth);
  // Sits on the root, not on the group, and has to keep updating while the card is hidden, because
  // Update is what shows it again.
  auto* screen = parts.root->AddComponent<AdCardUI>();
  ScreenKit::AddVeil(parts.group, engine::Color(0.01f, 0.01f, 0.03f, 0.94f));
  engine::GameObject* content = UIFactory::Object(parts.group, "Content");
  UIFactory::Box(content, "Back", {0, 0}, {900, 520}, ScreenKit::kPanelLight)->depth = 0;
  UIFactory::Sprite(content, "Icon", "video", {0, 130}, {150, 150}, ScreenKit::kOrange)->depth = 2;
  engine::Label* title = UIFactory::Text(content, "Title", "AD PLAYING", {0, 10}, 70);
  title->depth = 2;
  engine::Label* left = UIFactory::Text(content, "TimeLeft", "", {0, -80}, 48);
  left->depth = 2;
  UIFactory::Sprite(content, "Track", "capsule", {0, -170}, {700, 30}, engine::Color(0.08f, 0.09f, 0.13f, 1))
      ->depth = 1;
  engine::UISprite* bar =
      UIFactory::Sprite(content, "Bar", "capsule", {0, -170}, {700, 30}, ScreenKit::kGold);
  bar->type = engine::UISpriteType::Filled;
  // Starts empty over the track, which has the same place and size but a lower depth.
  bar->fillAmount = 0;
  bar->depth = 2;
  engine::Button* close = UIFactory::IconButton(content, "Close", "cross", {400, 210}, 90, ScreenKit::kGrey);
  close->onClick.Add([screen] { screen->ClickClose(); });
  screen->_group = parts.group;
  screen->lblTimeLeft = left;
  screen->sprProgress = bar;
  return screen;
}

}  // namespace game
