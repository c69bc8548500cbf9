/*
 * Drives the video mode, mostly through its real buttons and keys, and reports what held. After
 * the content is loaded, Run builds the gameplay scene and goes through the set-ups in a fixed
 * order: a duel, each prepared arena, a group fight, a duel stopped early, and last a level. Each
 * step starts something, lets frames pass through the context, reads the mode's state and emits a
 * JSON line. Failed checks gather in one shared list without ending the run, and the result is ok
 * only when that list is empty.
 */
#include "game/scenarios/VideoRunScenario.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/ScenarioContext.h"
#include "game/ai/SpiderAI.h"
#include "game/ai/SpiderMoveHelper.h"
#include "game/arena/Map.h"
#include "game/arena/WeatherController.h"
#include "game/fighter/SpiderController.h"
#include "game/fighter/WeaponManager.h"
#include "game/match/GameController.h"
#include "game/match/TutorialController.h"
#include "game/match/VideoBuilder.h"
#include "game/match/VideoModeController.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenarios/ScenarioShots.h"
#include "game/scenes/GameplayScene.h"
#include "game/screens/MenuUI.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/WeaponTemplateName.h"

namespace game {
namespace {

using engine::Json;
using Mode = VideoModeController;

// Gives -1 when any link from fighter to weapon is missing, so callers take an id of 0 or more to
// mean armed.
int HeldWeaponId(const SpiderController* f) {
  if (!f || !f->weaponManager || !f->weaponManager->equippedWeapon) return -1;
  return f->weaponManager->equippedWeapon->Identifier.weaponId;
}

// False for a missing fighter or one without an AI too. A check that somebody does not fight yet
// therefore passes for nobody at all, and needs its own check that the fighter exists.
bool CanFight(const SpiderController* f) { return f && f->ai && f->ai->canFight; }

bool InList(const std::vector<std::string>& templates, int weaponId) {
  return std::find(templates.begin(), templates.end(), WeaponTemplateName(weaponId)) != templates.end();
}

// One run of the video mode through its real controls, keeping what it saw.
class VideoRun {
 public:
  // The lambda captures ctx, itself a reference to the caller's context, so the driver can step
  // frames after the constructor has ended, for as long as that context lives.
  explicit VideoRun(engine::ScenarioContext& ctx)
      : ctx_(ctx), driver_(ctx.scene(), [&ctx](int n) { ctx.Step(n); }), shot_(ctx) {}

  Json Run() {
    // Options that are not an object are replaced by an empty one, so the key below can be set.
    // "video" is forced on, whatever the caller passed.
    Json options = ctx_.options().is_object() ? ctx_.options() : Json::object();
    options["video"] = true;
    BuildGameplayScene(ctx_.scene(), options);
    ctx_.Step(2);
    mode_ = Mode::gInstance();
    builder_ = VideoBuilder::gInstance();
    // Ends the run here because the steps below use both objects without testing them again.
    if (!mode_ || !builder_) return {{"ok", false}, {"error", "the video build has no video mode"}};
    Check(TutorialController::IsPlayTutorial(),
          "the video build did not skip the tutorial");
    driver_.TakeDailyReward();
    Check(builder_->buttonsShown(), "the extra buttons are not showing at the menu");
    shot_("menu");

    Duel();
    for (int i = 0; i < static_cast<int>(mode_->maps.size()); ++i) ArenaDuel(i);
    GroupFight();
    StopBeforeTheEnemyFights();
    // Has to come last: it goes into a level and does not return to the menu, where the set-ups
    // are started.
    LevelWeapons();

    Json summary = {{"ok", failures_.empty()}, {"setUps", setUps_}, {"failures", failures_}};
    summary["preparedArenas"] = mode_ ? static_cast<int>(mode_->maps.size()) : 0;
    return summary;
  }

 private:
  // Records the failure and goes on, so one run can report several. Callers still have to guard
  // anything they dereference after a failed check.
  void Check(bool condition, const std::string& what) {
    if (!condition) failures_.push_back(what);
  }
  // One frame down and one frame up, so that the same key pressed twice in a row, as in
  // GroupFight, counts as two presses.
  void Press(engine::Key key) {
    engine::Input::PressKey(key);
    ctx_.Step(1);
    engine::Input::ReleaseKey(key);
    ctx_.Step(1);
  }
  Mode& mode() { return *mode_; }

