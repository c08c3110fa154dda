/*
 * Carries a cuttable object from set-up through defeat to tear-down. _SetUp clears the defeat
 * state and shows the object again, so that a pooled one can be reused. _Defeat hides it, gives
 * each piece a collider, a body and a push, plans the end of the piece's container and starts a
 * routine that later makes the piece cuttable. _FailureReaction marks the object defeated without
 * hiding its renderer or touching any pieces.
 */
#include "game/cutting/defeat_object_base.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/cut_target.h"
#include "game/cutting/slashable_object.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(DefeatObjectBase)

namespace {

eng::Renderer* OwnRenderer(const eng::GameObject* g) {
  // A mesh renderer wins over other kinds; those are only the fallback.
  if (auto* m = g->GetComponent<eng::MeshRenderer>()) return m;
  return g->GetComponent<eng::Renderer>();
}

}  // namespace

void DefeatObjectBase::Awake() {
  StageObjectBase::Awake();
  // Only empty references are filled here, so assigned ones survive, whereas AuthoringDefaults
  // overwrites both.
  if (!_collider) _collider = GetComponent<eng::Collider>();
  if (!_renderer) _renderer = OwnRenderer(gameObject());
}

void DefeatObjectBase::AuthoringDefaults() {
  _collider = GetComponent<eng::Collider>();
  _renderer = OwnRenderer(gameObject());
  _ResetComponent();
}

CutTarget* DefeatObjectBase::cutTarget() const { return GetComponent<CutTarget>(); }

std::shared_ptr<eng::Material> DefeatObjectBase::CutMaterial() const {
  const CutTarget* t = cutTarget();
  return t ? t->cutMaterial() : nullptr;
}

void DefeatObjectBase::DefeatReaction(const DefeatObjectInfo& info) { Co::Run(_DefeatReaction(info)); }

void DefeatObjectBase::FailureReaction() { Co::Run(_FailureReaction()); }

void DefeatObjectBase::_SetUp(const CleanerSetUpInfo* info) {
  StageObjectBase::_SetUp(info);
  _is_cutted = false;
  _cut_count = 0;
  _can_slash = true;
  _is_defeated = false;
  if (eng::Collider* c = _collider.get()) c->setEnabled(true);
  if (eng::Renderer* r = _renderer.get()) r->setEnabled(true);
  // Filled only when empty, so a chosen pivot survives reuse; CommonDefeatObject blasts from it.
  if (!_explosion_pivot) _explosion_pivot = transform();
  if (ParticleEmitter* e = _defeat_effect.get()) e->gameObject()->SetActive(false);
  for (const auto& g : _inactive_objs)
    if (eng::GameObject* o = g.get()) o->SetActive(true);
}

void DefeatObjectBase::_TearDown() {
  // Read before the base tear-down, which can change the flag; an object that was not set up is
  // not returned to the pool.
  const bool was_set_up = _is_setup;
  StageObjectBase::_TearDown();
  transform()->localPosition = eng::Vec3::zero;
  transform()->localRotation = eng::Quat::identity;
  if (_is_resource_pack && was_set_up) StagePool::Return(gameObject());
  InactiveObjList.clear();
}

void DefeatObjectBase::_PointCutTargetAtRenderer() {
  CutTarget* target = cutTarget();
  // Only a target that finds no mesh is redirected, so a working choice is kept.
  if (target && !target->HasMesh())
    if (eng::Renderer* r = _renderer.get()) target->setTarget(r->transform());
}

eng::Vector3 DefeatObjectBase::_ExplosionCentre() const {
  if (const eng::Collider* c = _collider.get()) return c->bounds().center;
  return transform()->position();
}

void DefeatObjectBase::_HideInactiveObjects() {
  for (const auto& g : _inactive_objs)
    if (eng::GameObject* o = g.get()) o->SetActive(false);
  for (const auto& g : InactiveObjList)
    if (eng::GameObject* o = g.get()) o->SetActive(false);
}

