/*
 * Lays out rich text for the chosen overflow mode and paints it piece by piece. OnFill first calls
 * ProcessText, which rebuilds block_ only when the key of layout inputs has changed, and then
 * places each line through LineOrigin. The resize modes also write the result back to the widget's
 * size, so drawing can change it.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIPainter.h"

namespace engine {

Label::Key Label::CurrentKey(float measureScale) const {
  // Sizes the label sets itself are not inputs of the layout.
  float w = overflow == UITextOverflow::ResizeFreely ? 0.0f : size.x;
  // Height matters only to the modes that fit text into it; elsewhere a change of height must not
  // force a new layout.
  float h =
      (overflow == UITextOverflow::ShrinkContent || overflow == UITextOverflow::ClampContent) ? size.y : 0.0f;
  return {text, fontSize, w, h, spacingY, measureScale, bold, supportEncoding, symbols, overflow};
}

const TextBlock& Label::ProcessText(const TextMeasure& m) {
  Key k = CurrentKey(m.pixelsPerUnit);
  if (laidOut_ && k == key_) return block_;
  std::vector<TextRun> runs = RichText::Parse(text, supportEncoding, symbols);
  const float fs = std::max(1.0f, fontSize);
  switch (overflow) {
    case UITextOverflow::ResizeFreely:
      block_ = TextLayout::Layout(runs, fs, bold, 0.0f, m, spacingY);
      size = block_.size;
      break;
    case UITextOverflow::ResizeHeight:
      block_ = TextLayout::Layout(runs, fs, bold, size.x, m, spacingY);
      size.y = block_.size.y;
      break;
    case UITextOverflow::ShrinkContent: {
      block_ = TextLayout::Layout(runs, fs, bold, size.x, m, spacingY);
      float current = fs;
      // Shrink by the overflow ratio, then step down, until it fits (or the font gets tiny).
      for (int i = 0;
           i < 24 && current > 4.0f && (block_.size.x > size.x + 0.01f || block_.size.y > size.y + 0.01f);
           ++i) {
        float ratio = std::min(block_.size.x > 0 ? size.x / block_.size.x : 1.0f,
                               block_.size.y > 0 ? size.y / block_.size.y : 1.0f);
        // The ratio is limited to halving per pass, and each pass drops at least one unit until
        // the floor of 4. At size 20 with a block of 125 in a width of 100, the ratio 0.8 gives
        // 16; a ratio of 0.99 would give 19.8, so 19 is taken.
        current = std::max(4.0f, std::min(current - 1.0f, current * std::max(0.5f, ratio)));
        block_ = TextLayout::Layout(runs, current, bold, size.x, m, spacingY);
      }
      break;
    }
    case UITextOverflow::ClampContent: {
      block_ = TextLayout::Layout(runs, fs, bold, size.x, m, spacingY);
      float step = block_.lineHeight + spacingY;
      // n lines need n line heights and n - 1 gaps, so one gap is added to the height before
      // dividing. Line height 20, spacing 5 and height 70 give 75 / 25 = 3 lines. The small term
      // keeps rounding from losing a line that fits exactly.
      size_t fit = step > 0 ? static_cast<size_t>(std::floor((size.y + spacingY) / step + 1e-4f)) : 0;
      if (block_.lines.size() > fit) {
        block_.lines.resize(fit);
        float n = static_cast<float>(fit);
        block_.size.y = fit ? n * block_.lineHeight + (n - 1) * spacingY : 0.0f;
      }
      break;
    }
  }
  key_ = CurrentKey(m.pixelsPerUnit);
  laidOut_ = true;
  return block_;
}

// Top-left corner of line i, valid only once block_ is laid out. Lines are aligned one by one by
// their own width, while the block is aligned vertically as a whole; y points up, so later lines
// subtract.
Vector2 Label::LineOrigin(size_t i) const {
  Bounds2D r = localRect();
  float lineW = i < block_.lines.size() ? block_.lines[i].width : 0.0f;
  float x = alignment == UITextAlignment::Left    ? r.min.x
            : alignment == UITextAlignment::Right ? r.max.x - lineW
                                                  : r.center().x - lineW * 0.5f;
  float top = verticalAlignment == UITextVerticalAlignment::Top      ? r.max.y
              : verticalAlignment == UITextVerticalAlignment::Bottom ? r.min.y + block_.size.y
                                                                     : r.center().y + block_.size.y * 0.5f;
  return {x, top - static_cast<float>(i) * (block_.lineHeight + spacingY)};
}

void Label::OnFill(UIPainter& painter) {
  if (text.empty()) return;
  // Comes before the alpha test, so a fully transparent label still gets its layout and size.
  ProcessText(painter.textMeasure());
  const float a = finalAlpha();
  if (a <= 0.0f) return;
  const Color base = color.WithAlpha(a);
  const float rim = outline ? outlineWidth : 0.0f;
  for (size_t i = 0; i < block_.lines.size(); ++i) {
    Vector2 origin = LineOrigin(i);
    for (const TextPiece& p : block_.lines[i].pieces) {
      // A run's own colour replaces the label's but still fades with it: run alpha 0.5 at label
      // alpha 0.8 draws at 0.4.
      Color c = p.run.hasColor ? p.run.color.WithAlpha(p.run.color.a * a) : base;
      if (p.run.kind == TextRun::Kind::Icon) {
        // Icons are placed by their centre, half a line below the line's top, whereas text is
        // given its top-left corner.
        Vector2 center = origin + Vector2{p.x + p.width * 0.5f, -block_.lineHeight * 0.5f};
        painter.DrawIcon(p.run.icon, center, block_.fontSize * 0.92f, c, a);
      } else {
        painter.DrawText(p.run.text, origin + Vector2{p.x, 0.0f}, block_.fontSize, c, bold, rim,
                         outlineColor.WithAlpha(outlineColor.a * a));
      }
    }
  }
}

}  // namespace engine
