/*
 * Scans label text from left to right and cuts it into styled runs. At each position the parser
 * tries a closing code, then a colour code, then a symbol; what matches none passes through as a
 * plain character. Builder collects the runs and keeps a stack of open colours, whose top styles
 * the next character or icon.
 */
#include "engine/ui/RichText.h"

#include <cstring>

namespace engine {
namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

struct Symbol {
  const char* text;
  TextIcon icon;
};
constexpr Symbol kSymbols[] = {
    {":coin", TextIcon::Coin}, {":gem", TextIcon::Gem}, {":arrow", TextIcon::Arrow}};

struct Builder {
  std::vector<TextRun> runs;
  std::vector<Color> colors;  // the colour-code stack

  void Text(char c) {
    bool has = !colors.empty();
    Color col = has ? colors.back() : Color::white();
    // A new run starts when the style differs or an icon came last, so a code that repeats the
    // current colour does not split the text.
    if (runs.empty() || runs.back().kind != TextRun::Kind::Text || runs.back().hasColor != has ||
        (has && !(runs.back().color == col)))
      runs.push_back({TextRun::Kind::Text, "", TextIcon::Coin, has, col});
    runs.back().text.push_back(c);
  }
  void Icon(TextIcon icon) {
    bool has = !colors.empty();
    runs.push_back({TextRun::Kind::Icon, "", icon, has, has ? colors.back() : Color::white()});
  }
};

}  // namespace

size_t RichText::ParseColorCode(const std::string& t, size_t pos, Color& out) {
  if (pos >= t.size() || t[pos] != '[') return 0;
  size_t close = t.find(']', pos);
  if (close == std::string::npos) return 0;
  size_t n = close - pos - 1;
  if (n != 6 && n != 8) return 0;
  int v[8];
  for (size_t i = 0; i < n; ++i)
    if ((v[i] = Hex(t[pos + 1 + i])) < 0) return 0;
  // Written only once all digits have passed, so a failed read leaves `out` alone. "[FF8000]"
  // gives 255/255, 128/255, 0 and alpha 1, and returns 8: six digits plus two brackets.
  out = Color((v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f,
              n == 8 ? (v[6] * 16 + v[7]) / 255.0f : 1.0f);
  return n + 2;
}

std::vector<TextRun> RichText::Parse(const std::string& text, bool encoding, bool symbols) {
  Builder b;
  size_t i = 0;
  while (i < text.size()) {
    if (encoding && text[i] == '[') {
      if (text.compare(i, 3, "[-]") == 0) {
        // With no colour open the code is still consumed, without effect.
        if (!b.colors.empty()) b.colors.pop_back();
        i += 3;
        continue;
      }
      Color c;
      if (size_t n = ParseColorCode(text, i, c)) {
        b.colors.push_back(c);
        i += n;
        continue;
      }
    }
    if (symbols && text[i] == ':') {
      bool matched = false;
      for (const Symbol& s : kSymbols) {
        size_t len = std::strlen(s.text);
        if (text.compare(i, len, s.text) == 0) {
          b.Icon(s.icon);
          i += len;
          matched = true;
          break;
        }
      }
      if (matched) continue;
    }
    b.Text(text[i++]);
  }
  return b.runs;
}

std::string RichText::StripCodes(const std::string& text) {
  std::string out;
  // Symbols stay off because an icon run has empty text and would vanish from the result.
  for (const TextRun& r : Parse(text, true, false)) out += r.text;
  return out;
}

}  // namespace engine
