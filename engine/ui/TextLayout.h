#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace engine {

/// How text is measured: the width of a string and the height of a line at a font size (both
/// in the same units as the size). The painter measures with the real fonts; `Estimate` is
/// the stand-in before anything is drawn.
struct TextMeasure {
  std::function<float(const std::string& text, float size, bool bold)> width;
  std::function<float(float size, bool bold)> lineHeight;
  /// Screen pixels per unit the measurement was made for (0: an estimate); layouts made for
  /// one scale are redone for another.
  float pixelsPerUnit = 0.0f;
  /// 0.55 x size per character, lines 1.2 x size.
  static TextMeasure Estimate();
};

/// A run placed on a line: x from the line's left end, and its width.
struct TextPiece {
  TextRun run;
  float x = 0.0f;
  float width = 0.0f;
};

/// One line of laid-out text.
struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0.0f;
};

/// Laid-out text: lines top to bottom, the font size used and the size of the whole block.
struct TextBlock {
  std::vector<TextLine> lines;
  float fontSize = 0.0f;
  float lineHeight = 0.0f;
  float spacingY = 0.0f;
  Vector2 size;
};

/// Breaks runs into lines: at "\n", and (with a positive `maxWidth`) before a word that would
/// pass the width; a word longer than the width on its own is broken between characters.
/// Icons are as wide as `IconWidth` and stick to the text around them ("100:coin" stays whole).
class TextLayout {
 public:
  static TextBlock Layout(const std::vector<TextRun>& runs, float fontSize, bool bold, float maxWidth,
                          const TextMeasure& measure, float spacingY = 0.0f);
  static float IconWidth(float fontSize) { return fontSize * 1.05f; }
};

}  // namespace engine
