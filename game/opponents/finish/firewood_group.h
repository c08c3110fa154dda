#pragma once
// One level of the firewood stack: blocks laid one above the other, each a
// MeshCombineObject, `_firewood_height` apart.
#include <vector>

#include "engine/core/component.h"
#include "game/cutting/mesh_combine_object.h"

namespace Orvane {

class FirewoodGroup : public eng::Component {
  ENG_COMPONENT(FirewoodGroup, eng::Component)
 public:
  std::vector<eng::Ref<MeshCombineObject>> _mesh_combine_objs;
  float _firewood_height = 0.44f;
  ENG_FIELDS(FirewoodGroup, _mesh_combine_objs, _firewood_height)

  bool ReceivesUpdates() const override { return false; }

  float Height() const { return _firewood_height * float(_mesh_combine_objs.size()); }
  // Every block has been cut.
  bool IsDefeat() const;
  void SetUp();
  void TearDown();
};

}  // namespace Orvane
