#include <algorithm>

#include "canvas_fixture.h"
#include "engine/canvas/text.h"

using namespace eng;
using canvas_test::CanvasTest;
using canvas_test::Element;
using canvas_test::RT;

namespace {

// Paints the top corners of every quad one colour and the bottom ones another.
class TopBottom : public BaseMeshEffect {
 public:
  void ModifyMesh(UIVertexStream& s) override {
    for (size_t i = 0; i < s.size(); ++i) {
      size_t k = i % 6;
      s[i].color = (k == 0 || k == 1 || k == 5) ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255);
    }
  }
};

// Keeps only the first n quads.
class FirstN : public BaseMeshEffect {
 public:
  int n = 0;
  void ModifyMesh(UIVertexStream& s) override {
    size_t keep = std::min(s.size(), size_t(std::max(n, 0)) * 6);
    s.resize(keep);
  }
};

class TextTest : public CanvasTest {
 protected:
  void SetUp() override {
    ASSERT_NE(Font::Default(), nullptr) << "the default font (fonts-ipafont-gothic) must be installed";
    canvas = canvas_test::MakeCanvas("Canvas");
  }
  Text* MakeText(const std::string& s, Vector2 size = {600, 200}, int fontSize = 40) {
    GameObject* g = Element("text", canvas->gameObject(), {0, 0}, size);
    auto* t = g->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    return t;
  }
  Canvas* canvas = nullptr;
};

struct Box {
  Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
};
Box Bounds(const TextGenerationResult& r) {
  Box b;
  for (const TextGlyphQuad& q : r.quads) {
    b.min = glm::min(b.min, q.min);
    b.max = glm::max(b.max, q.max);
  }
  return b;
}

}  // namespace

TEST_F(TextTest, SixVerticesForEveryVisibleCharacter) {
  struct Case {
    const char* text;
    size_t visible;
  } cases[] = {
      {"ABC", 3},         {"A B", 2},          {"こんにちは", 5}, {"A\nB", 2},       {"", 0},
      {"   ", 0},         {"Lv.10 ステージ", 9}, {"\t全角　空白", 4}, {"x\r\ny", 2},
  };
  for (const Case& c : cases) {
    Text* t = MakeText(c.text, {2000, 400});
    UIVertexStream s;
    t->BuildMesh(s);
    EXPECT_EQ(s.size(), c.visible * 6) << c.text;
    EXPECT_EQ(t->Generation().quads.size(), c.visible) << c.text;
    // Corners in the order modifiers rely on: 0, 1, 5 on top, 2, 3, 4 at the bottom.
    for (size_t q = 0; q + 6 <= s.size(); q += 6) {
      EXPECT_EQ(s[q].position, s[q + 5].position);
      EXPECT_EQ(s[q + 2].position, s[q + 3].position);
      EXPECT_GT(s[q].position.y, s[q + 4].position.y);
      EXPECT_EQ(s[q].position.y, s[q + 1].position.y);
      EXPECT_LT(s[q].position.x, s[q + 1].position.x);
      EXPECT_EQ(s[q + 4].position.x, s[q].position.x);
    }
    Destroy(t->gameObject());
  }
}

TEST_F(TextTest, GlyphsComeFromTheAtlas) {
  Text* t = MakeText("あA");
  const auto& r = t->Generation();
  ASSERT_EQ(r.quads.size(), 2u);
  auto atlas = t->mainTexture();
  ASSERT_TRUE(atlas);
  for (const TextGlyphQuad& q : r.quads) {
    EXPECT_GT(q.max.x - q.min.x, 5.0f);
    EXPECT_GE(q.uvMin.x, 0.0f);
    EXPECT_LE(q.uvMax.y, 1.0f);
    // Somewhere inside the glyph's texels there is ink.
    int x0 = int(q.uvMin.x * atlas->width()), x1 = int(q.uvMax.x * atlas->width());
    int y0 = int(q.uvMin.y * atlas->height()), y1 = int(q.uvMax.y * atlas->height());
    int ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) ink += atlas->GetPixel32(x, y).a > 128;
    EXPECT_GT(ink, 10);
  }
}

TEST_F(TextTest, AlignmentPlacesTheBlock) {
  struct Case {
    TextAnchor a;
    int side;  // -1 left or bottom, 0 centred, 1 right or top
    int vertical;
  } cases[] = {
      {TextAnchor::UpperLeft, -1, 1},   {TextAnchor::MiddleCenter, 0, 0}, {TextAnchor::LowerRight, 1, -1},
      {TextAnchor::UpperRight, 1, 1},   {TextAnchor::LowerLeft, -1, -1},
  };
  for (const Case& c : cases) {
    Text* t = MakeText("Coins", {600, 300});
    t->alignment = c.a;
    Box b = Bounds(t->Generation());
    float slackL = b.min.x + 300, slackR = 300 - b.max.x, slackB = b.min.y + 150, slackT = 150 - b.max.y;
    if (c.side < 0) { EXPECT_LT(slackL, 8.0f); }
    if (c.side > 0) { EXPECT_LT(slackR, 8.0f); }
    if (c.side == 0) { EXPECT_NEAR(slackL, slackR, 6.0f); }
    if (c.vertical > 0) { EXPECT_LT(slackT, 15.0f); }
    if (c.vertical < 0) { EXPECT_LT(slackB, 15.0f); }
    if (c.vertical == 0) { EXPECT_NEAR(slackT, slackB, 15.0f); }
    Destroy(t->gameObject());
  }
}

