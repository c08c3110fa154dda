#pragma once
// An invisible graphic that still catches touches while its ray-cast target
// flag is on: the input mask every menu lays over itself while it animates.
#include "engine/canvas/graphic.h"

namespace Orvane {

class BlockingGraphic : public eng::Graphic {
  ENG_COMPONENT(BlockingGraphic, eng::Graphic)

 protected:
  void OnPopulateMesh(eng::UIVertexStream& stream) override;
};

}  // namespace Orvane
