#include "game/ui/widgets/lengthen_text.h"

namespace Orvane {

ENG_REGISTER(LengthenText)

void LengthenText::setLength(int length) {
  _length = length;
  // Switching the effect off and on is what tells the text to rebuild.
  setEnabled(false);
  setEnabled(true);
}

void LengthenText::ModifyMesh(eng::UIVertexStream& stream) {
  if (!isActiveAndEnabled()) return;
  if (_length < 0) _length = 0;
  const int quads = int(stream.size() / 6);
  if (_length >= quads) _length = quads;
  stream.resize(size_t(_length) * 6);
}

}  // namespace Orvane
