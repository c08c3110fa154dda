#pragma once
// The base of everything the user cuts. Defeat hides the object and sends
// the slicer's pieces flying from the centre of its collider; 0.2 s later
// each piece becomes a cuttable prop itself, and every piece's container is
// gone 2.2 s after the cut. A pooled object stays for reuse and goes back to
// the pool at tear-down; others destroy themselves 8 s after their defeat.
//
// Subclasses choose their kind (a Normal object counts for its wave and may
// be cut only in slow motion; a Busy one is a prop) and their own defeat.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/routine/routine.h"
#include "game/stage/defeatable.h"
#include "game/stage/particle_emitter.h"
#include "game/stage/stage_object_base.h"

namespace Orvane {

class CutTarget;

class DefeatObjectBase : public StageObjectBase, public IDefeatable {
  ENG_COMPONENT(DefeatObjectBase, StageObjectBase)
 public:
  enum class eDefeatKind : int32_t { Normal = 0, Busy = 1 };

  // Seconds from a cut until its pieces can be cut, and until they are gone.
  static constexpr float kPieceSlashableDelay = 0.2f;
  static constexpr float kPieceLifetime = 2.2f;
  static constexpr float kParentDestroyDelay = 8.0f;

  eng::Ref<ParticleEmitter> _defeat_effect;
  // This object's own when left empty.
  eng::Ref<eng::Collider> _collider;
  eng::Ref<eng::Renderer> _renderer;
  // Pieces are blown away from here; this object's transform when left empty.
  eng::Ref<eng::Transform> _explosion_pivot;
  // Shown at set-up, hidden on defeat.
  std::vector<eng::Ref<eng::GameObject>> _inactive_objs;
  int32_t _max_cut_num = 10;
  bool _is_parent_destroy = true;
  ENG_FIELDS(DefeatObjectBase, _defeat_effect, _collider, _renderer, _explosion_pivot, _inactive_objs, _max_cut_num,
             _is_parent_destroy)

  // More objects hidden on defeat (a boss's shields); cleared at tear-down.
  std::vector<eng::Ref<eng::GameObject>> InactiveObjList;

  // IDefeatable
  bool IsDefeated() const override { return _is_defeated; }
  bool IsDefeatObject() const override { return DefeatKind() == eDefeatKind::Normal; }
  bool CanSlash() const override { return _can_slash; }
  void SetCanSlash(bool can_slash) override { _can_slash = can_slash; }
  eng::Collider* Collider() const override { return _collider.get(); }
  void Defeat(const DefeatObjectInfo& info) override { _Defeat(info); }
  void DefeatReaction(const DefeatObjectInfo& info) override;
  void FailureReaction() override;

  virtual eDefeatKind DefeatKind() const { return eDefeatKind::Normal; }
  // What an author starts from: the collider and renderer of this object.
  virtual void AuthoringDefaults();

  bool isCutted() const { return _is_cutted; }
  int32_t cutCount() const { return _cut_count; }
  // A piece carrying on the lineage of what it was cut from.
  void SetCutState(bool is_cutted, int32_t cut_count) {
    _is_cutted = is_cutted;
    _cut_count = cut_count;
  }
  bool isResourcePack() const { return _is_resource_pack; }
  void setResourcePack(bool pooled) { _is_resource_pack = pooled; }
  // The cut material of this object's cut-target (pieces take it on).
  std::shared_ptr<eng::Material> CutMaterial() const;
  CutTarget* cutTarget() const;

  void Awake() override;

  // A box collider fitted to the piece's mesh.
  static eng::BoxCollider* AddFittedBoxCollider(eng::GameObject* piece);
  // The object the slicer made to hold the piece, or nullptr.
  static eng::GameObject* ContainerOf(const eng::GameObject* piece);

 protected:
  virtual void _ResetComponent() {}
  void _SetUp(const CleanerSetUpInfo* info) override;
  void _TearDown() override;
  virtual void _Defeat(const DefeatObjectInfo& info);
  virtual Routine _DefeatReaction(DefeatObjectInfo info);
  virtual Routine _FailureReaction();

  // Turns a piece into a cuttable prop after a moment.
  Routine _DelayAddComponent(eng::Ref<eng::GameObject> piece);
  // Where pieces are blown away from: the centre of the collider's bounds.
  eng::Vector3 _ExplosionCentre() const;
  void _HideInactiveObjects();
  // The cut-target cuts the renderer's mesh when it has none of its own yet.
  void _PointCutTargetAtRenderer();

  bool _can_slash = true;
  bool _is_defeated = false;
  bool _is_cutted = false;
  int32_t _cut_count = 0;
  bool _is_resource_pack = true;
};

}  // namespace Orvane
