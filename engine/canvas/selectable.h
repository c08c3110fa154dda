#pragma once
// The base of pressable controls (buttons, toggles, sliders): whether they
// react, the colour they tint their target graphic with in each state, and
// the bounce of a press.
//
// A control reacts when `interactable` is set and every canvas group above it
// is interactable. Its state is disabled, pressed (the pointer went down on it
// and is still over it), highlighted (the pointer is over it) or normal; with
// a colour tint the target graphic's colour is multiplied by the state's
// colour, fading over `fadeDuration` of real time. While pressed the control
// shrinks to `pressScale` and springs back with a small overshoot when let go
// (drawing only: what the pointer hits keeps its size).
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_events.h"

namespace eng {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
  ENG_FIELDS(ColorBlock, normalColor, highlightedColor, pressedColor, disabledColor, colorMultiplier, fadeDuration)
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
  ENG_COMPONENT(Selectable, Component)
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;
  float pressScale = 0.92f;  // 1 turns the bounce off
  ENG_FIELDS(Selectable, interactable, transition, colors, targetGraphic, pressScale)

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Interactable, and every canvas group above allows it.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool IsPressed() const { return pointerDown_ && pointerInside_; }

  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  // Applies tint and bounce now (also run every frame).
  void UpdateVisuals(float dt, bool instant);

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  Color tint_ = Color::white();
  float scale_ = 1.0f;
  float scaleVelocity_ = 0.0f;
};

}  // namespace eng
