/*
 * Handles the cut of a finish-game piece: _Defeat counts the cut, then either removes the new
 * pieces or swaps the object for flying ones, and _PieceRoutine later turns each survivor into a
 * MeshCombineChildObject of its own. The cut count and limit are handed from parent to piece, so a
 * lineage shares one limit.
 */
#include "game/cutting/mesh_combine_child_object.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/cut_target.h"
#include "game/stage/stage_hud.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(MeshCombineChildObject)

void MeshCombineChildObject::SetUp() {
  DefeatObjectBase::_SetUp(nullptr);
  _is_resource_pack = false;
}

void MeshCombineChildObject::SetUp(eng::Renderer* renderer, ParticleEmitter* defeat_effect,
                                   std::shared_ptr<eng::Material> cut_mat) {
  CutTarget* target = cutTarget();
  if (!target) target = gameObject()->AddComponent<CutTarget>();
  // Without a renderer the object's own transform is what gets cut.
  target->Set(renderer ? renderer->transform() : transform(), std::move(cut_mat));
  _defeat_effect = defeat_effect;
  _renderer = renderer;
  _collider = GetComponent<eng::Collider>();
  DefeatObjectBase::_SetUp(nullptr);
  _is_resource_pack = false;
}

eng::CapsuleCollider* MeshCombineChildObject::AddFittedCapsuleCollider(eng::GameObject* piece) {
  if (!piece) return nullptr;
  auto* capsule = piece->AddComponent<eng::CapsuleCollider>();
  const auto* filter = piece->GetComponent<eng::MeshFilter>();
  if (!filter || !filter->sharedMesh) return capsule;
  const eng::Bounds b = filter->sharedMesh->bounds();
  // A flat mesh has a zero side; the floor of 0.01 keeps height and radius above zero.
  const eng::Vector3 s = glm::max(b.size(), eng::Vector3(0.01f));
  // Along the longest side.
  if (s.z <= s.y && s.x <= s.y) {
    // Ties go to Y first. A size of 0.2, 1.0, 0.3 gives a height of 1.0 and a radius of 0.1, half
    // of x.
    capsule->setDirection(eng::CapsuleDirection::Y);
    capsule->setHeight(s.y);
    capsule->setRadius(s.x / 2);
  } else if (s.x <= s.z && s.y <= s.z) {
    capsule->setDirection(eng::CapsuleDirection::Z);
    capsule->setHeight(s.z);
    capsule->setRadius(s.y / 2);
  } else {
    capsule->setDirection(eng::CapsuleDirection::X);
    capsule->setHeight(s.x);
    capsule->setRadius(s.y / 2);
  }
  // Pieces share the cut object's origin; the capsule sits on the piece itself.
  capsule->setCenter(b.center);
  return capsule;
}

void MeshCombineChildObject::_Defeat(const DefeatObjectInfo& info) {
  _is_defeated = true;
  // Compared by the value before the increment: with a limit of 3, counts 0, 1 and 2 still split,
  // and the cut that finds 3 is over.
  const int32_t old_count = _cut_count++;
  bool over = old_count >= _max_cut_num;
  for (const auto& ref : _bamboo_collider_list)
    if (eng::Collider* c = ref.get()) {
      // The loop has no early exit, so one cut disables every listed collider, and the next defeat
      // of this object finds them disabled and is over.
      if (!c->enabled()) over = true;
      c->setEnabled(false);
    }
  if (over) {
    for (const auto& ref : info.cutObjects)
      if (eng::GameObject* container = ContainerOf(ref.get())) eng::Destroy(container);
    return;
  }

  if (eng::Collider* c = _collider.get()) c->setEnabled(false);
  if (eng::Renderer* r = _renderer.get()) r->setEnabled(false);
  // The bonus is tested before _is_cutted is set below, and _PieceRoutine sets that flag on new
  // pieces, so their cuts add no coins.
  if (!_is_cutted && _type == kBonusType)
    if (auto* hud = StagePool::Rent<IInGameHud>(IInGameHud::kPoolName))
      hud->AddBonusCoinRate(transform()->position(), _coin_rate);
  _is_cutted = true;

  const eng::Vector3 centre = _ExplosionCentre();
  for (const auto& ref : info.cutObjects) {
    eng::GameObject* piece = ref.get();
    if (!piece) continue;
    AddFittedCapsuleCollider(piece);
    auto* body = piece->AddComponent<eng::Rigidbody>();
    body->setMass(eng::Random::Range(0.3f, 1.0f));
    // Pieces fly without falling until _PieceRoutine turns gravity on.
    body->setUseGravity(false);
    body->AddExplosionForce(eng::Random::Range(2.0f, 3.0f), centre, 0.3f, eng::Random::Range(0.2f, 0.4f),
                            eng::ForceMode::VelocityChange);
    body->AddTorque(transform()->right() * eng::Random::Range(0.01f, 0.1f), eng::ForceMode::Impulse);
    if (eng::GameObject* container = ContainerOf(piece)) eng::Destroy(container, kPieceLifetime);
    Co::Run(_PieceRoutine(ref));
  }

  if (ParticleEmitter* e = _defeat_effect.get()) {
    e->transform()->setPosition(transform()->position());
    e->Play(-1.0f, false);
  }
  for (const auto& g : _inactive_objs)
    if (eng::GameObject* o = g.get()) o->SetActive(false);
}

Routine MeshCombineChildObject::_PieceRoutine(eng::Ref<eng::GameObject> piece) {
  co_yield Wait::Seconds(kPieceSlashableDelay);
  eng::GameObject* g = piece.get();
  // The piece may have been destroyed during the delay.
  if (!g) co_return;
  auto* child = g->AddComponent<MeshCombineChildObject>();
  child->SetUp(g->GetComponent<eng::MeshRenderer>(), nullptr, nullptr);
  // Comes after SetUp, which was given a null material and passed it to the target.
  if (CutTarget* target = child->cutTarget()) target->setCutMaterial(CutMaterial());
  child->_collider = g->GetComponent<eng::Collider>();
  child->_is_cutted = true;
  child->_cut_count = _cut_count;
  // The lineage keeps its stalk's limit.
  child->_max_cut_num = _max_cut_num;
  if (auto* body = g->GetComponent<eng::Rigidbody>()) body->setUseGravity(true);
}

}  // namespace Orvane
