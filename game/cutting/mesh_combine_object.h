#pragma once
// A bamboo stalk or a log group of the finish games: the pieces it is built
// of (MeshCombineChildObject children) and the editor data they were built
// from. Defeated as soon as any of its pieces is.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/cutting/mesh_combine_child_object.h"
#include "game/stage/particle_emitter.h"

namespace Orvane {

class MeshCombineObject : public eng::Component {
  ENG_COMPONENT(MeshCombineObject, eng::Component)
 public:
  struct MaterialData {
    std::vector<std::shared_ptr<eng::Material>> materials;
    ENG_FIELDS(MaterialData, materials)
  };

  std::shared_ptr<eng::Mesh> _bamboo_mesh;
  std::shared_ptr<eng::Mesh> _bamboo_top_mesh;
  std::vector<MaterialData> _material_datas = std::vector<MaterialData>(1);
  std::shared_ptr<eng::Material> _cut_mat;
  eng::Ref<ParticleEmitter> _defeat_effect;
  eng::Ref<ParticleEmitter> _failed_effect;
  eng::Vector3 _combine_scale{1, 1, 1};
  int32_t _combine_num = 3;
  float _coin_rate = 0.1f;
  ENG_FIELDS(MeshCombineObject, _bamboo_mesh, _bamboo_top_mesh, _material_datas, _cut_mat, _defeat_effect,
             _failed_effect, _combine_scale, _combine_num, _coin_rate)

  bool ReceivesUpdates() const override { return false; }

  void SetUp();
  void TearDown() { _children.clear(); }
  bool IsDefeat() const;

  const std::vector<eng::Ref<MeshCombineChildObject>>& children() const { return _children; }

 private:
  std::vector<eng::Ref<MeshCombineChildObject>> _children;
  bool _is_defeat = false;
};

}  // namespace Orvane
