#pragma once
// The gameplay camera's shake. Overlapping shakes all jitter around the rest
// position from before the first one.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class CameraShaker : public eng::Component {
  ENG_COMPONENT(CameraShaker, eng::Component)
 public:
  // Starts a shake on the per-frame list.
  void Shake(float magnitude, float duration);
  Routine _Shake(float magnitude, float duration);

  bool isShake() const { return _is_shake; }
  const eng::Vector3& beginPos() const { return _begin_pos; }
  bool ReceivesUpdates() const override { return false; }

 private:
  bool _is_shake = false;
  eng::Vector3 _begin_pos{0, 0, 0};
};

}  // namespace Orvane
