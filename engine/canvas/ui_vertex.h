#pragma once
// The vertices of user-interface geometry. Graphics build triangle lists:
// every three vertices are one triangle, and a quad is six vertices in the
// order top left, top right, bottom right, bottom right, bottom left, top left
// (so the top corners of a quad are its vertices 0, 1 and 5), which is what
// mesh modifiers of texts rely on.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

struct UIVertex {
  Vector3 position{0, 0, 0};
  Color32 color{255, 255, 255, 255};
  Vector2 uv0{0, 0};
};

using UIVertexStream = std::vector<UIVertex>;

// Appends one quad as two triangles, corners given top left, top right,
// bottom right, bottom left.
inline void AddQuad(UIVertexStream& s, const UIVertex& tl, const UIVertex& tr, const UIVertex& br,
                    const UIVertex& bl) {
  s.push_back(tl);
  s.push_back(tr);
  s.push_back(br);
  s.push_back(br);
  s.push_back(bl);
  s.push_back(tl);
}

// An axis-aligned quad from a rectangle and a texture-coordinate rectangle.
inline void AddRectQuad(UIVertexStream& s, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 c) {
  AddQuad(s, {{min.x, max.y, 0}, c, {uvMin.x, uvMax.y}}, {{max.x, max.y, 0}, c, {uvMax.x, uvMax.y}},
          {{max.x, min.y, 0}, c, {uvMax.x, uvMin.y}}, {{min.x, min.y, 0}, c, {uvMin.x, uvMin.y}});
}

inline Color32 MultiplyColor(Color32 a, const Color& b) {
  auto ch = [](uint8_t x, float f) { return uint8_t(std::lround(Mathf::Clamp01(x / 255.0f * f) * 255.0f)); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace eng
