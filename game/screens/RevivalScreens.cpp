/*
 * Builds the two screens that offer a revival after a knockout and handles their outcomes. Both
 * get the same dialog from `BuildOffer`, add their own component and buttons, and are wired up by
 * `Finish`, which hands over the count label and the ring. The rewarded screen hides with true
 * once its video request calls back; the other hides with false when time runs out.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISprite.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/RevivalUI_Rewarded.h"
#include "game/screens/RevivalUI_RewardedInterstitial.h"
#include "game/screens/ScreenKit.h"
#include "game/services/CorvaneBridge.h"

namespace game {

void RevivalUI_Rewarded::ClickWatchVideo() {
  if (!offer_.available() || !CanClick()) return;
  // The callback may come after the screen is gone, so it holds a `Ref` and tests it instead of
  // capturing `this`. The countdown is stopped before hiding, so it cannot run out on a player who
  // has earned the revival.
  const bool asked = offer_.Request([ref = engine::Ref<RevivalUI_Rewarded>(this)] {
    if (!ref) return;
    ref->StopCountdown();
    ref->Hide(true);
    CorvaneBridge::LogEvent("Rewarded_Revival");
  });
  // The request was not accepted, so the screen stays up with its countdown untouched and the
  // player can try again.
  if (!asked)
    MessageBoxManager::Show(MessageBoxConfig().SetText("No video is ready yet.\nTry again in a moment."));
}

void RevivalUI_RewardedInterstitial::OnTimeUp() {
  engine::Log::Info("1");
  Hide(false);
}

namespace {

// What `BuildOffer` passes on to the `Build` methods and `Finish`. The pointers do not own the
// widgets.
struct OfferParts {
  ScreenKit::Parts parts;
  engine::GameObject* content = nullptr;
  engine::Label* count = nullptr;
  engine::UISprite* ring = nullptr;
};

// Makes the part both offers share, without any button. The countdown ring is stacked from discs
// by depth: track 1, ring 2, hole 3, number 4. The hole is 180 wide on a ring of 250, so a band
// (250 - 180) / 2 = 35 units thick stays visible.
OfferParts BuildOffer(engine::GameObject* uiRoot, const std::string& name, const std::string& subtitle) {
  using engine::UIFactory;
  OfferParts o;
  o.parts = ScreenKit::MakeScreen(uiRoot, name, 40);
  ScreenKit::AddVeil(o.parts.group);
  o.content = UIFactory::Object(o.parts.group, "Content");
  UIFactory::Box(o.content, "Back", {0, 0}, {900, 760}, ScreenKit::kPanel)->depth = 0;
  engine::Label* title = UIFactory::Text(o.content, "Title", "[FF5A5A]K.O.[-]  Fight on?", {0, 290}, 76);
  title->depth = 2;
  engine::Label* sub =
      UIFactory::Text(o.content, "Subtitle", subtitle, {0, 205}, 36, engine::Color(0.8f, 0.84f, 0.92f, 1));
  sub->depth = 2;
  engine::UISprite* track = UIFactory::Sprite(o.content, "RingTrack", "circle", {0, 20}, {250, 250},
                                              engine::Color(0.08f, 0.09f, 0.13f, 1));
  track->depth = 1;
  o.ring = UIFactory::Sprite(o.content, "Ring", "circle", {0, 20}, {250, 250}, ScreenKit::kOrange);
  // Drawn as a pie whose fill can shrink; where it is empty, the dark track of the same size shows
  // through.
  o.ring->type = engine::UISpriteType::Filled;
  o.ring->fillDirection = engine::UIFillDirection::Radial360;
  o.ring->depth = 2;
  engine::UISprite* hole =
      UIFactory::Sprite(o.content, "Hole", "circle", {0, 20}, {180, 180}, ScreenKit::kPanelLight);
  hole->depth = 3;
  o.count = UIFactory::Text(o.content, "Count", "5", {0, 20}, 120);
  o.count->depth = 4;
  return o;
}

// A template because it sets members by name on two different screen classes; a further offer
// screen needs the same members to use it.
template <class T>
void Finish(T* screen, OfferParts& o) {
  screen->_group = o.parts.group;
  screen->closeOnBack = false;
  screen->lblCount = o.count;
  screen->sprFill = o.ring;
  ScreenKit::AddFadeTo(screen, o.parts, o.content, 0.25f, 0.15f);
}

}  // namespace

RevivalUI_Rewarded* RevivalUI_Rewarded::Build(engine::GameObject* uiRoot) {
  engine::Scene::BuildScope build(uiRoot->scene());
  OfferParts o = BuildOffer(uiRoot, "RevivalUI_Rewarded", "Watch a video to revive");
  // Added before the buttons because their handlers capture the screen.
  auto* screen = o.parts.root->AddComponent<RevivalUI_Rewarded>();
  engine::Button* watch = ScreenKit::Button(o.content, "WatchVideo", "REVIVE", {0, -200}, {480, 130},
                                            ScreenKit::kGreen, [screen] { screen->ClickWatchVideo(); });
  engine::UISprite* icon = engine::UIFactory::Sprite(&watch->gameObject(), "Icon", "video", {-170, 0},
                                                     {70, 70}, engine::Color::white());
  icon->depth = watch->widget()->depth + 2;
  // Shifts the text right, clear of the video icon.
  watch->gameObject().FindChild("Label")->transform().SetLocalPosition({40, 0});
  ScreenKit::Button(o.content, "NoThanks", "No thanks", {0, -330}, {300, 80}, ScreenKit::kGrey,
                    [screen] { screen->ClickNoThanks(); });
  Finish(screen, o);
  return screen;
}

// This offer has no watch button: declining is the only click, and otherwise the countdown ends in
// `OnTimeUp`.
RevivalUI_RewardedInterstitial* RevivalUI_RewardedInterstitial::Build(engine::GameObject* uiRoot) {
  engine::Scene::BuildScope build(uiRoot->scene());
  OfferParts o = BuildOffer(uiRoot, "RevivalUI_RewardedInterstitial", "Time is running out");
  auto* screen = o.parts.root->AddComponent<RevivalUI_RewardedInterstitial>();
  ScreenKit::Button(o.content, "NoThanks", "No thanks", {0, -250}, {360, 100}, ScreenKit::kGrey,
                    [screen] { screen->ClickNoThanks(); });
  Finish(screen, o);
  return screen;
}

}  // namespace game
