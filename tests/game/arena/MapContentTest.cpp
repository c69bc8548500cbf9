/*
 * Feeds map, hazard and style JSON to the content loaders and checks both the values read and the
 * exact error texts. The two loaders report differently: MapSet::Add gathers errors as strings in
 * the set and carries on, while MapStyle::FromJson throws a ContentError. The map cases start from
 * one valid map, change one part and look for the expected text inside the first error. Two tests
 * load the real shipped maps and styles, so they depend on the content folder as well as on the
 * code.
 */
#include <gtest/gtest.h>

#include "game/arena/MapDefinition.h"
#include "game/arena/MapStyle.h"
#include "game/templates/MapTemplate.h"

using engine::Json;
using game::MapSet;

namespace {
// A small valid map; cases below break one thing each.
Json ValidMap(int id) {
  Json j = Json::parse(R"({
    "id": 0, "easyMap": true,
    "bounds": {"min": [-100, -50], "max": [100, 80]},
    "grounds": [{"points": [[60, 0], [-60, 0], [-60, -20], [60, -20]]},
                {"body": "moving", "size": [20, 4], "position": [0, 30], "waypoints": [[0, 20]]}],
    "spawns": {"player": [[-40, 10]],
               "enemy": {"points": [[40, 10], [0, 40]], "pushEventDie": true},
               "weapon": {"points": [[0, 5]], "primary": [-20, 5]},
               "item": {"points": [[10, 5]]}}
  })");
  // Overwrites the 0 in the literal, so a test can pick the id that it later looks for in the
  // messages.
  j["id"] = id;
  return j;
}

// Merge patch rules apply: objects merge key by key, null removes a key, and arrays are replaced
// whole. So {"spawns": {"item": null}} drops just the item spawner, while a patch with "grounds"
// discards both original grounds and its own first entry becomes grounds[0]. The map comes in by
// value, so the caller's copy stays as it was.
Json Patched(Json j, const Json& patch) {
  j.merge_patch(patch);
  return j;
}

// Uses a new set on each call, so maps with the same id can be tried one after another without a
// duplicate id error. Later errors are dropped, which means a case has to make its own error the
// first one reported.
std::string FirstError(const Json& map) {
  MapSet set;
  set.Add(map, "maps/test.json");
  return set.errors.empty() ? "" : set.errors.front();
}
}  // namespace

TEST(MapContent, AValidMapReadsItsPiecesAndSpawners) {
  MapSet set;
  set.Add(ValidMap(7), "maps/test.json");
  // Must be fatal, because maps.front() below needs an accepted map. The streamed errors.front()
  // is evaluated just when the assertion fails, when there is an error to show.
  ASSERT_TRUE(set.errors.empty()) << set.errors.front();
  const game::MapDefinition& m = set.maps.front();
  EXPECT_EQ(m.id, 7);
  EXPECT_TRUE(m.easyMap);
  ASSERT_EQ(m.grounds.size(), 2u);
  EXPECT_EQ(m.grounds[1].body, game::GroundBody::Moving);
  // The JSON gives this ground a size and no shape or points, and that alone has to make it a box.
  EXPECT_EQ(m.grounds[1].shape, game::GroundShapeKind::Box);
  EXPECT_EQ(m.enemy.points.size(), 2u);
  // The fallback is false, so a lost pushEventDie key fails here instead of passing by default.
  EXPECT_TRUE(m.enemy.values.value("pushEventDie", false));
  ASSERT_TRUE(m.weaponPrimary.has_value());
  EXPECT_EQ(*m.weaponPrimary, engine::Vector2(-20, 5));
}

