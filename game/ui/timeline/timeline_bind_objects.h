#pragma once
// Binds scene objects to a director's tracks by name when it starts, so a
// timeline authored apart from the scene finds its actors.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/ui/timeline/playable_director.h"

namespace Orvane {

class TimelineBindObjects : public eng::Component {
  ENG_COMPONENT(TimelineBindObjects, eng::Component)
 public:
  struct BindData {
    std::string track_name;
    std::string object_name;
    ENG_FIELDS(BindData, track_name, object_name)
  };

  eng::Ref<PlayableDirector> _director;  // the one on this object when empty
  std::vector<BindData> list;
  ENG_FIELDS(TimelineBindObjects, _director, list)

  void Start() override { Excute(); }

  // For every output of the director's timeline, in order: the first entry
  // for that track whose object exists is bound to the track.
  void Excute();
};

}  // namespace Orvane
