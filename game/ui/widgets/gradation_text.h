#pragma once
// A vertical colour gradient over each character of a text: the top corners
// of every glyph quad take `_top`, the bottom corners `_bottom`, in place of
// the text's own colour.
#include "engine/canvas/graphic.h"

namespace Orvane {

class GradationText : public eng::BaseMeshEffect {
  ENG_COMPONENT(GradationText, eng::BaseMeshEffect)
 public:
  eng::Color _top = eng::Color::white();
  eng::Color _bottom = eng::Color::white();
  ENG_FIELDS(GradationText, _top, _bottom)

  const eng::Color& top() const { return _top; }
  void setTop(const eng::Color& c);
  const eng::Color& bottom() const { return _bottom; }
  void setBottom(const eng::Color& c);

  void ModifyMesh(eng::UIVertexStream& stream) override;
};

}  // namespace Orvane
