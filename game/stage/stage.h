#pragma once
// The ordinary stage: the character runs its path while the waves play, until
// it is clear, over, or at the goal after the last wave.
#include "game/stage/stage_base.h"

namespace Orvane {

class Stage : public StageBase {
  ENG_COMPONENT(Stage, StageBase)
 public:
  Routine Run(bool is_first_level) override;
};

}  // namespace Orvane
