/*
 * Turns characters into cached glyph bitmaps and measurements for one font face. GetGlyph
 * rasterises a character on its first request at a size, Place finds room for it on the atlas, and
 * GrowOrClear makes room when there is none. The face holds a single current size, so metrics,
 * kerning and glyph loading go through SetSize before they read it. Glyph entries and atlas texels
 * must stay in step: whatever moves or wipes texels also has to refresh or drop the entries and
 * raise both change counters.
 */
#include "engine/canvas/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace eng {

namespace {
constexpr int kInitialAtlas = 1024;
constexpr int kMaxAtlas = 4096;
// Empty texels kept on each side of a bitmap, so that filtered sampling at a glyph's edge meets
// transparency and not its neighbour. A 10 × 12 bitmap reserves 12 × 14.
constexpr int kPad = 1;
std::atomic<uint64_t> g_epoch{1};

// Characters that get an advance but no quad, even if the font supplies a bitmap for them. Besides
// ASCII blanks these are the no-break, ideographic and zero-width spaces.
bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x00A0 || c == 0x3000 || c == 0x200B;
}
}  // namespace

struct Font::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face goes first because closing the library also destroys the faces it owns. The null
  // checks let Load drop a half-built font at any step.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// Defined here because Impl is incomplete in the header, where unique_ptr could not delete it.
Font::~Font() = default;

uint64_t Font::atlasEpoch() { return g_epoch.load(); }

std::shared_ptr<Font> Font::Load(const std::string& path, std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<Font> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  // The constructor is private, so make_shared cannot reach it. Each failure below returns through
  // `fail`, and releasing `f` then frees whatever FreeType had already opened.
  std::shared_ptr<Font> f(new Font());
  f->impl_ = std::make_unique<Impl>();
  if (FT_Init_FreeType(&f->impl_->library) != 0) return fail("the font library could not start");
  if (FT_New_Face(f->impl_->library, path.c_str(), 0, &f->impl_->face) != 0)
    return fail(fmt::format("{}: not a readable font file", path));
  FT_Select_Charmap(f->impl_->face, FT_ENCODING_UNICODE);
  f->path_ = path;
  f->setName(std::filesystem::path(path).stem().string());
  f->atlas_ = Texture::Create(f->name() + " glyphs", kInitialAtlas, kInitialAtlas, Color32(255, 255, 255, 0));
  return f;
}

std::string Font::FindDefaultFontPath() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const char* exact[] = {
      "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
      "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
      "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
  };
  for (const char* p : exact)
    if (fs::is_regular_file(p, ec)) return p;
  // Other layouts of the same package (older releases, other distributions).
  const char* wanted[] = {"ipagp.ttf", "ipag.ttf", "ipagp.otf", "ipag.otf"};
  std::vector<fs::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) roots.push_back(fs::path(home) / ".local/share/fonts");
  // Names are the outer loop, so a better name wins over a better folder: ipagp.ttf under the home
  // folder is preferred to ipag.ttf under /usr/share/fonts.
  for (const char* name : wanted)
    for (const fs::path& root : roots) {
      if (!fs::is_directory(root, ec)) continue;
      for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
           it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->path().filename() == name && it->is_regular_file(ec)) return it->path().string();
      }
    }
  return {};
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font;
  static bool tried = false;
  // The flag is separate from the pointer so that a failed search, which may walk whole folder
  // trees, is not repeated by later calls.
  if (!tried) {
    tried = true;
    std::string path = FindDefaultFontPath();
    std::string error;
    if (!path.empty()) font = Load(path, &error);
    if (!font)
      Log::Error("no font for texts: {}", path.empty() ? "IPA Gothic (fonts-ipafont-gothic) is not installed" : error);
  }
  return font;
}

