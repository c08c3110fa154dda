#pragma once
// What the bot reads of a boss fight beyond what is in slow motion: the
// parrying duel, answered with taps, and the faltering body, cut piece by
// piece with long strokes.
#include <functional>

#include "engine/core/math.h"

namespace eng {
class Camera;
class Collider;
}

namespace Orvane {

struct BossStrokes {
  // A parrying boss holds its blade against the character's until tapped
  // away (false in a build without the bosses).
  static bool DuelRunning();
  // While the boss falters: the collider of the largest piece of its body
  // still whole that `camera` shows and `given_up` does not name, or nullptr.
  static eng::Collider* BodyTarget(const eng::Camera& camera,
                                   const std::function<bool(const eng::Collider&)>& given_up);
  // While the boss attacks: the collider of its weapon (or of the nearest
  // stabbing copy) that may be cut now, or nullptr.
  static eng::Collider* WeaponTarget(const eng::Vector3& eye);
};

}  // namespace Orvane
