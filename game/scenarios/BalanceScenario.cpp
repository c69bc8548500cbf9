/*
 * Measures how hard levels are by letting a bot play them and counting wins, deaths and enemy
 * hits. Balance loops over levels and seeds; PlayLevel resets the global state, drives one match
 * frame by frame and returns a LevelResult, while EnemyWatch samples the living enemies after each
 * tick. Row then folds the results of one level into a table row. The resets matter because the
 * services, the profile and the input are global and would otherwise carry over from one run to
 * the next.
 */
#include "game/scenarios/BalanceScenario.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/ScenarioContext.h"
#include "engine/services/Services.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/GameData.h"
#include "game/data/UserData.h"
#include "game/fighter/SpiderController.h"
#include "game/match/EnemySpawnManager.h"
#include "game/match/GameController.h"
#include "game/match/MatchProgressFeed.h"
#include "game/scenarios/AiScenarioKit.h"
#include "game/scenarios/MatchDriver.h"
#include "game/scenes/GameplayScene.h"
#include "game/scenes/LevelBot.h"
#include "game/screens/App.h"

namespace game {

using engine::Json;

namespace {

// Fixed frame length. The time limit and the held seconds are sums of this value, so they count
// simulated time and not wall time.
constexpr float kBalanceStep = 1.0f / 60.0f;

struct LevelResult {
  bool won = false;
  bool ended = false;
  float seconds = 0.0f;
  int deaths = 0;
  std::map<std::string, int> hits;    // by the weapon kind the hitting enemy held
  std::map<std::string, float> held;  // seconds some enemy held that kind
  std::string error;
};

// A fresh profile at `level` and fresh services, as a new player's phone would have.
void FreshProfile(int level, uint64_t seed) {
  // The new in-memory store is made current before the profile steps run, and the level is set
  // last so that no other step of this setup can change it.
  engine::Time::Reset();
  engine::Random::InitState(seed);
  engine::Input::Reset();
  engine::Input::SetScreenSize(1280, 720);
  engine::Services::Reset();
  engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
  UserData::ClearEvents();
  MatchProgressFeed::Clear();
  App::ClearLocks();
  GameData::RunProfileSteps();
  UserData::SetCurrentLevel(level);
}

// The enemies' damage dealt so far, to see which of them landed a hit this frame.
struct EnemyWatch {
  std::unordered_map<const SpiderController*, float> lastDamage;