  // After a stop nothing of the set-up is left and the menu is back.
  void CheckStopped(Json& line, const std::string& what, const std::vector<engine::Ref<Weapon>>& weapons) {
    // The weapons must be collected before the stop. Their references turn empty once the objects
    // are destroyed, which shows more than an emptied list in the mode would.
    ctx_.Step(2);
    bool weaponsGone = std::none_of(weapons.begin(), weapons.end(), [](const auto& w) { return bool(w); });
    bool fightersGone = !mode().player && !mode().enemy && mode().players.empty();
    // A missing map entry counts as inactive, so only an arena that exists and is still active
    // fails this.
    bool arenasGone = !mode().playingMap && std::none_of(mode().maps.begin(), mode().maps.end(),
                                                         [](const auto& m) { return m && m->activeSelf(); });
    const WeatherController* weather = WeatherController::Find(ctx_.scene());
    // A scene without a weather controller counts as having no weather.
    const bool weatherOff = !weather || !weather->current();
    line["stopped"] = {{"fightersGone", fightersGone},
                       {"weaponsGone", weaponsGone},
                       {"arenasGone", arenasGone},
                       {"weatherOff", weatherOff},
                       {"menu", MenuUI::gInstance() && MenuUI::gInstance()->IsShow},
                       {"buttons", builder_->buttonsShown()}};
    Check(mode().running() == Mode::SetUp::None && !mode().playing, what + ": still running after its stop");
    Check(fightersGone && weaponsGone && arenasGone, what + ": something of the set-up outlived its stop");
    Check(weatherOff, what + ": the arena's weather goes on over the menu");
    Check(!mode().group->activeSelf(), what + ": the set-up's group is still active");
    Check(!mode().fightStartPending(), what + ": a delayed fight start outlived the stop");
    Check(builder_->buttonsShown(), what + ": the extra buttons did not come back");
  }

  // Keypad 1: the player's weapon is replaced by a raised copy of one of the swap weapons, the
  // old one destroyed.
  void Rearm(Json& line, const std::string& what) {
    SpiderController* p = mode().CurrentPlayer();
    // Held as a Ref, not a plain pointer, so that it can be tested after the key press: it turns
    // empty when the weapon is destroyed.
    engine::Ref<Weapon> old = p && p->weaponManager ? p->weaponManager->equippedWeapon : nullptr;
    Press(engine::Key::Keypad1);
    ctx_.Step(2);
    // The player is looked up again because frames have passed since the key press.
    p = mode().CurrentPlayer();
    const int id = HeldWeaponId(p);
    Weapon* now = p && p->weaponManager ? p->weaponManager->equippedWeapon.get() : nullptr;
    line["rearmedWith"] = id;
    line["rearmedAmmoLevel"] = now ? now->GetLevelOfParameter(WeaponParameterType::Ammo) : -1;
    line["oldWeaponGone"] = !old;
    Check(InList(mode().vipWeaponMode3, id), what + ": keypad 1 did not hand over a swap weapon");
    Check(now && now->GetLevelOfParameter(WeaponParameterType::Ammo) == 100,
          what + ": the swap weapon is not raised");
    Check(!old, what + ": the replaced weapon was not destroyed");
  }

  // Returns a copy, so the references can still be examined after the mode has changed its own
  // list.
  std::vector<engine::Ref<Weapon>> Weapons() const { return mode_->spawnedList; }

