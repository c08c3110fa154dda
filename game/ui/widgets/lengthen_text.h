#pragma once
// Shows only the first `_length` characters of a text (typewriter reveals):
// glyph quads from that index on are dropped from the mesh. The length is
// kept within 0 and the number of characters drawn.
#include "engine/canvas/graphic.h"

namespace Orvane {

class LengthenText : public eng::BaseMeshEffect {
  ENG_COMPONENT(LengthenText, eng::BaseMeshEffect)
 public:
  int _length = 0;
  ENG_FIELDS(LengthenText, _length)

  int length() const { return _length; }
  // Stores the length and rebuilds the text's mesh.
  void setLength(int length);

  void ModifyMesh(eng::UIVertexStream& stream) override;
};

}  // namespace Orvane
