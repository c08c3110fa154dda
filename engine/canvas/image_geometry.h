#pragma once
// Geometry of images: filled (partly drawn) and sliced rectangles.
//
// Fill origins, by method:
//   Horizontal  0 Left, 1 Right            (the side the fill grows from)
//   Vertical    0 Bottom, 1 Top
//   Radial90    0 BottomLeft, 1 TopLeft, 2 TopRight, 3 BottomRight   (the corner it turns about)
//   Radial180   0 Bottom, 1 Left, 2 Top, 3 Right                     (the edge whose middle it turns about)
//   Radial360   0 Bottom, 1 Right, 2 Top, 3 Left                     (where the sweep starts, about the centre)
// A radial fill sweeps clockwise on the screen when `clockwise` is set:
// Radial360 from Top at 0.25 covers the top right quarter; Radial90 about
// BottomLeft starts along the left edge; Radial180 about Bottom starts along
// the bottom edge on the left.
#include "engine/canvas/ui_vertex.h"
#include "engine/core/rect.h"

namespace eng {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class ImageFillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

struct ImageFill {
  ImageFillMethod method = ImageFillMethod::Radial360;
  int origin = 0;
  float amount = 1.0f;
  bool clockwise = true;
};

// Appends the filled part of `rect` as triangles; texture coordinates map the
// whole rectangle linearly onto uvMin..uvMax. Nothing for an amount of 0 or
// less; the whole rectangle (one quad) for 1 or more.
void AddFilledGeometry(UIVertexStream& out, const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color32 color,
                       const ImageFill& fill);

// Appends a nine-slice rectangle: the borders (in canvas units: left, bottom,
// right, top) keep their size, the middle stretches. Borders larger than the
// rectangle shrink in proportion. `uvBorder` is the same border in texture
// coordinates.
void AddSlicedGeometry(UIVertexStream& out, const Rect& rect, Vector4 border, Vector2 uvMin, Vector2 uvMax,
                       Vector4 uvBorder, Color32 color, bool fillCenter);

// The summed area of the triangles of a list (tests, diagnostics).
float TriangleListArea(const UIVertexStream& s);

}  // namespace eng
