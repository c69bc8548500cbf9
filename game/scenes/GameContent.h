#pragma once
#include <string>

namespace game {

/// Every content file the game reads, loaded and checked once at start-up, before any scene:
/// the physics settings, the catalogue, every map and style, match.json, video.json, the fighter
/// and each weapon (both built once in a scratch scene, so that every field their builders read
/// is checked). A problem anywhere stops start-up with one message naming the file and the field.
class GameContent {
 public:
  /// Throws engine::ContentError for the first problem found.
  static void Load();
  /// Load(); on a problem keeps its message as engine::Content::LoadError() (the start screen
  /// shows it) and returns false.
  static bool TryLoad(std::string& error);
};

}  // namespace game
