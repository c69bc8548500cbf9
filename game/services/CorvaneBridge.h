#pragma once
#include <string>

namespace game {

/// The game's side of the publisher services: analytics events by name and remote settings by
/// key, over the platform services (engine::Services). The services live for the whole process,
/// so the bridge needs no object of its own and works from every scene.
class CorvaneBridge {
 public:
  /// Logs an analytics event with that name and no parameters. Never fails for the caller.
  static void LogEvent(const std::string& eventName);
  /// The remote setting of that key as text ("" when there is none).
  static std::string GetConfig(const std::string& cfgName);
  /// Shares the game with `text`: on a desktop the text goes to the clipboard (a phone build
  /// hands it to the share sheet). False when there is nowhere to put it (headless).
  static bool ShareGame(const std::string& text = "Silkstrike");
  /// Asks the platform for this frame rate: the window's frame limiter holds it unless the
  /// player chose a rate of their own (the `--fps` flag or the settings panel).
  static void SetTargetFrameRate(int fps);
  /// The rate the window is held to now.
  static int TargetFrameRate();
};

}  // namespace game
