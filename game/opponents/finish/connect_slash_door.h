#pragma once
// A door of the connect finish game: three or more circles on a canvas in
// front of it, a door cut into pieces ahead of time (kept hidden behind the
// whole door), and the collapse: the weapon flies along the connected
// circles, then the pieces burst apart.
#include <cstdint>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/canvas/canvas.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/cutting/door_cutter.h"
#include "game/cutting/mesh_slicer.h"
#include "game/frame/routine/routine.h"
#include "game/opponents/finish/connect_target.h"

namespace Orvane {

class ConnectSlashDoor : public eng::Component {
  ENG_COMPONENT(ConnectSlashDoor, eng::Component)
 public:
  std::vector<eng::Ref<eng::Transform>> _target_locators;
  eng::Ref<ConnectTarget> _target_origin;
  eng::Ref<eng::Canvas> _canvas;
  eng::Ref<DoorCutter> _door_cutter;
  eng::Ref<MeshSlicer> _cutter;
  eng::Ref<eng::Transform> _cutted_root;
  eng::AnimationCurve _weapon_move_anim_curve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _coin_rate = 0.1f;
  int32_t _min_target_num = 3;
  ENG_FIELDS(ConnectSlashDoor, _target_locators, _target_origin, _canvas, _door_cutter, _cutter, _cutted_root,
             _weapon_move_anim_curve, _coin_rate, _min_target_num)

  static constexpr float kWeaponMoveDuration = 0.2f;

  // The targets in the order they were connected.
  std::vector<eng::Ref<ConnectTarget>> ConnectList;

  bool ReceivesUpdates() const override { return false; }

  void SetUp();
  void TearDown();
  // The pointer entered (or pressed on) one of this door's targets.
  void OnEnterTargetPoint(ConnectTarget* target);

  // The whole door on, its pieces off.
  void ShowDoorModel();
  void ShowTargets();
  // The pieces made ahead of time are all there (or the cut failed and the
  // door stays whole).
  bool IsPreCutDone() const;
  bool IsComplete() const;
  Routine Collapse();

  const std::vector<eng::Ref<ConnectTarget>>& targets() const { return _targets; }
  eng::GameObject* doorModel() const { return _door_cutter ? _door_cutter->gameObject() : nullptr; }

 private:
  // Puts a circle where a locator is, as the canvas will keep it.
  static void _PlaceOn(eng::Transform* t, eng::Transform* locator);

  std::vector<eng::Ref<ConnectTarget>> _targets;
  bool _is_locked = false;
};

}  // namespace Orvane
