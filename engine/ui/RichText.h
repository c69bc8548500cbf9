#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The small pictures labels draw in place of the symbols ":coin", ":gem" and ":arrow".
enum class TextIcon { Coin, Gem, Arrow };

/// A piece of label text: plain text in one colour, or an icon.
struct TextRun {
  enum class Kind { Text, Icon };
  Kind kind = Kind::Text;
  std::string text;  ///< the text (Kind::Text)
  TextIcon icon = TextIcon::Coin;
  /// Set by a colour code; otherwise the label's own colour applies.
  bool hasColor = false;
  Color color = Color::white();

  bool operator==(const TextRun& o) const = default;
};

/// Turns label text into runs. Colour codes: "[RRGGBB]" or "[RRGGBBAA]" (hex) starts a colour,
/// "[-]" goes back to the colour before it (codes nest). Symbols ":coin", ":gem" and ":arrow"
/// become icons wherever they appear ("100:coin"). Anything else in brackets is plain text.
class RichText {
 public:
  /// `encoding` off: colour codes stay text; `symbols` off: symbols stay text.
  static std::vector<TextRun> Parse(const std::string& text, bool encoding = true, bool symbols = true);
  /// The text without colour codes (symbols kept as written).
  static std::string StripCodes(const std::string& text);
  /// Reads a colour code at text[pos] ("[RRGGBB]" / "[RRGGBBAA]"); its length, or 0 if none.
  static size_t ParseColorCode(const std::string& text, size_t pos, Color& out);
};

}  // namespace engine
