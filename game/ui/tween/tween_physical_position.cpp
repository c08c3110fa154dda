/*
 * Passes the interpolated point to the body's MovePosition, while AuthoringDefaults reads the ends
 * from the transform's world position, even without a rigid body.
 */
#include "game/ui/tween/tween_physical_position.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(Tween_PhysicalPosition)

void Tween_PhysicalPosition::UpdateValue(float value) {
  if (!_rigidbody) _rigidbody = GetComponent<eng::Rigidbody>();
  if (eng::Rigidbody* b = _rigidbody.get()) b->MovePosition(TweenLerp(_from, _to, value));
}

void Tween_PhysicalPosition::AuthoringDefaults() {
  if (!_rigidbody) _rigidbody = GetComponent<eng::Rigidbody>();
  _from = _to = transform()->position();
}

}  // namespace Orvane
