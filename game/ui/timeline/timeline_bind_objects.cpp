/*
 * Looks up scene objects by name and stores them as the director's track bindings, which needs the
 * timeline to be assigned beforehand.
 */
#include "game/ui/timeline/timeline_bind_objects.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(TimelineBindObjects)

void TimelineBindObjects::Excute() {
  if (!_director) _director = GetComponent<PlayableDirector>();
  PlayableDirector* d = _director.get();
  if (!d || !d->playableAsset) return;
  for (const PlayableBinding& b : d->playableAsset->outputs()) {
    for (const BindData& e : list) {
      if (e.track_name != b.streamName || e.object_name.empty()) continue;
      // An object that is not found leaves the loop running, so later entries for the same track
      // act as fallbacks.
      if (eng::GameObject* g = eng::GameObject::Find(e.object_name)) {
        d->SetGenericBinding(b.sourceObject, g);
        break;
      }
    }
  }
}

}  // namespace Orvane
