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
  /// The frame rate the game asks the platform for (60; the frame loop's limiter reads it).
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  static int TargetFrameRate() { return targetFrameRate_; }

 private:
  static inline int targetFrameRate_ = 60;
};

}  // namespace game
