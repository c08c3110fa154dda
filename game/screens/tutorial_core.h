#pragma once
// One tutorial prompt graphic: placed over the threat it explains, shown
// still at first and animated (its extra objects on, its clip playing) once
// the scene has been frozen for a moment.
#include <vector>

#include "engine/anim/animation.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Orvane {

class TutorialCore : public eng::Component {
  ENG_COMPONENT(TutorialCore, eng::Component)
 public:
  // This object's rectangle when empty.
  eng::Ref<eng::RectTransform> _self_rect_trans;
  // Optional: a legacy clip that plays with the extra objects.
  eng::Ref<eng::Animation> _anim;
  // Shown only while the prompt animates (a swiping finger, its trail).
  std::vector<eng::Ref<eng::GameObject>> _objs;
  ENG_FIELDS(TutorialCore, _self_rect_trans, _anim, _objs)

  bool ReceivesUpdates() const override { return false; }

  eng::RectTransform* SelfRectTrans();
  // Shows the prompt still: animation stopped, extra objects hidden.
  void PopUp();
  // Shows the extra objects and plays the animation.
  void PlayAnim();
  // Hides the prompt.
  void Hide();
};

}  // namespace Orvane
