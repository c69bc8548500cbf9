// The content fuzzer: feeds mutated content files to the loaders, the map builder and the
// fighter and weapon builders. Anything but a clean load or a ContentError (another exception, a
// sanitizer report, a hang) is a fault.
//
// silkstrike_fuzz [--seconds S] [--runs N] [--seed N] [CONTENT_DIR]: a seeded mutation loop
// over the content files, built with the rest of the game (and its sanitizers in build-asan/).
// The same seed and run count repeat the same inputs; a fault leaves its input in
// fuzz-fault.json.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/arena/MapDefinition.h"
#include "game/arena/MapStyle.h"
#include "game/data/CatalogueLoader.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/MatchValues.h"
#include "game/scenes/VideoValues.h"
#include "game/templates/FighterTemplate.h"
#include "game/templates/MapTemplate.h"
#include "game/templates/WeaponTemplate.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::JsonReader;

// The order matches the names in KindName, which uses the value as an index. Count comes last, has
// no name there, and stands for a kind not yet set.
enum class Kind { Map, Style, Skin, Weapon, Outfits, Curves, Physics, Match, Fighter, Video, Count };

const char* KindName(Kind k) {
  static const char* names[] = {"map",    "style",   "skin",  "weapon", "outfits",
                                "curves", "physics", "match", "fighter", "video"};
  return names[static_cast<int>(k)];
}

// Which loader reads a content file, by its place in the content folder.
bool KindOf(const std::string& relative, Kind& kind) {
  // These names are matched against the whole relative path, so outfits.json counts only at the
  // top of the content folder. The folders below are matched by prefix, since rfind with position
  // 0 can match at the start alone. If nothing matches, kind stays as it was.
  const std::map<std::string, Kind> byFile = {{"outfits.json", Kind::Outfits},
                                              {"curves.json", Kind::Curves},
                                              {"physics.json", Kind::Physics},
                                              {"match.json", Kind::Match},
                                              {"video.json", Kind::Video},
                                              {"fighter.json", Kind::Fighter}};
  if (auto it = byFile.find(relative); it != byFile.end())
    kind = it->second;
  else if (relative.rfind("maps/", 0) == 0)
    kind = Kind::Map;
  else if (relative.rfind("styles/", 0) == 0)
    kind = Kind::Style;
  else if (relative.rfind("skins/", 0) == 0)
    kind = Kind::Skin;
  else if (relative.rfind("weapons/", 0) == 0)
    kind = Kind::Weapon;
  else
    return false;
  return true;
}

// Builds an object from a template's builder in a scratch scene and runs a few physics steps,
// so that what Box2D makes of the values is part of the run.
void BuildAndStep(const std::string& name, const Json& values) {
  // The weapon's id is part of the mutated text, so a name without a template is an expected case:
  // nothing is built, and the input still counts as loaded.
  const engine::TemplateRegistry::Entry* entry = engine::TemplateRegistry::Global().Find(name);
  if (!entry) return;
  engine::Scene scratch;
  {
    // The build scope covers the builder alone and ends before the first physics step.
    engine::Scene::BuildScope build(scratch);
    entry->builder(scratch, values);
  }
  for (int i = 0; i < 3; ++i) engine::PhysicsWorld::Of(scratch).Step(1.0f / 60.0f);
}

// Maps need no registered template: the definition is read from the JSON and handed straight to
// the map builder. What FromJson refuses never reaches the scene.
void LoadMap(const Json& json) {
  const game::MapDefinition map = game::MapDefinition::FromJson(json, "fuzz/map.json");
  engine::Scene scratch;
  {
    engine::Scene::BuildScope build(scratch);
    game::MapTemplate::Build(scratch, map);
  }
  for (int i = 0; i < 3; ++i) engine::PhysicsWorld::Of(scratch).Step(1.0f / 60.0f);
}

