/*
 * Passes a target to the player's movement when the player enters the trigger.
 */
#include "game/stage/look_at_target.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/stage/playable_movement.h"

namespace Orvane {

ENG_REGISTER(LookAtTarget)

void LookAtTarget::Awake() {
  if (eng::Transform* t = _target.get()) t->gameObject()->SetActive(false);
}

void LookAtTarget::OnTriggerEnter(eng::Collider* other) {
  if (!other || !other->CompareTag("Player")) return;
  // The collider may sit on a child object, so the movement component is searched for upward.
  if (auto* move = other->GetComponentInParent<PlayableMovement>(true)) move->SetLookAtTarget(_target.get());
}

}  // namespace Orvane
