/*
 * Recolours the vertices of a mesh already built, six per glyph quad. The setters store a colour
 * and mark the graphic's vertices dirty so that the mesh is rebuilt with it.
 */
#include "game/ui/widgets/gradation_text.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(GradationText)

void GradationText::setTop(const eng::Color& c) {
  _top = c;
  if (eng::Graphic* g = graphic()) g->SetVerticesDirty();
}

void GradationText::setBottom(const eng::Color& c) {
  _bottom = c;
  if (eng::Graphic* g = graphic()) g->SetVerticesDirty();
}

void GradationText::ModifyMesh(eng::UIVertexStream& stream) {
  if (!isActiveAndEnabled()) return;
  const eng::Color32 top = eng::Color32::From(_top);
  const eng::Color32 bottom = eng::Color32::From(_bottom);
  // Quad corners: 0 top left, 1 top right, 2 and 3 bottom right, 4 bottom left, 5 top left.
  for (size_t i = 0; i < stream.size(); ++i) {
    const size_t corner = i % 6;
    // Replaces the whole colour, alpha included; vertex 7, for example, is corner 1 of the second
    // quad and takes the top colour.
    stream[i].color = (corner == 0 || corner == 1 || corner == 5) ? top : bottom;
  }
}

}  // namespace Orvane
