// silkstrike: the game, a scene viewer and the headless scenario runner in one program.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/runtime/FrameLimiter.h"
#include "engine/runtime/PresenterFactory.h"
#include "engine/runtime/Registry.h"
#include "engine/runtime/Runner.h"
#include "engine/runtime/RunnerScenarioContext.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/WindowControl.h"
#include "engine/services/Services.h"
#include "engine/store/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "game/data/CommandLineViews.h"
#include "game/scenarios/ArenaScenes.h"
#include "game/scenarios/RegisterScenarios.h"
#include "game/scenes/GameContent.h"

namespace {

struct Flags {
  bool headless = false;
  int fps = -1;  // -1: the stored setting
  uint64_t seed = 1;
  bool seedGiven = false;
  std::string dataDir;
  std::string contentDir;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  int64_t frames = -1;
  float seconds = -1;
  std::string screenshot;
  float at = -1;
  std::string scenario;
  std::string scene;
  bool autoplay = false;
  bool video = false;
  bool showFps = false;
  bool frameStats = false;
  bool drawerStats = false;
  int map = -1;
  int style = -1;
  int weapon = -1;
  float distance = -1;
  int weapon2 = -1;
  int level = -1;
  int level2 = -1;
  int seeds = -1;
  bool lose = false;
  bool decline = false;
  std::string shots;
  bool profile = false;
  bool catalogue = false;
  std::string screenshotMaps;
  bool listAll = false;
  bool verbose = false;
  std::string wavDir;
  int days = -1;
  std::string clock;
};

// The clock moved by --clock (or SILKSTRIKE_CLOCK): scenarios start frozen there and move it
// themselves; scenes and the game run on from it. False, with a message, for a bad value.
bool ApplyClock(const Flags& f, bool scenario) {
  std::string text = f.clock;
  std::string source = "--clock";
  if (text.empty()) {
    const char* env = std::getenv("SILKSTRIKE_CLOCK");
    if (!env || !*env) return true;
    text = env;
    source = "SILKSTRIKE_CLOCK";
  }
  engine::Clock& clock = engine::Services::Get().clock();
  std::string error;
  const auto now = clock.now();
  const auto at = engine::Clock::Parse(text, now, &error);
  if (!at) {
    std::fprintf(stderr, "silkstrike: error: %s %s (see --help)\n", source.c_str(), error.c_str());
    return false;
  }
  if (scenario)
    clock.Freeze(*at);
  else
    clock.SetShift(*at - now);
  return true;
}

std::string NumberText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// A week of play; beyond that the frame clock loses its steps in float rounding.
constexpr double kMaxSeconds = 7 * 24 * 3600;
constexpr double kMaxId = 1e6;

// A number from 0 to `most`: finite, in range and whole where asked (CLI11's own checks let
// "nan" through and name the largest double).
CLI::Validator NotNegative(bool whole, double most = kMaxId) {
  return CLI::Validator(
      [whole, most](std::string& text) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        const bool number = !text.empty() && end && *end == '\0' && std::isfinite(v);
        if (!number || v < 0 || v > most || (whole && v != std::floor(v)))
          return std::string("expects ") + (whole ? "a whole number" : "a number") + " from 0 to " +
                 NumberText(most) + ", got \"" + text + "\"";
        return {};
      },
      whole ? "UINT" : "NUMBER>=0");
}

// The window's frame rate: the flag, else the stored setting (30, 60, 120 or 0 for unlimited),
// else the rate the game asks the platform for (60). A stored value that is none of those is
// left in the store untouched and not used.
void ApplyFrameRate(int flag) {
  if (flag >= 0) {
    engine::FrameLimiter::SetGameTarget(flag);
    return;
  }
  engine::PreferenceStore& store = engine::PreferenceStore::Current();
  if (!store.HasKey(engine::kFrameRateKey)) return;
  const int fps = store.GetInt(engine::kFrameRateKey, 60);
  if (fps != 0 && fps != 30 && fps != 60 && fps != 120) {
    engine::Log::Warn("stored frame rate " + std::to_string(fps) + " is not one of 30, 60, 120 or 0; using 60");
    return;
  }
  engine::FrameLimiter::SetGameTarget(fps);
}