TEST(MapContent, BadMapsAreRefusedWithFileMapAndField) {
  struct Case {
    const char* what;
    Json patch;
    const char* expected;
  };
  // Each expected text is a substring of the error. Those that start with the file name pin the
  // whole prefix, the others start at the map id or the field. Sizes matter here: the 6 by 6
  // square and the 8 by 4 box are refused as too small, while the valid map's 20 by 4 moving box
  // is accepted.
  const Case cases[] = {
      {"ground path would be empty", Json::parse(R"({"grounds": [{"points": [[0,0],[6,0],[6,6],[0,6]]}]})"),
       "maps/test.json: map 3: grounds[0].points: the ground path would be empty"},
      {"static box too small for a path", Json::parse(R"({"grounds": [{"size": [8, 4]}]})"),
       "map 3: grounds[0].size: the ground path would be empty"},
      {"missing item spawner", Json::parse(R"({"spawns": {"item": null}})"),
       "maps/test.json: map 3: spawns.item: missing spawner"},
      {"no spawns at all", Json::parse(R"({"spawns": null})"), "map 3: spawns: missing"},
      {"enemy spawner with one point", Json::parse(R"({"spawns": {"enemy": {"points": [[1, 1]]}}})"),
       "map 3: spawns.enemy: needs at least 2 spawn points, has 1"},
      {"polygon of two points", Json::parse(R"({"grounds": [{"points": [[0,0],[50,0]]}]})"),
       "map 3: grounds[0].points: a polygon needs at least 3 points"},
      {"unknown body", Json::parse(R"({"grounds": [{"body": "floaty", "size": [30, 4]}]})"),
       "map 3: grounds[0].body: expected \"static\", \"dynamic\" or \"moving\""},
      {"moving ground without waypoints",
       Json::parse(R"({"grounds": [{"body": "moving", "size": [30, 4]}]})"),
       "map 3: grounds[0].waypoints: missing"},
      {"bounds upside down", Json::parse(R"({"bounds": {"min": [0, 0], "max": [-10, 10]}})"),
       "map 3: bounds.max: must lie above and to the right of min"},
      {"point not a pair", Json::parse(R"({"spawns": {"player": [[1, 2, 3]]}})"),
       "map 3: spawns.player[0]: expected a point [x, y]"},
  };
  for (const Case& c : cases) {
    std::string error = FirstError(Patched(ValidMap(3), c.patch));
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << "\n  got: " << error;
  }
}

// The order of the Add calls decides which map wins: a.json came first and keeps id 4, b.json is
// refused. The refusal does not stop the set, so c.json still gets in and two of the three maps
// remain.
TEST(MapContent, DuplicateIdsNameBothFilesAndKeepTheFirst) {
  MapSet set;
  set.Add(ValidMap(4), "maps/a.json");
  set.Add(ValidMap(4), "maps/b.json");
  set.Add(ValidMap(5), "maps/c.json");
  ASSERT_EQ(set.errors.size(), 1u);
  EXPECT_NE(set.errors[0].find("maps/b.json: map 4: id: duplicate id, also used by maps/a.json"),
            std::string::npos)
      << set.errors[0];
  EXPECT_EQ(set.maps.size(), 2u);
  EXPECT_EQ(set.Find(4)->file, "maps/a.json");
}

// With no id to quote, the message goes straight from the file name to the field, without a "map
// N" part.
TEST(MapContent, AFileWithoutIdStillNamesTheFile) {
  Json j = ValidMap(1);
  j.erase("id");
  EXPECT_NE(FirstError(j).find("maps/test.json: id: missing"), std::string::npos);
}

TEST(MapContent, EveryShippedMapPassesTheCheck) {
  MapSet set = game::MapTemplate::LoadAll();
  // One failure per error, without stopping, so a single run lists every broken map.
  for (const std::string& e : set.errors) ADD_FAILURE() << e;
  int pool = 0, easy = 0;
  bool training = false, tutorial = false;
  for (const game::MapDefinition& m : set.maps) {
    std::string name = game::MapTemplate::TemplateName(m);
    training |= name == "Map/Training";
    tutorial |= name == "Map/Tutorial";
    // The names are checked before this skip, so a training or tutorial map under /modes/ still
    // counts as found although it stays out of the pool.
    if (m.file.find("/modes/") != std::string::npos) continue;
    ++pool;
    easy += m.easyMap ? 1 : 0;
  }
  // Lower limits, so adding maps does not break the test.
  EXPECT_GE(pool, 10);
  EXPECT_GE(easy, 3);
  EXPECT_TRUE(training);
  EXPECT_TRUE(tutorial);
}

TEST(MapContent, ShippedStylesAreIdsZeroToFourWithColours) {
  auto styles = game::MapStyle::LoadFolder(engine::Content::Path("styles"), "styles");
  // Fatal because the loop indexes styles 0 to 4.
  ASSERT_EQ(styles.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    // Position and id must agree, so the loader has to return the styles in id order, with no gap
    // or repeat.
    EXPECT_EQ(styles[i].id, i);
    // Also catches a style that leaves out both colours, since both would then default to the same
    // black.
    EXPECT_NE(styles[i].groundFillColor, styles[i].groundEdgeColor) << styles[i].name;
    EXPECT_FALSE(styles[i].background.layers.empty()) << styles[i].name;
    EXPECT_FALSE(styles[i].weathers.empty()) << styles[i].name;
  }
}

