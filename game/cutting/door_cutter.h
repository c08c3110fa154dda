#pragma once
// The connect finish game's door: cut by the game's slicer, it breaks into
// pieces by repeated automatic cuts, each through the first door's centre at
// a steeper angle, until each lineage was cut `_max_cut_num` times (three
// cuts: up to eight pieces). Each piece becomes a door itself and is
// collected under `_cutted_root`. A cut that fails leaves the door whole.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "game/cutting/cut_target.h"
#include "game/cutting/mesh_slicer.h"

namespace Orvane {

class DoorCutter : public eng::Component {
  ENG_COMPONENT(DoorCutter, eng::Component)
 public:
  eng::Ref<CutTarget> _cut_target;
  eng::Ref<eng::Transform> _cutted_root;
  // The first door's renderer: every cut passes through its centre.
  eng::Ref<eng::Renderer> _mesh_renderer;
  int32_t _max_cut_num = 3;
  ENG_FIELDS(DoorCutter, _cut_target, _cutted_root, _mesh_renderer, _max_cut_num)

  bool ReceivesUpdates() const override { return false; }

  void MeshCut(MeshSlicer* cutter);

  int32_t currentCutNum() const { return _current_cut_num; }
  // A pooled door is cut afresh each time it is set up.
  void ResetCutNum() { _current_cut_num = 0; }
  // The plane the next cut takes, for a roll of `angle_roll` in 180..200.
  eng::Vector3 CutNormal(float angle_roll) const;

 private:
  void _OnCutterHandler(bool success, const std::vector<eng::Ref<eng::GameObject>>& cutted_objs,
                        const CutPlane& plane, eng::Object* userdata);

  eng::Ref<MeshSlicer> _cutter;
  int32_t _current_cut_num = 0;
};

}  // namespace Orvane
