#pragma once
// Condition regions of a timeline: each clip on a condition track marks a
// span that must be completed before the playback may run past it. When the
// playhead reaches the end of an incomplete region, its action decides:
// hold by looping back, jump to a time, jump to another region, or pass.
#include <memory>
#include <string>

#include "engine/canvas/event.h"
#include "game/ui/timeline/playable.h"

namespace Orvane {

enum class ActionMode : int32_t { None = 0, Loop = 1, GoToTime = 2, GoToLabel = 3 };

struct ActionData {
  ActionMode mode = ActionMode::None;
  double goto_time = 0;
  std::string goto_label;
};

class ConditionBehaviour;

class ConditionClip : public PlayableAsset {
 public:
  std::string label;  // set to the clip's index on its track when empty
  ActionData action;
  // The clip that holds this asset; set when the track makes its mixer.
  std::weak_ptr<const TimelineClip> timeline;
  eng::Event<> actionStart;
  eng::Event<> actionEnd;
  eng::Event<> actionRewind;

  void EventStart() { actionStart.Invoke(); }
  void EventEnd() { actionEnd.Invoke(); }
  void EventRewind() { actionRewind.Invoke(); }

  std::shared_ptr<PlayableBehaviour> CreatePlayable() override;
};

class ConditionBehaviour : public PlayableBehaviour {
 public:
  bool complete = false;
  bool active = false;

  void Setup(std::shared_ptr<ConditionClip> clip) { _clip = std::move(clip); }
  void Rewind() {
    if (_clip) _clip->EventRewind();
  }

  ConditionClip* getClip() const { return _clip.get(); }
  const std::string& getLabel() const;
  const ActionData& getAction() const;
  // The holding clip's start and end; 0 before the track has set the clip up.
  double getTimeStart() const;
  double getTimeEnd() const;

  void OnBehaviourPlay(PlayableFrame& f) override;
  void OnBehaviourPause(PlayableFrame& f) override;

 private:
  std::shared_ptr<ConditionClip> _clip;
};

}  // namespace Orvane
