#pragma once
// Fonts for texts: a FreeType face and a glyph atlas that fills on demand.
//
// Glyphs are rasterised at whole pixel sizes into one RGBA8 atlas texture per
// font (white, coverage in alpha). The atlas starts at 1024 × 1024 and doubles
// up to 4096 × 4096; past that it is cleared and refilled with what the
// next frame asks for. Every growth or clear moves texture coordinates, so it
// bumps the font's `generation()` and the process-wide `atlasEpoch()`.
//
// The default font covers Japanese and Latin (IPA Gothic from Debian's
// fonts-ipafont-gothic, see scripts/install-deps).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

class Font : public Asset {
 public:
  struct Glyph {
    bool drawable = false;       // false for blanks: nothing to draw, only advance
    Vector2 size{0, 0};          // pixels
    Vector2 bearing{0, 0};       // left edge from the pen, top edge above the baseline
    float advance = 0;           // pixels
    Vector2 uvMin{0, 0}, uvMax{0, 0};
    int atlasX = 0, atlasY = 0;  // bottom-left texel of the bitmap
  };
  struct Metrics {
    float ascender = 0;   // above the baseline, pixels
    float descender = 0;  // below the baseline, pixels (positive)
    float lineHeight = 0; // baseline to baseline
  };

  ~Font() override;

  // Loads a TrueType or OpenType file; nothing (and why in `error`) on failure.
  static std::shared_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
  // The default font, loaded once; nothing (logged once) when no such font is installed.
  static std::shared_ptr<Font> Default();
  // Where the default font file is: the IPA Gothic files of their Debian
  // package, the distribution's Japanese gothic alternative, or any font file
  // named like them under the system font folders. Empty when none exists.
  static std::string FindDefaultFontPath();
  // Makes documents' font names resolve: the file stem of the default font,
  // "Default" and "" name it. Replaces an earlier font locator.
  static void InstallDefaultLocator();

  const std::string& path() const { return path_; }
  bool HasCharacter(char32_t c) const;
  Metrics GetMetrics(int pixelSize);
  // The glyph of a character at a size, rasterised on first use. Characters
  // the font lacks give its missing-glyph box.
  const Glyph& GetGlyph(char32_t c, int pixelSize);
  float GetKerning(char32_t left, char32_t right, int pixelSize);

  const std::shared_ptr<Texture>& atlas() const { return atlas_; }
  uint64_t generation() const { return generation_; }
  static uint64_t atlasEpoch();

 private:
  Font() = default;
  bool SetSize(int pixelSize);
  bool Place(int w, int h, int& x, int& y);
  void GrowOrClear();
  void RefreshUVs();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
  std::shared_ptr<Texture> atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<int, Metrics> metrics_;
  int currentSize_ = -1;
  // Shelf packing.
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint64_t generation_ = 1;
};

}  // namespace eng