  void Duel() {
    Json line = {{"setUp", "duel"}};
    // Taken before the tap, so fightsAt covers the tap, the second that follows and the wait.
    const float start = engine::Time::unscaledTime();
    Check(driver_.Tap("VideoButtons", "Group/Row/Duel"), "duel: no duel button");
    ctx_.RunFor(1.0f);
    engine::Ref<SpiderController> p = mode().player, e = mode().enemy;
    line["arena"] = mode().mapPrefab;
    line["playerWeapon"] = HeldWeaponId(p.get());
    line["enemyWeapon"] = HeldWeaponId(e.get());
    Check(mode().running() == Mode::SetUp::Duel && mode().playingMap,
          "duel: the duel did not start on its arena");
    Check(p && e, "duel: the two fighters are missing");
    Check(HeldWeaponId(p.get()) >= 0 && HeldWeaponId(e.get()) >= 0, "duel: a fighter holds no weapon");
    Check(!builder_->buttonsShown() && !MenuUI::gInstance()->IsShow,
          "duel: the menu or the buttons still show");
    // Checked about a second in, well before the delayed start is due.
    Check(!CanFight(e.get()), "duel: the enemy fights before its 4 s");
    const engine::Vector2 from = e ? e->GetPosition() : engine::Vector2{};
    // The wait allows more than the 4 s need, so a late start is measured rather than cut off: one
    // at 5.2 s ends the wait, is reported as 5.2 and fails the 4.6 limit. It also ends if the
    // enemy disappears.
    driver_.WaitUntil([&] { return !e || CanFight(e.get()); }, 5.0f);
    const float fightsAt = engine::Time::unscaledTime() - start;
    line["enemyFightsAfter"] = fightsAt;
    Check(CanFight(e.get()) && fightsAt > 3.9f && fightsAt < 4.6f,
          "duel: the enemy did not start fighting after 4 s");
    ctx_.RunFor(2.0f);
    // Only sideways movement counts, so settling on the ground does not matter: from x = 40 to 46
    // gives 6 and passes. A missing enemy gives -1, which is below the limit, hence the extra test
    // of e.
    const float moved = e ? std::fabs(e->GetPosition().x - from.x) : -1.0f;
    line["enemyMoved"] = moved;
    Check(e && moved < 10.0f, "duel: the enemy moved by itself");
    shot_("duel");
    Rearm(line, "duel");
    shot_("duel-rearmed");
    // Collected after Rearm, so the list is the one that holds at the moment of the stop.
    auto weapons = Weapons();
    Press(engine::Key::Keypad0);
    CheckStopped(line, "duel", weapons);
    Emit(line);
  }

  // Starts the arena by its index and not by a key, so that every entry of maps gets its turn.
  void ArenaDuel(int index) {
    Json line = {{"setUp", "arena-duel"}, {"index", index}};
    mode().StartGame2At(index);
    ctx_.Step(2);
    engine::Ref<SpiderController> p = mode().player, e = mode().enemy;
    int active = 0;
    // Counts all active arenas, because an earlier one left on beside the right one would also be
    // wrong: the total must be exactly 1.
    for (const auto& m : mode().maps) active += m && m->activeSelf() ? 1 : 0;
    line["activeArenas"] = active;
    Check(mode().running() == Mode::SetUp::PreparedDuel && mode().preparedArena() == index && active == 1,
          "arena duel " + std::to_string(index) + ": not exactly its arena active");
    // Unlike the plain duel, a prepared duel has no 4 s delay; two frames after the start the
    // enemy must already fight.
    Check(p && e && CanFight(e.get()),
          "arena duel " + std::to_string(index) + ": the enemy does not fight at once");
    // Just under 100, to allow for rounding in the percentage.
    Check(p && p->GetHealthPercent() >= 99.9f, "arena duel " + std::to_string(index) + ": health not full");
    ctx_.RunFor(2.5f);
    line["playerAt"] = p ? Json::array({p->GetPosition().x, p->GetPosition().y}) : Json();
    line["enemyAt"] = e ? Json::array({e->GetPosition().x, e->GetPosition().y}) : Json();
    // Both still in the arena after a few seconds of fighting: the shared start points suit
    // every prepared arena.
    const Map* arena = mode().maps[static_cast<size_t>(index)]->GetComponent<Map>();
    // A missing fighter, or a player who died within the 2.5 s, fails this as well as one outside
    // the bounds.
    const bool inside = arena && p && e && !p->IsDead() &&
                        arena->GetLevelBound().Contains(p->GetPosition()) &&
                        arena->GetLevelBound().Contains(e->GetPosition());
    line["fightersInArena"] = inside;
    Check(inside, "arena duel " + std::to_string(index) + ": a fighter left the arena");
    shot_("arena-duel-" + std::to_string(index));
    Rearm(line, "arena duel " + std::to_string(index));
    auto weapons = Weapons();
    Press(engine::Key::Keypad0);
    CheckStopped(line, "arena duel " + std::to_string(index), weapons);
    Emit(line);
  }

  // Empty slots and dead fighters are left out, so the result can be lower than the size of the
  // list.
  int Alive() const {
    int n = 0;
    for (const auto& f : mode_->players) n += f && !f->IsDead() ? 1 : 0;
    return n;
  }