TEST_F(TextTest, WrapsWithinTheWidthAndTruncatesBelow) {
  Text* t = MakeText("The quick brown fox jumps over the lazy dog", {300, 1000});
  const auto& r = t->Generation();
  EXPECT_GE(r.lineCount, 3);
  Box b = Bounds(r);
  // Pens stay within the width; a glyph may overhang its pen by a hair.
  EXPECT_LE(b.max.x, 154.0f);
  EXPECT_GE(b.min.x, -154.0f);
  // Words stay whole: every line starts with the first letter of a word.
  EXPECT_EQ(r.quads.size(), 35u);

  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_EQ(t->Generation().lineCount, 1);

  // Two lines' height: the rest is cut, unless allowed to overflow.
  t->horizontalOverflow = HorizontalWrapMode::Wrap;
  RT(t->gameObject())->sizeDelta = {300, 100};
  EXPECT_EQ(t->Generation().lineCount, 2);
  EXPECT_TRUE(t->Generation().truncated);
  t->verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_GE(t->Generation().lineCount, 3);
}

TEST_F(TextTest, JapaneseBreaksBetweenCharactersButNotBeforeClosingMarks) {
  // A line exactly as wide as the first ten characters: the full stop after
  // them must not start the next line, so the tenth character goes down with it.
  const std::string text = "あいうえおかきくけこ。さしす";
  std::u32string cps = TextGenerator::DecodeUtf8(text);
  float ten = 0;
  for (size_t i = 0; i < 10; ++i) ten += Font::Default()->GetGlyph(cps[i], 40).advance;
  Text* t = MakeText(text, {ten + 0.5f, 1000});
  const auto& r = t->Generation();
  ASSERT_EQ(r.lineCount, 2);
  ASSERT_EQ(r.quads.size(), cps.size());
  float firstLine = r.quads.front().min.y;
  EXPECT_NEAR(r.quads[8].min.y, firstLine, 10.0f);   // く stays up
  EXPECT_LT(r.quads[9].max.y, firstLine);             // こ goes down
  EXPECT_NEAR(r.quads[9].min.y, r.quads[10].min.y, 10.0f);

  // Without the mark, the same width breaks after the tenth character.
  t->text = "あいうえおかきくけこさしす";
  EXPECT_NEAR(t->Generation().quads[9].min.y, firstLine, 10.0f);
  EXPECT_LT(t->Generation().quads[10].max.y, firstLine);
}

TEST_F(TextTest, BestFitShrinksUntilEverythingFits) {
  Text* t = MakeText("A rather long sentence for a small box", {200, 100});
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 60;
  const auto& r = t->Generation();
  EXPECT_LT(r.fontSizeUsed, 40);
  EXPECT_GE(r.fontSizeUsed, 8);
  EXPECT_FALSE(r.truncated);
  EXPECT_EQ(r.quads.size(), 31u);
  Box b = Bounds(r);
  EXPECT_LE(b.max.x, 100.5f);
  EXPECT_GE(b.min.y, -50.5f);
}

TEST_F(TextTest, ModifiersEditTheStreamBeforeItIsDrawn) {
  Text* t = MakeText("Hello");
  t->gameObject()->AddComponent<TopBottom>();
  auto* reveal = t->gameObject()->AddComponent<FirstN>();
  reveal->n = 3;
  UIVertexStream s;
  t->BuildMesh(s);
  ASSERT_EQ(s.size(), 18u);
  for (size_t q = 0; q < s.size(); q += 6) {
    EXPECT_EQ(s[q].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(s[q + 2].color, Color32(0, 0, 255, 255));
    EXPECT_GT(s[q].position.y, s[q + 2].position.y);
  }
  // Switched off, a modifier leaves the stream alone.
  reveal->setEnabled(false);
  t->BuildMesh(s);
  EXPECT_EQ(s.size(), 30u);
  // The canvas draws what the modifiers left.
  reveal->setEnabled(true);
  CanvasSystem::current().Rebuild();
  const auto& lists = CanvasSystem::current().drawLists();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].vertices.size(), 18u);
  EXPECT_EQ(lists[0].batches.at(0).texture, t->mainTexture());
}

TEST_F(TextTest, PreferredSizeFollowsTheText) {
  Text* a = MakeText("ab");
  Text* b = MakeText("abcdef");
  EXPECT_GT(b->LayoutPreferredSize(0), a->LayoutPreferredSize(0) * 2);
  EXPECT_NEAR(a->LayoutPreferredSize(1), b->LayoutPreferredSize(1), 1e-3f);
  EXPECT_GT(a->LayoutPreferredSize(1), 30.0f);
}

TEST(TextDecoding, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"abc", U"abc"},
      {"\xE3\x81\x82", U"あ"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a\xFFz", U"a\uFFFDz"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},         // overlong slash
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xE3\x81", U"\uFFFD\uFFFD"},          // cut short
      {"a\r\nb", U"a\nb"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextGenerator::DecodeUtf8(c.in), c.out) << c.in;
}
