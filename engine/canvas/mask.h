#pragma once
// Clipping: everything below a mask is cut to the mask's rectangle on the
// screen, in drawing and in pointer hits. Clipping is by the axis-aligned
// screen bounds of the rectangle (scissor), which is exact for the unrotated
// scroll views and panels the interface uses.
#include "engine/core/component.h"

namespace eng {

// Clips the subtree to this object's rectangle.
class RectMask2D : public Component {
  ENG_COMPONENT(RectMask2D, Component)
 public:
  bool ReceivesUpdates() const override { return false; }
};

// Clips the subtree to the rectangle of the graphic on this object; the
// graphic itself draws only with `showMaskGraphic`.
class Mask : public Component {
  ENG_COMPONENT(Mask, Component)
 public:
  bool showMaskGraphic = true;
  ENG_FIELDS(Mask, showMaskGraphic)
  bool ReceivesUpdates() const override { return false; }
};

}  // namespace eng
