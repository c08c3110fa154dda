/*
 * Breaks an object apart by chained cuts: MeshCut queues a cut, and the slicer's answer in
 * _OnCutterHandler hides the door, makes the pieces DoorCutters with copied settings and queues
 * their cuts on the same slicer. The chain is carried by _current_cut_num, which ends it at
 * _max_cut_num.
 */
#include "game/cutting/door_cutter.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/defeat_object_base.h"

namespace Orvane {

ENG_REGISTER(DoorCutter)

eng::Vector3 DoorCutter::CutNormal(float angle_roll) const {
  const int32_t max_cut = _max_cut_num > 0 ? _max_cut_num : 1;
  // The roll is spread evenly over the cuts: with a roll of 180 and a limit of 3, counts 0, 1 and
  // 2 give 60, 120 and 180 degrees.
  const float angle = angle_roll / float(max_cut) * float(_current_cut_num + 1);
  return eng::Quat::Euler(0.0f, 0.0f, angle) * transform()->right();
}

void DoorCutter::MeshCut(MeshSlicer* cutter) {
  _cutter = cutter;
  if (!cutter) return;
  const eng::Renderer* renderer = _mesh_renderer.get();
  if (!renderer) {
    eng::Log::Debug("{}: a door without its renderer cannot be cut", gameObject()->name());
    return;
  }
  const eng::Vector3 point = renderer->bounds().center;
  const eng::Vector3 normal = CutNormal(eng::Random::Range(180.0f, 200.0f));
  // The answer comes in a later DeliverResults, when this door may be gone, so the callback holds
  // a Ref and tests it.
  eng::Ref<DoorCutter> self(this);
  cutter->Cut(
      _cut_target.get(), point, normal,
      [self](bool success, const std::vector<eng::Ref<eng::GameObject>>& objs, const CutPlane& plane, eng::Object* ud) {
        if (DoorCutter* door = self.get()) door->_OnCutterHandler(success, objs, plane, ud);
      },
      gameObject());
}

void DoorCutter::_OnCutterHandler(bool success, const std::vector<eng::Ref<eng::GameObject>>& cutted_objs,
                                  const CutPlane&, eng::Object* userdata) {
  if (!success || !dynamic_cast<eng::GameObject*>(userdata)) return;
  gameObject()->SetActive(false);
  // Raised before the copies below, so a piece starts with the cut that made it already counted.
  ++_current_cut_num;
  const std::shared_ptr<eng::Material> cut_material = _cut_target ? _cut_target->cutMaterial() : nullptr;
  MeshSlicer* cutter = _cutter.get();
  for (const auto& ref : cutted_objs) {
    eng::GameObject* piece = ref.get();
    if (!piece) continue;
    auto* door = piece->AddComponent<DoorCutter>();
    CutTarget* target = piece->GetComponent<CutTarget>();
    if (!target) target = piece->AddComponent<CutTarget>();
    DefeatObjectBase::AddFittedBoxCollider(piece);
    const auto* filter = piece->GetComponentInChildren<eng::MeshFilter>(true);
    target->Set(filter ? filter->transform() : piece->transform(), cut_material);
    door->_cut_target = target;
    door->_cutted_root = _cutted_root;
    door->_mesh_renderer = _mesh_renderer;
    door->_max_cut_num = _max_cut_num;
    door->_current_cut_num = _current_cut_num;
    // Looked up before SetParent, which takes the piece out of its container.
    eng::GameObject* container = DefeatObjectBase::ContainerOf(piece);
    piece->transform()->SetParent(_cutted_root.get(), true);
    if (container) eng::Destroy(container);
    if (_current_cut_num < _max_cut_num) door->MeshCut(cutter);
  }
}

}  // namespace Orvane