// A finite number within [lo, hi].
CLI::Validator Between(double lo, double hi) {
  return CLI::Validator(
      [lo, hi](std::string& text) -> std::string {
        char* end = nullptr;
        const double v = std::strtod(text.c_str(), &end);
        if (text.empty() || !end || *end != '\0' || !std::isfinite(v) || v < lo || v > hi)
          return "expects a number from " + NumberText(lo) + " to " + NumberText(hi) + ", got \"" + text +
                 "\"";
        return {};
      },
      "NUMBER");
}

// A seed: digits only, within 64 bits (a plain conversion takes "-1" as the largest seed).
CLI::Validator SeedNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        const bool digits =
            !text.empty() && text.size() <= 20 &&
            std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        errno = 0;
        if (digits) std::strtoull(text.c_str(), nullptr, 10);
        if (!digits || errno == ERANGE)
          return "expects a whole number from 0 to 18446744073709551615, got \"" + text + "\"";
        return {};
      },
      "UINT64");
}

CLI::Validator NotEmpty() {
  return CLI::Validator(
      [](std::string& text) -> std::string { return text.empty() ? "expects a value, got \"\"" : ""; },
      "TEXT");
}

void AddFlags(CLI::App& app, Flags& f) {
  app.add_flag("--headless", f.headless, "Run without a window, as fast as the CPU allows");
  app.add_option("--seed", f.seed, "Seed of the game's random generator (same seed, same run)")
      ->check(SeedNumber());
  app.add_option("--data-dir", f.dataDir, "Folder of the saved profile and logs")->check(NotEmpty());
  app.add_option("--content-dir", f.contentDir, "Folder of the game's content files")
      ->check(NotEmpty() & CLI::ExistingDirectory);
  app.add_option("--width", f.width, "Window or screenshot width in pixels")->check(CLI::Range(160, 8192));
  app.add_option("--height", f.height, "Window or screenshot height in pixels")->check(CLI::Range(120, 8192));
  app.add_flag("--fullscreen", f.fullscreen, "Open the window full screen");
  app.add_option("--fps", f.fps,
                 "Window frame rate: 30, 60, 120 or 0 for unlimited (default: the setting, 60)")
      ->check(CLI::IsMember({0, 30, 60, 120}));
  app.add_option("--frames", f.frames, "Stop after this many frames")->check(NotNegative(true, 1e12));
  app.add_option("--seconds", f.seconds, "Stop after this many seconds")
      ->check(NotNegative(false, kMaxSeconds));
  app.add_option("--screenshot", f.screenshot, "Write a PNG of the screen to this file")->check(NotEmpty());
  app.add_option("--at", f.at, "Time in seconds at which to take the screenshot (default: at the end)")
      ->check(NotNegative(false, kMaxSeconds));
  app.add_option("--scenario", f.scenario, "Run a headless scenario that prints JSON lines")
      ->check(NotEmpty());
  app.add_option("--scene", f.scene, "Open a named scene instead of the game")->check(NotEmpty());
  app.add_flag("--autoplay", f.autoplay, "A bot plays the player's side");
  app.add_flag("--video", f.video,
               "Open the game as a video build: the video capture mode's buttons and keypad keys "
               "(+ group fight, - stop it, 1 new weapon, 2 duel, 3 arena duel, 4 refill, 0 or Esc stop)");
  app.add_flag("--show-fps", f.showFps, "Show the frame time and frame rate in the top-left corner");
  app.add_flag("--frame-stats", f.frameStats,
               "In a window: at the end, print the frame rate and the main thread's work per frame");
  app.add_flag("--drawer-stats", f.drawerStats,
               "With --frame-stats: also time each kind of drawer and print the heaviest (costs a little)");
  app.add_option("--map", f.map, "Arena id for scenes and scenarios that take one")->check(NotNegative(true));
  app.add_option("--style", f.style, "Map style id for scenes that take one")->check(NotNegative(true));
  app.add_option("--weapon", f.weapon, "Catalogue weapon id for the gun scenarios (default: every gun)")
      ->check(NotNegative(true));
  app.add_option("--distance", f.distance, "Distance in units between the fighters of the gun scenarios")
      ->check(Between(5.0, 500.0));
  app.add_option("--weapon2", f.weapon2, "Catalogue weapon id of the second fighter of ai-duel")
      ->check(NotNegative(true));
  app.add_option("--level", f.level, "AI level for the AI scenarios (ai-duel, ai-tour, balance)")
      ->check(NotNegative(true));
  app.add_option("--level2", f.level2, "AI level of the second fighter of ai-duel")->check(NotNegative(true));
  app.add_option("--seeds", f.seeds, "Number of seeds the balance scenario plays per level")
      ->check(CLI::Range(1, 1000));
  app.add_flag("--lose", f.lose, "Scenario variant in which the player loses");
  app.add_flag("--decline", f.decline, "With --lose: turn the revival offer down");
  app.add_option("--shots", f.shots, "Folder where a scenario writes a picture of each step")
      ->check(NotEmpty());
  app.add_flag("--profile", f.profile, "Print the stored profile as JSON and exit");
  app.add_flag("--catalogue", f.catalogue, "Print a summary of the loaded content catalogue and exit");
  app.add_option("--screenshot-maps", f.screenshotMaps,
                 "Write one picture per arena into this folder and exit")
      ->check(NotEmpty());
  app.add_flag("--list", f.listAll, "List the scenes and scenarios and exit");
  app.add_flag("--verbose", f.verbose, "Print the debug log on stderr too (it always goes to the log file)");
  app.add_option("--days", f.days, "Days the calendar scenario plays")->check(CLI::Range(1, 3650));
  app.add_option("--wav-dir", f.wavDir, "Folder where the sound check writes every clip as WAV")
      ->check(NotEmpty());
  app.add_option("--clock", f.clock,
                 "Move the game's clock: a UTC date 2027-03-01, a moment 2027-03-01T09:30, or a shift "
                 "+2d, -3h, +1d6h30m (also SILKSTRIKE_CLOCK); scenarios start frozen there")
      ->check(NotEmpty());
  app.set_version_flag("--version", std::string("silkstrike ") + SILKSTRIKE_VERSION);
}

