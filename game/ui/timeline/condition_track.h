#pragma once
// The track of condition regions, and its mixer: before every evaluation the
// mixer runs the action of each incomplete region whose end the playhead has
// reached.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/ui/timeline/condition_clip.h"
#include "game/ui/timeline/playable.h"

namespace Orvane {

class TimelineConditionManager;

class ConditionMixerBehaviour : public PlayableBehaviour {
 public:
  void OnGraphStart(PlayableFrame& f) override;
  void PrepareFrame(PlayableFrame& f) override;

  TimelineConditionManager* manager() const;

 private:
  eng::Ref<PlayableDirector> _director;
  eng::Ref<TimelineConditionManager> _manager;
  std::vector<std::shared_ptr<ConditionBehaviour>> _conditions;
};

class ConditionTrack : public TrackAsset {
 public:
  static inline const std::string _fill_format = " : ";
  static inline const std::string _label_format = "[{0}]";

  using TrackAsset::TrackAsset;

  // Sets the clips up (back references, labels, display names) and makes the mixer.
  std::shared_ptr<PlayableBehaviour> CreateTrackMixer() override;

  // "Name" -> "Name : [label]"; an earlier suffix is replaced.
  static std::string DisplayName(const std::string& current, const std::string& label);
};

}  // namespace Orvane
