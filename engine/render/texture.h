#pragma once
// A texture as the CPU sees it: RGBA8 pixels, row 0 at the bottom (texture
// coordinate v = 0), so that (0, 0) is the bottom-left texel as in GL and in
// screen points. Every change bumps `version()`; the renderer uploads again
// when the version it holds is older. No GL types here: the GPU copy lives in
// `gpu`, owned by the texture so it goes when the texture goes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/gpu_slot.h"

namespace eng {

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
  static Color32 From(const Color& c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  friend bool operator==(const Color32&, const Color32&) = default;
};

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

class Texture : public Asset {
 public:
  Texture() = default;
  // A texture of the given size filled with one colour; sizes below 1 become 1.
  Texture(int width, int height, Color32 fill = Color32(255, 255, 255, 255));
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> Create(std::string name, int width, int height,
                                         Color32 fill = Color32(255, 255, 255, 255));
  // PNG, JPEG, TGA or BMP. On failure returns nothing and says why in `error`.
  static std::shared_ptr<Texture> LoadFromFile(const std::string& path, std::string* error = nullptr);
  static std::shared_ptr<Texture> LoadFromMemory(const void* data, size_t size, std::string name,
                                                 std::string* error = nullptr);
  // A one-pixel white texture shared by everything that samples "no texture".
  static const std::shared_ptr<Texture>& white();

  int width() const { return width_; }
  int height() const { return height_; }
  // width * height * 4 bytes, row 0 at the bottom.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Direct writes; call Apply() afterwards so the change is uploaded.
  uint8_t* mutablePixels() { return pixels_.data(); }
  void Apply() { ++version_; }

  // Reallocates to a new size, filled with `fill`.
  void Reinitialize(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
  // Out-of-range reads give transparent black; out-of-range writes are ignored.
  Color32 GetPixel32(int x, int y) const;
  void SetPixel32(int x, int y, Color32 c);
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32::From(c)); }
  // Bilinear sample at texture coordinates, honouring the wrap mode.
  Color GetPixelBilinear(float u, float v) const;
  // Copies a block of RGBA8 rows (row 0 at the bottom) to (x, y); clipped to the texture.
  void SetPixels32(int x, int y, int blockWidth, int blockHeight, const uint8_t* rgba);
  void Fill(Color32 c);

  // Writes the pixels as a PNG (top row first, as image files expect).
  bool SavePNG(const std::string& path, std::string* error = nullptr) const;

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  // Bumped on every change of pixels or size.
  uint64_t version() const { return version_; }

  // The renderer's upload; see gpu_slot.h.
  mutable std::unique_ptr<GpuSlot> gpu;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
};

}  // namespace eng
