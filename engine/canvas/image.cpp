/*
 * Draws a sprite, or a plain white texture tinted by the colour, as a quad, a nine-slice or a
 * partial fill. OnPopulateMesh takes its rectangle from DrawingRect and leaves the slicing and
 * filling to the image geometry functions.
 */
#include "engine/canvas/image.h"

namespace eng {

ENG_REGISTER(Image)

std::shared_ptr<Texture> Image::mainTexture() const {
  if (sprite && sprite->texture) return sprite->texture;
  return Texture::white();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite || !rt) return;
  Vector2 s = sprite->nativeSize();
  // With both anchors at one point, sizeDelta is the whole size and no longer an addition to the
  // parent's span.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = s;
  SetAllDirty();
}

float Image::LayoutPreferredSize(int axis) const {
  if (!sprite) return 0.0f;
  Vector2 s = sprite->nativeSize();
  if (imageType == Type::Sliced || imageType == Type::Tiled) {
    // A sliced sprite wants no more than its borders.
    float k = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f);
    // Borders are in texture pixels: 20 and 30 at 200 pixels per unit give 50 * 0.5 = 25.
    return axis == 0 ? (sprite->border.x + sprite->border.z) * k : (sprite->border.y + sprite->border.w) * k;
  }
  return s[axis];
}

Rect Image::DrawingRect() const {
  RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  if (!preserveAspect || !sprite || (imageType != Type::Simple && imageType != Type::Filled)) return r;
  Vector2 s = sprite->rect.size();
  if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteAspect = s.x / s.y;
  float rectAspect = r.width / r.height;
  Vector2 pivot = rt->pivot;
  // The spare length is shared out by the pivot. A square sprite in a 200 × 100 rectangle becomes
  // 100 wide and, with pivot 0.5, moves 50 to the right.
  if (rectAspect > spriteAspect) {
    float w = r.height * spriteAspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  } else {
    float h = r.width / spriteAspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  }
  return r;
}

void Image::OnPopulateMesh(UIVertexStream& stream) {
  if (!rectTransform()) return;
  Rect r = DrawingRect();
  Color32 c = Color32::From(color);
  Vector2 uvMin = sprite ? sprite->uvMin() : Vector2(0, 0);
  Vector2 uvMax = sprite ? sprite->uvMax() : Vector2(1, 1);
  switch (imageType) {
    case Type::Filled:
      AddFilledGeometry(stream, r, uvMin, uvMax, c, {fillMethod, fillOrigin, fillAmount, fillClockwise});
      return;
    case Type::Sliced:
    case Type::Tiled:
      // Tiling draws as slicing: the interface's panels stretch, none repeat.
      if (sprite && sprite->hasBorder() && sprite->texture) {
        float k = 100.0f / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f);
        Vector2 tex(float(sprite->texture->width()), float(sprite->texture->height()));
        Vector4 b = sprite->border;
        // The border goes in twice: scaled to canvas units for positions, and divided by the
        // texture's size for coordinates. A sprite without borders or texture falls through to the
        // plain quad.
        AddSlicedGeometry(stream, r, b * k, uvMin, uvMax, {b.x / tex.x, b.y / tex.y, b.z / tex.x, b.w / tex.y}, c,
                          fillCenter);
        return;
      }
      [[fallthrough]];
    case Type::Simple:
    default:
      AddRectQuad(stream, r.min(), r.max(), uvMin, uvMax, c);
  }
}

}  // namespace eng