// True when a file can be made at `path` (its folder is made when missing); a file made for the
// test is removed again.
bool CanWriteFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  const bool existed = fs::exists(path, ec);
  if (existed && fs::is_directory(path, ec)) return false;
  FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return false;
  std::fclose(file);
  if (!existed) fs::remove(path, ec);
  return true;
}

// True when `dir` exists or can be made, and a file can be written in it.
bool CanWriteFolder(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return std::filesystem::is_directory(dir, ec) && CanWriteFile(dir + "/.silkstrike-write-check");
}

// Refuses, before anything runs, output paths that cannot be written.
int CheckOutputPaths(const Flags& f) {
  if (!f.screenshot.empty() && !CanWriteFile(f.screenshot)) {
    std::fprintf(stderr, "silkstrike: error: --screenshot: cannot write \"%s\"\n", f.screenshot.c_str());
    return 1;
  }
  for (const std::string* dir : {&f.shots, &f.screenshotMaps, &f.wavDir}) {
    if (dir->empty() || CanWriteFolder(*dir)) continue;
    std::fprintf(stderr, "silkstrike: error: cannot write into the folder \"%s\"\n", dir->c_str());
    return 1;
  }
  return 0;
}

engine::LaunchOptions OptionsOf(const Flags& f) {
  engine::Json o = engine::Json::object();
  if (f.map >= 0) o["map"] = f.map;
  if (f.style >= 0) o["style"] = f.style;
  if (f.weapon >= 0) o["weapon"] = f.weapon;
  if (f.distance >= 0) o["distance"] = f.distance;
  if (f.weapon2 >= 0) o["weapon2"] = f.weapon2;
  if (f.level >= 0) o["level"] = f.level;
  if (f.level2 >= 0) o["level2"] = f.level2;
  if (f.seeds >= 0) o["seeds"] = f.seeds;
  if (f.lose) o["lose"] = true;
  if (f.decline) o["decline"] = true;
  if (!f.shots.empty()) {
    o["shots"] = f.shots;
    o["width"] = f.width;
    o["height"] = f.height;
  }
  if (f.autoplay) o["autoplay"] = true;
  if (f.video) o["video"] = true;
  if (f.showFps) o["showFps"] = true;
  if (f.seconds >= 0) o["seconds"] = f.seconds;
  if (!f.wavDir.empty()) o["wavDir"] = f.wavDir;
  if (f.days > 0) o["days"] = f.days;
  if (!f.dataDir.empty()) o["dataDir"] = f.dataDir;
  o["seed"] = f.seed;
  return o;
}

