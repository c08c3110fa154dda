#pragma once
// A full-screen cover for scene changes: FadeStart covers the screen,
// FadeEnd uncovers it.
#include <cstdint>

#include "engine/core/component.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

enum class eFadeType : int32_t { Color = 0, Max = 1 };

class FadeBase : public eng::Component {
  ENG_COMPONENT(FadeBase, eng::Component)
 public:
  bool ReceivesUpdates() const override { return false; }
  virtual Routine FadeStart() = 0;
  virtual Routine FadeEnd() = 0;
};

}  // namespace Orvane
