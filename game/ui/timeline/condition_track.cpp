/*
 * Sets condition clips up while a graph is built, then steers the playhead around incomplete
 * regions in each PrepareFrame. The mixer shares its behaviours with a TimelineConditionManager on
 * the director's object, so a complete flag set through the manager is the one tested here.
 * OnGraphStart has to run first, as it fills the list and stores the director that PrepareFrame
 * needs.
 */
#include "game/ui/timeline/condition_track.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/ui/timeline/playable_director.h"
#include "game/ui/timeline/timeline_condition_manager.h"

namespace Orvane {

std::string ConditionTrack::DisplayName(const std::string& current, const std::string& label) {
  std::string base = current;
  // An earlier suffix is " : [" ... "]" at the end.
  if (!base.empty() && base.back() == ']') {
    // With the label "exit", "Door : [0]" is cut to "Door" and becomes "Door : [exit]", so
    // repeated builds do not pile up suffixes.
    size_t at = base.rfind(_fill_format + "[");
    if (at != std::string::npos) base.erase(at);
  }
  std::string bracket = _label_format;
  bracket.replace(bracket.find("{0}"), 3, label);
  return base + _fill_format + bracket;
}

std::shared_ptr<PlayableBehaviour> ConditionTrack::CreateTrackMixer() {
  const auto& list = clips();
  for (size_t i = 0; i < list.size(); ++i) {
    auto asset = std::dynamic_pointer_cast<ConditionClip>(list[i]->asset);
    if (!asset) continue;
    asset->timeline = list[i];
    // The index counts clips of other kinds too: a condition in third place gets "2". It is stored
    // in the asset and so kept at later builds.
    if (asset->label.empty()) asset->label = std::to_string(i);
    list[i]->displayName = DisplayName(list[i]->displayName, asset->label);
  }
  return std::make_shared<ConditionMixerBehaviour>();
}

void ConditionMixerBehaviour::OnGraphStart(PlayableFrame& f) {
  _conditions.clear();
  for (const auto& in : inputs())
    if (auto c = std::dynamic_pointer_cast<ConditionBehaviour>(in)) {
      c->complete = false;
      c->active = false;
      _conditions.push_back(c);
    }
  if (!f.director) {
    eng::Log::Error("ConditionTrack: the graph is not played by a director; its conditions are not kept");
    return;
  }
  _director = f.director;
  TimelineConditionManager* m = f.director->GetComponent<TimelineConditionManager>();
  if (!m) m = f.director->gameObject()->AddComponent<TimelineConditionManager>();
  _manager = m;
  m->Setup(_conditions);
}

TimelineConditionManager* ConditionMixerBehaviour::manager() const { return _manager.get(); }

void ConditionMixerBehaviour::PrepareFrame(PlayableFrame& f) {
  PlayableDirector* d = _director.get();
  if (!d) return;
  for (const auto& c : _conditions) {
    // The time is read afresh for each condition. With ends at 5 and 8 and the playhead at 9, a
    // first region that loops back to 2 keeps the second from acting.
    if (c->complete || d->time() < c->getTimeEnd()) continue;
    const ActionData& a = c->getAction();
    switch (a.mode) {
      case ActionMode::Loop:
        d->setTime(c->getTimeStart());
        break;
      case ActionMode::GoToTime:
        d->setTime(a.goto_time);
        break;
      case ActionMode::GoToLabel: {
        // Looked up on this track: a second condition track on the same
        // director replaces the manager's list, not this one.
        const ConditionBehaviour* to = nullptr;
        for (const auto& o : _conditions)
          if (o->getLabel() == a.goto_label) {
            to = o.get();
            break;
          }
        // An unknown label marks the region complete, so playback runs on instead of stopping at
        // it.
        if (to) d->setTime(to->getTimeStart());
        else c->complete = true;
        break;
      }
      case ActionMode::None:
      default:
        c->complete = true;
        break;
    }
    c->Rewind();
  }
  // The frame was filled before any jump, so the director's present time is copied back.
  f.time = d->time();
}

}  // namespace Orvane