void DefeatObjectBase::_Defeat(const DefeatObjectInfo& info) {
  _is_defeated = true;
  if (eng::Collider* c = _collider.get()) c->setEnabled(false);
  if (eng::Renderer* r = _renderer.get()) r->setEnabled(false);

  const eng::Vector3 centre = _ExplosionCentre();
  for (const auto& ref : info.cutObjects) {
    eng::GameObject* piece = ref.get();
    if (!piece) continue;
    AddFittedBoxCollider(piece);
    auto* body = piece->AddComponent<eng::Rigidbody>();
    body->setMass(eng::Random::Range(0.1f, 0.5f));
    // Gravity stays off until _DelayAddComponent turns it on, so for the first 0.2 s the piece
    // flies on the push alone.
    body->setUseGravity(false);
    body->AddExplosionForce(eng::Random::Range(1.5f, 2.5f), centre, 0.1f, eng::Random::Range(0.15f, 0.3f),
                            eng::ForceMode::VelocityChange);
    // Planned now, so the pieces go even when this object does not live
    // to see them become cuttable.
    if (eng::GameObject* container = ContainerOf(piece)) eng::Destroy(container, kPieceLifetime);
    Co::Run(_DelayAddComponent(ref));
  }

  if (ParticleEmitter* e = _defeat_effect.get()) e->Play(-1.0f, false);
  _HideInactiveObjects();
  // The 8 s delay outlasts the 0.2 s routines started above, which still need this object for its
  // cut material, and the 2.2 s life of the pieces.
  if (!_is_resource_pack && _is_parent_destroy) eng::Destroy(gameObject(), kParentDestroyDelay);
}

Routine DefeatObjectBase::_DelayAddComponent(eng::Ref<eng::GameObject> piece) {
  co_yield Wait::Seconds(kPieceSlashableDelay);
  // Looked up again after the wait, because the piece may have been destroyed in the meantime.
  eng::GameObject* g = piece.get();
  if (!g) co_return;
  auto* slashable = g->AddComponent<SlashableObject>();
  slashable->SetUp(false);
  CutTarget* target = g->GetComponent<CutTarget>();
  if (!target) target = g->AddComponent<CutTarget>();
  // The piece is cut by its own mesh but takes on this object's cut material, so faces opened by
  // later cuts match the first ones.
  target->Set(g->transform(), CutMaterial());
  slashable->_collider = g->GetComponent<eng::Collider>();
  slashable->_renderer = OwnRenderer(g);
  if (auto* body = g->GetComponent<eng::Rigidbody>()) body->setUseGravity(true);
}

// The info is taken by value so that an overriding coroutine keeps its own copy across waits, when
// the caller's reference may be gone.
Routine DefeatObjectBase::_DefeatReaction(DefeatObjectInfo) { co_return; }

Routine DefeatObjectBase::_FailureReaction() {
  // Blade skips owners that are already defeated, so this also keeps it from failing on the same
  // object again.
  _is_defeated = true;
  if (eng::Collider* c = _collider.get()) c->setEnabled(false);
  co_return;
}

eng::BoxCollider* DefeatObjectBase::AddFittedBoxCollider(eng::GameObject* piece) {
  if (!piece) return nullptr;
  auto* box = piece->AddComponent<eng::BoxCollider>();
  // Without a mesh the box keeps its default centre and size.
  if (const auto* filter = piece->GetComponent<eng::MeshFilter>(); filter && filter->sharedMesh) {
    const eng::Bounds b = filter->sharedMesh->bounds();
    // A sliver cut off a face is nearly flat; keep its box a real box.
    const eng::Vector3 size = glm::max(b.size(), eng::Vector3(0.01f));
    box->setCenter(b.center);
    // For example, a piece measuring 0.4 by 0.3 by 0 gets a box of 0.4 by 0.3 by 0.01.
    box->setSize(size);
  }
  return box;
}

eng::GameObject* DefeatObjectBase::ContainerOf(const eng::GameObject* piece) {
  const eng::Transform* parent = piece ? piece->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace Orvane