// --video opens the game itself as a video build; a flag that runs or prints something else
// instead is refused, naming it. Empty when the combination is fine.
std::string VideoConflict(const Flags& f) {
  if (!f.video) return "";
  if (!f.scenario.empty()) return "--scenario";
  if (!f.scene.empty() && f.scene != "Start" && f.scene != "Menu") return "--scene " + f.scene;
  if (f.autoplay) return "--autoplay";
  if (f.profile) return "--profile";
  if (f.catalogue) return "--catalogue";
  if (!f.screenshotMaps.empty()) return "--screenshot-maps";
  if (f.listAll) return "--list";
  return "";
}

int RunScenario(const Flags& f, engine::Runner& runner) {
  const engine::ScenarioFn* fn = engine::Registry::FindScenario(f.scenario);
  if (!fn) {
    std::fprintf(stderr, "silkstrike: error: unknown scenario \"%s\" (see --list)\n", f.scenario.c_str());
    return 2;
  }
  engine::RunnerScenarioContext ctx(runner, OptionsOf(f));
  engine::Json summary = (*fn)(ctx);
  runner.FinishScreenshot();
  engine::Json last = {{"scenario", f.scenario}, {"summary", summary}};
  ctx.Emit(last);
  if (runner.screenshotFailed()) return 1;
  // A scenario that did not see what it exists to show fails the run.
  const bool ok = !summary.is_object() || !summary.contains("ok") || summary["ok"] != false;
  return ok ? 0 : 1;
}

std::string DefaultScene() {
  for (const char* name : {"Start", "sandbox", "toolkit", "physics-demo"})
    if (engine::Registry::FindScene(name)) return name;
  return "";
}

int ContentMissing() {
  std::fprintf(stderr, "silkstrike: the game's content folder was not found; looked in:\n");
  for (const std::string& p : engine::Content::SearchPaths()) std::fprintf(stderr, "  %s\n", p.c_str());
  std::fprintf(stderr, "Give its place with --content-dir DIR.\n");
  return 1;
}