  void Step(LevelResult& r) {
    EnemySpawnManager* m = EnemySpawnManager::gInstance();
    if (!m) return;
    for (SpiderController* e : m->GetAliveEnemyList()) {
      const std::string kind = AiScenarioKit::HeldKind(*e);
      if (!kind.empty()) r.held[kind] += kBalanceStep;
      const float damage = e->stat ? e->stat->damage : 0.0f;
      // emplace leaves an existing entry alone, so fresh is true at the first sighting, which sets
      // the baseline and counts no hit. Later a rise counts as one hit whatever its size: damage
      // going from 10 to 35 within a frame adds 1.
      auto [it, fresh] = lastDamage.emplace(e, damage);
      if (!fresh && damage > it->second) ++r.hits[kind.empty() ? "Unarmed" : kind];
      it->second = damage;
    }
  }
};

LevelResult PlayLevel(int level, uint64_t seed, float maxSeconds) {
  LevelResult r;
  FreshProfile(level, seed);
  engine::Scene scene{"Menu"};
  auto tick = [&scene](int n) {
    for (int i = 0; i < n; ++i) engine::Input::TickScene(scene, kBalanceStep);
  };
  BuildGameplayScene(scene, Json::object());
  tick(2);
  GameController* game = GameController::gInstance();
  if (!game) {
    r.error = "no match controller";
    return r;
  }
  MatchDriver driver(scene, tick);
  if (!driver.PlayToFight([](const std::string&) {}, &r.error)) return r;
  scene.CreateGameObject("LevelBot")->AddComponent<LevelBot>();
  EnemyWatch watch;
  // Comparing fighters instead of keeping a flag counts one death per fighter, however many frames
  // it reads as dead; another fighter that dies is counted again.
  engine::Ref<SpiderController> counted;  // the last player fighter whose death was counted
  bool revived = false;
  for (float t = 0.0f; t < maxSeconds; t += kBalanceStep) {
    tick(1);
    watch.Step(r);
    SpiderController* p = game->player.get();
    if (p && p->IsDead() && counted.get() != p) {
      counted = p;
      ++r.deaths;
    }
    if (game->phase() == MatchPhase::EndScreen) {
      r.ended = true;
      r.seconds = t;
      break;
    }
    // The revival is taken once. A later offer is left alone, and the loop ticks on until the end
    // screen or the time limit.
    if (game->phase() == MatchPhase::RevivalOffer && !revived) {
      driver.Run(0.5f);
      revived = driver.Tap("RevivalUI_Rewarded", "Group/Content/WatchVideo");
      if (!revived) break;
    }
  }
  if (!r.ended) r.seconds = maxSeconds;
  // A win is read from the profile: the current level has moved past the one this run started at.
  r.won = UserData::CurrentLevel() > level;
  return r;
}

// Sorts its own copy, so the caller's order is kept. 30, 50, 40 and 90 give (40 + 50) / 2 = 45; an
// empty list gives 0.
float Median(std::vector<float> v) {
  if (v.empty()) return 0.0f;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5f * (v[n / 2 - 1] + v[n / 2]);
}

Json Row(int level, const std::vector<LevelResult>& runs) {
  int wins = 0, deaths = 0, ended = 0;
  std::vector<float> lengths;
  std::map<std::string, int> hits;
  std::map<std::string, float> held;
  for (const LevelResult& r : runs) {
    wins += r.won ? 1 : 0;
    ended += r.ended ? 1 : 0;
    deaths += r.deaths;
    // Lost and timed-out runs are left out, so the median describes won levels.
    if (r.won) lengths.push_back(r.seconds);
    for (auto& [k, n] : r.hits) hits[k] += n;
    for (auto& [k, s] : r.held) held[k] += s;
  }
  Json kinds = Json::object();
  // hits[k] adds a zero for a kind that was held but never hit. The loop after this one adds the
  // kinds that hit without being held, such as "Unarmed", which is never entered in held.
  for (auto& [k, s] : held) kinds[k] = {{"heldSeconds", static_cast<int>(s)}, {"hits", hits[k]}};
  for (auto& [k, n] : hits)
    if (!kinds.contains(k)) kinds[k] = {{"heldSeconds", 0}, {"hits", n}};
  // With no runs the divisor is 1, so the win rate is 0 and not 0 / 0.
  const float n = runs.empty() ? 1.0f : static_cast<float>(runs.size());
  return {{"level", level},
          {"levels", runs.size()},
          {"ended", ended},
          {"winRate", static_cast<float>(wins) / n},
          {"medianWinSeconds", Median(lengths)},
          {"playerDeaths", deaths},
          {"hitsByKind", kinds}};
}

}  // namespace

Json Balance(engine::ScenarioContext& ctx) {
  const Json& o = ctx.options();
  std::vector<int> levels = {1, 10, 50};
  if (o.contains("level")) levels = {o["level"].get<int>()};
  const int seeds = o.contains("seeds") ? o["seeds"].get<int>() : 20;
  const float maxSeconds = ctx.SecondsOr(150.0f);
  std::string error;
  if (!EnsureGameContent(&error)) return {{"ok", false}, {"error", error}};
  Json table = Json::array();
  bool allPlayed = true;
  for (int level : levels) {
    std::vector<LevelResult> runs;
    for (int s = 1; s <= seeds; ++s) {
      // Seeds 1 to N are the same for each level. A lost level does not fail the scenario; an
      // error reported by PlayLevel does.
      LevelResult r = PlayLevel(level, static_cast<uint64_t>(s), maxSeconds);
      Json line = {{"level", level},       {"seed", s},          {"win", r.won},  {"ended", r.ended},
                   {"seconds", r.seconds}, {"deaths", r.deaths}, {"hits", r.hits}};
      if (!r.error.empty()) line["error"] = r.error;
      allPlayed = allPlayed && r.error.empty();
      ctx.Emit(line);
      runs.push_back(std::move(r));
    }
    Json row = Row(level, runs);
    ctx.Emit(row);
    table.push_back(row);
  }
  return {{"ok", allPlayed}, {"seeds", seeds}, {"table", table}};
}

}  // namespace game
