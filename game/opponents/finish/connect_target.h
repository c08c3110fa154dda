#pragma once
// One circle on a connect door. The finger entering it (or pressing on it)
// connects it to the door's line; it then lights up and stops catching the
// pointer.
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_events.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/component.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class ConnectSlashDoor;

class ConnectTarget : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerDownHandler {
  ENG_COMPONENT(ConnectTarget, eng::Component)
 public:
  eng::Ref<eng::RectTransform> _self_rt;
  // Any graphic: an image, or a drawn circle.
  eng::Ref<eng::Graphic> _image;
  TweenArray _tweens;
  ENG_FIELDS(ConnectTarget, _self_rt, _image, _tweens)

  bool IsMouseHit = false;

  bool ReceivesUpdates() const override { return false; }

  // Not hit, its tweens reset and paused, catching the pointer, told which door it belongs to.
  void SetUp(ConnectSlashDoor* door);
  // Marks it hit: it lights up and lets the pointer through.
  void Hit();
  ConnectSlashDoor* door() const { return _door.get(); }
  eng::Vector3 position() const { return transform()->position(); }

  void OnPointerEnter(eng::PointerEventData& e) override;
  void OnPointerDown(eng::PointerEventData& e) override;

 private:
  eng::Ref<ConnectSlashDoor> _door;
};

}  // namespace Orvane
