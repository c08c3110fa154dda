/*
 * Turns the mouse position and button 0 into enter, exit, press, release, click and drag calls on
 * user-interface objects. At the start of each frame Process raycasts the canvases and passes the
 * topmost object through hover, press, drag and release, in that order. The steps communicate
 * through data_, which remembers the pressed and dragged objects from press to release. It holds
 * them as Refs, which are read again after handlers have run because a handler may destroy
 * objects.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/core/world.h"

namespace eng {

EventSystem::EventSystem() : world_(&World::current()) {
  systemId_ = world_->AddSystem(FramePhase::FrameStart, [this] { Process(); });
}

EventSystem::~EventSystem() {
  if (world_) world_->RemoveSystem(systemId_);
}

EventSystem& EventSystem::current() { return World::current().service<EventSystem>(); }

void EventSystem::Process() {
  if (!enabled) return;
  World& w = *world_;
  const InputState& in = w.input();
  Vector2 pos = in.mousePosition;
  // The first processed frame has no earlier position, so it reports no movement.
  data_.delta = hadPosition_ ? pos - data_.position : Vector2(0, 0);
  data_.position = pos;
  hadPosition_ = true;

  std::vector<RaycastResult> hits;
  if (auto* canvases = w.findService<CanvasSystem>()) hits = canvases->RaycastAll(pos);
  data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* target = hits.empty() ? nullptr : hits.front().graphic->gameObject();

  HandleEnterExit(target);
  // Press comes before release, so a button that goes down and up within one frame still clicks.
  if (in.buttonDown[0]) Press(target);
  Drag();
  if (in.buttonUp[0]) Release(target);
}

void EventSystem::HandleEnterExit(GameObject* target) {
  std::erase_if(data_.hovered, [](const Ref<GameObject>& r) { return !r; });
  // With no target but objects still listed as hovered, the work goes on: the entered object may
  // have died while its ancestors still need their exit.
  if (target == data_.pointerEnter.get() && (target || data_.hovered.empty())) return;
  std::vector<GameObject*> chain;
  // From the target up to its root. Moving between two buttons of one panel exits the first and
  // enters the second, while the panel, present in both chains, hears nothing.
  for (Transform* t = target ? target->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
  auto inChain = [&](GameObject* g) { return std::find(chain.begin(), chain.end(), g) != chain.end(); };
  // Leaving: the old objects the new target is not inside of, innermost first.
  std::vector<Ref<GameObject>> old = data_.hovered;
  for (const Ref<GameObject>& r : old)
    if (GameObject* g = r.get(); g && !inChain(g)) ExecuteEvents::Execute<IPointerExitHandler>(g, data_, &IPointerExitHandler::OnPointerExit);
  data_.pointerEnter = Ref<GameObject>(target);
  std::vector<Ref<GameObject>> now;
  for (GameObject* g : chain) {
    bool was = std::any_of(old.begin(), old.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
    if (!was) ExecuteEvents::Execute<IPointerEnterHandler>(g, data_, &IPointerEnterHandler::OnPointerEnter);
    now.emplace_back(g);
  }
  data_.hovered = std::move(now);
}

void EventSystem::Press(GameObject* target) {
  data_.eligibleForClick = true;
  data_.dragging = false;
  // While this is false, Drag begins without waiting for the pointer to move.
  data_.useDragThreshold = true;
  data_.pressPosition = data_.position;
  data_.pointerPressRaycast = data_.pointerCurrentRaycast;
  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(target, data_, &IPointerDownHandler::OnPointerDown);
  // Lets an object that handles clicks but not presses still be the pressed one.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  float now = world_->time().unscaledTime;
  if (press && press == data_.pointerPress.get() && now - data_.clickTime < 0.3f) ++data_.clickCount;
  else data_.clickCount = 1;
  data_.clickTime = now;
  data_.pointerPress = Ref<GameObject>(press);
  data_.rawPointerPress = Ref<GameObject>(target);
  GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
  data_.pointerDrag = Ref<GameObject>(drag);
  if (drag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data_,
                                                            &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag() {
  GameObject* drag = data_.pointerDrag.get();
  if (!drag || !world_->input().button[0]) return;
  if (!data_.dragging) {
    Vector2 moved = data_.position - data_.pressPosition;
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100
    // and starts the drag.
    bool far = !data_.useDragThreshold || glm::dot(moved, moved) >= dragThreshold * dragThreshold;
    if (!far) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, data_, &IBeginDragHandler::OnBeginDrag);
    data_.dragging = true;
  }
  // The drag takes the press over: whatever was pressed beneath it is let go
  // without a click.
  if (GameObject* press = data_.pointerPress.get(); press && press != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, data_, &IPointerUpHandler::OnPointerUp);
    data_.eligibleForClick = false;
    data_.pointerPress.reset();
    data_.rawPointerPress.reset();
  }
  // A pointer held still sends no drag call, even in the frame the drag begins.
  if (data_.delta.x != 0 || data_.delta.y != 0)
    if (GameObject* d = data_.pointerDrag.get()) ExecuteEvents::Execute<IDragHandler>(d, data_, &IDragHandler::OnDrag);
}

void EventSystem::Release(GameObject* target) {
  GameObject* press = data_.pointerPress.get();
  // Goes to the object that was pressed, wherever the pointer is now, and before any click.
  if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, data_, &IPointerUpHandler::OnPointerUp);
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  // A click needs the handler found under the pointer to be the pressed object, so sliding off
  // before letting go cancels it.
  if (press && press == clickHandler && data_.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(press, data_, &IPointerClickHandler::OnPointerClick);
  if (data_.dragging)
    if (GameObject* d = data_.pointerDrag.get()) ExecuteEvents::Execute<IEndDragHandler>(d, data_, &IEndDragHandler::OnEndDrag);
  // Cleared after the handlers, which may still read the press and drag state.
  data_.eligibleForClick = false;
  data_.pointerPress.reset();
  data_.rawPointerPress.reset();
  data_.pointerDrag.reset();
  data_.dragging = false;
}

}  // namespace eng
