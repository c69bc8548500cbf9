/*
 * Checks the path a label's text takes: RichText::Parse splits the string into text and icon runs,
 * TextLayout::Layout breaks those into positioned lines, and Label applies its overflow and
 * alignment rules to the block. Fixed replaces real font metrics, so expected sizes can be worked
 * out by counting characters. A label must process its text before its size or line origins are
 * read.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

using Kind = TextRun::Kind;

// Coin merely fills the icon slot of a text run. The flag after it is true when a colour code
// applies to the run, false when the run keeps the default white.
TextRun T(const std::string& s) { return {Kind::Text, s, TextIcon::Coin, false, Color::white()}; }
TextRun T(const std::string& s, Color c) { return {Kind::Text, s, TextIcon::Coin, true, c}; }
TextRun I(TextIcon i) { return {Kind::Icon, "", i, false, Color::white()}; }

TEST(RichText, SymbolsAndColourCodesBecomeRuns) {
  const Color cyan = Color::FromHex(0x00FFFF);
  const Color red = Color::FromHex(0xFF0000);
  struct Case {
    std::string text;
    std::vector<TextRun> runs;
  };
  // Colour codes nest like a stack: after red opens inside cyan, the first [-] returns to cyan for
  // "c" and the second to no colour for "d". Hex digits may be either case, and an eight-digit
  // code ends in alpha, 0x80 giving 128/255.
  std::vector<Case> cases = {
      {"Buy for 100:coin?", {T("Buy for 100"), I(TextIcon::Coin), T("?")}},
      {":gem:gem", {I(TextIcon::Gem), I(TextIcon::Gem)}},
      {"Next :arrow", {T("Next "), I(TextIcon::Arrow)}},
      {"[00FFFF]cyan[-] plain", {T("cyan", cyan), T(" plain")}},
      {"[00ffff]a[FF0000]b[-]c[-]d", {T("a", cyan), T("b", red), T("c", cyan), T("d")}},
      {"[00FFFF]+50:coin[-]", {T("+50", cyan), {Kind::Icon, "", TextIcon::Coin, true, cyan}}},
      {"[FF000080]half", {T("half", Color::FromHex(0xFF0000, 128 / 255.0f))}},
      // Not codes or symbols: kept as written. A stray "[-]" pops nothing.
      {"[x] [12345] :coins time: 5", {T("[x] [12345] "), I(TextIcon::Coin), T("s time: 5")}},
      {"[-]a", {T("a")}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Parse(c.text), c.runs) << c.text;
}

TEST(RichText, EncodingAndSymbolsCanBeSwitchedOff) {
  EXPECT_EQ(RichText::Parse("[00FFFF]a:coin", false, false), (std::vector<TextRun>{T("[00FFFF]a:coin")}));
  // StripCodes takes out colour codes but leaves symbols such as :coin as written.
  EXPECT_EQ(RichText::StripCodes("[00FFFF]Level[-] 5 :coin"), "Level 5 :coin");
}

// Every character half the font size wide, lines one size high: at size 20, 10 and 20 units.
TextMeasure Fixed() {
  return {[](const std::string& t, float size, bool) {
            size_t n = 0;
            // Skips UTF-8 continuation bytes (10xxxxxx), so a multi-byte character counts once.
            for (unsigned char c : t) n += (c & 0xC0) != 0x80;
            return 0.5f * size * static_cast<float>(n);
          },
          [](float size, bool) { return size; }};
}

// Flattens each line to a string with "@" for an icon, which lets line breaks be compared without
// positions.
std::vector<std::string> Lines(const TextBlock& b) {
  std::vector<std::string> out;
  for (auto& l : b.lines) {
    std::string s;
    for (auto& p : l.pieces) s += p.run.kind == Kind::Icon ? "@" : p.run.text;
    out.push_back(s);
  }
  return out;
}

TEST(TextLayout, WrapsAtWordsBreaksLongWordsAndKeepsIconsWithTheirText) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // Characters are 10 units wide, and width 0 means no wrapping. At 75, "one two" takes 70 and
  // "three" moves down. At 80, "pay 100" would fit at 70 but the icon would not, and it takes
  // "100" down with it. Spaces at a break are dropped.
  std::vector<Case> cases = {
      {"one two three", 0, {"one two three"}},
      {"one two three", 75, {"one two", "three"}},
      {"one\ntwo", 0, {"one", "two"}},
      {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"pay 100:coin now", 80, {"pay", "100@", "now"}},
      {"a   b", 30, {"a", "b"}},
  };
  for (const Case& c : cases) {
    TextBlock b = TextLayout::Layout(RichText::Parse(c.text), 20.0f, false, c.width, Fixed());
    EXPECT_EQ(Lines(b), c.lines) << c.text << " @" << c.width;
  }
  TextBlock b = TextLayout::Layout(RichText::Parse("[FF0000]red[-] and :gem"), 20.0f, false, 0, Fixed());
  ASSERT_EQ(b.lines.size(), 1u);
  ASSERT_EQ(b.lines[0].pieces.size(), 3u);         // red text, plain text, icon
  // "red" ends at 30 and the space fills 30..40; "and" then ends at 70, and its space puts the
  // icon at 80.
  EXPECT_FLOAT_EQ(b.lines[0].pieces[1].x, 40.0f);  // after the space
  EXPECT_FLOAT_EQ(b.lines[0].pieces[2].x, 80.0f);
  EXPECT_FLOAT_EQ(b.size.x, 80.0f + TextLayout::IconWidth(20.0f));
}

TEST(LabelOverflow, ResizeShrinkAndClamp) {
  uitest::UIScene ui;
  auto* label = ui.Object("l")->AddComponent<Label>();
  label->text = "one two three four";
  label->fontSize = 20;
  label->ProcessText(Fixed());
  // 18 characters at 10 units each, on one line.
  EXPECT_EQ(label->size, Vector2(180, 20)) << "resizes freely by default";

  label->overflow = UITextOverflow::ResizeHeight;
  label->size = {105, 0};
  label->ProcessText(Fixed());
  // "one two" (70) and "three four" (100) both fit in 105, giving two lines of 20.
  EXPECT_EQ(label->size, Vector2(105, 40));

  label->overflow = UITextOverflow::ClampContent;
  label->size = {95, 30};
  const TextBlock& clamped = label->ProcessText(Fixed());
  // At 95 "three four" no longer fits, so the text needs three lines, and a height of 30 has room
  // for one.
  EXPECT_EQ(clamped.lines.size(), 1u);

  label->overflow = UITextOverflow::ShrinkContent;
  // At size 20 the text would need 60 units of height, so the font has to shrink until the block
  // fits in 20.
  label->size = {95, 20};
  const TextBlock& shrunk = label->ProcessText(Fixed());
  EXPECT_LT(shrunk.fontSize, 20.0f);
  EXPECT_LE(shrunk.size.y, 20.0f + 1e-3f);
  EXPECT_EQ(label->size, Vector2(95, 20)) << "shrinking keeps the widget size";
}

TEST(LabelOverflow, LinesAlignInsideTheWidget) {
  uitest::UIScene ui;
  auto* label = ui.Object("l")->AddComponent<Label>();
  label->text = "ab\nabcd";
  label->fontSize = 20;
  label->overflow = UITextOverflow::ClampContent;
  label->size = {100, 100};
  label->ProcessText(Fixed());
  // Alignment is set after ProcessText and still counts, because it affects where LineOrigin
  // places a line and not how the text wraps.
  label->alignment = UITextAlignment::Right;
  EXPECT_EQ(label->LineOrigin(0), Vector2(30, 20));  // 20-wide line at the right, block centred
  label->alignment = UITextAlignment::Center;
  label->verticalAlignment = UITextVerticalAlignment::Top;
  EXPECT_EQ(label->LineOrigin(1), Vector2(-20, 30));
}

}  // namespace
