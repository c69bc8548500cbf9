/*
 * Builds maps from JSON through the template registry and checks how they behave in a scene:
 * passing on spawn switches, reporting bounds and spawn points, colouring grounds and bringing
 * backgrounds and weather. The fixture tests share one small map and use recording spawners
 * registered under the names the map's template looks up. Templates must therefore be registered
 * before the map is instantiated, and some effects, such as weather, appear only after a first
 * tick. The remaining tests work on the shipped map files, including a search for places where a
 * fighter gets trapped.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/arena/ArenaStage.h"
#include "game/arena/BackgroundManager.h"
#include "game/arena/GroundRenderer.h"
#include "game/arena/Map.h"
#include "game/arena/MapDefinition.h"
#include "game/arena/MapSpawnSwitches.h"
#include "game/arena/SpawnPointMarker.h"
#include "game/arena/WeatherController.h"
#include "game/scenarios/MapCheck.h"
#include "game/templates/MapTemplate.h"

using engine::Json;
using engine::Vector2;

namespace {

// Stand-ins for the spawners, recording what the map asks of them.
struct EnemySpawner : engine::Component, game::IEnemySpawnSwitch {
  // Keeps the arguments in call order, so one comparison checks both how often the switch was used
  // and with what.
  std::vector<bool> calls;
  void StartSpawn(bool c) override { calls.push_back(c); }
};
struct ItemSpawner : engine::Component, game::IItemSpawnSwitch {
  std::vector<bool> calls;
  void StartSpawn(bool c) override { calls.push_back(c); }
};
struct WeaponSpawner : engine::Component, game::IWeaponSpawnSwitch {
  std::vector<bool> starts;
  int randomSpawns = 0, primarySpawns = 0;
  // A size that none of the lists here has, so a different reading must come from a real call.
  size_t listSize = 99;
  void StartSpawn(bool c) override { starts.push_back(c); }
  void SetWeaponList(const std::vector<game::CatalogueWeapon*>& l) override { listSize = l.size(); }
  void SpawnRandomWeapon() override { ++randomSpawns; }
  void SpawnPrimary(const game::CatalogueWeapon*, const std::vector<game::WeaponParameterData>&) override {
    ++primarySpawns;
  }
};
struct Stand : engine::Component, game::IAutoSpawnWeaponSwitch {
  bool on = false;
  // Stays at -1 unless the map file names a weapon for this stand.
  int weaponID = -1;
  void SetCanSpawn(bool c) override { on = c; }
};

template <class T>
void RegisterSpawner(engine::TemplateRegistry& r, const std::string& name) {
  r.Register(name, [](engine::Scene& s, const Json& values) {
    engine::GameObject* o = s.CreateGameObject("spawner");
    T* t = o->AddComponent<T>();
    // Decided at compile time because only Stand has this field; an ordinary if would not compile
    // for the other spawners.
    if constexpr (std::is_same_v<T, Stand>) t->weaponID = values.value("weaponID", -1);
    return o;
  });
}

// The bounds are off centre and the points, grounds and stands differ from each other, so a
// swapped or dropped value shows in the checks. One ground is an outline of points, the other a
// dynamic box given by its size.
Json SmallMap() {
  return Json::parse(R"({
    "id": 42,
    "bounds": {"min": [-100, -40], "max": [140, 80]},
    "grounds": [{"points": [[90, 0], [-90, 0], [-90, -30], [90, -30]]},
                {"body": "dynamic", "size": [10, 10], "position": [30, 6]}],
    "spawns": {"player": [[-60, 10], [60, 10]],
               "enemy": {"points": [[40, 10], [0, 40]]},
               "weapon": {"points": [[0, 5], [20, 5]], "primary": [-20, 5]},
               "item": {"points": [[10, 5]]}},
    "weaponStands": [{"position": [-30, 5], "weaponID": 3}, {"position": [30, 5], "weaponID": 7}]
  })");
}

// Takes the edge colour before the fill. Each style has a single weather, so a random choice among
// its weathers can only give that one.
game::MapStyle Style(int id, unsigned edge, unsigned fill, const char* weather) {
  game::MapStyle s;
  s.id = id;
  s.name = "style" + std::to_string(id);
  s.groundEdgeColor = engine::Color::FromHex(edge);
  s.groundFillColor = engine::Color::FromHex(fill);
  s.weathers.push_back({weather, 10.0f, engine::Color::white(), 0.0f});
  return s;
}

struct MapBehaviour : ::testing::Test {
  // The clock is static and shared by all tests in the process, so each begins from a known time.
  void SetUp() override { engine::Time::Reset(); }
  // Must stay ahead of the scene, which points to it and is destroyed first.
  engine::TemplateRegistry registry;
  engine::Scene scene{"Map test", &registry};

  // The map looks its spawners up while it is being instantiated, so they are registered first.
  // Without them it still builds, only with no spawners attached.
  game::Map* Make(bool withSpawners) {
    if (withSpawners) {
      RegisterSpawner<EnemySpawner>(registry, "Spawner/Enemy");
      RegisterSpawner<ItemSpawner>(registry, "Spawner/Item");
      RegisterSpawner<WeaponSpawner>(registry, "Spawner/Weapon");
      RegisterSpawner<Stand>(registry, "Spawner/WeaponStand");
    }
    std::string name = game::MapTemplate::Register(registry, SmallMap(), "maps/small.json");
    engine::GameObject* o = scene.Instantiate(name, {}, 0.0f);
    return o ? o->GetComponent<game::Map>() : nullptr;
  }
  void Frame() { scene.Tick(1.0f / 60.0f); }
};

}  // namespace

TEST_F(MapBehaviour, SwitchesReachTheSpawnersBuiltFromTheirTemplates) {
  game::Map* map = Make(true);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->id, 42);
  auto* enemy = map->GetComponentInChildren<EnemySpawner>();
  auto* item = map->GetComponentInChildren<ItemSpawner>();
  auto* weapon = map->GetComponentInChildren<WeaponSpawner>();
  ASSERT_TRUE(enemy && item && weapon);
  // One child for each of the two enemy points in the map data.
  EXPECT_EQ(enemy->transform().childCount(), 2) << "spawn points are the spawner's children";

  map->StartSpawnEnemy(true);
  map->StartSpawnItem(false);
  map->StartSpawnWeapon(false);  // switches on whatever it is told
  // Only the length of the list is recorded, so null entries are enough.
  map->SetSpawnWeaponList({nullptr, nullptr, nullptr});
  // This one call accounts for both random spawns counted below; the primary spawn comes from the
  // next call.
  map->SpawnWeaponFirst();
  map->SpawnPrimaryWeapon(nullptr, {});
  map->StartAutoSpawnWeapon();

  EXPECT_EQ(enemy->calls, std::vector<bool>{true});
  EXPECT_EQ(item->calls, std::vector<bool>{false});
  EXPECT_EQ(weapon->starts, std::vector<bool>{true});
  EXPECT_EQ(weapon->listSize, 3u);
  EXPECT_EQ(weapon->randomSpawns, 2);
  EXPECT_EQ(weapon->primarySpawns, 1);
  auto stands = map->GetComponentsInChildren<Stand>();
  ASSERT_EQ(stands.size(), 2u);
  for (Stand* s : stands) EXPECT_TRUE(s->on);
  // Stands come back in the order of the file, so index 1 is the one given weapon 7.
  EXPECT_EQ(stands[1]->weaponID, 7) << "stand values come from the map file";
}

TEST_F(MapBehaviour, AMapWithoutSpawnersIgnoresItsSwitches) {
  game::Map* map = Make(false);
  ASSERT_NE(map, nullptr);
  // Started after the map is built, so messages from building it do not count.
  engine::Log::Capture log;
  map->SpawnWeaponFirst();
  // Has to be checked before the two switches below, since those do write to the log.
  EXPECT_TRUE(log.lines().empty()) << "a missing weapon spawner is allowed here";
  map->StartSpawnEnemy(true);
  map->StartSpawnWeapon(true);
  EXPECT_TRUE(log.Contains("has no enemy spawner"));
  EXPECT_TRUE(log.Contains("has no weapon spawner"));
}

TEST_F(MapBehaviour, LevelBoundAndPlayerSpawnComeFromTheMarkers) {
  game::Map* map = Make(false);
  Frame();
  engine::Bounds2D b = map->GetLevelBound();
  // From (-100, -40) to (140, 80) the centre is (40 / 2, 40 / 2) = (20, 20) and the size is 240 by
  // 120.
  EXPECT_EQ(b.center(), Vector2(20, 20));
  EXPECT_EQ(b.size(), Vector2(240, 120));

  std::set<float> seen;
  // If both points are equally likely, 40 draws miss one of them with a chance of 2 / 2^40, about
  // two in a million million.
  for (int i = 0; i < 40; ++i) {
    Vector2 p = map->GetPlayerSpawnPosition();
    EXPECT_TRUE(p == Vector2(-60, 10) || p == Vector2(60, 10)) << p.x;
    seen.insert(p.x);
  }
  EXPECT_EQ(seen.size(), 2u) << "both points get drawn";
  for (auto* m : map->GetComponentsInChildren<game::SpawnPointMarker>(true))
    EXPECT_FALSE(m->enabled()) << "markers are hidden in play";
}

TEST_F(MapBehaviour, StyleColoursReachEveryGroundsFillAndEdge) {
  // The two styles share no colour, so a ground left in the wrong style or with fill and edge
  // swapped would show.
  std::vector<game::MapStyle> styles = {Style(0, 0x112233, 0x445566, "none"),
                                        Style(1, 0xAA0000, 0x00BB00, "rain")};
  // Comes before the map and its style, because it puts the background manager and the weather
  // controller into the scene.
  game::ArenaStage::Setup(scene, styles);
  game::Map* map = Make(false);
  map->SetStyle(styles[1]);
  auto grounds = map->GetComponentsInChildren<game::GroundRenderer>(true);
  ASSERT_EQ(grounds.size(), 2u);
  for (game::GroundRenderer* g : grounds) {
    EXPECT_EQ(g->materials[0].GetColor("_Color"), engine::Color::FromHex(0x00BB00)) << "fill";
    EXPECT_EQ(g->materials[1].GetColor("_Color"), engine::Color::FromHex(0xAA0000)) << "edge";
  }
  auto* bgs = game::BackgroundManager::Find(scene);
  EXPECT_EQ(bgs->currentIndex(), 1);

  auto* weather = game::WeatherController::Find(scene);
  EXPECT_EQ(weather->current(), nullptr);
  Frame();  // the map starts: a weather of its style comes on
  ASSERT_NE(weather->current(), nullptr);
  EXPECT_NE(weather->current()->name.find("rain"), std::string::npos);
  // The destruction takes effect on the following tick, which is also when the weather has to end.
  engine::Destroy(&map->gameObject());
  Frame();
  EXPECT_EQ(weather->current(), nullptr) << "weather goes with the map";
}

TEST_F(MapBehaviour, BackgroundIdsOutsideTheListShowTheFirst) {
  std::vector<game::MapStyle> styles;
  for (int i = 0; i < 4; ++i) styles.push_back(Style(i, 0, 0, "none"));
  game::ArenaStage::Setup(scene, styles);
  auto* bgs = game::BackgroundManager::Find(scene);
  EXPECT_EQ(bgs->currentIndex(), -1) << "all off when created";
  // With four styles the valid indices are 0 to 3, so 7 and -3 both fall back to 0. Ending on 3
  // shows that the last valid index is not treated as too large.
  for (auto [id, shown] : {std::pair{2, 2}, {7, 0}, {-3, 0}, {3, 3}}) {
    bgs->LoadBackground(id);
    EXPECT_EQ(bgs->currentIndex(), shown) << id;
  }
  bgs->RemoveBackground();
  EXPECT_EQ(bgs->currentIndex(), -1);
}

TEST(ShippedMaps, EveryMapBuildsWithPathsOnEveryGroundAndPointsInBounds) {
  engine::Time::Reset();
  engine::PhysicsSettings::Load();  // the layers the pocket check probes
  std::vector<Json> lines;
  Json summary = game::MapCheck::Run([&](const Json& l) { lines.push_back(l); });
  // Reports each bad map as a failure of its own with its full line, so one run names them all.
  // The error key is tested first, so that an error line is not searched for its problems.
  for (const Json& l : lines)
    if (l.contains("error") || !l["problems"].empty()) ADD_FAILURE() << l.dump();
  EXPECT_EQ(summary["failures"], 0);
  // A lower limit, so new maps can be added without touching the test, whereas the number of
  // styles is fixed.
  EXPECT_GE(summary["maps"].get<int>(), 12);
  EXPECT_EQ(summary["styles"], 5);
}

// The crate yard's seesaw as it first stood, on a tall post and tipping 18 degrees: its lowered
// end closed the room under it (walking hit the post, jumping and the web hit the plank). The
// check finds that room; the shipped low seesaw leaves none (ShippedMaps checks every map).
TEST(PocketCheck, FindsTheRoomUnderTheCrateYardsOldSeesaw) {
  engine::PhysicsSettings::Load();  // the layers the check probes
  Json map = engine::Content::LoadJson(engine::Content::Path("maps/09_crate_yard.json"));
  // Only the copy in memory is changed. The grounds are found by name, so renaming them in the map
  // file would skip these edits and leave the shipped seesaw under test.
  for (Json& g : map["grounds"]) {
    if (g["name"] == "Seesaw") {
      g["position"] = {-110, 26};
      g["hinge"] = {{"pivot", {-110, 26}}, {"limits", {-18, 18}}};
    }
    if (g["name"] == "Seesaw Post") {
      // Centred at 12 and 24 high, the post reaches from the floor at 0 up to 24, just under the
      // pivot at 26.
      g["position"] = {-110, 12};
      g["size"] = {6, 24};
    }
  }
  Json line = game::MapCheck::CheckMap(game::MapDefinition::FromJson(map, "old crate yard"));
  EXPECT_GE(line["pockets"].get<int>(), 1) << line.dump();
  // Stops the test here if the list is empty, because the next line reads its first entry.
  ASSERT_FALSE(line["problems"].empty());
  // The minus sign is part of the match: the pocket must lie at a negative x, on the seesaw's side
  // of the map, which stands at -110.
  EXPECT_NE(line["problems"][0].get<std::string>().find("trapped near (-"), std::string::npos);
}

TEST(ShippedMaps, TemplatesAreRegisteredByIdAndModeName) {
  engine::TemplateRegistry registry;
  game::MapSet set = game::MapTemplate::RegisterAll(registry);
  EXPECT_TRUE(set.errors.empty());
  // Arena maps are found by number, while training and tutorial go by mode name. The training map
  // still carries a numeric id of its own, 100, as checked below.
  EXPECT_TRUE(registry.Has("Map/0"));
  EXPECT_TRUE(registry.Has("Map/9"));
  EXPECT_TRUE(registry.Has("Map/Training"));
  EXPECT_TRUE(registry.Has("Map/Tutorial"));
  engine::Scene scene("templates", &registry);
  engine::GameObject* training = scene.Instantiate("Map/Training", {}, 0.0f);
  ASSERT_NE(training, nullptr);
  EXPECT_EQ(training->GetComponent<game::Map>()->id, 100);
  // Counts the stands as children of one named object, so this also fixes that name in the built
  // hierarchy.
  EXPECT_EQ(training->FindChild("WeaponStands")->transform().childCount(), 3);
}
