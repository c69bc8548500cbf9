// The video capture mode on the real gameplay scene, headless: its set-ups, their stops, the
// delayed start of the enemies, the group fight's slots, the weapon swaps and the video build's
// switch; and the checks of its layout file.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/arena/Map.h"
#include "game/arena/WeatherController.h"
#include "game/fighter/KeyHintCard.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/TutorialController.h"
#include "game/match/VideoModeController.h"
#include "game/progression/ShopKit.h"
#include "game/scenes/VideoValues.h"
#include "game/screens/MenuUI.h"
#include "game/screens/MessageBoxUI.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponTemplateName.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace game::testing {
namespace {

using Mode = VideoModeController;

/// The gameplay scene built as a video build (or not) and run to its menu.
struct VideoScene {
  explicit VideoScene(bool video = true, bool tutorial = false) : fresh(1) {
    tutorialBefore = TutorialController::IsPlayTutorial();
    BuildGameplayScene(scene, {{"video", video}, {"tutorial", tutorial}});
    Frames(2);
  }
  FreshProfile fresh;
  bool tutorialBefore = false;
  engine::Scene scene{"Menu"};

  Mode& mode() { return *Mode::gInstance(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
  void Press(engine::Key key) {
    engine::Input::PressKey(key);
    Frames(1);
    engine::Input::ReleaseKey(key);
    Frames(1);
  }
  int Fighting() {
    int n = 0;
    for (const auto& f : mode().players) n += f && f->ai && f->ai->canFight ? 1 : 0;
    return n;
  }
};

int HeldId(const SpiderController* f) {
  return f && f->weaponManager && f->weaponManager->equippedWeapon
             ? f->weaponManager->equippedWeapon->WeaponId()
             : -1;
}

// The very first start, as the game's own loader builds it (with the tutorial).
TEST(VideoBuild, SkipsTheTutorialOnAFirstStartAndBuildsTheModeOnlyInAVideoBuild) {
  for (bool video : {false, true}) {
    VideoScene s(video, true);
    EXPECT_FALSE(s.tutorialBefore);
    EXPECT_EQ(TutorialController::IsPlayTutorial(), video) << video;
    EXPECT_EQ(TutorialController::gInstance() == nullptr, video) << video;
    EXPECT_EQ(VideoBuilder::IsVideoBuild(), video);
    EXPECT_EQ(Mode::gInstance() != nullptr, video);
    // A normal build ignores the keypad.
    const size_t before = s.scene.FindObjectsOfType<SpiderController>().size();
    s.Press(engine::Key::KeypadPlus);
    EXPECT_EQ(s.scene.FindObjectsOfType<SpiderController>().size(), before + (video ? 10u : 0u)) << video;
  }
}

TEST(VideoMode, FirstDuelEnemyStandsAndFightsAfterFourRealSeconds) {
  VideoScene s;
  KeyHintCard::ResetForRun();
  s.Press(engine::Key::Keypad2);
  ASSERT_EQ(s.mode().running(), Mode::SetUp::Duel);
  engine::Ref<SpiderController> p = s.mode().player, e = s.mode().enemy;
  ASSERT_TRUE(p && e);
  s.Frames(2);
  EXPECT_GE(HeldId(p.get()), 0);
  EXPECT_GE(HeldId(e.get()), 0);
  // Footage shows the fight only: no card teaching the keys over it.
  for (const KeyHintCard* card : s.scene.FindObjectsOfType<KeyHintCard>()) EXPECT_FALSE(card->showing());
  // They fight each other: without that a brain finds nobody and stays idle.
  EXPECT_EQ(p->GetNearestEnemy(), e.get());
  EXPECT_EQ(e->GetNearestEnemy(), p.get());
  EXPECT_FALSE(e->GetComponentInChildren<SpiderMoveHelper>(true)->enabled());
  const float x = e->GetPosition().x;
  s.Seconds(3.7f);
  EXPECT_FALSE(e->ai->canFight);
  s.Seconds(0.5f);
  EXPECT_TRUE(e->ai->canFight);
  s.Seconds(3.0f);
  EXPECT_NEAR(e->GetPosition().x, x, 10.0f);
}

// A stop cancels the 4 s wait: it would otherwise release the next set-up's enemies early (or
// reach fighters already destroyed).
TEST(VideoMode, StopCancelsTheDelayedFightStart) {
  VideoScene s;
  s.mode().StartGame();
  s.Seconds(2.0f);
  EXPECT_TRUE(s.mode().fightStartPending());
  s.mode().StopGame();
  EXPECT_FALSE(s.mode().fightStartPending());
  s.mode().StartGame3();
  s.Seconds(3.0f);  // 5 s after the duel began
  EXPECT_EQ(s.Fighting(), 0);
  s.Seconds(1.2f);
  EXPECT_EQ(s.Fighting(), Mode::kGroupSlots - 1);
}

TEST(VideoMode, SecondGroupFightReplacesTheFirstWhole) {
  VideoScene s;
  s.Press(engine::Key::KeypadPlus);
  s.Frames(2);
  engine::Ref<Map> arena = s.mode().playingMap;
  std::vector<engine::Ref<SpiderController>> fighters = s.mode().players;
  std::vector<engine::Ref<Weapon>> weapons = s.mode().spawnedList;
  ASSERT_EQ(weapons.size(), static_cast<size_t>(Mode::kGroupSlots));
  // All ten armed: the weapons waiting for their hands never count as free ones to clear away.
  EXPECT_TRUE(
      std::all_of(fighters.begin(), fighters.end(), [](const auto& f) { return HeldId(f.get()) >= 0; }));
  s.Press(engine::Key::KeypadPlus);
  EXPECT_FALSE(arena);
  EXPECT_TRUE(std::none_of(fighters.begin(), fighters.end(), [](const auto& f) { return bool(f); }));
  EXPECT_TRUE(std::none_of(weapons.begin(), weapons.end(), [](const auto& w) { return bool(w); }));
  EXPECT_EQ(s.scene.FindObjectsOfType<SpiderController>().size(), static_cast<size_t>(Mode::kGroupSlots));
  s.Press(engine::Key::KeypadMinus);
  EXPECT_TRUE(s.scene.FindObjectsOfType<SpiderController>().empty());
  EXPECT_FALSE(s.mode().group->activeSelf());
}

// The slots follow the start points the layout has, and the player's slot is never given to
// an enemy.
TEST(VideoMode, GroupSlotsAreBoundedByTheStartPointsAndSlotZeroIsNeverAnEnemy) {
  VideoScene s;
  s.mode().playersPos.resize(4);
  s.mode().StartGame3();
  s.Frames(2);
  ASSERT_EQ(s.mode().players.size(), static_cast<size_t>(Mode::kGroupSlots));
  EXPECT_EQ(s.scene.FindObjectsOfType<SpiderController>().size(), 4u);

  engine::Destroy(&s.mode().players[0]->gameObject());
  engine::Destroy(&s.mode().players[2]->gameObject());
  s.Frames(1);
  s.Press(engine::Key::Keypad4);
  EXPECT_FALSE(s.mode().players[0]);
  ASSERT_TRUE(s.mode().players[2]);
  EXPECT_FALSE(s.mode().players[2]->IsPlayer);
  EXPECT_TRUE(s.mode().players[2]->ai->canFight);
  EXPECT_EQ(s.scene.FindObjectsOfType<SpiderController>().size(), 3u);
  // Without a player the weapon swap has nobody to arm.
  const size_t weapons = s.mode().spawnedList.size();
  s.Press(engine::Key::Keypad1);
  EXPECT_EQ(s.mode().spawnedList.size(), weapons);
}

TEST(VideoMode, WeaponSwapGivesARaisedSwapWeaponAndDestroysTheOld) {
  VideoScene s;
  s.Press(engine::Key::Keypad1);  // nothing runs: nobody to arm
  EXPECT_TRUE(s.mode().spawnedList.empty());

  s.mode().StartGame2At(1);
  s.Frames(2);
  engine::Ref<Weapon> old = s.mode().player->weaponManager->equippedWeapon;
  ASSERT_TRUE(old);
  s.Press(engine::Key::Keypad1);
  s.Frames(1);
  EXPECT_FALSE(old);
  Weapon* now = s.mode().player->weaponManager->equippedWeapon.get();
  ASSERT_TRUE(now);
  const auto& list = s.mode().vipWeaponMode3;
  EXPECT_NE(std::find(list.begin(), list.end(), WeaponTemplateName(now->WeaponId())), list.end());
  EXPECT_EQ(now->GetLevelOfParameter(WeaponParameterType::Ammo), 100);
  EXPECT_EQ(now->GetLevelOfParameter(WeaponParameterType::Accurate), 5);
}

TEST(VideoMode, PreparedDuelActivatesOneArenaAndStopHidesIt) {
  VideoScene s;
  const int n = static_cast<int>(s.mode().maps.size());
  ASSERT_GE(n, 2);
  WeatherController* weather = WeatherController::Find(s.scene);
  ASSERT_TRUE(weather);
  for (int i : {n - 1, 0}) {
    s.mode().StartGame2At(i);
    s.Frames(1);
    for (int k = 0; k < n; ++k) EXPECT_EQ(s.mode().maps[k]->activeSelf(), k == i) << i << " " << k;
    EXPECT_TRUE(s.mode().enemy->ai->canFight);
    EXPECT_FLOAT_EQ(s.mode().player->GetHealthPercent(), 100.0f);
    EXPECT_TRUE(weather->current()) << i;
  }
  // Put away and shown again, an arena brings its weather back.
  s.mode().StopGame2();
  s.mode().StartGame2At(0);
  s.Frames(1);
  EXPECT_TRUE(weather->current());
  s.mode().StopGame();  // not the running set-up: nothing happens
  EXPECT_EQ(s.mode().running(), Mode::SetUp::PreparedDuel);
  s.mode().StopGame2();
  s.Frames(1);
  // No rain over the menu after the arena is put away.
  EXPECT_FALSE(weather->current());
  for (const auto& m : s.mode().maps) EXPECT_FALSE(m->activeSelf());
  EXPECT_FALSE(s.mode().player || s.mode().enemy);
  EXPECT_TRUE(MenuUI::gInstance()->IsShow);
}

// A dialog over the menu (the daily reward, here a message box) holds back the keys that build something, as
// it holds back the buttons under it: the set-up would be filmed with the dialog on top. The
// stops still act.
TEST(VideoMode, KeysThatBuildWaitWhileADialogIsOpenAndStopsDoNot) {
  VideoScene s;
  ShopKit::Say("Today's reward is yours.");
  s.Frames(1);
  const auto boxes = s.scene.FindObjectsOfType<MessageBoxUI>();
  ASSERT_EQ(boxes.size(), 1u);
  engine::Ref<MessageBoxUI> box(boxes[0]);
  for (engine::Key key : {engine::Key::KeypadPlus, engine::Key::Keypad2, engine::Key::Keypad3}) {
    s.Press(key);
    EXPECT_EQ(s.mode().running(), Mode::SetUp::None) << static_cast<int>(key);
  }
  EXPECT_TRUE(s.scene.FindObjectsOfType<SpiderController>().empty());

  s.mode().StartGame3();
  s.Frames(1);
  s.Press(engine::Key::KeypadMinus);
  EXPECT_EQ(s.mode().running(), Mode::SetUp::None);
  box->ClickOk();
  s.Frames(30);
  ASSERT_FALSE(box && box->IsShow);
  s.Press(engine::Key::KeypadPlus);
  EXPECT_EQ(s.mode().running(), Mode::SetUp::GroupFight);
}

// Esc (or a gamepad's Start) stops a set-up and brings the menu back, for keyboards without a
// keypad; a gamepad's B belongs to the fight.
TEST(VideoMode, EscStopsTheRunningSetUp) {
  VideoScene s;
  s.mode().StartGame2At(0);
  s.Frames(1);
  const int pad = engine::Input::InjectGamepadAdded();
  engine::Input::InjectGamepadButton(pad, engine::GamepadButton::B, true);
  s.Frames(1);
  engine::Input::InjectGamepadButton(pad, engine::GamepadButton::B, false);
  s.Frames(1);
  EXPECT_EQ(s.mode().running(), Mode::SetUp::PreparedDuel);
  s.Press(engine::Key::Escape);
  EXPECT_EQ(s.mode().running(), Mode::SetUp::None);
  EXPECT_TRUE(MenuUI::gInstance()->IsShow);
  EXPECT_FALSE(s.mode().player || s.mode().enemy);
  // At the menu Esc is not the video mode's: nothing starts or breaks.
  s.Press(engine::Key::Escape);
  EXPECT_EQ(s.mode().running(), Mode::SetUp::None);
}

TEST(VideoMode, SetUpsDoNotStartDuringALevel) {
  VideoScene s;
  MatchDriver driver(s.scene, [&s](int n) { s.Frames(n); });
  std::string error;
  ASSERT_TRUE(driver.PlayToFight([](const std::string&) {}, &error)) << error;
  s.Press(engine::Key::KeypadPlus);
  EXPECT_EQ(s.mode().running(), Mode::SetUp::None);
  EXPECT_TRUE(GameController::gInstance()->player);
}

TEST(VideoBuild, WeaponButtonCyclesTheListAndWraps) {
  VideoScene s;
  VideoBuilder& builder = *VideoBuilder::gInstance();
  SpiderController* p = GameController::gInstance()->SpawnPlayer({-140, 20});
  ASSERT_TRUE(p);
  builder.videoWeapons = {WeaponTemplateName(5), WeaponTemplateName(12)};
  builder.currentWeapon = 7;  // beyond the list: starts over
  std::vector<int> handed;
  for (int i = 0; i < 3; ++i) {
    builder.SwitchWeapon();
    s.Frames(2);
    handed.push_back(HeldId(p));
  }
  EXPECT_EQ(handed, (std::vector<int>{5, 12, 5}));
  builder.videoWeapons.clear();
  builder.SwitchWeapon();
  s.Frames(2);
  EXPECT_EQ(HeldId(p), 5);
}

TEST(VideoValues, ShippedLayoutReadsAndBadOnesNameTheirField) {
  FreshProfile fresh(1);
  const VideoValues shipped = VideoValues::Load();
  EXPECT_EQ(shipped.groupPositions.size(), static_cast<size_t>(Mode::kGroupSlots));
  EXPECT_FALSE(shipped.preparedArenas.empty());

  const engine::Json good = engine::Content::LoadJson(engine::Content::Path("video.json"));
  struct Case {
    const char* pointer;
    engine::Json value;
    const char* field;
  };
  const Case cases[] = {
      {"/duel/map", 999, "duel.map"},
      {"/weaponEnemy", 999, "weaponEnemy"},
      {"/duel/enemy", engine::Json::array({900, 20}), "duel.enemy"},
      {"/duel/preparedArenas/0/style", 99, "style"},
      {"/groupFight/positions/0", engine::Json::array({0, -900}), "positions[0]"},
      {"/groupFight/positions", engine::Json::array(), "positions"},
      {"/swapWeapons", engine::Json::array(), "swapWeapons"},
      {"/levelWeapons/1", "rifle", "levelWeapons[1]"},
  };
  for (const Case& c : cases) {
    engine::Json bad = good;
    bad[engine::Json::json_pointer(c.pointer)] = c.value;
    try {
      VideoValues::Read(bad, "video.json");
      ADD_FAILURE() << c.pointer << " was accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
  engine::Json eleven = good;
  for (int i = 0; i < 2; ++i) eleven["groupFight"]["positions"].push_back({0, 20});
  EXPECT_THROW(VideoValues::Read(eleven, "video.json"), engine::ContentError);
}

}  // namespace
}  // namespace game::testing
