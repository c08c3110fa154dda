/*
 * Discards the mesh the base class builds, so nothing is drawn.
 */
#include "game/ui/widgets/blocking_graphic.h"

namespace Orvane {

ENG_REGISTER(BlockingGraphic)

void BlockingGraphic::OnPopulateMesh(eng::UIVertexStream& stream) {
  eng::Graphic::OnPopulateMesh(stream);
  stream.clear();
}

}  // namespace Orvane