  void GroupFight() {
    Json line = {{"setUp", "group-fight"}};
    Press(engine::Key::KeypadPlus);
    ctx_.RunFor(1.0f);
    Check(mode().running() == Mode::SetUp::GroupFight && Alive() == Mode::kGroupSlots,
          "group fight: not ten fighters");
    // References to the whole first set-up, kept so that the second key press can be shown to have
    // destroyed it.
    std::vector<engine::Ref<SpiderController>> first = mode().players;
    engine::Ref<Map> firstArena = mode().playingMap;
    auto firstWeapons = Weapons();

    // Keypad plus again replaces the whole set-up, and the first one's delayed start with it.
    Press(engine::Key::KeypadPlus);
    const float start = engine::Time::unscaledTime();
    ctx_.Step(2);
    const bool replaced =
        !firstArena && mode().playingMap &&
        std::none_of(first.begin(), first.end(), [](const auto& f) { return bool(f); }) &&
        std::none_of(firstWeapons.begin(), firstWeapons.end(), [](const auto& w) { return bool(w); });
    line["replacedWhole"] = replaced;
    Check(replaced, "group fight: a second keypad plus left the first arena, fighters or weapons");
    SpiderController* p = mode().players.empty() ? nullptr : mode().players[0].get();
    int armed = 0, early = 0;
    // The time is chosen to expose a leftover timer. The first set-up began about 1 s before the
    // second, so its 4 s start would come about 3 s into the second, inside these 3.5 s, while the
    // second's own start is not due yet.
    ctx_.RunFor(3.5f);
    // Starts at 1 because slot 0 belongs to the player, who is checked separately.
    for (size_t k = 1; k < mode().players.size(); ++k) {
      armed += HeldWeaponId(mode().players[k].get()) >= 0 ? 1 : 0;
      early += CanFight(mode().players[k].get()) ? 1 : 0;
    }
    line["playerIsPlayer"] = p && p->IsPlayer;
    line["enemiesArmed"] = armed;
    line["enemiesFightingAt3_5s"] = early;
    Check(p && p->IsPlayer && HeldWeaponId(p) >= 0, "group fight: slot 0 is not the armed player");
    Check(armed == Mode::kGroupSlots - 1, "group fight: not every enemy is armed");
    Check(early == 0, "group fight: enemies fight before their 4 s (a stale start)");
    // The last slot stands for all the enemies here.
    driver_.WaitUntil([&] { return CanFight(mode().players.back().get()); }, 2.0f);
    line["fightAfter"] = engine::Time::unscaledTime() - start;
    shot_("group-fight");
    Rearm(line, "group fight");

    // An enemy falls and is removed: the refill key fills its slot with a fighting enemy. The
    // player falls too: slot 0 stays empty and keypad 1 has nobody to arm.
    MatchDriver::Kill(mode().players[3].get(), mode().players[0].get());
    MatchDriver::Kill(mode().players[0].get(), nullptr);
    // Waits until both references are empty, not just until both are dead, because the refill is
    // meant for slots whose fighter has been removed.
    driver_.WaitUntil([&] { return !mode().players[3] && !mode().players[0]; }, 6.0f);
    Press(engine::Key::Keypad4);
    // Only the two frames of the key press have passed, so a refilled enemy must fight without the
    // 4 s delay.
    line["refilledSlot3"] = CanFight(mode().players[3].get());
    line["slot0AfterRefill"] = bool(mode().players[0]);
    Check(CanFight(mode().players[3].get()), "group fight: the refill did not bring a fighting enemy");
    Check(!mode().players[0], "group fight: the player's slot was refilled with an enemy");
    // Counted after the refill, so weapons made for the new enemy do not blur the comparison; an
    // unchanged size then means that keypad 1 made nothing.
    const size_t weaponsBefore = mode().spawnedList.size();
    Press(engine::Key::Keypad1);
    Check(mode().spawnedList.size() == weaponsBefore,
          "group fight: keypad 1 armed somebody without a player");
    shot_("group-fight-refilled");
    auto weapons = Weapons();
    Press(engine::Key::KeypadMinus);
    CheckStopped(line, "group fight", weapons);
    Emit(line);
  }

