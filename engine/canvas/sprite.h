#pragma once
// A sprite: a rectangle of a texture (usually of a sprite atlas) with a pivot
// and the borders that stay unscaled when it is drawn sliced.
#include <memory>

#include "engine/core/asset.h"
#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace eng {

class Sprite : public Asset {
 public:
  std::shared_ptr<Texture> texture;
  Rect rect;                        // texels, origin at the texture's bottom left
  Vector2 pivot{0.5f, 0.5f};        // fraction of the rectangle
  Vector4 border{0, 0, 0, 0};       // left, bottom, right, top, in texels
  float pixelsPerUnit = 100.0f;     // texels per canvas unit × 100: 100 draws one texel per unit

  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {0, 0, 0, 0});

  // Texture coordinates of the rectangle.
  Vector2 uvMin() const;
  Vector2 uvMax() const;
  // The size the sprite has when drawn at its own resolution, in canvas units.
  Vector2 nativeSize() const { return rect.size() * (100.0f / (pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f)); }
  bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace eng
