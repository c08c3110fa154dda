#pragma once
// Pointer event routing for a world, from the primary pointer (mouse button 0
// or the first touch) of eng::Input, once per frame at the frame start.
//
// The pointer hits the topmost raycast target across every canvas, in draw
// order (see CanvasSystem::RaycastAll), so an invisible full-screen target
// swallows every touch meant for what lies beneath. Then:
// - enter / exit go to the objects between the old and the new target and
//   their lowest shared ancestor;
// - a press sends down to the nearest down handler above the target (or the
//   nearest click handler is remembered as pressed) and prepares a drag on the
//   nearest drag handler;
// - moving further than `dragThreshold` pixels while pressed begins the drag;
//   from then on drag follows each movement, and a press on something else
//   than the dragged object is released without a click;
// - a release sends up to the pressed object, click when the nearest click
//   handler above the current target is still the pressed object, and end
//   drag when dragging.
#include "engine/canvas/pointer_events.h"

namespace eng {

class World;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The current world's event system, made (and hooked into the frame) on first use.
  static EventSystem& current();

  bool enabled = true;
  float dragThreshold = 10.0f;  // pixels

  // One routing step; the frame-start hook calls it.
  void Process();
  // Whether the pointer is over a raycast target of some canvas.
  bool IsPointerOverGameObject() const { return bool(data_.pointerEnter); }
  const PointerEventData& pointer() const { return data_; }

 private:
  void HandleEnterExit(GameObject* target);
  void Press(GameObject* target);
  void Drag();
  void Release(GameObject* target);

  PointerEventData data_;
  bool hadPosition_ = false;
  World* world_ = nullptr;
  int systemId_ = 0;
};

}  // namespace eng
