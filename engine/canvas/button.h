#pragma once
// A button: `onClick` fires when a press on it is released over it while it
// is interactable.
#include "engine/canvas/event.h"
#include "engine/canvas/selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(Button, Selectable)
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  // Clicks from code: fires `onClick` when active and interactable.
  void Press();
};

}  // namespace eng
