/*
 * Turns a timeline asset into a graph of behaviours and drives it from Update. A tick advances the
 * playhead, lets the mixers prepare, deals with the end of the timeline and then evaluates the
 * clips, so a mixer can move the playhead before either of the last two steps looks at it. A Stop
 * that arrives while _evaluating is set is only noted and carried out after the pass, because it
 * clears the graph being walked. The graph keeps raw pointers to the asset's clips, which must
 * therefore outlive it.
 */
#include "game/ui/timeline/playable_director.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Orvane {

ENG_REGISTER(PlayableDirector)

void PlayableDirector::setTime(double t) { _time = std::max(0.0, t); }

void PlayableDirector::SetGenericBinding(const TrackAsset* track, eng::Object* value) {
  if (!track) return;
  _bindings[track] = eng::Ref<eng::Object>(value);
}

eng::Object* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
  auto it = _bindings.find(track);
  return it == _bindings.end() ? nullptr : it->second.get();
}

void PlayableDirector::ClearGenericBinding(const TrackAsset* track) { _bindings.erase(track); }

void PlayableDirector::_Build() {
  _graph.clear();
  if (!playableAsset) return;
  for (const auto& track : playableAsset->tracks()) {
    TrackGraph g;
    for (const auto& clip : track->clips()) {
      auto b = clip->asset ? clip->asset->CreatePlayable() : std::make_shared<PlayableBehaviour>();
      // A null playable is replaced by a plain behaviour, so clips, sources and playing share one
      // index and need no null checks later.
      g.clips.push_back(b ? b : std::make_shared<PlayableBehaviour>());
      g.sources.push_back(clip.get());
      g.playing.push_back(false);
    }
    // The mixer is made after the clips' playables, as a track sets its clips
    // up (labels, back references) while making its mixer.
    g.mixer = track->CreateTrackMixer();
    if (!g.mixer) g.mixer = std::make_shared<PlayableBehaviour>();
    g.mixer->_inputs = g.clips;
    _graph.push_back(std::move(g));
  }
  _graph_built = true;
  PlayableFrame f = _Frame(0);
  for (auto& g : _graph) {
    g.mixer->OnGraphStart(f);
    for (auto& c : g.clips) c->OnGraphStart(f);
  }
}

void PlayableDirector::Play() {
  if (!playableAsset) {
    eng::Log::Debug("PlayableDirector on \"{}\": no timeline to play", gameObject() ? gameObject()->name() : "");
    return;
  }
  if (!_graph_built) _Build();
  _state = PlayState::Playing;
  // Clips at the current time start within this call, not at the next Update.
  Evaluate();
}

void PlayableDirector::Pause() { _state = PlayState::Paused; }

void PlayableDirector::Resume() {
  if (_graph_built) _state = PlayState::Playing;
  else Play();
}

void PlayableDirector::Stop() {
  if (_evaluating) {
    _stop_pending = true;
    return;
  }
  _StopNow();
}

void PlayableDirector::_StopNow() {
  _stop_pending = false;
  if (_graph_built) {
    _evaluating = true;
    // Taken before _time is reset below, so the pause and stop calls see the time at which
    // playback stopped.
    PlayableFrame f = _Frame(0);
    for (auto& g : _graph)
      for (size_t i = 0; i < g.clips.size(); ++i)
        if (g.playing[i]) {
          g.playing[i] = false;
          g.clips[i]->OnBehaviourPause(f);
        }
    for (auto& g : _graph) {
      for (auto& c : g.clips) c->OnGraphStop(f);
      g.mixer->OnGraphStop(f);
    }
    _evaluating = false;
  }
  _graph.clear();
  _graph_built = false;
  _state = PlayState::Paused;
  _time = initialTime;
}

void PlayableDirector::Evaluate() {
  if (!_graph_built) return;
  _Prepare(0);
  _EvaluateClips(0);
  if (_stop_pending) _StopNow();
}

void PlayableDirector::_Prepare(float dt) {
  _evaluating = true;
  for (auto& g : _graph) {
    // Made anew for each mixer, so a jump by one track's mixer is what the next one is told.
    PlayableFrame f = _Frame(dt);
    g.mixer->PrepareFrame(f);
  }
  _evaluating = false;
}

void PlayableDirector::_EvaluateClips(float dt) {
  _evaluating = true;
  // Clips that end here pause before the ones that begin here play.
  for (int pass = 0; pass < 2; ++pass)
    for (auto& g : _graph)
      for (size_t i = 0; i < g.clips.size(); ++i) {
        const TimelineClip* c = g.sources[i];
        // The end is excluded: with clips 0 to 2 and 2 to 4, at time 2 the first pauses in pass 0
        // and the second plays in pass 1.
        bool inside = _time >= c->start && _time < c->end();
        if (pass == 0 && !inside && g.playing[i]) {
          g.playing[i] = false;
          PlayableFrame f = _Frame(dt);
          g.clips[i]->OnBehaviourPause(f);
        } else if (pass == 1 && inside && !g.playing[i]) {
          g.playing[i] = true;
          PlayableFrame f = _Frame(dt);
          g.clips[i]->OnBehaviourPlay(f);
        }
      }
  _evaluating = false;
}

void PlayableDirector::_Tick(float dt) {
  const double end = duration();
  // Capped at the end: with a duration of 10, a step of 0.5 from 9.8 gives 10, not 10.3.
  _time = std::min(_time + double(dt), end);
  _Prepare(dt);
  if (_stop_pending) return _StopNow();
  // Tested after the mixers, so a condition that loops back from the last moment prevents the wrap
  // or stop. A tick with dt 0, as in Manual mode, does neither.
  if (_time >= end && dt > 0) {
    if (extrapolationMode == DirectorWrapMode::Loop) {
      _time = 0;
    } else if (extrapolationMode == DirectorWrapMode::None) {
      // Clips that reach the end are paused by the usual evaluation before the graph is dropped.
      _EvaluateClips(dt);
      return _StopNow();
    }
  }
  _EvaluateClips(dt);
  if (_stop_pending) _StopNow();
}

void PlayableDirector::Start() {
  // A graph built by an earlier Play is left alone, with its playhead.
  if (!playOnAwake || !playableAsset || _graph_built) return;
  _time = initialTime;
  Play();
}

void PlayableDirector::Update() {
  if (_state != PlayState::Playing || !_graph_built) return;
  // Stays 0 in Manual mode, but the tick still runs so that clips follow setTime.
  float dt = 0;
  if (timeUpdateMode == DirectorUpdateMode::GameTime) dt = eng::Time::deltaTime();
  else if (timeUpdateMode == DirectorUpdateMode::UnscaledGameTime) dt = eng::Time::unscaledDeltaTime();
  _Tick(dt);
}

void PlayableDirector::OnDestroy() {
  _graph.clear();
  _graph_built = false;
}

}  // namespace Orvane
