// Bad content as a careless edit or a broken download leaves it: every case must end in one
// content error naming the file and the field, never a crash, a hang or a silent wrong value.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/ui/Label.h"
#include "game/arena/GroundPath.h"
#include "game/data/GameData.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameplayScene.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Json;

// One damaged copy of one content file. Each case sets either edit or text and leaves the other
// null; Apply calls whichever is set. A null expected would not work, since the test searches the
// message for it.
struct BadContent {
  const char* name;
  const char* file;                        // relative to the content root
  std::function<void(Json&)> edit;         // applied to the parsed file, or
  std::function<void(std::string&)> text;  // to its text
  const char* expected;                    // "file: field" part of the message
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }

// Overwrites baseValue in every parameter entry of the given type. When no entry matches, the
// weapon stays as it was, and the case then fails because the content loads.
void Param(Json& weapon, const std::string& type, const Json& value) {
  for (Json& p : weapon["parameters"])
    if (p["type"] == type) p["baseValue"] = value;
}

// An index in an expected text follows the order in the shipped file: the rifle's Damage is
// parameters[0], Ammo parameters[1] and ShootingRate parameters[4]. Reordering that list in the
// content means changing these texts too.
const BadContent kCases[] = {
    {"missing comma", "weapons/00-striker-rifle.json", nullptr,
     [](std::string& t) { t.erase(t.find(','), 1); }, "00-striker-rifle.json:3:"},
    {"stray JSON file", "weapons/zz-notes.json", nullptr, [](std::string& t) { t = R"({"hello": 1})"; },
     "zz-notes.json: kind: missing"},
    {"stray other file", "weapons/readme.txt", nullptr, [](std::string& t) { t = "notes"; },
     "readme.txt: not a content file"},
    {"missing weaponName", "weapons/00-striker-rifle.json", [](Json& j) { j.erase("weaponName"); }, nullptr,
     "00-striker-rifle.json: weaponName: missing"},
    {"unknown parameter type", "weapons/00-striker-rifle.json",
     [](Json& j) { j["parameters"][0]["type"] = "Wobble"; }, nullptr, "parameters[0].type"},
    {"weaponId beyond int", "weapons/00-striker-rifle.json", [](Json& j) { j["weaponId"] = 2147483648u; },
     nullptr, "weaponId: 2147483648 is beyond"},
    {"weaponId as text", "weapons/00-striker-rifle.json", [](Json& j) { j["weaponId"] = "0"; }, nullptr,
     "weaponId: expected a whole number"},
    {"half a fighter file", "fighter.json", nullptr, [](std::string& t) { t.resize(t.size() / 2); },
     "fighter.json:"},
    {"field of view as text", "match.json", [](Json& j) { j["camera"]["minFOV"] = "wide"; }, nullptr,
     "match.json: camera.minFOV"},
    {"number beyond double", "outfits.json", nullptr,
     [](std::string& t) { t.insert(t.find('{') + 1, R"("x": 1e400,)"); }, "outfits.json: the number '1e400'"},
    {"gravity beyond float", "physics.json",
     [](Json& j) {
       // 1e39 is an ordinary double but lies above the largest float, about 3.4e38. The file
       // therefore parses, and the value has to be caught where it is narrowed to float.
       j["gravity"] = {0, -1e39};
     },
     nullptr, "physics.json: gravity[1]"},
    {"map bounds beyond float", "maps/01_green_valley.json", [](Json& j) { j["bounds"]["max"][0] = 1e39; },
     nullptr, "01_green_valley.json: bounds.max[0]"},
    {"ground far outside the world", "maps/01_green_valley.json",
     [](Json& j) {
       // 3e8 does fit a float, so this point has to be refused for its distance and not for its
       // size as a number.
       j["grounds"][0]["points"][0] = {3e8, 40};
     },
     nullptr, "grounds[0].points[0]: 3e+08"},
    {"hazards that are numbers", "maps/01_green_valley.json",
     [](Json& j) {
       // Two plain numbers stand where the loader looks for hazard entries; the message must name
       // the first of them.
       j["hazards"] = {0, 0};
     },
     nullptr, "map 1: hazards[0]"},
    {"negative ammunition", "weapons/00-striker-rifle.json", [](Json& j) { Param(j, "Ammo", -5); }, nullptr,
     "parameters[1].baseValue: -5 is outside"},
    {"fire rate 0", "weapons/00-striker-rifle.json", [](Json& j) { Param(j, "ShootingRate", 0); }, nullptr,
     "parameters[4].baseValue: 0 is outside"},
    {"damage 1e39", "weapons/00-striker-rifle.json", [](Json& j) { Param(j, "Damage", 1e39); }, nullptr,
     "parameters[0].baseValue: the number 1e+39"},
    {"negative bullet speed", "weapons/00-striker-rifle.json",
     [](Json& j) { j["gun"]["bulletSpeed"] = -300; }, nullptr,
     "00-striker-rifle.json (gun): bulletSpeed: -300 is outside"},
    {"colour channel above 1", "skins/01-crimson.json",
     [](Json& j) {
       // The braces build a JSON array of three numbers, of which only the first is out of range.
       j["spiderMainColor"] = {2, 0, 0};
     },
     nullptr, "01-crimson.json: spiderMainColor"},
    {"head radius beyond float", "fighter.json", [](Json& j) { j["head"]["radius"] = 1e39; }, nullptr,
     "fighter.json: head.radius"},
    {"giant head", "fighter.json", [](Json& j) { j["head"]["radius"] = 1e5; }, nullptr,
     "fighter.json: head.radius: must be at most"},
    {"arm hold that never corrects", "fighter.json", [](Json& j) { j["arms"]["holdCorrection"] = 0; }, nullptr,
     "fighter.json: arms.holdCorrection"},
    {"broken weapon looks", "weapon_looks.json", nullptr, [](std::string& t) { t.resize(t.size() / 2); },
     "weapon_looks.json:"},
    // Clips are checked by name while the sounds are still being made.
    {"a sound the game does not make", "fighter.json", [](Json& j) { j["sounds"]["jump"]["clip"] = "boing"; },
     nullptr, "no sound named 'boing'"},
};

