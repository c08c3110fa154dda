#pragma once
// Pointer events and the interfaces components implement to receive them.
//
// A component on the object the pointer is over, or on one of its ancestors,
// receives the event when it implements the handler: the nearest object with a
// handler of that kind gets it, every enabled handler component on that
// object in component order. See event_system.h for when each event is sent.
#include <vector>

#include "engine/canvas/canvas_system.h"
#include "engine/core/game_object.h"

namespace eng {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0, 0};       // screen pixels, origin bottom left
  Vector2 delta{0, 0};          // movement since the last frame
  Vector2 pressPosition{0, 0};
  RaycastResult pointerCurrentRaycast;   // the topmost target under the pointer now
  RaycastResult pointerPressRaycast;     // ... when it was pressed
  Ref<GameObject> pointerEnter;          // the object the pointer is over
  Ref<GameObject> pointerPress;          // receives up and click
  Ref<GameObject> rawPointerPress;       // what was hit at the press
  Ref<GameObject> pointerDrag;           // receives the drag events
  std::vector<Ref<GameObject>> hovered;  // objects that received enter and not yet exit
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent on press to the object that would be dragged, before any drag starts
// (a scroll view stops gliding when touched).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

struct ExecuteEvents {
  // Whether the object has an enabled component implementing H.
  template <class H>
  static bool CanHandle(const GameObject* g) {
    if (!g || !g->activeInHierarchy()) return false;
    for (const auto& c : g->components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
  }
  // The object itself or its nearest ancestor that handles H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* g) {
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
      if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
  }
  // Calls every enabled handler on the object; true when there was one. A
  // handler may switch the object or its components off: the rest are then skipped.
  template <class H>
  static bool Execute(GameObject* g, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
    if (!g || !g->activeInHierarchy()) return false;
    std::vector<Ref<Component>> list;
    for (const auto& c : g->components())
      if (dynamic_cast<H*>(c.get())) list.emplace_back(c.get());
    bool any = false;
    for (const Ref<Component>& r : list) {
      Component* c = r.get();
      if (!c || !c->isActiveAndEnabled()) continue;
      (dynamic_cast<H*>(c)->*fn)(e);
      any = true;
    }
    return any;
  }
  // Execute on the nearest handler up from the object; returns it, or nullptr.
  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* g, PointerEventData& e, void (H::*fn)(PointerEventData&)) {
    GameObject* h = GetEventHandler<H>(g);
    if (h) Execute<H>(h, e, fn);
    return h;
  }
};

}  // namespace eng