void Font::InstallDefaultLocator() {
  AssetLocator::Install<Font>([](const std::string& name) -> std::shared_ptr<Asset> {
    std::shared_ptr<Font> f = Default();
    if (f && (name.empty() || name == "Default" || name == f->name())) return f;
    return nullptr;
  });
}

bool Font::HasCharacter(char32_t c) const { return FT_Get_Char_Index(impl_->face, FT_ULong(c)) != 0; }

// Skips FreeType when the size is already set. The size is recorded only on success, and the
// initial -1 matches no clamped request, so the first call always reaches FreeType.
bool Font::SetSize(int px) {
  if (px == currentSize_) return true;
  if (FT_Set_Pixel_Sizes(impl_->face, 0, FT_UInt(px)) != 0) return false;
  currentSize_ = px;
  return true;
}

Font::Metrics Font::GetMetrics(int px) {
  px = std::clamp(px, 1, 1024);
  auto it = metrics_.find(px);
  if (it != metrics_.end()) return it->second;
  Metrics m;
  if (SetSize(px)) {
    // FreeType gives these in 1/64 pixel with a negative descender: -384 becomes 6 pixels below
    // the baseline.
    const FT_Size_Metrics& sm = impl_->face->size->metrics;
    m.ascender = float(sm.ascender) / 64.0f;
    m.descender = -float(sm.descender) / 64.0f;
    m.lineHeight = float(sm.height) / 64.0f;
    if (m.lineHeight <= 0) m.lineHeight = m.ascender + m.descender;
  } else {
    // Estimated proportions when the face refuses the size; 20 pixels give 17.6 above, 2.4 below
    // and a line of 20. The estimate is cached like a real result.
    m = {float(px) * 0.88f, float(px) * 0.12f, float(px)};
  }
  metrics_[px] = m;
  return m;
}

float Font::GetKerning(char32_t left, char32_t right, int px) {
  if (!FT_HAS_KERNING(impl_->face) || !SetSize(std::clamp(px, 1, 1024))) return 0.0f;
  FT_Vector k;
  FT_UInt a = FT_Get_Char_Index(impl_->face, FT_ULong(left));
  FT_UInt b = FT_Get_Char_Index(impl_->face, FT_ULong(right));
  if (FT_Get_Kerning(impl_->face, a, b, FT_KERNING_DEFAULT, &k) != 0) return 0.0f;
  return float(k.x) / 64.0f;
}

// Fills the atlas in rows, each as tall as its tallest block. At width 1024 with shelfX_ at 1000,
// a block 30 wide starts a new row. On failure x and y are untouched, but the row may already have
// been closed; its height is then 0, so GrowOrClear does not add it twice.
bool Font::Place(int w, int h, int& x, int& y) {
  int W = atlas_->width(), H = atlas_->height();
  if (w > W || h > H) return false;
  if (shelfX_ + w > W) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > H) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

// Recomputes coordinates from the stored texel positions: texel 512 is 0.5 in an atlas of 1024 and
// 0.25 in one of 2048.
void Font::RefreshUVs() {
  float W = float(atlas_->width()), H = float(atlas_->height());
  for (auto& [key, g] : glyphs_) {
    if (!g.drawable) continue;
    g.uvMin = {g.atlasX / W, g.atlasY / H};
    g.uvMax = {(g.atlasX + g.size.x) / W, (g.atlasY + g.size.y) / H};
  }
}

