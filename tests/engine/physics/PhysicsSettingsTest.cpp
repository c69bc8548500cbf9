/*
 * Checks that physics settings load from JSON, that layer names and masks translate both ways, and
 * that bad content is refused with a useful message. The settings in force are shared by the whole
 * process, so tests that depend on them open a PhysicsSettingsScope, which loads the game's file
 * and restores the defaults on exit. Names looked up from code are forgiving, with a warning or
 * -1, while names in content files throw ContentError.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/physics/CachedLayerMask.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsSettings.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;

namespace {
// Returns the message of the ContentError, or an empty string if the text loads. Other exceptions
// pass through and fail the calling test. The file name is only a label for the message; no file
// is opened.
std::string ErrorOf(const char* json) {
  try {
    PhysicsSettings::FromJson(Json::parse(json), "physics.json");
  } catch (const ContentError& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(PhysicsSettings, TheGamesLayerFileLoadsWithItsNamedLayersAndMatrix) {
  engine::testing::PhysicsSettingsScope scope;
  for (const char* name : {"Default", "World", "DynamicWorld", "DynamicWorldLegCollider", "Player", "Enemy", "Weapon",
                           "Pickup", "EnergyField", "WorldOnly", "Bullet", "Item", "Trigger", "UI"})
    EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
  EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
  int world = LayerMask::NameToLayer("World");
  EXPECT_EQ(LayerMask::LayerToName(world), "World");
  // An index past the last layer gives an empty name instead of an error.
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  const PhysicsSettings& s = PhysicsSettings::Current();
  EXPECT_FALSE(s.GetIgnoreLayerCollision(LayerMask::NameToLayer("WorldOnly"), world));
  // The two checks together pin the matrix down: WorldOnly meets World but passes through Player.
  EXPECT_TRUE(s.GetIgnoreLayerCollision(LayerMask::NameToLayer("WorldOnly"), LayerMask::NameToLayer("Player")));
  EXPECT_EQ(s.gravity, Vector2(0, -98.1f));
}

TEST(PhysicsSettings, MasksAreBuiltFromNamesAndReadFromContent) {
  engine::testing::PhysicsSettingsScope scope;
  LayerMask m = LayerMask::GetMask("World", "DynamicWorld");
  EXPECT_TRUE(m.Contains(LayerMask::NameToLayer("World")));
  EXPECT_TRUE(m.Contains(LayerMask::NameToLayer("DynamicWorld")));
  EXPECT_FALSE(m.Contains(LayerMask::NameToLayer("Player")));
  // One past the last layer index, 31, must answer false; shifting a 32-bit value that far would
  // be undefined in C++.
  EXPECT_FALSE(m.Contains(32));
  {
    Log::Capture log;
    // An unknown name adds no bit, so the mask equals the one built without it.
    EXPECT_EQ(LayerMask::GetMask("World", "Nope"), LayerMask::GetMask("World"));
    EXPECT_TRUE(log.Contains("\"Nope\""));
  }
  Json j = Json::parse(R"({"byName": ["Player", "Enemy"], "raw": 6, "bad": ["Nope"]})");
  JsonReader r(j, "weapon.json");
  EXPECT_EQ(LayerMask::FromJson(r, "byName"), LayerMask::GetMask("Player", "Enemy"));
  // A number is taken as the bits themselves: 6 is binary 110, so layers 1 and 2.
  EXPECT_EQ(LayerMask::FromJson(r, "raw").value, 6u);
  try {
    LayerMask::FromJson(r, "bad");
    // FAIL records the failure and returns rather than throwing, so the handler below cannot hide
    // it.
    FAIL() << "an unknown layer name must not load";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("weapon.json"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("bad"), std::string::npos);
  }
}

TEST(PhysicsSettings, BadLayerFilesNameTheFileAndField) {
  struct Case {
    const char* json;
    const char* field;
  };
  // The second string is a piece the message must contain. Indices count from zero, so layers[2]
  // is the repeated "World". The first case has no field to name, as its root is not an object,
  // and so expects just the file.
  std::vector<Case> cases = {
      {R"([1, 2])", "physics.json"},
      {R"({"layers": "World"})", "layers"},
      {R"({"layers": ["Default", 3]})", "layers[1]"},
      {R"({"layers": ["Default", "World", "World"]})", "layers[2]"},
      {R"({"layers": ["Default", "World"], "ignore": [["World", "Lava"]]})", "ignore[0]"},
      {R"({"layers": ["Default", "World"], "ignore": [["World"]]})", "ignore[0]"},
      {R"({"layers": ["Default"], "collidesOnlyWith": {"Ghost": []}})", "collidesOnlyWith.Ghost"},
      {R"({"gravity": "down"})", "gravity"},
      {R"({"velocityIterations": 0})", "velocityIterations"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error = ErrorOf(c.json);
    ASSERT_FALSE(error.empty());
    EXPECT_NE(error.find("physics.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
  }
  // A layer paired with itself is valid, unlike a repeated name in the layer list.
  EXPECT_EQ(ErrorOf(R"({"layers": ["Default", "World"], "ignore": [["World", "World"]]})"), "");
}

TEST(PhysicsSettings, AFailedLoadKeepsTheSettingsInForce) {
  engine::testing::PhysicsSettingsScope scope;
  std::string path = ::testing::TempDir() + "bad_physics.json";
  FILE* f = std::fopen(path.c_str(), "w");
  // Valid JSON whose second entry has the wrong type, so loading fails after parsing has
  // succeeded, with "Default" already acceptable. Writing straight into the current settings would
  // lose "World" here.
  std::fputs(R"({"layers": ["Default", 7]})", f);
  std::fclose(f);
  EXPECT_THROW(PhysicsSettings::Load(path), ContentError);
  EXPECT_GE(LayerMask::NameToLayer("World"), 0);  // still the game's file
  std::remove(path.c_str());
}

TEST(PhysicsSettings, ACachedMaskFollowsRenamedAndAddedLayers) {
  engine::testing::PhysicsSettingsScope scope;
  CachedLayerMask cached{"World", "Player"};
  EXPECT_EQ(cached.Get(), LayerMask::GetMask("World", "Player"));
  // A layer renamed away is left out at the next call, and one given the name is taken in.
  const int world = LayerMask::NameToLayer("World");
  const int spare = LayerMask::NameToLayer("UI");
  // The old holder gives up the name first, so no two layers are called "World" at once.
  PhysicsSettings::Current().SetLayerName(world, "Ground");
  PhysicsSettings::Current().SetLayerName(spare, "World");
  EXPECT_EQ(cached.Get(), LayerMask::Of(spare) | LayerMask::GetMask("Player"));
  // Replaces the settings as a whole, which the cached mask must notice just as it does a single
  // rename.
  PhysicsSettings::ResetToDefaults();
  PhysicsSettings::Load();
  EXPECT_EQ(cached.Get(), LayerMask::GetMask("World", "Player"));

  // A name no layer has is warned about and skipped on each call until a layer takes it.
  CachedLayerMask later{"Player", "Lava"};
  {
    Log::Capture log;
    EXPECT_EQ(later.Get(), LayerMask::GetMask("Player"));
    EXPECT_TRUE(log.Contains("\"Lava\""));
  }
  // The reload above gave this layer its file name back; taking "Lava" now completes the mask that
  // was short of one layer.
  PhysicsSettings::Current().SetLayerName(spare, "Lava");
  EXPECT_EQ(later.Get(), LayerMask::GetMask("Player") | LayerMask::Of(spare));
}