  // A duel stopped before its 4 s: the pending start goes with it (it would otherwise reach the
  // next set-up's fighters, or none).
  void StopBeforeTheEnemyFights() {
    Json line = {{"setUp", "duel-stopped-early"}};
    Press(engine::Key::Keypad2);
    // Half of the 4 s delay, so the start is still pending when the stop comes.
    ctx_.RunFor(2.0f);
    line["pendingBeforeStop"] = mode().fightStartPending();
    Check(mode().fightStartPending(), "early stop: no delayed fight start to cancel");
    auto weapons = Weapons();
    Press(engine::Key::Keypad0);
    CheckStopped(line, "early stop", weapons);
    Press(engine::Key::Keypad3);
    // Long enough for the cancelled start to show itself: 2 s had passed before the stop, so it
    // would come due about 2 s later, within these 2.5 s.
    ctx_.RunFor(2.5f);
    line["nextSetUpRuns"] = mode().running() == Mode::SetUp::PreparedDuel && mode().enemy;
    Check(mode().running() == Mode::SetUp::PreparedDuel && mode().enemy && CanFight(mode().enemy.get()),
          "early stop: the next set-up did not run");
    // Stops the set-up so that LevelWeapons begins from the menu.
    Press(engine::Key::Keypad0);
    Emit(line);
  }

  // A level: the set-up keys do nothing there, and the weapon button hands the level's player
  // the build's weapons in turn, dropping the one held.
  void LevelWeapons() {
    Json line = {{"setUp", "level-weapons"}};
    std::string error;
    // The progress callback ignores its text. If no fight is reached, the line is still emitted,
    // without the weapon results.
    if (!driver_.PlayToFight([](const std::string&) {}, &error)) {
      Check(false, "level: " + error);
      Emit(line);
      return;
    }
    // The same key started a duel from the menu in the step before, so here it has to be ignored.
    Press(engine::Key::Keypad2);
    Check(mode().running() == Mode::SetUp::None, "level: a set-up started during a level");
    GameController& game = *GameController::gInstance();
    Json handed = Json::array();
    bool dropsStay = true;
    for (size_t i = 0; i < 2 && i < builder_->videoWeapons.size(); ++i) {
      engine::Ref<Weapon> held =
          game.player && game.player->weaponManager ? game.player->weaponManager->equippedWeapon : nullptr;
      // Remembered before the tap, because an empty reference afterwards could mean either that no
      // weapon was held or that the held one was destroyed.
      const bool hadOne = static_cast<bool>(held);
      Check(driver_.Tap("VideoButtons", "Group/Row/NextWeapon"), "level: no weapon button");
      ctx_.Step(3);
      const int id = HeldWeaponId(game.player.get());
      handed.push_back(id);
      // A dropped weapon must still exist and no longer be equipped; a destroyed one fails as much
      // as one still in hand.
      if (hadOne && (!held || held->equipped)) dropsStay = false;
      // Expects the first tap to hand over entry 0 and the second entry 1, which holds because the
      // button is not tapped earlier in the run.
      Check(WeaponTemplateName(id) == builder_->videoWeapons[i],
            "level: the weapon button did not hand over entry " + std::to_string(i));
    }
    line["handed"] = handed;
    line["droppedStay"] = dropsStay;
    Check(dropsStay, "level: a dropped weapon did not stay in the arena");
    shot_("level-next-weapon");
    Emit(line);
  }

  // Each line must already carry "setUp", since the key is read from a const object and cannot be
  // added here.
  void Emit(const Json& line) {
    setUps_.push_back(line["setUp"]);
    ctx_.Emit(line);
  }

  engine::ScenarioContext& ctx_;
  MatchDriver driver_;
  ScenarioShots shot_;
  engine::Ref<Mode> mode_;
  engine::Ref<VideoBuilder> builder_;
  Json setUps_ = Json::array();
  std::vector<std::string> failures_;
};

Json RunVideoRun(engine::ScenarioContext& ctx) {
  std::string contentError;
  // Without the game content no scene is built, and the load error becomes the result.
  if (!EnsureGameContent(&contentError)) return {{"ok", false}, {"error", contentError}};
  VideoRun run(ctx);
  return run.Run();
}

}  // namespace

void RegisterVideoRunScenario() { engine::Registry::RegisterScenario("video-run", RunVideoRun); }

}  // namespace game