int ListAll() {
  std::printf("scenes:");
  for (auto& n : engine::Registry::SceneNames()) std::printf(" %s", n.c_str());
  std::printf("\nscenarios:");
  for (auto& n : engine::Registry::ScenarioNames()) std::printf(" %s", n.c_str());
  std::printf("\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Silkstrike: a 2D arena fighter of web-swinging ragdoll spiders"};
  Flags f;
  AddFlags(app, f);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "silkstrike: error: %s (see --help)\n", e.what());
    return 2;
  }
  f.seedGiven = app.count("--seed") > 0;
  if (const std::string other = VideoConflict(f); !other.empty()) {
    std::fprintf(stderr,
                 "silkstrike: error: --video opens the game in its video capture mode and cannot be "
                 "combined with %s (see --help)\n",
                 other.c_str());
    return 2;
  }
  engine::Log::SetVerbose(f.verbose);
  engine::Random::InitState(f.seed);
  engine::Time::Reset();
  if (!f.contentDir.empty()) engine::Content::SetRoot(f.contentDir);

  game::RegisterScenarios();
  if (f.listAll) return ListAll();  // names only: needs no content
  if (!engine::Content::Found()) return ContentMissing();
  if (int code = CheckOutputPaths(f)) return code;
  std::string dataDir = f.dataDir.empty() ? engine::DefaultDataDir() : f.dataDir;
  if (dataDir.empty()) dataDir = ".";
  if (f.profile) return game::PrintProfile(dataDir);

  // Everything else plays or shows content, so all of it is checked first. Headless, a broken
  // file ends the run with one line; in a window the start screen shows the same message.
  bool headless = f.headless || !f.scenario.empty();
  // Headless nothing is heard: the game's sounds are made as silence of the right lengths.
  if (headless) engine::AudioLibrary::SetSilent(true);
  // A game in a window opens its log and its audio device first and starts making the sounds on
  // a worker, which has them ready by the time the menu is built: the content check asks for
  // clips by name only, and the window opens meanwhile.
  const bool playsInWindow = !headless && !f.catalogue && f.screenshotMaps.empty();
  if (playsInWindow) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    engine::Log::SetFile(dataDir + "/silkstrike.log");
    engine::AudioEngine::Instance().Open();
    engine::AudioLibrary::SetSilent(!engine::AudioEngine::Instance().audible());
    engine::AudioLibrary::StartPreparing();
  }
  std::string contentError;
  if (!game::GameContent::TryLoad(contentError)) {
    if (headless || f.catalogue || !f.screenshotMaps.empty()) {
      std::fprintf(stderr, "silkstrike: The game's content did not load: %s\n", contentError.c_str());
      return 1;
    }
    f.scene.clear();
  }
  if (f.catalogue) return game::PrintCatalogue(dataDir);
  if (!f.screenshotMaps.empty()) return game::ScreenshotMaps(f.screenshotMaps);

  if (!f.scene.empty() && !engine::Registry::FindScene(f.scene)) {
    std::fprintf(stderr, "silkstrike: error: unknown scene \"%s\" (see --list)\n", f.scene.c_str());
    return 2;
  }
  // The profile, the log file and the service stand-ins all live in the data folder. A
  // scenario without --data-dir plays on a fresh profile in memory, so test runs neither read
  // nor change the player's own save. The log opens first and scenarios go quiet only after
  // the store is open, so what the store says about a damaged file reaches both.
  if (!f.scenario.empty() && f.dataDir.empty()) {
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    std::error_code ec;
    std::string scratch = (std::filesystem::temp_directory_path(ec) / "silkstrike-scenarios").string();
    std::filesystem::create_directories(scratch, ec);
    engine::Services::Get().Configure(scratch);
  } else {
    if (!playsInWindow) {
      std::error_code ec;
      std::filesystem::create_directories(dataDir, ec);
      engine::Log::SetFile(dataDir + "/silkstrike.log");
    }
    engine::PreferenceStore::SetCurrent(engine::OpenStoreIn(dataDir));
    engine::Services::Get().Configure(dataDir);
  }
  if (headless) engine::Log::SetQuiet(!f.scenario.empty());
  if (!ApplyClock(f, !f.scenario.empty())) return 2;
  ApplyFrameRate(f.fps);

  engine::PresenterSetup setup;
  setup.window = !headless;
  setup.offscreen = headless && !f.screenshot.empty();
  setup.width = f.width;
  setup.height = f.height;
  setup.fullscreen = f.fullscreen;
  std::string error;
  auto presenter = engine::CreatePresenter(setup, error);
  if (!presenter) {
    std::fprintf(stderr,
                 "silkstrike: %s.\nNo display here: run headless, for example\n"
                 "  silkstrike --headless --scenario physics-demo --seconds 5 --screenshot demo.png\n",
                 error.c_str());
    return 2;
  }

  // The window comes back where the player left it, unless the command line says otherwise.
  const bool placed = app.count("--width") || app.count("--height") || f.fullscreen;
  if (!headless && !placed)
    engine::WindowControl::Restore(engine::WindowControl::Load(engine::PreferenceStore::Current()));
  // Headless, the sounds are made on a worker while the start scene loads (a window started
  // it before the content check), as silence when there is no device to hear them.
  if (!playsInWindow) {
    engine::AudioLibrary::SetSilent(!engine::AudioEngine::Instance().audible());
    engine::AudioLibrary::StartPreparing();
  }

  engine::RunnerOptions ro;
  ro.headless = headless;
  ro.width = f.width;
  ro.height = f.height;
  ro.fullscreen = f.fullscreen;
  ro.frames = f.frames;
  ro.seconds = f.scenario.empty() ? f.seconds : -1.0f;
  // A headless scene with no limit would run for ever: stop it after ten seconds.
  if (headless && f.scenario.empty() && ro.frames < 0 && ro.seconds < 0) ro.seconds = 10;
  ro.screenshot = f.screenshot;
  ro.screenshotAt = f.at;
  ro.frameStats = f.frameStats || f.drawerStats;
  ro.drawerStats = f.drawerStats;
  engine::Runner runner(ro, std::move(presenter));

  int code = 0;
  if (!f.scenario.empty()) {
    code = RunScenario(f, runner);
  } else {
    std::string scene = f.scene.empty() ? DefaultScene() : f.scene;
    if (scene.empty()) {
      std::fprintf(stderr, "silkstrike: error: no scene to open\n");
      return 2;
    }
    engine::SceneManager::Instance().SetLaunchOptions(OptionsOf(f));
    engine::SceneManager::Instance().LoadScene(scene);
    code = runner.Run();
  }
  if (!headless) engine::WindowControl::Save(engine::PreferenceStore::Current());
  engine::SceneManager::Instance().Shutdown();
  engine::PreferenceStore::CloseCurrent();
  SDL_Quit();
  return code;
}
