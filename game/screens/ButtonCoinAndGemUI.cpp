/*
 * Shows the player's coins and gems as running counts that chase the stored amounts. Profile
 * events move the targets or replay a label's flick, while Update walks the shown counts toward
 * those targets and rewrites the text. Build makes the two plates and sends their clicks through
 * one shared gate to the shop pages. Start has to run before changes are heard, because the
 * subscriptions are made there.
 */
#include "game/screens/ButtonCoinAndGemUI.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/common/NumberExtension.h"
#include "game/data/UserData.h"
#include "game/screens/ClickSound.h"
#include "game/screens/ScreenDirectory.h"
#include "game/screens/ScreenKit.h"

namespace game {

// The subscribed calls move the target alone, so later changes count up or down. The two instant
// calls at the end make the first frame show the stored amounts instead of counting up from 0.
void ButtonCoinAndGemUI::Start() {
  coinSub_ = UserData::OnCoinChange.Subscribe([this] { SetCoin(); });
  gemSub_ = UserData::OnGemChange.Subscribe([this] { SetGem(); });
  flickCoinSub_ = UserData::OnFlickCoin.Subscribe([this] { FlickCoin(); });
  flickGemSub_ = UserData::OnFlickGem.Subscribe([this] { FlickGem(); });
  SetCoin(true);
  SetGem(true);
}

void ButtonCoinAndGemUI::SetCoin(bool isInstant) {
  targetCoin = static_cast<double>(UserData::Coin());
  if (isInstant) currentCoin = targetCoin;
}

void ButtonCoinAndGemUI::SetGem(bool isInstant) {
  targetGem = static_cast<double>(UserData::Gem());
  if (isInstant) currentGem = targetGem;
}

namespace {
void Replay(engine::TweenColor* t) {
  if (!t) return;
  t->Play(true);
  t->ResetToBeginning();
  t->SetEnabled(true);
}
}  // namespace

void ButtonCoinAndGemUI::FlickCoin() { Replay(flickCoin.get()); }
void ButtonCoinAndGemUI::FlickGem() { Replay(flickGem.get()); }

// Both plates share one timestamp, so a click on gems within half a second of an accepted click on
// coins is refused too. A refused click leaves the timestamp alone and does not lengthen the wait.
// The time is unscaled, so the gate still opens while game time is stopped.
bool ButtonCoinAndGemUI::CanClick() {
  const float now = engine::Time::unscaledTime();
  if (now - lastClick_ <= 0.5f) return false;
  lastClick_ = now;
  ClickSound::Play();
  return true;
}

void ButtonCoinAndGemUI::ClickCoin() {
  if (CanClick()) ScreenDirectory::OpenOrComingSoon(ScreenDirectory::kShopCoin, "COIN SHOP");
}

void ButtonCoinAndGemUI::ClickGem() {
  if (CanClick()) ScreenDirectory::OpenOrComingSoon(ScreenDirectory::kShopGem, "GEM SHOP");
}

// Covers a fifth of the gap per call, then lands on the target once the gap is under `snap`;
// without that the count would creep on in ever smaller steps. From 0 to 100 with a snap of 10 it
// gives 20, 36, 48.8 and so on; the gap is about 8.6 after eleven calls and the twelfth returns
// 100.
double ButtonCoinAndGemUI::Approach(double current, double target, double snap) {
  return std::fabs(current - target) >= snap ? current + (target - current) * 0.2 : target;
}

// The running count is usually fractional, so it is rounded to the nearest whole: 48.8 with
// ":coin" gives "49 :coin".
std::string ButtonCoinAndGemUI::Format(double amount, const char* symbol) {
  return std::to_string(std::llround(amount)) + " " + symbol;
}

// A hidden label's count stands still and goes on from where it was once the label shows again.
void ButtonCoinAndGemUI::Update() {
  if (lblCoin && lblCoin->gameObject().activeInHierarchy()) {
    currentCoin = Approach(currentCoin, targetCoin, 10.0);
    lblCoin->text = Format(currentCoin, ":coin");
  }
  if (lblGem && lblGem->gameObject().activeInHierarchy()) {
    currentGem = Approach(currentGem, targetGem, 5.0);
    lblGem->text = Format(currentGem, ":gem");
  }
}

namespace {
// One amount: a pressable plate with its label, flicking red on a failed check.
engine::Label* Amount(engine::GameObject* parent, const char* name, engine::Vector2 pos,
                      engine::TweenColor** flick, std::function<void()> onClick) {
  using engine::UIFactory;
  engine::UISprite* plate = UIFactory::Box(parent, name, pos, {300, 96}, ScreenKit::kPanel);
  plate->raycastTarget = true;
  plate->depth = 0;
  auto* button = plate->gameObject().AddComponent<engine::Button>();
  // Focus stays with the screen below (the menu has its own shop button).
  button->navigable = false;
  button->onClick.Add(std::move(onClick));
  engine::Label* label = UIFactory::Text(&plate->gameObject(), "Label", "0", {0, 0}, 44);
  label->depth = 2;
  auto* t = label->gameObject().AddComponent<engine::TweenColor>();
  t->from = ScreenKit::kRed;
  t->to = engine::Color::white();
  t->duration = 0.6f;
  t->tweenGroup = 11;
  // Stays off until Replay turns it on, so the label does not flick when the purse is built.
  t->SetEnabled(false);
  *flick = t;
  return label;
}
}  // namespace

ButtonCoinAndGemUI* ButtonCoinAndGemUI::Build(engine::GameObject* uiRoot) {
  using engine::UIFactory;
  engine::Scene::BuildScope build(uiRoot->scene());
  engine::GameObject* purse = UIFactory::Object(uiRoot, "ButtonCoinAndGemUI", {0, 0});
  engine::UIPanel* panel = UIFactory::Panel(purse, "Group", kPanelDepth);
  engine::GameObject* plate = UIFactory::Object(&panel->gameObject(), "Plate");
  engine::GameObject* anchor = ScreenKit::Anchored(plate, "Anchor", engine::UIAnchor::TopRight, {-340, -70});
  auto* counter = purse->AddComponent<ButtonCoinAndGemUI>();
  engine::TweenColor* coinFlick = nullptr;
  engine::TweenColor* gemFlick = nullptr;
  counter->lblCoin = Amount(anchor, "Coin", {-160, 0}, &coinFlick, [counter] { counter->ClickCoin(); });
  counter->lblGem = Amount(anchor, "Gem", {160, 0}, &gemFlick, [counter] { counter->ClickGem(); });
  counter->flickCoin = coinFlick;
  counter->flickGem = gemFlick;
  return counter;
}

}  // namespace game
