#pragma once
// An image: a sprite (or a plain colour) drawn in the element's rectangle,
// whole, nine-sliced by the sprite's borders, or partly filled.
#include <memory>

#include "engine/canvas/graphic.h"
#include "engine/canvas/image_geometry.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/sprite.h"

namespace eng {

class Image : public Graphic, public ILayoutElement {
  ENG_COMPONENT(Image, Graphic)
 public:
  using Type = ImageType;
  using FillMethod = ImageFillMethod;
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  std::shared_ptr<Sprite> sprite;
  Type imageType = Type::Simple;  // "type" in documents
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;  // see image_geometry.h
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  static void Fields(FieldList<Image>& f) {
    f.add("sprite", &Image::sprite);
    f.add("type", &Image::imageType);
    f.add("preserveAspect", &Image::preserveAspect);
    f.add("fillCenter", &Image::fillCenter);
    f.add("fillMethod", &Image::fillMethod);
    f.add("fillOrigin", &Image::fillOrigin);
    f.add("fillAmount", &Image::fillAmount);
    f.add("fillClockwise", &Image::fillClockwise);
  }

  std::shared_ptr<Texture> mainTexture() const override;
  // Sizes the rectangle to the sprite's own size (nothing without a sprite).
  void SetNativeSize();

  float LayoutPreferredSize(int axis) const override;

  // The rectangle the sprite is drawn in: the element's, narrowed to the
  // sprite's proportions with `preserveAspect` (Simple and Filled types).
  Rect DrawingRect() const;

 protected:
  void OnPopulateMesh(UIVertexStream& stream) override;
};

}  // namespace eng
