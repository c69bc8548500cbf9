/*
 * Checks that the player's settings reach the preference store, the engine and the running match.
 * Most tests build a MatchScene and act as a player would: the driver taps a button by screen name
 * and object path, PressKey injects a key, and Run or Frames lets the game react. The results are
 * then read from screen singletons and from static engine state such as the time scale, the frame
 * limiter and the render quality. Because static state outlives a scene, several tests put back
 * what they changed.
 */
#include <gtest/gtest.h>

#include "../scenes/MatchSceneFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderQuality.h"
#include "engine/runtime/FrameLimiter.h"
#include "engine/runtime/WindowControl.h"
#include "engine/services/Services.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/arena/WeatherController.h"
#include "game/screens/AdCardUI.h"
#include "game/screens/ButtonOnOff.h"
#include "game/screens/GameSettings.h"
#include "game/screens/InGameUI.h"
#include "game/screens/MenuUI.h"
#include "game/screens/RevivalUI_Rewarded.h"
#include "game/screens/SettingUI.h"
#include "game/services/CorvaneBridge.h"

namespace game::testing {
namespace {

using engine::Time;

// Holds the key for one frame and releases it for another, so a second call is seen as a new press
// rather than a key still held. Each call therefore costs two frames of game time.
void PressKey(MatchScene& m, SDL_Scancode key) {
  engine::Input::InjectKey(key, true);
  m.Frames(1);
  engine::Input::InjectKey(key, false);
  m.Frames(1);
}

TEST(GraphicsLevel, StoredLevelsAreReadClampedAndStepsStopAtTheEnds) {
  MatchScene m;
  auto& store = engine::PreferenceStore::Current();
  GameSettings* settings = GameSettings::gInstance();
  struct Case {
    int stored;
    int read;
    const char* name;
  };
  // The valid levels are 0 to 2. A stored 5 reads as 2 and a stored -3 as 0, so a damaged or
  // outdated preference still gives a level that has a label.
  for (Case c : {Case{5, 2, "HIGH"}, Case{-3, 0, "LOW"}, Case{1, 1, "MEDIUM"}}) {
    store.SetInt("Graphic", c.stored);
    EXPECT_EQ(GameSettings::CurrentGraphic(), c.read) << c.stored;
    settings->ShowGraphicLabel();
    EXPECT_EQ(settings->lblGraphic->text, c.name);
  }
  store.SetInt("Graphic", 2);
  settings->NextGraphics();
  // The fallback of -1 lies outside the valid levels, so a missing key cannot pass for a stored
  // one.
  EXPECT_EQ(store.GetInt("Graphic", -1), 2) << "NEXT at HIGH changes nothing";
  store.SetInt("Graphic", 0);
  settings->PrevGraphics();
  EXPECT_EQ(store.GetInt("Graphic", -1), 0) << "PREV at LOW changes nothing";
  // Ends on MEDIUM, the level from which the next test takes its first step down.
  store.SetInt("Graphic", 1);
}

TEST(GraphicsLevel, ChangesWhatIsDrawn) {
  MatchScene m;
  GameSettings* settings = GameSettings::gInstance();
  // No frame runs between a step and the checks after it, so each press has to apply its level at
  // once instead of waiting for an update.
  settings->PrevGraphics();  // MEDIUM -> LOW
  EXPECT_LT(engine::RenderQuality::decorativeParticles(), 0.5f);
  EXPECT_FALSE(WeatherController::enabled);
  EXPECT_FALSE(engine::RenderQuality::dropShadows());
  settings->NextGraphics();
  settings->NextGraphics();  // HIGH
  EXPECT_FLOAT_EQ(engine::RenderQuality::decorativeParticles(), 1.0f);
  EXPECT_TRUE(WeatherController::enabled);
  EXPECT_TRUE(engine::RenderQuality::dropShadows());
  EXPECT_EQ(settings->lblGraphic->text, "HIGH");
  // Steps back to MEDIUM before the static render quality is reset, so that neither the level nor
  // its effects stay at HIGH.
  settings->PrevGraphics();
  engine::RenderQuality::Reset();
}

TEST(FrameRateSetting, ArrowsWalkTheChoicesStoreThemAndHoldTheWindowToThem) {
  // Must come before the scene is built: loading the settings makes the request for 60 that is
  // checked below, and clearing afterwards would erase it.
  engine::FrameLimiter::ClearGameTarget();
  MatchScene m;
  auto& store = engine::PreferenceStore::Current();
  GameSettings* settings = GameSettings::gInstance();
  EXPECT_EQ(engine::FrameLimiter::gameTarget(), 60) << "the settings ask the platform for 60";
  EXPECT_EQ(settings->lblFrameRate->text, "60 FPS");
  EXPECT_FALSE(store.HasKey(engine::kFrameRateKey)) << "nothing is stored before the player chooses";
  struct Step {
    bool up;
    int fps;
    const char* name;
  };
  // The choices run 30, 60, 120, unlimited, with unlimited stored as 0. Starting at 60, the steps
  // go up to 120 and 0, stay there once, then go down to 120, 60 and 30 and stay there. Since 0
  // sits above 120, the order is that of the list and not of the numbers.
  for (Step s : {Step{true, 120, "120 FPS"}, Step{true, 0, "UNLIMITED"}, Step{true, 0, "UNLIMITED"},
                 Step{false, 120, "120 FPS"}, Step{false, 60, "60 FPS"}, Step{false, 30, "30 FPS"},
                 Step{false, 30, "30 FPS"}}) {
    if (s.up)
      settings->NextFrameRate();
    else
      settings->PrevFrameRate();
    EXPECT_EQ(engine::FrameLimiter::gameTarget(), s.fps) << s.name;
    // The fallback is -1 because 0 is a real choice here and would hide a key that was not
    // written.
    EXPECT_EQ(store.GetInt(engine::kFrameRateKey, -1), s.fps) << s.name;
    EXPECT_EQ(settings->lblFrameRate->text, s.name);
  }
  // The game's own request for 60 (made when the settings load) leaves the player's 30 alone.
  CorvaneBridge::SetTargetFrameRate(60);
  EXPECT_EQ(engine::FrameLimiter::gameTarget(), 30);
  // Drops the limit of 30, which would otherwise carry over into later tests.
  engine::FrameLimiter::ClearGameTarget();
}

TEST(SoundSettings, StoredVolumesOutOfRangeAreClampedOnRead) {
  FreshProfile fresh(1);
  // Both volumes are stored before the scene exists, because the sliders and the mixer take them
  // up while it loads. That is why this test builds the scene itself instead of using MatchScene.
  engine::PreferenceStore::Current().SetFloat("Sound", 7.0f);
  engine::PreferenceStore::Current().SetFloat("Music", -3.0f);
  engine::Scene scene{"Menu"};
  BuildGameplayScene(scene, engine::Json::object());
  engine::Input::TickScene(scene, 1.0f / 60.0f);
  SettingUI* settings = SettingUI::gInstance();
  EXPECT_FLOAT_EQ(settings->sliderSound->value(), 1.0f);
  EXPECT_NEAR(settings->sliderMusic->value(), 0.001f, 1e-4f);
  // Starts at a value that neither check below accepts, so a read that left it untouched would
  // fail.
  float db = 1;
  ASSERT_TRUE(engine::AudioEngine::Instance().mixer().GetFloat("Music", db));
  // The volume has a floor of 0.001 rather than 0: 20 * log10(0.001) is -60 dB, while the
  // logarithm of 0 has no finite value. Full volume, 1.0, gives 0 dB.
  EXPECT_NEAR(db, -60.0f, 0.01f);
  ASSERT_TRUE(engine::AudioEngine::Instance().mixer().GetFloat("Sound", db));
  EXPECT_NEAR(db, 0.0f, 0.01f);
}

TEST(Settings, EscClosesTheDialogFromTheMenuAndTheSwitchesReachTheProfile) {
  MatchScene m;
  ASSERT_TRUE(m.driver->Tap("MenuUI", "Group/Setting"));
  SettingUI* settings = SettingUI::gInstance();
  ASSERT_TRUE(settings->IsShow);
  // The same dialog serves the menu and the fight. Opened from the menu it is titled SETTINGS and
  // has no Home button, while a paused fight titles it PAUSED and offers Home.
  EXPECT_EQ(settings->lblTitle->text, "SETTINGS");
  EXPECT_FALSE(settings->btnHome->activeSelf());
  // Reads the current state instead of assuming a default, so the expected label is the opposite
  // of whatever was set.
  const bool before = UserData::ShowDamage();
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/ShowDamage"));
  EXPECT_EQ(UserData::ShowDamage(), !before);
  EXPECT_EQ(settings->lblShowDamageState->text, before ? "Off" : "On");
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/Vibration"));
  EXPECT_TRUE(UserData::Vibration());
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/PauseOnFocusLoss"));
  EXPECT_FALSE(GameSettings::PauseOnFocusLoss()) << "on by default; one tap turns it off";
  const float sound = settings->sliderSound->value();
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/SoundUp"));
  // One press adds 0.1 and stops at full volume: 0.95 would become 1.0, not 1.05.
  EXPECT_NEAR(settings->sliderSound->value(), std::min(1.0f, sound + 0.1f), 1e-4f);
  // Longer than the half second that GameUI::CanClick demands between accepted clicks.
  m.driver->Run(0.6f);
  PressKey(m, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(settings->IsShow) << "Esc closes the settings in the menu too";
  EXPECT_TRUE(MenuUI::gInstance()->IsShow);
}

TEST(Settings, TheZeroGravitySwitchIsStoredAndAWeightlessArenaStaysWeightlessAcrossSwaps) {
  MatchScene m;
  auto gravity = [&] { return engine::PhysicsWorld::Of(m.scene).gravity(); };
  const engine::Vector2 normal = gravity();
  // Normal gravity has to differ from zero, or the comparisons below could not tell the two states
  // apart.
  ASSERT_NE(normal, engine::Vector2{});
  ASSERT_TRUE(m.driver->Tap("MenuUI", "Group/Setting"));
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/ZeroGravity"));
  EXPECT_EQ(engine::PreferenceStore::Current().GetInt(GameSettings::kZeroGravityKey, -1), 1);
  EXPECT_EQ(gravity(), engine::Vector2{}) << "every fight weightless";
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/ZeroGravity"));
  EXPECT_EQ(gravity(), normal);

  // Level swaps: the next map is built before the old one is freed.
  auto swapTo = [&](engine::GameObject* old, const char* next) {
    // No frame passes between Destroy and Instantiate, so the old map is still there while the new
    // one sets itself up. An arena that put gravity back on its way out would then overwrite its
    // successor's choice, and the swaps below cover that for each kind of successor.
    if (old) m.scene.Destroy(old);
    engine::GameObject* map = m.scene.Instantiate(next, engine::Vector2{}, 0.0f);
    m.Frames(1);
    return map;
  };
  engine::GameObject* station = swapTo(nullptr, "Map/11");
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(gravity(), engine::Vector2{});
  // Two copies of the same weightless map overlap here, and removing the first must not end the
  // weightlessness of the second.
  engine::GameObject* again = swapTo(station, "Map/11");
  EXPECT_EQ(gravity(), engine::Vector2{}) << "weightless to weightless";
  // Two taps turn the switch on and off again. Gravity depends on both the switch and the arena,
  // so turning the switch off may restore it only where the arena itself has gravity.
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/ZeroGravity"));
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/ZeroGravity"));
  EXPECT_EQ(gravity(), engine::Vector2{}) << "switching off keeps a weightless arena weightless";
  engine::GameObject* pit = swapTo(again, "Map/5");
  EXPECT_EQ(gravity(), normal) << "weightless to normal";
  // One more frame lets the last map go before the scene itself is torn down.
  m.scene.Destroy(pit);
  m.Frames(1);
}

TEST(Settings, EscPausesAFightAndTheHomeSequenceKeepsTimeStopped) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  PressKey(m, SDL_SCANCODE_ESCAPE);
  SettingUI* settings = SettingUI::gInstance();
  ASSERT_TRUE(settings->IsShow) << "Esc pauses the fight";
  EXPECT_EQ(settings->lblTitle->text, "PAUSED");
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  // The time scale is 0 here, but the run still moves real time forward, so the second Esc comes
  // well after the first.
  m.driver->Run(0.6f);
  PressKey(m, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(settings->IsShow);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

  m.driver->Run(0.6f);
  PressKey(m, SDL_SCANCODE_ESCAPE);
  m.driver->Run(0.6f);
  // Taken while paused. If the fight resumed for even one frame on the way home, this clock would
  // move and the comparison after the loop would fail.
  const float gameTime = Time::time();
  ASSERT_TRUE(m.driver->Tap("SettingUI", "Group/Content/Home"));
  // Looks at each frame until the map is gone, for at most 20 frames, a third of a second. A map
  // that outlasts the loop is caught by the check after the wait.
  for (int i = 0; i < 20 && m.game().currentPlayingMap; ++i) {
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f) << "no live play before the arena goes";
    m.Frames(1);
  }
  EXPECT_FLOAT_EQ(Time::time(), gameTime);
  ASSERT_TRUE(m.driver->WaitUntil([] { return MenuUI::gInstance()->IsShow; }, 2.0f));
  EXPECT_FALSE(m.game().currentPlayingMap);
  // Time runs again only once the menu is up, so the pause ends here and not when Home is tapped.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(m.game().phase(), MatchPhase::Menu);
}

TEST(Settings, AFightPausesWhenTheWindowLosesFocusUnlessTurnedOff) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  // The preference is consulted when the focus event arrives, so changing it in mid-fight works at
  // once. The second half turns it back on, which is also its default.
  GameSettings::SetPauseOnFocusLoss(false);
  engine::WindowControl::OnFocus(false);
  EXPECT_FALSE(SettingUI::gInstance()->IsShow);
  GameSettings::SetPauseOnFocusLoss(true);
  // Focus is already lost at this point, and a repeated loss must still pause. No frame runs
  // before the checks, so the pause takes effect inside the call.
  engine::WindowControl::OnFocus(false);
  EXPECT_TRUE(SettingUI::gInstance()->IsShow);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

TEST(RevivalOffer, NoPauseDuringTheOfferAndTheCountdownWaitsForThePlayingVideo) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  m.driver->Run(1.0f);  // the first ad has loaded
  MatchDriver::Kill(m.game().player.get(), m.Enemy(60));
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::RevivalOffer, 2));
  // Pausing is blocked in two places, the hidden button and the ignored Esc key, and both are
  // needed because either alone would open the settings over the offer.
  EXPECT_FALSE(InGameUI::gInstance()->btnSetting->activeSelf()) << "no settings button over the offer";
  PressKey(m, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(SettingUI::gInstance()->IsShow);
  RevivalUI_Rewarded* offer = RevivalUI_Rewarded::gInstance();
  m.driver->Run(0.6f);
  ASSERT_TRUE(m.driver->Tap("RevivalUI_Rewarded", "Group/Content/WatchVideo"));
  ASSERT_TRUE(offer->videoPending());
  m.Frames(2);
  EXPECT_TRUE(AdCardUI::gInstance()->IsShow) << "the ad shows it is playing";
  EXPECT_NE(AdCardUI::gInstance()->lblTimeLeft->text.find("Reward in"), std::string::npos);
  // Read while the video is playing. A countdown that kept running would differ after three
  // seconds, and the offer could expire under a player who is earning the reward.
  const int shown = offer->SecondsShown();
  m.driver->Run(3.0f);
  EXPECT_EQ(offer->SecondsShown(), shown) << "the countdown stands still while the video plays";
  EXPECT_TRUE(offer->IsShow);
  // The three seconds above end before the video does, so this wait covers the rest of it and the
  // revival.
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::Fight, 5)) << "the video ends and the player fights on";
  EXPECT_FALSE(AdCardUI::gInstance()->IsShow);
  m.driver->Run(1.0f);
  EXPECT_TRUE(InGameUI::gInstance()->btnSetting->activeSelf()) << "pausing is offered again";
}

TEST(MatchFlow, ANewLevelsProgressBarStartsEmptyAtOnce) {
  MatchScene m;
  ASSERT_TRUE(m.StartFight());
  m.game().SetCurrentMatchPoint(m.game().TargetPoint() * 0.8f);
  m.driver->Run(2.0f);
  InGameUI* hud = InGameUI::gInstance();
  // Makes sure the bar has really filled after heading for 80 %. Otherwise the zero below would
  // prove nothing.
  ASSERT_GT(hud->progressBar->_current, 0.5f);
  m.game().DestroyOld();
  m.game().ContinuePlay();
  ASSERT_TRUE(m.driver->WaitFor(MatchPhase::Overview, 2));
  // An exact zero is expected as soon as the overview phase begins. A bar gliding down from the
  // old value would still be above it.
  EXPECT_FLOAT_EQ(hud->progressBar->_current, 0.0f) << "no glide down from the last level";
}

}  // namespace
}  // namespace game::testing