TEST(MapContent, BadStyleFieldsAreNamed) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"id": 2, "groundFillColor": "green"})", "s.json: style 2: groundFillColor: expected a colour"},
      {R"({"id": 2, "weathers": [{"kind": "hail"}]})",
       "s.json: style 2: weathers[0].kind: unknown weather \"hail\""},
      {R"({"id": 2, "background": {"layers": [{"kind": "hills"}]}})",
       "style 2: background.layers[0].color: missing"},
      {R"({"name": "x"})", "s.json: id: missing"},
  };
  for (const Case& c : cases) {
    // Reaching the line after FromJson means that the bad style was accepted. ADD_FAILURE is not
    // fatal, so the remaining cases still run. Just ContentError is caught; another exception type
    // would end the test as a failure.
    try {
      game::MapStyle::FromJson(Json::parse(c.json), "s.json");
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(MapContent, StyleColoursDefaultToOpaqueBlack) {
  game::MapStyle s = game::MapStyle::FromJson(Json::parse(R"({"id": 0})"), "s.json");
  EXPECT_EQ(s.groundEdgeColor, engine::Color::black());
  EXPECT_EQ(s.groundFillColor, engine::Color::black());
}

TEST(MapContent, BadHazardsAreRefusedWithTheirField) {
  struct Case {
    const char* hazard;
    const char* expected;
  };
  // The first case differs from the known "Hazard/JumpPad" by one capital, so template names are
  // case-sensitive. The second portal's exit lies 5 units from its entrance, which is too close.
  // The last case is a bare string where an object is expected.
  const Case cases[] = {
      {R"({"template": "Hazard/Jumppad", "position": [0, 0]})", "hazards[0].template: unknown hazard \"Hazard/Jumppad\""},
      {R"({"template": "Hazard/JumpPad", "force": -5})", "hazards[0].force"},
      {R"({"template": "Hazard/Obstacle", "size": [0, 10]})", "hazards[0].size: width and height must be above 0"},
      {R"({"template": "Hazard/Obstacle", "shape": "blob"})", "hazards[0].shape: expected \"box\" or \"circle\""},
      {R"({"template": "Hazard/DeathZone", "riseLimit": 20})", "hazards[0].riseLimit: a tide needs a positive"},
      {R"({"template": "Hazard/Portal", "position": [0, 0]})", "hazards[0].exit: missing"},
      {R"({"template": "Hazard/Portal", "position": [0, 0], "exit": [0, 5]})", "hazards[0].exit: the exit gate must stand clear"},
      {R"({"template": "Hazard/LaserTurret", "damage": "lots"})", "hazards[0].damage"},
      {R"("Hazard/JumpPad")", "hazards[0]: expected a hazard object"},
  };
  for (const Case& c : cases) {
    Json map = ValidMap(3);
    map["hazards"] = Json::array({Json::parse(c.hazard)});
    std::string error = FirstError(map);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.hazard << "\n  got: " << error;
    // The file and map prefix is checked apart, which lets the table hold just the part from
    // hazards[0] on.
    EXPECT_NE(error.find("maps/test.json: map 3: "), std::string::npos) << error;
  }
}

TEST(MapContent, ADynamicGroundMayBeDampedAgainstDrifting) {
  Json map = ValidMap(3);
  // Lands behind the two grounds of the valid map, hence index 2 in the error below.
  map["grounds"].push_back(Json::parse(R"({"body": "dynamic", "size": [30, 4], "position": [0, 50],
      "stabilizer": {"stabilizeForce": 2, "angularStabilizeForce": 30, "minVelocity": 1}})"));
  MapSet set;
  set.Add(map, "maps/test.json");
  ASSERT_TRUE(set.errors.empty()) << set.errors.front();
  const auto& damping = set.maps.front().grounds.back().stabilizer;
  ASSERT_TRUE(damping.has_value());
  EXPECT_EQ(damping->stabilizeForce, 2.0f);
  // Left out of the JSON, so it must read as 0.
  EXPECT_EQ(damping->angularMinVelocity, 0.0f);
  // Changes the JSON after the good version was read. FirstError adds it to a set of its own, so
  // id 3 does not clash with the map added above.
  map["grounds"].back()["stabilizer"]["minVelocity"] = -1;
  EXPECT_NE(FirstError(map).find("grounds[2].stabilizer.minVelocity"), std::string::npos) << FirstError(map);
}
