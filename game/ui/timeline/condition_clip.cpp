/*
 * Makes the behaviour for a condition clip and raises the clip's start and end events as the
 * director plays and pauses it. Label, action and times are read through the clip at each call, so
 * changes to them show at once.
 */
#include "game/ui/timeline/condition_clip.h"

namespace Orvane {

std::shared_ptr<PlayableBehaviour> ConditionClip::CreatePlayable() {
  auto b = std::make_shared<ConditionBehaviour>();
  // An asset not made shared (outside any track) gives a behaviour without a
  // clip, which never acts.
  b->Setup(std::static_pointer_cast<ConditionClip>(weak_from_this().lock()));
  return b;
}

const std::string& ConditionBehaviour::getLabel() const {
  static const std::string none;
  return _clip ? _clip->label : none;
}

double ConditionBehaviour::getTimeStart() const {
  auto c = _clip ? _clip->timeline.lock() : nullptr;
  return c ? c->start : 0;
}

double ConditionBehaviour::getTimeEnd() const {
  auto c = _clip ? _clip->timeline.lock() : nullptr;
  return c ? c->end() : 0;
}

const ActionData& ConditionBehaviour::getAction() const {
  static const ActionData none;
  return _clip ? _clip->action : none;
}

void ConditionBehaviour::OnBehaviourPlay(PlayableFrame& f) {
  if (!f.director || !_clip) return;
  if (f.time >= getTimeStart() && !active) {
    _clip->EventStart();
    active = true;
  }
}

void ConditionBehaviour::OnBehaviourPause(PlayableFrame& f) {
  if (!f.director || !_clip) return;
  // A pause before the end keeps active set: with a span of 2 to 5, a jump back to 1 raises no end
  // event, and the next play raises no second start.
  if (f.time >= getTimeEnd() && active) {
    _clip->EventEnd();
    active = false;
  }
}

}  // namespace Orvane