// One input through its loader. Throws what the loader throws.
void Load(Kind kind, const std::string& text) {
  const std::string file = std::string("fuzz/") + KindName(kind) + ".json";
  Json json;
  try {
    // Many edits break the JSON syntax. The parser's exception is turned into a ContentError so
    // that RunOne counts such a text as refused and not as a fault.
    json = Json::parse(text);
  } catch (const Json::exception&) {
    throw engine::ContentError(file + ": not valid JSON");
  }
  engine::Content::CheckNumbers(json, file);
  switch (kind) {
    case Kind::Map:
      LoadMap(json);
      break;
    case Kind::Style:
      game::MapStyle::FromJson(json, file);
      break;
    case Kind::Skin:
      game::CatalogueLoader::ReadSkin(JsonReader(json, file));
      break;
    case Kind::Weapon: {
      // Reading comes first because it yields the id that selects the template. The builder then
      // gets a copy of the input with a file entry added, and json stays as parsed.
      auto weapon = game::CatalogueLoader::ReadWeapon(json, file);
      Json values = json;
      values["file"] = file;
      BuildAndStep(game::WeaponTemplateName(weapon->identifier.weaponId), values);
      break;
    }
    case Kind::Outfits:
      game::CatalogueLoader::ReadOutfits(JsonReader(json, file));
      break;
    case Kind::Curves:
      game::CatalogueLoader::ReadCurves(JsonReader(json, file));
      break;
    case Kind::Physics:
      engine::PhysicsSettings::FromJson(json, file);
      break;
    case Kind::Match:
      game::MatchValues::Read(json, file);
      break;
    case Kind::Fighter:
      BuildAndStep(game::kFighterTemplate, json);
      break;
    case Kind::Video:
      game::VideoValues::Read(json, file);
      break;
    // KindOf sets a real kind for each file in the corpus, so this case only completes the switch.
    case Kind::Count:
      break;
  }
}

// Without a fault, runs equals loaded plus refused. byKind counts each run before it is loaded, so
// a refused input is in it too.
struct Tally {
  long runs = 0, loaded = 0, refused = 0;
  std::map<std::string, long> byKind;
};

// A loader may refuse an input only with a ContentError; anything else is a fault.
bool RunOne(Kind kind, const std::string& text, Tally& tally, std::string& fault) {
  ++tally.runs;
  ++tally.byKind[KindName(kind)];
  try {
    Load(kind, text);
    ++tally.loaded;
  } catch (const engine::ContentError&) {
    // Handlers are tried in order, so this one has to stand before the general one, which could
    // report the refusal as a fault.
    ++tally.refused;
  } catch (const std::exception& e) {
    fault = std::string("a ") + KindName(kind) + " input threw " + e.what();
    return false;
  }
  return true;
}

bool gReady = false;

// Only the first call does the work; a later one returns at once, even with another folder. The
// root is set before Load, which takes no path of its own.
void Prepare(const std::string& contentRoot) {
  if (gReady) return;
  gReady = true;
  engine::Log::SetQuiet(true);
  engine::Content::SetRoot(contentRoot);
  // The shipped content registers every template, so that weapon and fighter inputs are built
  // the way the game builds them.
  game::GameContent::Load();
}

// ---------------------------------------------------------------- mutation loop

const char* const kInteresting[] = {"1e400",
                                    "-1e400",
                                    "1e39",
                                    "-1e39",
                                    "3e8",
                                    "2147483648",
                                    "-2147483649",
                                    "9223372036854775808",
                                    "18446744073709551616",
                                    "-1",
                                    "0",
                                    "-0",
                                    "1e-45",
                                    "0.5",
                                    "99999",
                                    "\"0\"",
                                    "\"\"",
                                    "null",
                                    "true",
                                    "[]",
                                    "{}",
                                    "[0, 0]",
                                    "[1e30, -1e30]",
                                    "\"NaN\"",
                                    "[[0,0],[0,0],[0,0]]"};

// Draws each choice from one generator, so the seed and the sequence of calls decide the edits.
class Mutator {
 public:
  explicit Mutator(uint64_t seed) : rng_(seed) {}

  std::string Mutate(std::string text, const std::vector<std::string>& corpus) {
    const int edits = 1 + Pick(4);
    for (int i = 0; i < edits; ++i) text = Once(std::move(text), corpus);
    return text;
  }