void Font::GrowOrClear() {
  int W = atlas_->width();
  if (W < kMaxAtlas) {
    // Rows stay where they are, so glyphs keep their texels; only the
    // normalised coordinates change.
    std::vector<uint8_t> old = atlas_->pixels();
    int oldW = atlas_->width(), oldH = atlas_->height();
    atlas_->Reinitialize(oldW * 2, oldH * 2, Color32(255, 255, 255, 0));
    atlas_->SetPixels32(0, 0, oldW, oldH, old.data());
    atlas_->Apply();
    // The free space of the old shelves stays unused; new shelves start above.
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
    RefreshUVs();
    Log::Debug("font {}: glyph atlas grown to {} x {}", name(), atlas_->width(), atlas_->height());
  } else {
    Log::Warning("font {}: glyph atlas full at {} x {}; starting it again", name(), W, W);
    // This destroys the entries, so a reference returned earlier by GetGlyph must not be held
    // across another GetGlyph call.
    glyphs_.clear();
    atlas_->Fill(Color32(255, 255, 255, 0));
    atlas_->Apply();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  ++generation_;
  ++g_epoch;
}

const Font::Glyph& Font::GetGlyph(char32_t c, int px) {
  px = std::clamp(px, 1, 1024);
  // Size in the upper half, character in the lower, so each size of a character is its own entry.
  uint64_t key = (uint64_t(px) << 32) | uint64_t(c);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  FT_Face face = impl_->face;
  // A tab is four spaces wide and borrows the space's blank glyph, so it never takes atlas room.
  if (c == U'\t') {
    g = GetGlyph(U' ', px);
    g.advance *= 4;
    return glyphs_[key] = g;
  }
  if (!SetSize(px) || FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(c)), FT_LOAD_NO_BITMAP) != 0 ||
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    // A glyph that cannot be loaded or rendered is cached as a blank half its pixel size wide, so
    // it is not tried again on every request.
    g.advance = float(px) * 0.5f;
    return glyphs_[key] = g;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  g.advance = float(slot->advance.x) / 64.0f;
  g.bearing = {float(slot->bitmap_left), float(slot->bitmap_top)};
  g.size = {float(bm.width), float(bm.rows)};
  g.drawable = !IsBlank(c) && bm.width > 0 && bm.rows > 0;
  if (g.drawable) {
    int w = int(bm.width) + 2 * kPad, h = int(bm.rows) + 2 * kPad;
    int x = 0, y = 0;
    // Starting from 1024, three failures lead to 2048, 4096 and then a cleared atlas, after which
    // Place gets one last try. A block beyond the largest atlas gives up at once, without growing
    // or wiping anything. The new glyph is not in the map yet, so neither step touches it.
    for (int attempt = 0; !Place(w, h, x, y); ++attempt) {
      if (attempt >= 3 || w > kMaxAtlas || h > kMaxAtlas) {
        g.drawable = false;
        return glyphs_[key] = g;
      }
      GrowOrClear();
    }
    std::vector<uint8_t> block(size_t(bm.width) * bm.rows * 4);
    for (unsigned r = 0; r < bm.rows; ++r) {
      // Bitmaps come top row first; the atlas keeps row 0 at the bottom.
      const uint8_t* src = bm.buffer + ptrdiff_t(r) * bm.pitch;
      uint8_t* dst = block.data() + size_t(bm.rows - 1 - r) * bm.width * 4;
      for (unsigned col = 0; col < bm.width; ++col) {
        // One-bit bitmaps pack eight pixels to a byte, highest bit first: column 10 is bit 5 of
        // byte 1, widened to 0 or 255.
        uint8_t a = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[col >> 3] >> (7 - (col & 7))) & 1) * 255 : src[col];
        dst[col * 4 + 0] = dst[col * 4 + 1] = dst[col * 4 + 2] = 255;
        dst[col * 4 + 3] = a;
      }
    }
    g.atlasX = x + kPad;
    g.atlasY = y + kPad;
    atlas_->SetPixels32(g.atlasX, g.atlasY, int(bm.width), int(bm.rows), block.data());
    atlas_->Apply();
    // Read only after placing, since the loop above may have changed the atlas size.
    float W = float(atlas_->width()), H = float(atlas_->height());
    g.uvMin = {g.atlasX / W, g.atlasY / H};
    g.uvMax = {(g.atlasX + g.size.x) / W, (g.atlasY + g.size.y) / H};
  }
  return glyphs_[key] = g;
}

}  // namespace eng
