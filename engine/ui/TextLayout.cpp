/*
 * Breaks styled runs into positioned lines, wrapping between words at a maximum width. Layout
 * feeds the runs to a Layouter, which gathers pieces into a pending word and commits it when a
 * space, a newline or the end of the text shows that it is complete. Blanks are held back as a
 * pending gap until the next word is placed, so those at the end of a line add no width. Text
 * widths and the line height come from the supplied TextMeasure, so the same code serves the
 * estimate and a real font.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts characters rather than
// bytes.
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

/// Splits a UTF-8 string into its characters.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t j = i + 1;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
    out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// Icons match nothing, not even each other, so each stays a piece of its own.
bool SameStyle(const TextRun& a, const TextRun& b) {
  return a.kind == TextRun::Kind::Text && b.kind == TextRun::Kind::Text && a.hasColor == b.hasColor &&
         (!a.hasColor || a.color == b.color);
}

struct Layouter {
  const TextMeasure& m;
  float size;
  bool bold;
  float maxWidth;
  TextBlock block;
  // Pieces of the word being gathered. It can span several runs, so a colour change or an icon
  // inside a word gives no place to wrap.
  std::vector<TextPiece> word;
  float wordWidth = 0.0f;
  float pendingSpace = 0.0f;
  int pendingSpaces = 0;
  bool wrapped = false;  // the current line began by wrapping

  TextLine& line() { return block.lines.back(); }
  float Width(const TextRun& r) const {
    return r.kind == TextRun::Kind::Icon ? TextLayout::IconWidth(size) : m.width(r.text, size, bold);
  }

  void NewLine(bool byWrap) {
    block.lines.emplace_back();
    wrapped = byWrap;
    pendingSpace = 0.0f;
    pendingSpaces = 0;
  }

  void Place(TextPiece p, float gap, int spaces) {
    TextLine& l = line();
    const float pw = p.width;
    if (!l.pieces.empty() && SameStyle(l.pieces.back().run, p.run)) {  // one draw per styled stretch
      TextPiece& last = l.pieces.back();
      last.run.text += std::string(spaces, ' ') + p.run.text;
      last.width = l.width + gap + pw - last.x;
    } else {
      p.x = l.width + gap;
      l.pieces.push_back(std::move(p));
    }
    l.width += gap + pw;
  }

  void PlaceBroken() {  // a word wider than the line: break between characters
    for (TextPiece& p : word) {
      if (p.run.kind == TextRun::Kind::Icon) {
        // The check for a non-empty line lets an item wider than `maxWidth` stand alone instead of
        // adding empty lines before it.
        if (line().width > 0 && line().width + p.width > maxWidth) NewLine(true);
        Place(p, 0, 0);
        continue;
      }
      for (const std::string& ch : Characters(p.run.text)) {
        TextPiece c{p.run, 0, m.width(ch, size, bold)};
        c.run.text = ch;
        if (line().width > 0 && line().width + c.width > maxWidth) NewLine(true);
        Place(c, 0, 0);
      }
    }
  }

  void FlushWord() {
    if (word.empty()) return;
    const bool wrap = maxWidth > 0.0f;
    // Breaking here also drops the pending gap, so the word starts at the left edge. A `maxWidth`
    // of 0 or less turns wrapping off.
    if (wrap && !line().pieces.empty() && line().width + pendingSpace + wordWidth > maxWidth) NewLine(true);
    if (wrap && wordWidth > maxWidth) {
      PlaceBroken();
    } else {
      // The gap belongs before the whole word, so it is cleared after the first piece.
      float gap = pendingSpace;
      int spaces = pendingSpaces;
      for (TextPiece& p : word) {
        Place(p, gap, spaces);
        gap = 0;
        spaces = 0;
      }
    }
    pendingSpace = 0;
    pendingSpaces = 0;
    word.clear();
    wordWidth = 0;
  }

  void AddToWord(const TextRun& run, const std::string& text) {
    TextRun r = run;
    r.text = text;
    TextPiece p{r, 0, Width(r)};
    wordWidth += p.width;
    word.push_back(std::move(p));
  }

  void Space() {
    // The word must be placed first: placing it uses up the gap in front of it, and the new blank
    // belongs after it.
    FlushWord();
    if (wrapped && line().pieces.empty()) return;  // no leading blanks on wrapped lines
    pendingSpace += m.width(" ", size, bold);
    ++pendingSpaces;
  }

  void Run(const TextRun& run) {
    if (run.kind == TextRun::Kind::Icon) {
      AddToWord(run, "");
      return;
    }
    std::string chunk;
    for (char c : run.text) {
      if (c == ' ' || c == '\n') {
        if (!chunk.empty()) AddToWord(run, chunk);
        chunk.clear();
        if (c == ' ')
          Space();
        else {
          FlushWord();
          // Not marked as wrapped, so blanks typed at the start of the new line are kept as an
          // indent.
          NewLine(false);
        }
      } else {
        chunk.push_back(c);
      }
    }
    // The word stays open at the end of a run because the next run may continue it; Layout flushes
    // the last one.
    if (!chunk.empty()) AddToWord(run, chunk);
  }
};

}  // namespace

TextMeasure TextMeasure::Estimate() {
  return {
      [](const std::string& t, float size, bool) { return 0.55f * size * static_cast<float>(CodePoints(t)); },
      [](float size, bool) { return 1.2f * size; }};
}

TextBlock TextLayout::Layout(const std::vector<TextRun>& runs, float fontSize, bool bold, float maxWidth,
                             const TextMeasure& measure, float spacingY) {
  Layouter l{measure, fontSize, bold, maxWidth, {}, {}};
  l.block.fontSize = fontSize;
  l.block.spacingY = spacingY;
  l.block.lineHeight = measure.lineHeight(fontSize, bold);
  // line() needs a line to exist from the start, so empty text also yields one line and its
  // height.
  l.block.lines.emplace_back();
  for (const TextRun& r : runs) l.Run(r);
  l.FlushWord();
  float w = 0.0f;
  for (const TextLine& line : l.block.lines) w = std::max(w, line.width);
  const float n = static_cast<float>(l.block.lines.size());
  // Spacing lies between lines only: 3 lines of 48 with spacing 4 are 3 * 48 + 2 * 4 = 152 high.
  l.block.size = {w, n * l.block.lineHeight + (n - 1) * spacingY};
  return l.block;
}

}  // namespace engine
