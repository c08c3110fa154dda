/*
 * Builds sprites and converts their texel rectangles into texture coordinates.
 */
#include "engine/canvas/sprite.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       Vector4 border) {
  auto s = std::make_shared<Sprite>();
  s->setName(std::move(name));
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->border = border;
  return s;
}

// A rectangle starting at x 64 and 32 wide in a 256-wide texture runs from u 0.25 to 0.375.
// Without a usable texture, uvMin and uvMax together give the full 0 to 1 range.
Vector2 Sprite::uvMin() const {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0};
  return {rect.x / float(texture->width()), rect.y / float(texture->height())};
}

Vector2 Sprite::uvMax() const {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {1, 1};
  return {rect.xMax() / float(texture->width()), rect.yMax() / float(texture->height())};
}

}  // namespace eng
