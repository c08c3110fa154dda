/*
 * Turns UTF-8 text into positioned glyph quads. The bytes become code points, Layouter breaks
 * these into lines, Measure adds the heights to form a Block, and Generate walks the lines that
 * remain to place the quads. Best fit repeats the measuring at several sizes before that last
 * walk. Glyphs are rasterised at a whole pixel size and scaled back by k, so measuring and placing
 * must use the same raster and k or the quads drift from the measured widths.
 */
#include "engine/canvas/text_generator.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/font.h"

namespace eng {

namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x00A0; }

bool IsCJK(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters a line must not start with, and must not end with.
bool NoLineStart(char32_t c) {
  static const std::u32string_view set =
      U")]}>,.!?:;%、。，．・：；？！ー〜）」』】〉》〕］｝’”ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
  return set.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
  static const std::u32string_view set = U"([{<（「『【〈《〔［｛‘“";
  return set.find(c) != std::u32string_view::npos;
}

struct Line {
  size_t start = 0, end = 0;  // [start, end) of the code points
  float width = 0;            // units, trailing blanks excluded
};

struct Layouter {
  Font& font;
  int raster;   // pixel size glyphs are rasterised at
  float k;      // units per raster pixel
  const std::u32string& cps;

  float Advance(size_t i) {
    float a = font.GetGlyph(cps[i], raster).advance;
    if (i > 0 && cps[i - 1] != U'\n') a += font.GetKerning(cps[i - 1], cps[i], raster);
    return a * k;
  }

  // Trailing blanks are trimmed first, so centred and right-aligned lines are placed by their
  // visible text.
  float Width(size_t start, size_t end) {
    while (end > start && IsBlank(cps[end - 1])) --end;
    float w = 0;
    for (size_t i = start; i < end; ++i) w += Advance(i);
    return w;
  }

  std::vector<Line> Break(float maxWidth, bool wrap) {
    std::vector<Line> lines;
    size_t n = cps.size();
    size_t ps = 0;
    // Letting ps equal n yields a last empty line after a trailing newline, and one empty line for
    // an empty text.
    while (ps <= n) {
      size_t pe = ps;
      while (pe < n && cps[pe] != U'\n') ++pe;
      size_t lineStart = ps;
      size_t lastBreak = 0;
      bool haveBreak = false;
      float pen = 0;
      size_t i = ps;
      while (i < pe) {
        char32_t c = cps[i];
        float adv = Advance(i);
        // A blank never triggers a wrap, as Width ignores it at the end of a line. Requiring i >
        // lineStart leaves each line at least one character, so the loop advances even when
        // maxWidth is zero.
        if (wrap && pen + adv > maxWidth + 1e-3f && i > lineStart && !IsBlank(c)) {
          // With "ab cd", advances of 10 and maxWidth 45, d would reach 50, so the line ends at
          // lastBreak 3 with width 20 and the next starts at c. Without an earlier break the word
          // is cut before i.
          size_t at = (haveBreak && lastBreak > lineStart) ? lastBreak : i;
          // Keep closing punctuation with the character before it, and
          // opening brackets with the character after.
          if (at - 1 > lineStart && (NoLineStart(cps[at]) || NoLineEnd(cps[at - 1]))) --at;
          lines.push_back({lineStart, at, Width(lineStart, at)});
          lineStart = at;
          while (lineStart < pe && cps[lineStart] == U' ') ++lineStart;
          // The characters after the break were already added to pen, so they are scanned again
          // from the new line start.
          i = lineStart;
          pen = 0;
          haveBreak = false;
          continue;
        }
        pen += adv;
        bool breakAfter = IsBlank(c) || ((IsCJK(c) || (i + 1 < pe && IsCJK(cps[i + 1]))) && !NoLineEnd(c) &&
                                         !(i + 1 < pe && NoLineStart(cps[i + 1])));
        if (breakAfter) {
          lastBreak = i + 1;
          haveBreak = true;
        }
        ++i;
      }
      lines.push_back({lineStart, pe, Width(lineStart, pe)});
      ps = pe + 1;
    }
    return lines;
  }
};

// Font size 14 at 1.5 pixels per unit gives raster 21, and k is then 14 / 21. The lower clamp
// keeps that division away from zero.
int RasterSize(int fontSize, float ppu) {
  return std::clamp(int(std::lround(float(fontSize) * std::max(ppu, 0.01f))), 1, 1024);
}

struct Block {
  std::vector<Line> lines;
  float firstHeight = 0, lineHeight = 0, ascender = 0;
  float height() const { return lines.empty() ? 0.0f : firstHeight + lineHeight * float(lines.size() - 1); }
  // Lines that fit in a height; all of them when none must be dropped.
  size_t Fitting(float h) const {
    if (h + 1e-3f < firstHeight) return 0;
    if (lineHeight <= 0) return lines.size();
    // With firstHeight 12, lineHeight 15 and h 45 this is 1 + floor(33 / 15) = 3 lines. The small
    // tolerance stops rounding from dropping a line that fits exactly.
    return std::min(lines.size(), size_t(1 + std::floor((h - firstHeight + 1e-3f) / lineHeight)));
  }
};

Block Measure(const std::u32string& cps, const TextGenerationSettings& s, int fontSize) {
  Block b;
  if (!s.font || fontSize <= 0) return b;
  int raster = RasterSize(fontSize, s.pixelsPerUnit);
  float k = float(fontSize) / float(raster);
  Layouter L{*s.font, raster, k, cps};
  b.lines = L.Break(s.rect.width, s.horizontalOverflow == HorizontalWrapMode::Wrap);
  Font::Metrics m = s.font->GetMetrics(raster);
  b.ascender = m.ascender * k;
  b.firstHeight = (m.ascender + m.descender) * k;
  b.lineHeight = m.lineHeight * k * s.lineSpacing;
  return b;
}

// The width test matters when wrapping is off, or when a single character is wider than the
// rectangle. A word cut across lines still counts as fitting.
bool Fits(const std::u32string& cps, const TextGenerationSettings& s, int size) {
  Block b = Measure(cps, s, size);
  if (b.Fitting(s.rect.height) < b.lines.size()) return false;
  for (const Line& l : b.lines)
    if (l.width > s.rect.width + 1e-3f) return false;
  return true;
}

}  // namespace

