/*
 * Builds a page of UI widgets at fixed coordinates under one UI root and registers it as a scene.
 * Header, Buttons and Bars each put down a backing box and then place their widgets beside it
 * under the same root, not inside it, so moving a section means shifting all its numbers together.
 * Where pieces overlap, depth settles which one is in front. The cards differ: a grid inside a
 * scrolling panel places them.
 */
#include "game/scenarios/UIGallery.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {

constexpr Color kPanel{0.13f, 0.15f, 0.22f, 0.94f};
constexpr Color kGreen{0.3f, 0.82f, 0.38f, 1.0f};
constexpr Color kBlue{0.24f, 0.56f, 0.95f, 1.0f};
constexpr Color kOrange{1.0f, 0.6f, 0.15f, 1.0f};
constexpr Color kRed{0.92f, 0.28f, 0.3f, 1.0f};

void Header(GameObject* ui) {
  UIFactory::Box(ui, "Header", {0, 470}, {1800, 110}, kPanel);
  Label* title = UIFactory::Text(ui, "Title", "[FFD040]UI[-] gallery", {-600, 470}, 60);
  // Raised so that the text is not hidden by the header box at the same place.
  title->depth = 2;
  Label* purse = UIFactory::Text(ui, "Purse", "12,500 :coin   340 :gem", {560, 470}, 48);
  purse->depth = 2;
}

void Buttons(GameObject* ui) {
  UIFactory::Box(ui, "ButtonsBack", {-560, 120}, {640, 500}, kPanel);
  Button* play = UIFactory::TextButton(ui, "Play", "PLAY :arrow", {-560, 270}, {420, 120}, kGreen);
  // The only click handler added on this page; the other widgets are there to be looked at and
  // tried.
  play->onClick.Add([] { Log::Info("Gallery: play clicked"); });
  UIFactory::TextButton(ui, "Shop", "Shop", {-670, 110}, {200, 100}, kBlue);
  Button* off = UIFactory::TextButton(ui, "Locked", "Locked", {-450, 110}, {200, 100}, kOrange);
  off->SetIsEnabled(false);
  UIFactory::IconButton(ui, "Pause", "pause", {-700, -40}, 110, kRed);
  UIFactory::IconButton(ui, "Gear", "gear", {-560, -40}, 110, kBlue);
  UIFactory::IconButton(ui, "Check", "check", {-420, -40}, 110, kGreen);
}

void Bars(GameObject* ui) {
  UIFactory::Box(ui, "BarsBack", {140, 120}, {700, 500}, kPanel);
  UISprite* track =
      UIFactory::Sprite(ui, "BarTrack", "capsule", {140, 300}, {560, 50}, Color(0.08f, 0.09f, 0.13f, 1));
  // Same place and size as the track, so the unfilled part lets the track show: at 0.65, 364 of
  // the 560 units are green.
  UISprite* bar = UIFactory::Sprite(ui, "Bar", "capsule", {140, 300}, {560, 50}, kGreen);
  bar->type = UISpriteType::Filled;
  bar->fillAmount = 0.65f;
  // Depths are chained from the track to the bar to its text, each one higher than the last, so
  // the stack keeps its order whatever depth the track gets.
  bar->depth = track->depth + 1;
  // The 65% is typed by hand and has to be changed together with fillAmount.
  Label* desc = UIFactory::Text(ui, "BarText", "Level [00FFFF]7[-]  65%", {140, 300}, 34);
  desc->depth = bar->depth + 1;
  UISprite* ring = UIFactory::Sprite(ui, "Ring", "circle", {-40, 110}, {200, 200}, kOrange);
  ring->type = UISpriteType::Filled;
  ring->fillDirection = UIFillDirection::Radial360;
  // Of a full circle, 0.7 is 252 degrees.
  ring->fillAmount = 0.7f;
  Label* count = UIFactory::Text(ui, "Count", "4", {-40, 110}, 90);
  count->depth = ring->depth + 1;
  UISprite* tiles =
      UIFactory::Sprite(ui, "Tiles", "diamond", {290, 110}, {300, 200}, Color(0.3f, 0.34f, 0.5f, 1));
  tiles->type = UISpriteType::Tiled;
  // Tiles of 40 fit five times into the height of 200 but seven and a half times into the width of
  // 300, so the page also shows a width that is no whole number of tiles.
  tiles->tileSize = {40, 40};
  tiles->outlineWidth = 0;
  Slider* s = UIFactory::HorizontalSlider(ui, "Volume", {140, -60}, {520, 36}, kBlue);
  s->SetValue(0.4f);
}

void Badge(GameObject* ui) {
  Button* gift = UIFactory::TextButton(ui, "Gift", "x5 :coin", {700, 120}, {300, 140}, kOrange);
  auto* pulse = gift->gameObject().AddComponent<TweenScale>();
  pulse->from = {1, 1};
  pulse->to = {1.08f, 1.08f};
  pulse->duration = 0.6f;
  // PingPong runs 0.6 s up and 0.6 s back, so one pulse takes 1.2 s.
  pulse->style = UITweenStyle::PingPong;
  pulse->method = UIEase::EaseInOut;
  gift->pressedScale = gift->hoverScale = 1.0f;  // the tween owns the scale
}

void Cards(GameObject* ui) {
  UIPanel* view = UIFactory::Panel(ui, "Cards", 1, {1700, 260});
  view->transform().SetLocalPosition({0, -330});
  view->gameObject().AddComponent<ScrollView>();
  Grid* grid = UIFactory::Object(&view->gameObject(), "Grid", {-740, 0})->AddComponent<Grid>();
  // Cards 220 wide in cells of 240 leave gaps of 20. Ten cells need 2400 units, more than the
  // panel's 1700, which gives the view something to scroll.
  grid->cellWidth = 240;
  const char* shapes[] = {"blade", "rocket",    "grenade", "bullet", "shield",
                          "heart", "lightning", "star",    "crate",  "gem"};
  int i = 0;
  for (const char* name : shapes) {
    // Colours repeat every three cards: blue, green, orange, then blue again for card 3.
    Color c = (i % 3 == 0) ? kBlue : (i % 3 == 1) ? kGreen : kOrange;
    Button* card =
        UIFactory::TextButton(&grid->gameObject(), std::string("Card") + name, "", {}, {220, 240}, c);
    UISprite* pic =
        UIFactory::Sprite(&card->gameObject(), "Picture", name, {0, 20}, {140, 140}, Color::white());
    pic->depth = 3;
    // Relies on TextButton giving the button a child named "Label" with a Label component; the
    // result is used without a null check.
    Label* l = card->gameObject().FindChild("Label")->GetComponent<Label>();
    // Prices rise with the index, from 100 for the blade to 1000 for the gem.
    l->text = std::to_string(100 * (i + 1)) + ":coin";
    l->fontSize = 34;
    l->transform().SetLocalPosition({0, -80});
    ++i;
  }
}

}  // namespace

void BuildUIGallery(Scene& scene) {
  GameObject* ui = &UIFactory::Root(scene, "UI Root")->gameObject();
  Header(ui);
  Buttons(ui);
  Bars(ui);
  Badge(ui);
  Cards(ui);
}

void RegisterUiScenes() {
  Registry::RegisterScene("ui-gallery", [](Scene& scene, const LaunchOptions&) { BuildUIGallery(scene); });
}

}  // namespace engine
