#pragma once
// Settings shared by a subtree: its opacity and whether it reacts to the
// pointer. Groups nest: alpha multiplies, and a subtree is interactable or
// blocks raycasts only when every group above it allows it, up to a group
// that ignores its parents. A disabled group has no effect.
#include "engine/core/component.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component {
  ENG_COMPONENT(CanvasGroup, Component)
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  ENG_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)

  bool ReceivesUpdates() const override { return false; }

  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // The combined effect of the groups on an object and its ancestors.
  static State Resolve(const GameObject* g);
  // The state below this object, given the state of its parent.
  static State Apply(const GameObject* g, State parent);
};

}  // namespace eng
