/*
 * Decodes images into RGBA8 pixels, lets the CPU fill, write and sample them, and encodes them
 * back to PNG. Both loaders hand the decoder's buffer to one helper, which turns the rows over;
 * saving turns them over again, so a loaded picture comes out the right way up. The fills and
 * writes here raise `version_` themselves, while code that writes through `mutablePixels()` has to
 * call `Apply()`.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The image codecs stay private to this file so no other library's copy of
// them can clash at link time.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_HDR
#define STBI_NO_PSD
#define STBI_NO_PIC
#define STBI_NO_PNM
#define STBI_NO_GIF
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng {

Color32 Color32::From(const Color& c) {
  // Clamping comes first because a value outside 0 to 1 would wrap in the cast to eight bits.
  // Rounding is to nearest: 0.5 becomes 127.5, then 128.
  auto b = [](float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Texture::Texture(int width, int height, Color32 fill) { Reinitialize(width, height, fill); }

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height, Color32 fill) {
  auto t = std::make_shared<Texture>(width, height, fill);
  t->setName(std::move(name));
  return t;
}

namespace {
// Takes over `data` and frees it once copied. Null means the decoder failed, so both loaders can
// pass its result on unchecked.
std::shared_ptr<Texture> FromDecoded(unsigned char* data, int w, int h, std::string name, std::string* error) {
  if (!data) {
    if (error) *error = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode image";
    return nullptr;
  }
  auto t = std::make_shared<Texture>(w, h);
  t->setName(std::move(name));
  // Image files store the top row first; textures keep row 0 at the bottom.
  size_t row = size_t(w) * 4;
  // With h = 3, file row 0 lands in texture row 2 and row 1 stays put.
  for (int y = 0; y < h; ++y) std::memcpy(t->mutablePixels() + size_t(h - 1 - y) * row, data + size_t(y) * row, row);
  t->Apply();
  stbi_image_free(data);
  return t;
}

// The folder goes first, so a dot in a folder name is never taken for the extension: "a.b/tree"
// gives "tree", and "tree.bark.png" gives "tree.bark".
std::string Stem(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = base.rfind('.');
  return dot == std::string::npos ? base : base.substr(0, dot);
}
}  // namespace

std::shared_ptr<Texture> Texture::LoadFromFile(const std::string& path, std::string* error) {
  int w = 0, h = 0, n = 0;
  // The final 4 asks for RGBA whatever the file holds; `n` only receives the file's own channel
  // count.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  auto t = FromDecoded(data, w, h, Stem(path), error);
  // A null result means the helper has already filled `error`, so the path is put before a fresh
  // reason.
  if (!t && error) *error = path + ": " + *error;
  return t;
}

std::shared_ptr<Texture> Texture::LoadFromMemory(const void* data, size_t size, std::string name, std::string* error) {
  // The decoder takes the length as an int, so a larger size must be turned away before the cast.
  if (!data || size == 0 || size > size_t(INT32_MAX)) {
    if (error) *error = "empty or oversized image data";
    return nullptr;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load_from_memory(static_cast<const stbi_uc*>(data), int(size), &w, &h, &n, 4);
  return FromDecoded(px, w, h, std::move(name), error);
}

const std::shared_ptr<Texture>& Texture::white() {
  // Built on the first call and then shared, so a write to it would show everywhere it is used.
  static const std::shared_ptr<Texture> t = Create("White", 1, 1);
  return t;
}

void Texture::Reinitialize(int width, int height, Color32 fill) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
  // Also raises the version, which covers the change of size.
  Fill(fill);
}

void Texture::Fill(Color32 c) {
  for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    pixels_[i] = c.r;
    pixels_[i + 1] = c.g;
    pixels_[i + 2] = c.b;
    pixels_[i + 3] = c.a;
  }
  ++version_;
}

Color32 Texture::GetPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
  // The casts widen before multiplying. In a texture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4
  // = 36.
  const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
  ++version_;
}

Color Texture::GetPixelBilinear(float u, float v) const {
  auto wrap = [this](int i, int n) {
    switch (wrapMode) {
      // `%` keeps the sign of `i`, hence the second step: with n = 4, -1 gives -1, then 3.
      case TextureWrapMode::Repeat: return ((i % n) + n) % n;
      case TextureWrapMode::Mirror: {
        // The pattern repeats every 2n texels and doubles the edge ones: with n = 4, index 4 reads
        // 3, 5 reads 2 and -1 reads 0.
        int m = ((i % (2 * n)) + 2 * n) % (2 * n);
        return m < n ? m : 2 * n - 1 - m;
      }
      default: return std::clamp(i, 0, n - 1);
    }
  };
  // The half texel puts texel centres on whole numbers: at width 4, u = 0.5 gives x = 1.5, an even
  // blend of texels 1 and 2.
  float x = u * float(width_) - 0.5f, y = v * float(height_) - 0.5f;
  // Floor, not a plain cast, keeps the fraction within 0 to 1 below zero: -0.5 gives texel -1 and
  // fraction 0.5.
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = x - float(x0), fy = y - float(y0);
  auto at = [&](int xi, int yi) { return GetPixel32(wrap(xi, width_), wrap(yi, height_)).ToColor(); };
  Color a = Lerp(at(x0, y0), at(x0 + 1, y0), fx), b = Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
  return Lerp(a, b, fy);
}

void Texture::SetPixels32(int x, int y, int bw, int bh, const uint8_t* rgba) {
  if (!rgba || bw <= 0 || bh <= 0) return;
  int x0 = std::max(0, x), x1 = std::min(width_, x + bw);
  int y0 = std::max(0, y), y1 = std::min(height_, y + bh);
  if (x0 >= x1 || y0 >= y1) return;
  // Source rows stay `bw` pixels apart even when clipped. With x = -2 and bw = 5, columns 0 to 2
  // are written from source columns 2 to 4.
  for (int yy = y0; yy < y1; ++yy)
    std::memcpy(&pixels_[(size_t(yy) * size_t(width_) + size_t(x0)) * 4],
                rgba + (size_t(yy - y) * size_t(bw) + size_t(x0 - x)) * 4, size_t(x1 - x0) * 4);
  ++version_;
}

bool Texture::SavePNG(const std::string& path, std::string* error) const {
  if (pixels_.empty()) {
    if (error) *error = "empty texture";
    return false;
  }
  // Image files store the top row first.
  size_t row = size_t(width_) * 4;
  // The flip goes into a copy, so the texture itself stays as it is.
  std::vector<uint8_t> flipped(pixels_.size());
  for (int y = 0; y < height_; ++y)
    std::memcpy(&flipped[size_t(height_ - 1 - y) * row], &pixels_[size_t(y) * row], row);
  if (!stbi_write_png(path.c_str(), width_, height_, 4, flipped.data(), int(row))) {
    if (error) *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace eng
