#pragma once
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UIWidget.h"

namespace engine {

/// What a label does when its text does not fit its size.
enum class UITextOverflow {
  ResizeFreely,   ///< the widget takes the size of the text (no wrapping)
  ResizeHeight,   ///< wraps at the width; the height follows the text
  ShrinkContent,  ///< wraps at the width and shrinks the font until the text fits
  ClampContent,   ///< wraps at the width; lines below the height are not shown
};
/// Horizontal placement of the lines inside the widget.
enum class UITextAlignment { Left, Center, Right };
/// Vertical placement of the text block inside the widget.
enum class UITextVerticalAlignment { Top, Middle, Bottom };

/// A text widget. Its text may hold colour codes ("[00FFFF]cyan[-]") and the symbols ":coin",
/// ":gem" and ":arrow", drawn as small pictures (see RichText). Font size is in reference
/// units; the text is drawn axis-aligned (a turned label is placed by its turned position).
class Label : public UIWidget {
 public:
  std::string text;
  float fontSize = 40.0f;
  bool bold = true;
  UITextAlignment alignment = UITextAlignment::Center;
  UITextVerticalAlignment verticalAlignment = UITextVerticalAlignment::Middle;
  UITextOverflow overflow = UITextOverflow::ResizeFreely;
  /// Extra reference units between lines.
  float spacingY = 0.0f;
  /// A dark rim around the letters, `outlineWidth` reference units thick, for text over busy
  /// backgrounds.
  bool outline = true;
  float outlineWidth = 2.5f;
  Color outlineColor{0.06f, 0.06f, 0.1f, 1.0f};
  /// Colour codes and symbols are interpreted (off: shown as written).
  bool supportEncoding = true;
  bool symbols = true;

  Label() { size = {0.0f, 0.0f}; }

  /// Lays the text out (cached until text or settings change) and, for the resize modes,
  /// sets the widget size. Drawing measures with the real font; before that an estimate.
  const TextBlock& ProcessText(const TextMeasure& measure);
  const TextBlock& ProcessText() { return ProcessText(TextMeasure::Estimate()); }
  /// Size of the laid-out text (reference units).
  Vector2 printedSize() const { return block_.size; }
  /// Top-left of line `i` in local units (after alignment).
  Vector2 LineOrigin(size_t i) const;

  void OnFill(UIPainter& painter) override;

 private:
  struct Key {
    std::string text;
    float fontSize, width, height, spacing, measureScale;
    bool bold, encoding, symbols;
    UITextOverflow overflow;
    bool operator==(const Key&) const = default;
  };
  Key CurrentKey(float measureScale) const;

  TextBlock block_;
  Key key_{};
  bool laidOut_ = false;
};

}  // namespace engine
