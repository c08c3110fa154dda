/*
 * Replaces the base defeat with a fixed blast: the object is hidden, its pieces get a box and a
 * gravity-free body, are pushed away from the pivot and have their containers scheduled for
 * destruction.
 */
#include "game/cutting/common_defeat_object.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"

namespace Orvane {

ENG_REGISTER(CommonDefeatObject)

void CommonDefeatObject::AuthoringDefaults() {
  DefeatObjectBase::AuthoringDefaults();
  // Runs after the base call, which finds the renderer that the cut target may be pointed at.
  _PointCutTargetAtRenderer();
}

void CommonDefeatObject::_Defeat(const DefeatObjectInfo& info) {
  _is_defeated = true;
  if (eng::Collider* c = _collider.get()) c->setEnabled(false);
  if (eng::Renderer* r = _renderer.get()) r->setEnabled(false);
  // Falls back to this object's transform while no pivot is set.
  const eng::Transform* pivot = _explosion_pivot ? _explosion_pivot.get() : transform();
  const eng::Vector3 centre = pivot->position();
  for (const auto& ref : info.cutObjects) {
    eng::GameObject* piece = ref.get();
    if (!piece) continue;
    AddFittedBoxCollider(piece);
    auto* body = piece->AddComponent<eng::Rigidbody>();
    body->setMass(0.6f);
    body->setUseGravity(false);
    body->AddExplosionForce(6.0f, centre, 2.5f, 0.3f, eng::ForceMode::Impulse);
    if (eng::GameObject* container = ContainerOf(piece)) eng::Destroy(container, kDebrisLifetime);
  }
  if (ParticleEmitter* e = _defeat_effect.get()) e->Play(-1.0f, false);
  _HideInactiveObjects();
}

}  // namespace Orvane
