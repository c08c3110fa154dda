#pragma once
// Lays out a text in a rectangle: line breaks, alignment, truncation, best fit.
//
// Lines break at spaces, between CJK characters (never before closing
// punctuation or small kana, never after opening brackets), and inside a word
// too long for a line. Blanks draw nothing: every visible character is one
// quad.
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/text_anchor.h"
#include "engine/core/rect.h"

namespace eng {

class Font;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
  Font* font = nullptr;
  int fontSize = 14;          // canvas units
  float pixelsPerUnit = 1.0f; // glyphs are rasterised at fontSize × this, for sharp text on scaled canvases
  float lineSpacing = 1.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  Rect rect;                  // local space
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
};

struct TextGlyphQuad {
  Vector2 min, max;     // local space
  Vector2 uvMin, uvMax;
  int charIndex = 0;    // index of the character in the decoded text
};

struct TextGenerationResult {
  std::vector<TextGlyphQuad> quads;
  int lineCount = 0;
  int fontSizeUsed = 0;
  bool truncated = false;  // lines were dropped to fit the height
};

struct TextGenerator {
  static TextGenerationResult Generate(std::string_view utf8, const TextGenerationSettings& s);
  // The width of the longest line without wrapping, in canvas units.
  static float PreferredWidth(std::string_view utf8, const TextGenerationSettings& s);
  // The height of all lines when wrapped to the settings' rectangle width.
  static float PreferredHeight(std::string_view utf8, const TextGenerationSettings& s);
  // UTF-8 to code points; malformed bytes become U+FFFD.
  static std::u32string DecodeUtf8(std::string_view utf8);
};

}  // namespace eng
