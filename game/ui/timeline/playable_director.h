#pragma once
// Plays a timeline asset on a scene object: a playhead that runs with game
// time (or unscaled time) and can be set at any moment, the graph of
// behaviours made from the asset's tracks, and the objects bound to tracks.
//
//   director->playableAsset = timeline;
//   director->Play();
//   director->setTime(2.5);  // jump; the clips are evaluated at the new time
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ui/timeline/playable.h"

namespace Orvane {

enum class DirectorWrapMode : int32_t {
  Hold = 0,  // stays on the last frame, still playing
  Loop = 1,  // starts over from 0
  None = 2,  // stops at the end
};

enum class DirectorUpdateMode : int32_t {
  GameTime = 0,
  UnscaledGameTime = 1,
  Manual = 2,  // the playhead moves only when set
};

enum class PlayState : int32_t { Paused = 0, Playing = 1 };

class PlayableDirector : public eng::Component {
  ENG_COMPONENT(PlayableDirector, eng::Component)
 public:
  std::shared_ptr<TimelineAsset> playableAsset;
  bool playOnAwake = true;
  DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  double initialTime = 0;
  ENG_FIELDS(PlayableDirector, playOnAwake, extrapolationMode, timeUpdateMode, initialTime)

  double time() const { return _time; }
  // Moves the playhead (never below 0); the clips follow at the next evaluation.
  void setTime(double t);
  double duration() const { return playableAsset ? playableAsset->duration() : 0; }
  PlayState state() const { return _state; }
  bool graphValid() const { return _graph_built; }

  // Builds the graph when there is none, then plays from the current time.
  void Play();
  void Pause();
  void Resume();
  // Pauses every playing clip, stops the graph and drops it; the playhead goes
  // back to the initial time.
  void Stop();
  // One evaluation at the current time without advancing it: mixers prepare
  // (and may move the playhead), then the clips are evaluated.
  void Evaluate();

  void SetGenericBinding(const TrackAsset* track, eng::Object* value);
  eng::Object* GetGenericBinding(const TrackAsset* track) const;
  void ClearGenericBinding(const TrackAsset* track);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct TrackGraph {
    std::shared_ptr<PlayableBehaviour> mixer;
    std::vector<std::shared_ptr<PlayableBehaviour>> clips;
    std::vector<const TimelineClip*> sources;
    std::vector<bool> playing;
  };
  void _Build();
  void _Tick(float dt);
  void _Prepare(float dt);
  void _EvaluateClips(float dt);
  void _StopNow();
  PlayableFrame _Frame(float dt) { return PlayableFrame{this, _time, dt}; }

  double _time = 0;
  PlayState _state = PlayState::Paused;
  bool _graph_built = false;
  bool _evaluating = false;
  bool _stop_pending = false;  // Stop asked for by a behaviour during an evaluation
  std::vector<TrackGraph> _graph;
  std::map<const TrackAsset*, eng::Ref<eng::Object>> _bindings;
};

}  // namespace Orvane
