/*
 * Steers a match from outside by injecting finger input and running frames through the step
 * callback until a condition holds. Tap, WaitUntil and Run are the building blocks; PlayToFight
 * and TakeDailyReward chain them into the way from the menu to the fight. Waits are measured in
 * unscaled time, so they need a step callback that advances the engine clock. Phase changes arrive
 * on their own through a subscription made in the constructor.
 */
#include "game/scenarios/MatchDriver.h"

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "game/common/DamageInformation.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/SpiderHealthSystem.h"
#include "game/match/GameController.h"
#include "game/progression/DailyRewardUI.h"
#include "game/screens/MessageBoxManager.h"
#include "game/screens/MessageBoxUI.h"

namespace game {

// Keeps the event type out of the header. The subscribed callback captures the driver, so the
// subscription belongs to it.
struct MatchDriver::Hook {
  engine::Subscription phase;
};

MatchDriver::MatchDriver(engine::Scene& scene, std::function<void(int)> step)
    : scene_(scene), step_(std::move(step)), hook_(std::make_unique<Hook>()) {
  // The controller is looked up once, here: a driver made before the scene has one records no
  // phases.
  if (GameController* g = GameController::gInstance())
    hook_->phase = g->OnPhaseChange.Subscribe([this](MatchPhase p) {
      PhaseStamp stamp{p, engine::Time::time(), engine::Time::unscaledTime()};
      // Stored before onPhase is called, so a listener already finds the new phase in phases().
      phases_.push_back(stamp);
      if (onPhase) onPhase(stamp);
    });
}

// Defaulted here and not in the header, because unique_ptr needs the complete Hook to delete it.
MatchDriver::~MatchDriver() = default;

// Needs a living controller; WaitFor tests for one before each call.
GameController& MatchDriver::game() { return *GameController::gInstance(); }

bool MatchDriver::Tap(engine::GameObject* button) {
  if (!button || !button->activeInHierarchy()) return false;
  auto* widget = button->GetComponent<engine::UIWidget>();
  engine::UIRoot* root = widget ? widget->root() : nullptr;
  if (!root) return false;
  engine::Vector2 screen = root->ReferenceToScreen(root->WorldToReference(widget->worldCenter()));
  // Both events go in before a single frame runs and share one finger id, so they form one tap.
  // True means only that the tap was sent, not that the button acted on it.
  engine::Input::InjectFingerDown(7, screen);
  engine::Input::InjectFingerUp(7, screen);
  step_(1);
  return true;
}

bool MatchDriver::Tap(const std::string& screen, const std::string& path) {
  engine::GameObject* root = scene_.Find(screen);
  return Tap(root ? root->FindChild(path) : nullptr);
}

bool MatchDriver::WaitUntil(const std::function<bool()>& pred, float maxRealSeconds) {
  float start = engine::Time::unscaledTime();
  // The condition is tested before the first frame, so one that already holds costs no time.
  while (!pred()) {
    if (engine::Time::unscaledTime() - start > maxRealSeconds) return false;
    step_(1);
  }
  return true;
}

bool MatchDriver::WaitFor(MatchPhase phase, float maxRealSeconds) {
  return WaitUntil([this, phase] { return GameController::gInstance() && game().phase() == phase; },
                   maxRealSeconds);
}

void MatchDriver::Run(float realSeconds) {
  // The small tolerance keeps float rounding from adding a frame: 30 frames may add up to 0.49999
  // s instead of 0.5.
  float start = engine::Time::unscaledTime();
  while (engine::Time::unscaledTime() - start < realSeconds - 1e-4f) step_(1);
}

// WaitFor sees only the current phase, so a pause between two waits must not last beyond the phase
// waited for next. `moment` is called without a test and must be set; `error` may be null.
bool MatchDriver::PlayToFight(const std::function<void(const std::string&)>& moment, std::string* error) {
  auto fail = [error](const char* why) {
    if (error) *error = why;
    return false;
  };
  Run(0.5f);
  TakeDailyReward();
  moment("menu");
  if (!Tap("MenuUI", "Group/Content/Play")) return fail("no play button on the menu");
  if (!WaitFor(MatchPhase::Overview, 2)) return fail("the level never started");
  Run(1.5f);
  moment("overview");
  if (!WaitFor(MatchPhase::ChooseWeapon, 8)) return fail("the weapon choice never opened");
  Run(0.6f);
  moment("weapon-choice");
  if (!Tap("ChooseWeaponPregameUI", "Group/Content/Fight")) return fail("no fight button");
  if (!WaitFor(MatchPhase::Countdown, 2)) return fail("the countdown never started");
  Run(1.15f);
  moment("countdown");
  if (!WaitFor(MatchPhase::Fight, 6)) return fail("the fight never started");
  return true;
}

bool MatchDriver::TakeDailyReward() {
  DailyRewardUI* daily = DailyRewardUI::gInstance();
  if (!daily || !daily->IsShow || !Tap(daily->btnClaim.get() ? &daily->btnClaim->gameObject() : nullptr))
    return false;
  Run(0.6f);
  // A missing box is no failure; only the return to the menu phase decides the result.
  if (MessageBoxManager* boxes = MessageBoxManager::gInstance())
    if (MessageBoxUI* box = boxes->TopBox()) Tap(box->btnOk.get());
  const bool menu = WaitFor(MatchPhase::Menu, 3);
  Run(0.6f);  // the box and the reward screen fade out
  return menu;
}

void MatchDriver::Kill(SpiderController* victim, SpiderController* attacker) {
  if (!victim || !victim->health) return;
  // Far above full health: a fighter with a maximum of 100 takes 100 * 10 + 1000 = 2000.
  auto hit = MakeDamageInformation("driver-kill", victim->health->MaxHealth() * 10.0f + 1000.0f);
  victim->health->Damage(hit, attacker);
}

}  // namespace game
