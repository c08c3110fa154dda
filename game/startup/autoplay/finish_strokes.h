#pragma once
// What the bot reads of the finish games that are not played by striking
// what is in view: the connect game's circles, joined in one line, and the
// firewood stack, which the blade sinks through while the finger is held
// and steers sideways.
#include <vector>

#include "engine/core/math.h"

namespace eng {
class Camera;
}

namespace Orvane {

class StageBase;

struct FinishStrokes {
  // Screen points of the current door's circles still to connect, in the
  // door's order, once they are all on show; empty otherwise (another game,
  // a door still walking up, or a build without the finish games).
  static std::vector<eng::Vector2> ConnectPath(const StageBase& stage, const eng::Camera& camera);
  // While the firewood game runs: true, with the way to steer the blade
  // (-1 left, 0 straight on, 1 right) towards the nearest block still whole
  // below it.
  static bool FirewoodSteer(const StageBase& stage, float& steer);
};

}  // namespace Orvane