std::u32string TextGenerator::DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + size_t(len) <= s.size();
    for (int j = 1; ok && j < len; ++j) {
      unsigned char cc = static_cast<unsigned char>(s[i + size_t(j)]);
      if ((cc >> 6) != 2) ok = false;
      else cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the two-byte minimum 0x80, and are rejected.
    if (ok && (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so a valid character right after a broken sequence is still
      // decoded.
      ++i;
      continue;
    }
    // Dropping carriage returns makes CR LF a single line break; charIndex counts without them.
    if (cp != U'\r') out.push_back(cp);
    i += size_t(len);
  }
  return out;
}

TextGenerationResult TextGenerator::Generate(std::string_view utf8, const TextGenerationSettings& s) {
  TextGenerationResult r;
  if (!s.font) return r;
  std::u32string cps = DecodeUtf8(utf8);
  int size = s.fontSize;
  if (s.resizeTextForBestFit) {
    // If the minimum exceeds the maximum, the range collapses to the maximum, and never below 1.
    int lo = std::max(1, std::min(s.resizeTextMinSize, s.resizeTextMaxSize));
    int hi = std::max(lo, s.resizeTextMaxSize);
    size = lo;
    // Binary search for the largest fitting size, which relies on smaller sizes fitting whenever a
    // larger one does. For 10 to 40 it tries 25, then 33 or 17. If nothing fits, the smallest size
    // stays.
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (Fits(cps, s, mid)) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  r.fontSizeUsed = size;
  if (size <= 0) return r;
  Block b = Measure(cps, s, size);
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    size_t keep = b.Fitting(s.rect.height);
    r.truncated = keep < b.lines.size();
    // Lines are dropped before height() is read below, so alignment uses only the lines that
    // remain.
    b.lines.resize(keep);
  }
  r.lineCount = int(b.lines.size());
  int raster = RasterSize(size, s.pixelsPerUnit);
  float k = float(size) / float(raster);
  Layouter L{*s.font, raster, k, cps};
  // Y points up. With 100 units of height, a block of 40 and middle alignment, top lies 30 below
  // yMax.
  float top = s.rect.yMax() - (s.rect.height - b.height()) * VerticalFractionFromTop(s.alignment);
  float hf = HorizontalFraction(s.alignment);
  for (size_t li = 0; li < b.lines.size(); ++li) {
    const Line& line = b.lines[li];
    float baseline = top - b.ascender - b.lineHeight * float(li);
    float pen = s.rect.xMin() + (s.rect.width - line.width) * hf;
    for (size_t i = line.start; i < line.end; ++i) {
      Font::Glyph g = s.font->GetGlyph(cps[i], raster);
      float adv = L.Advance(i);
      if (g.drawable) {
        TextGlyphQuad q;
        q.min = {pen + g.bearing.x * k, baseline + (g.bearing.y - g.size.y) * k};
        q.max = {q.min.x + g.size.x * k, baseline + g.bearing.y * k};
        q.uvMin = g.uvMin;
        q.uvMax = g.uvMax;
        q.charIndex = int(i);
        r.quads.push_back(q);
      }
      pen += adv;
    }
  }
  return r;
}

float TextGenerator::PreferredWidth(std::string_view utf8, const TextGenerationSettings& s) {
  TextGenerationSettings t = s;
  // Only the wrap mode is overridden; the size is fontSize even when best fit is on.
  t.horizontalOverflow = HorizontalWrapMode::Overflow;
  Block b = Measure(DecodeUtf8(utf8), t, s.fontSize);
  float w = 0;
  for (const Line& l : b.lines) w = std::max(w, l.width);
  return w;
}

float TextGenerator::PreferredHeight(std::string_view utf8, const TextGenerationSettings& s) {
  return Measure(DecodeUtf8(utf8), s, s.fontSize).height();
}

}  // namespace eng
