/*
 * Applies the settings that reach beyond one screen: time scale, gravity, graphics level, frame
 * rate and the on/off switches. LoadOnceTime records the normal gravity and time scale that later
 * calls restore, so it has to run before them. Choices are kept in the preference store or the
 * user data, and the labels are redrawn from what is stored or in force. Slow motion and the
 * return from it also work when there is no current instance.
 */
#include "game/screens/GameSettings.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/RenderQuality.h"
#include "engine/runtime/FrameLimiter.h"
#include "engine/runtime/WindowControl.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/arena/WeatherController.h"
#include "game/arena/ZeroGravity.h"
#include "game/data/UserData.h"
#include "game/screens/InGameUI.h"
#include "game/screens/SettingUI.h"
#include "game/services/CorvaneBridge.h"

namespace game {

// The normal gravity is read before SetZeroGravity can change it; read afterwards, zero would be
// recorded as normal. The time scale taken here is the one unpausing restores, so this must not
// run while time is stopped or slowed.
void GameSettings::LoadOnceTime() {
  // A weightless arena built before the settings must not become the default.
  const bool weightlessArena = ZeroGravity::CountIn(scene()) > 0;
  _defaultGravity =
      weightlessArena ? engine::PhysicsSettings::Current().gravity : engine::Physics2D::gravity();
  if (IsSingletonInstance()) SetCurrent(this);
  if (weightlessArena || ZeroGravitySwitch()) SetZeroGravity(true);
  _defaultTimeScale = engine::Time::timeScale();
  CorvaneBridge::SetTargetFrameRate(60);
  ApplyGraphics(CurrentGraphic());
  ShowGraphicLabel();
  ShowFrameRateLabel();
  ShowSwitchLabels();
}

void GameSettings::Start() {
  // The click handlers only write to UserData; these subscriptions are what bring the switch
  // labels up to date.
  showDamageSub_ = UserData::onShowDamageChange.Subscribe([this] { ShowSwitchLabels(); });
  vibrationSub_ = UserData::onVibrationChange.Subscribe([this] { ShowSwitchLabels(); });
  ShowSwitchLabels();
  ShowGraphicLabel();
  ShowFrameRateLabel();
  // Regaining focus is ignored, so a fight paused by losing it does not resume by itself.
  focusSub_ = engine::WindowControl::OnFocusChanged.Subscribe([](bool gained) {
    if (!gained) PauseForFocusLoss();
  });
}

void GameSettings::PauseForFocusLoss() {
  if (!PauseOnFocusLoss()) return;
  InGameUI* hud = InGameUI::gInstance();
  SettingUI* settings = SettingUI::gInstance();
  // Only a running fight pauses: where the pause button is offered and the panel is not up.
  if (!hud || !hud->IsShow || !hud->btnSetting || !hud->btnSetting->activeSelf()) return;
  if (!settings || settings->IsShow) return;
  settings->SShow(true);
}

// --- time -----------------------------------------------------------------------------------

void GameSettings::PauseGame() {
  _gamePaused = true;
  engine::Time::SetTimeScale(0.0f);
}

// Also puts back the normal physics step, so unpausing ends a slow motion that was running before
// the pause.
void GameSettings::UnpauseGame() {
  _gamePaused = false;
  engine::Time::SetTimeScale(_defaultTimeScale);
  engine::Time::SetFixedDeltaTime(kNormalFixedDeltaTime);
}

// Changes the scale but not the physics step, which RestoreNormalTime resets itself.
void GameSettings::SetGamePaused(bool paused) {
  _gamePaused = paused;
  engine::Time::SetTimeScale(paused ? 0.0f : _defaultTimeScale);
}

// Scale and physics step change as a pair, and RestoreNormalTime puts both back. The paused flag
// is left as it was.
void GameSettings::SlowTime() {
  engine::Time::SetTimeScale(kSlowTimeScale);
  engine::Time::SetFixedDeltaTime(kSlowFixedDeltaTime);
}

void GameSettings::RestoreNormalTime() {
  if (GameSettings* s = gInstance()) {
    s->SetGamePaused(false);
  } else {
    // With no instance there is no recorded default to return to, so the scale becomes 1.
    engine::Time::SetTimeScale(1.0f);
  }
  engine::Time::SetFixedDeltaTime(kNormalFixedDeltaTime);
}

void GameSettings::EnterSlowTime() {
  if (GameSettings* s = gInstance()) {
    s->SlowTime();
  } else {
    engine::Time::SetTimeScale(kSlowTimeScale);
    engine::Time::SetFixedDeltaTime(kSlowFixedDeltaTime);
  }
}

// Turning weightlessness off relies on _defaultGravity, so LoadOnceTime must have filled it first.
void GameSettings::SetZeroGravity(bool active) {
  _zeroGravity = active;
  engine::Physics2D::SetGravity(active ? engine::Vector2{} : _defaultGravity);
}

bool GameSettings::ZeroGravitySwitch() {
  return engine::PreferenceStore::Current().GetInt(kZeroGravityKey, 0) != 0;
}

// Saves the choice, then works out the state from both sources: switching off in an arena that
// still counts a zone keeps gravity at zero.
void GameSettings::SetZeroGravitySwitch(bool on) {
  engine::PreferenceStore::Current().SetInt(kZeroGravityKey, on ? 1 : 0);
  SetZeroGravity(on || ZeroGravity::CountIn(scene()) > 0);
}

// When no zone is active any more, gravity returns only if the saved switch is off too.
void GameSettings::OnZeroGravityZones(bool anyActive) { SetZeroGravity(anyActive || ZeroGravitySwitch()); }

// --- switches -------------------------------------------------------------------------------

void GameSettings::ShowSwitch(engine::Label* label, bool on, engine::Color onColor, engine::Color offColor) {
  if (!label) return;
  label->text = on ? "On" : "Off";
  label->color = on ? onColor : offColor;
}

void GameSettings::ShowSwitchLabels() {
  ShowSwitch(lblButtonShowDamage.get(), UserData::ShowDamage(), colorButtonOn, colorButtonOff);
  ShowSwitch(lblButtonVibration.get(), UserData::Vibration(), colorButtonOn, colorButtonOff);
}

void GameSettings::ClickShowDamage() { UserData::SetShowDamage(!UserData::ShowDamage()); }
void GameSettings::ClickVibration() { UserData::SetVibration(!UserData::Vibration()); }

bool GameSettings::PauseOnFocusLoss() {
  return engine::PreferenceStore::Current().GetInt(kPauseOnFocusLossKey, 1) != 0;
}

void GameSettings::SetPauseOnFocusLoss(bool on) {
  engine::PreferenceStore::Current().SetInt(kPauseOnFocusLossKey, on ? 1 : 0);
}

// --- graphics -------------------------------------------------------------------------------

int GameSettings::CurrentGraphic() {
  // With nothing saved the level is medium, and a stored value out of range is pulled to the
  // nearest end.
  return std::clamp(engine::PreferenceStore::Current().GetInt(kGraphicKey, kMedium), kLow, kHigh);
}

void GameSettings::SetCurrentGraphic(int level) {
  engine::PreferenceStore::Current().SetInt(kGraphicKey, std::clamp(level, kLow, kHigh));
}

const char* GameSettings::GraphicName(int level) {
  return level <= kLow ? "LOW" : (level == kMedium ? "MEDIUM" : "HIGH");
}

// Sets the flags for a level without saving it or touching weather already on screen;
// ChangeGraphics takes care of both.
void GameSettings::ApplyGraphics(int level) {
  engine::RenderQuality::SetDecorativeParticles(level <= kLow ? kLowParticles : 1.0f);
  engine::RenderQuality::SetDropShadows(level >= kHigh);
  WeatherController::enabled = level > kLow;
}

void GameSettings::ChangeGraphics(int delta) {
  const int before = CurrentGraphic();
  const int after = std::clamp(before + delta, kLow, kHigh);
  // At either end of the range the clamp gives back the old level, so nothing is saved or applied.
  if (after != before) {
    SetCurrentGraphic(after);
    ApplyGraphics(after);
    // The arena on screen follows at once: weather off at LOW, back on above it.
    if (WeatherController* weather = WeatherController::Find(scene())) {
      // Going from MEDIUM to HIGH meets neither test, so the current weather carries on instead of
      // being picked anew.
      if (after <= kLow)
        weather->DisableWeather();
      else if (before <= kLow)
        weather->RandomWeather();
    }
  }
  ShowGraphicLabel();
}

void GameSettings::NextGraphics() { ChangeGraphics(+1); }
void GameSettings::PrevGraphics() { ChangeGraphics(-1); }

void GameSettings::ShowGraphicLabel() {
  if (lblGraphic) lblGraphic->text = GraphicName(CurrentGraphic());
}

// --- frame rate -----------------------------------------------------------------------------

namespace {
// The choices in the order the arrows walk them; 0 is unlimited, the fastest.
constexpr int kFrameRates[] = {30, 60, 120, 0};
// Must equal the number of entries above, and the unlimited one must stay last because
// FrameRateIndex leaves the last entry out of its search for the nearest.
constexpr int kFrameRateCount = 4;

// Exact matches are tried first, so 0 finds its own entry at index 3. Otherwise 90 gives index 1
// (60), 144 gives 2 (120), and 20, below the slowest choice, gives 0 (30).
int FrameRateIndex(int fps) {
  for (int i = 0; i < kFrameRateCount; ++i)
    if (kFrameRates[i] == fps) return i;
  // A rate between the choices (an odd platform request) counts as the nearest one below it.
  int best = 0;
  // Stops before the final 0: a rate of 90 would pass that comparison too and come out as
  // unlimited.
  for (int i = 0; i < kFrameRateCount - 1; ++i)
    if (fps >= kFrameRates[i]) best = i;
  return best;
}
}  // namespace

// Reads the limiter's target, not the saved preference, and rounds it to a listed choice.
int GameSettings::CurrentFrameRate() {
  return kFrameRates[FrameRateIndex(engine::FrameLimiter::gameTarget())];
}

std::string GameSettings::FrameRateName(int fps) {
  return fps <= 0 ? std::string("UNLIMITED") : std::to_string(fps) + " FPS";
}

// Steps from the rounded choice: a target of 90 counts as 60, so one step up is 120 and one down
// is 30. The ends do not wrap, and a step past them saves nothing.
void GameSettings::ChangeFrameRate(int delta) {
  const int before = FrameRateIndex(CurrentFrameRate());
  const int after = std::clamp(before + delta, 0, kFrameRateCount - 1);
  if (after != before) {
    engine::PreferenceStore::Current().SetInt(engine::kFrameRateKey, kFrameRates[after]);
    engine::FrameLimiter::SetGameTarget(kFrameRates[after]);
  }
  ShowFrameRateLabel();
}

void GameSettings::NextFrameRate() { ChangeFrameRate(+1); }
void GameSettings::PrevFrameRate() { ChangeFrameRate(-1); }

void GameSettings::ShowFrameRateLabel() {
  if (lblFrameRate) lblFrameRate->text = FrameRateName(CurrentFrameRate());
}

}  // namespace game