// Gives an empty string for a file that cannot be opened as well as for an empty one, so Apply
// checks for existence itself.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each case its own copy of the whole content tree, so an edit never touches the source
// content and never reaches the next case.
class BadContentTest : public ::testing::TestWithParam<BadContent> {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X's in place, which is why the pattern is a
    // mutable string. Unique names also let several test processes run at once.
    std::string pattern = (fs::temp_directory_path() / "silkstrike-content-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    fs::copy(SILKSTRIKE_SOURCE_CONTENT_DIR, root_, fs::copy_options::recursive);
  }
  // The game's own content goes back in, so later tests find sound templates.
  void TearDown() override {
    // The root goes back first because Load reads from it. The message that the failed load left
    // in Content is cleared afterwards, or a later test would still find it.
    engine::Content::SetRoot(SILKSTRIKE_SOURCE_CONTENT_DIR);
    GameContent::Load();
    engine::Content::SetLoadError("");
    std::error_code ec;
    // The error_code overload does not throw, so a directory that cannot be removed does not fail
    // the test.
    fs::remove_all(root_, ec);
  }
  // A file that does not exist starts as empty text, which is how the stray file cases create
  // theirs. edit works on parsed JSON and is written back with dump; text is for damage that no
  // JSON value can hold, such as a lost comma or half a file.
  void Apply(const BadContent& c) {
    const fs::path path = root_ / c.file;
    std::string text = fs::exists(path) ? ReadAll(path) : "";
    if (c.edit) {
      Json json = Json::parse(text);
      c.edit(json);
      text = json.dump(2);
    }
    if (c.text) c.text(text);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loader reads it.
    std::ofstream(path) << text;
  }
  fs::path root_;
};

// The file is damaged before the root moves to the copy, and TryLoad must then return false with
// its reason in error. A line break would mean more than one message. Content must keep the same
// text, because the start screen shows it from there.
TEST_P(BadContentTest, StopsStartUpWithOneMessageNamingTheFileAndField) {
  const BadContent& c = GetParam();
  Apply(c);
  engine::Content::SetRoot(root_.string());
  std::string error;
  EXPECT_FALSE(GameContent::TryLoad(error));
  EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(engine::Content::LoadError(), error);
}

// Test names may not hold spaces or punctuation, so "fire rate 0" becomes "fire_rate_0". Two case
// names that differ only in such characters would collide.
INSTANTIATE_TEST_SUITE_P(Cases, BadContentTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  // The cast above matters because isalnum is undefined for a negative char.
  return name;
});

// The counterpart to the cases above: unedited content loads, so their errors come from the edits.
TEST(GameContentTest, TheShippedContentLoadsWhole) {
  engine::Content::SetRoot(SILKSTRIKE_SOURCE_CONTENT_DIR);
  std::string error;
  EXPECT_TRUE(GameContent::TryLoad(error)) << error;
  EXPECT_TRUE(engine::Content::LoadError().empty());
  EXPECT_TRUE(GameData::IsLoaded());
}

// Between 2^28 and 2^29 neighbouring floats lie 32 apart, so adding 10 to 3e8 gives 3e8 again and
// a walk by position alone would not advance.
TEST(GameContentTest, ResamplingAnEdgeFarFromTheOriginEnds) {
  // At 3e8 a 10-unit step is lost in float rounding; the walk must still end.
  const std::vector<engine::Vector2> outline = {{3e8f, 40}, {-3e8f, 40}, {0, -150}};
  const auto path = GroundPath::Resample(outline);
  // Three points in a row make two edges; the bound grants each kMaxStepsPerEdge points, plus two.
  EXPECT_LE(path.size(), static_cast<size_t>(2 * GroundPath::kMaxStepsPerEdge + 2));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Sets the error directly instead of loading broken content, and does so before the scene is
// built. Both phrases must stand in the same label. The error is cleared at the end because it
// outlives the scene.
TEST(GameContentTest, TheStartScreenShowsTheContentErrorInsteadOfLoadingTheMenu) {
  engine::Content::SetLoadError("match.json: camera.minFOV: expected a number");
  engine::Scene scene;
  BuildStartScene(scene, engine::Json::object());
  for (int i = 0; i < 10; ++i) engine::Input::TickScene(scene, 1.0f / 60.0f);
  bool shown = false;
  for (const engine::Label* label : scene.FindObjectsOfType<engine::Label>())
    shown = shown || (label->text.find("The game's content did not load") != std::string::npos &&
                      label->text.find("camera.minFOV") != std::string::npos);
  EXPECT_TRUE(shown);
  engine::Content::SetLoadError("");
}

}  // namespace
}  // namespace game
