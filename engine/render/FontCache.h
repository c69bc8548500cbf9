#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// TrueType fonts opened per pixel size and rendered text kept as textures, for one renderer.
/// Text is rendered white once and tinted when drawn, so colour changes cost nothing.
class FontCache {
 public:
  explicit FontCache(SDL_Renderer* renderer);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// Overrides the font files searched for (empty keeps the search).
  static void SetFontFiles(const std::string& regular, const std::string& bold);
  /// True when a regular font file was found and opens.
  bool available();

  /// A texture holding `line` (one line, UTF-8) in white, with its size; null when no font
  /// or the line is empty. Owned by the cache; valid until the next call.
  /// With `outline` > 0: the line's rim alone, `outline` pixels wide, as one texture that is
  /// `outline` pixels larger on every side (drawn under the text, it outlines it in one blit).
  SDL_Texture* LineTexture(const std::string& line, int pixelSize, bool bold, int* w, int* h,
                           int outline = 0);
  /// One rendered line as coverage: a byte a pixel, 0 (none) to 255 (whole), rows `w` apart.
  struct LineMask {
    const uint8_t* coverage = nullptr;
    int w = 0, h = 0;
  };
  /// The line LineTexture gives, as coverage, for drawing straight into a software target
  /// (empty without a font, for an empty line, or unless KeepCoverage is on). Owned by the
  /// cache; valid until the next call.
  LineMask LineCoverage(const std::string& line, int pixelSize, bool bold, int outline = 0);
  /// Keeps each rendered line's coverage beside its texture (a software target draws text from
  /// it); off by default.
  void KeepCoverage(bool keep) { keepCoverage_ = keep; }
  /// Width and height of one line in pixels (estimated when there is no font).
  Vector2 MeasureLine(const std::string& line, int pixelSize, bool bold);
  /// Distance between baselines of consecutive lines.
  float LineSkip(int pixelSize, bool bold);

 private:
  TTF_Font* Font(int pixelSize, bool bold);
  std::string FindFile(bool bold);
  struct Entry {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::vector<uint8_t> coverage;  // with keepCoverage_
    std::list<std::string>::iterator lru;
  };
  /// The cached line, rendered on first use; null without a font or for an empty line.
  const Entry* Line(const std::string& line, int pixelSize, bool bold, int outline);
  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  bool searched_ = false;
  std::string regularPath_, boldPath_;
  std::map<std::string, std::vector<uint8_t>> fileBytes_;  // outlives the fonts opened from it
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> texts_;
  std::list<std::string> lru_;
  std::unordered_map<std::string, Vector2> measured_;  // line sizes: shaping them is not free
  bool keepCoverage_ = false;
};

}  // namespace engine
