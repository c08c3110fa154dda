#pragma once
// One piece of a bamboo stalk or a log stack in the finish games. Cut, it
// splits into capsule-shaped pieces that can be cut again and again, until a
// piece of the same lineage is cut more than `_max_cut_num` times (or one of
// the stalk's extra colliders was already spent): then the pieces vanish
// instead of flying. A bonus piece (`_type` 1) adds its coin rate to the
// in-game screen on its first cut.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "game/cutting/defeat_object_base.h"

namespace Orvane {

class MeshCombineChildObject : public DefeatObjectBase {
  ENG_COMPONENT(MeshCombineChildObject, DefeatObjectBase)
 public:
  static constexpr int32_t kBonusType = 1;

  // Extra colliders of the piece, spent one cut at a time.
  std::vector<eng::Ref<eng::Collider>> _bamboo_collider_list;
  int32_t _type = 0;
  float _coin_rate = 0.0f;
  ENG_FIELDS(MeshCombineChildObject, _bamboo_collider_list, _type, _coin_rate)

  using StageObjectBase::SetUp;
  // Set up without a place to take, never pooled.
  void SetUp();
  // A piece made from a cut: its renderer, effect and cut material.
  void SetUp(eng::Renderer* renderer, ParticleEmitter* defeat_effect, std::shared_ptr<eng::Material> cut_mat);
  void SetBambooType(int32_t type, float coin_rate) {
    _type = type;
    _coin_rate = coin_rate;
  }
  void AddCollider(eng::Collider* collider) { _bamboo_collider_list.emplace_back(collider); }

  eDefeatKind DefeatKind() const override { return eDefeatKind::Busy; }

  // The capsule that fits a piece's mesh bounds.
  static eng::CapsuleCollider* AddFittedCapsuleCollider(eng::GameObject* piece);

 protected:
  void _Defeat(const DefeatObjectInfo& info) override;
  void _TearDown() override {}
  Routine _PieceRoutine(eng::Ref<eng::GameObject> piece);
};

}  // namespace Orvane
