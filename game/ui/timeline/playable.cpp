/*
 * Builds clips and works out the end of tracks and timelines, computed from the clips at each call
 * so that edits to a clip count at once.
 */
#include "game/ui/timeline/playable.h"

#include <algorithm>

namespace Orvane {

TimelineClip& TrackAsset::CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration,
                                     std::string displayName) {
  auto clip = std::make_shared<TimelineClip>();
  clip->start = start;
  // A negative duration becomes 0, which leaves a clip whose range never holds the playhead.
  clip->duration = std::max(0.0, duration);
  clip->displayName = std::move(displayName);
  clip->asset = std::move(asset);
  _clips.push_back(std::move(clip));
  // The reference survives later additions, as the vector holds pointers to the clips.
  return *_clips.back();
}

double TrackAsset::end() const {
  double e = 0;
  for (const auto& c : _clips) e = std::max(e, c->end());
  return e;
}

std::vector<PlayableBinding> TimelineAsset::outputs() const {
  std::vector<PlayableBinding> out;
  out.reserve(_tracks.size());
  for (const auto& t : _tracks) out.push_back(PlayableBinding{t->name(), t.get()});
  return out;
}

double TimelineAsset::duration() const {
  double d = 0;
  for (const auto& t : _tracks) d = std::max(d, t->end());
  return d;
}

}  // namespace Orvane