 private:
  // Gives 0 to n - 1. For n of 0 it gives 0 and avoids a remainder by zero, so a caller must make
  // sure that element 0 exists before using it as an index.
  int Pick(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

  // A number token (or a value after a colon) replaced by a value the loaders must survive.
  std::string ReplaceValue(std::string text) {
    std::vector<size_t> starts;
    // A start is a digit or a minus sign with no letter or digit before it. In 12.5 both the 1 and
    // the 5 qualify, so the text can become null or 12.null.
    for (size_t i = 0; i < text.size(); ++i)
      if ((std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '-') &&
          (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))))
        starts.push_back(i);
    if (starts.empty()) return text;
    const size_t at = starts[static_cast<size_t>(Pick(static_cast<int>(starts.size())))];
    // Takes in letters, dots and signs, so that a number like 1.5e+10 goes as a whole.
    size_t end = at + 1;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                 text[end] == '+' || text[end] == '-'))
      ++end;
    const char* value = kInteresting[Pick(static_cast<int>(std::size(kInteresting)))];
    return text.substr(0, at) + value + text.substr(end);
  }

  std::string Once(std::string text, const std::vector<std::string>& corpus) {
    // An earlier edit can leave nothing, for example a cut at position 0; the braces give the
    // edits that follow something to work on.
    if (text.empty()) return "{}";
    const size_t at = static_cast<size_t>(Pick(static_cast<int>(text.size())));
    // Three of the eight draws replace a value; each other edit has one draw.
    switch (Pick(8)) {
      case 0:
      case 1:
      case 2:
        return ReplaceValue(std::move(text));
      case 3:
        text[at] = static_cast<char>(text[at] ^ (1 << Pick(8)));
        return text;
      case 4:
        // erase and substr stop at the end of the text, so a length reaching past it is cut to
        // what is left.
        text.erase(at, static_cast<size_t>(1 + Pick(16)));
        return text;
      case 5:
        return text.substr(0, at);  // a download cut short
      case 6: {
        const size_t len = static_cast<size_t>(1 + Pick(32));
        return text.insert(at, text.substr(at, len));
      }
      default: {  // a piece of another file
        // Needs a corpus with at least one text, which MutationLoop checks before it makes a
        // Mutator.
        const std::string& other = corpus[static_cast<size_t>(Pick(static_cast<int>(corpus.size())))];
        if (other.empty()) return text;
        const size_t from = static_cast<size_t>(Pick(static_cast<int>(other.size())));
        return text.insert(at, other.substr(from, static_cast<size_t>(1 + Pick(64))));
      }
    }
  }

  std::mt19937_64 rng_;
};

// Global because OnAlarm receives just the signal number and still has to save the input being
// run.
std::string gCurrent;

void SaveInput(const char* why) {
  const std::string path = "fuzz-fault.json";
  std::ofstream(path) << gCurrent;
  std::fprintf(stderr, "silkstrike_fuzz: %s; the input is in %s\n", why, path.c_str());
}

void OnAlarm(int) {
  SaveInput("an input ran for more than 10 s (a hang)");
  _exit(1);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns 0 after a run without faults, 1 after a fault, and 2 for a wrong argument or a folder
// without content files.
int MutationLoop(int argc, char** argv) {
  double seconds = 10;
  long maxRuns = -1;
  uint64_t seed = 1;
  std::string root = SILKSTRIKE_SOURCE_CONTENT_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seconds" && i + 1 < argc)
      seconds = std::atof(argv[++i]);
    else if (a == "--runs" && i + 1 < argc)
      maxRuns = std::atol(argv[++i]);
    else if (a == "--seed" && i + 1 < argc)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (!a.empty() && a[0] != '-')
      root = a;
    else {
      std::fprintf(stderr, "usage: silkstrike_fuzz [--seconds S] [--runs N] [--seed N] [CONTENT_DIR]\n");
      return 2;
    }
  }
  Prepare(root);
  std::vector<std::pair<Kind, std::string>> corpus;
  std::vector<std::string> texts;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    Kind kind = Kind::Count;
    if (!KindOf(fs::relative(entry.path(), root).string(), kind)) continue;
    corpus.emplace_back(kind, ReadFile(entry.path()));
    texts.push_back(corpus.back().second);
  }
  if (corpus.empty()) {
    std::fprintf(stderr, "silkstrike_fuzz: no content files in %s\n", root.c_str());
    return 2;
  }
  // Installed before the first alarm, since SIGALRM would otherwise end the process without saving
  // the input.
  signal(SIGALRM, OnAlarm);
  Mutator mutator(seed);
  Tally tally;
  std::string fault;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // Given --runs of 0 or more, the count alone decides and the clock is ignored; otherwise the
  // loop runs until the seconds are used up.
  for (long n = 0; (maxRuns < 0 || n < maxRuns) && (maxRuns >= 0 || elapsed() < seconds); ++n) {
    const auto& [kind, text] = corpus[static_cast<size_t>(n) % corpus.size()];
    // The first pass feeds each file unchanged; with 40 files, run 40 (counted from 0) is the
    // first mutated one.
    gCurrent = n < static_cast<long>(corpus.size()) ? text : mutator.Mutate(text, texts);
    alarm(10);
    if (!RunOne(kind, gCurrent, tally, fault)) {
      // The alarm is stopped first so that it cannot go off while the input is being saved.
      alarm(0);
      SaveInput(fault.c_str());
      return 1;
    }
    alarm(0);
  }
  Json kinds = tally.byKind;
  // A fault returns earlier, so reaching this line means that the count of faults is 0.
  std::printf("%s\n", Json{{"fuzz", "content"},
                           {"seed", seed},
                           {"seconds", elapsed()},
                           {"runs", tally.runs},
                           {"loaded", tally.loaded},
                           {"refused", tally.refused},
                           {"byKind", kinds},
                           {"faults", 0}}
                          .dump()
                          .c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return MutationLoop(argc, argv); }
