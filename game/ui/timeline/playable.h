#pragma once
// A small sequencer for authored presentations: a timeline asset of tracks,
// each track a row of clips with start and end times, played by a
// PlayableDirector (playable_director.h).
//
// When the director starts, every track makes one mixer behaviour and every
// clip one clip behaviour (the track's inputs, in clip order). Each frame the
// director advances its playhead, gives every mixer PrepareFrame (which may
// move the playhead), then evaluates: a clip whose range [start, end) holds
// the playhead starts playing (OnBehaviourPlay); one that no longer holds it
// pauses (OnBehaviourPause).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace Orvane {

class PlayableDirector;
class TrackAsset;

// What a behaviour is told at each call. `director` is the director whose
// graph it belongs to; graphs evaluated by anything else carry none.
struct PlayableFrame {
  PlayableDirector* director = nullptr;
  double time = 0;   // the playhead when the call is made
  float deltaTime = 0;
};

class PlayableBehaviour {
 public:
  virtual ~PlayableBehaviour() = default;
  virtual void OnGraphStart(PlayableFrame&) {}
  virtual void OnGraphStop(PlayableFrame&) {}
  // Before the clips are evaluated, every frame.
  virtual void PrepareFrame(PlayableFrame&) {}
  virtual void OnBehaviourPlay(PlayableFrame&) {}
  virtual void OnBehaviourPause(PlayableFrame&) {}

  // Mixers see their track's clip behaviours, in clip order.
  const std::vector<std::shared_ptr<PlayableBehaviour>>& inputs() const { return _inputs; }

 private:
  friend class PlayableDirector;
  std::vector<std::shared_ptr<PlayableBehaviour>> _inputs;
};

// What a clip plays. Made with std::make_shared, as clips share their assets.
class PlayableAsset : public std::enable_shared_from_this<PlayableAsset> {
 public:
  virtual ~PlayableAsset() = default;
  virtual std::shared_ptr<PlayableBehaviour> CreatePlayable() { return std::make_shared<PlayableBehaviour>(); }
};

struct TimelineClip {
  double start = 0;
  double duration = 0;
  std::string displayName;
  std::shared_ptr<PlayableAsset> asset;

  double end() const { return start + duration; }
};

class TrackAsset {
 public:
  explicit TrackAsset(std::string name = "Track") : _name(std::move(name)) {}
  virtual ~TrackAsset() = default;

  const std::string& name() const { return _name; }
  void setName(std::string n) { _name = std::move(n); }

  // Adds a clip; clips keep the order they were added in.
  TimelineClip& CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration,
                           std::string displayName = "");
  const std::vector<std::shared_ptr<TimelineClip>>& clips() const { return _clips; }
  double end() const;

  // The behaviour that sees the whole track, made when a graph starts.
  virtual std::shared_ptr<PlayableBehaviour> CreateTrackMixer() { return std::make_shared<PlayableBehaviour>(); }

 private:
  std::string _name;
  // Shared: clip assets remember (weakly) the clip that holds them.
  std::vector<std::shared_ptr<TimelineClip>> _clips;
};

// An output of a timeline: a track and the name its binding is known by.
struct PlayableBinding {
  std::string streamName;
  TrackAsset* sourceObject = nullptr;
};

class TimelineAsset : public eng::Asset {
 public:
  template <class T = TrackAsset, class... A>
  T* CreateTrack(A&&... a) {
    auto t = std::make_unique<T>(std::forward<A>(a)...);
    T* raw = t.get();
    _tracks.push_back(std::move(t));
    return raw;
  }
  const std::vector<std::unique_ptr<TrackAsset>>& tracks() const { return _tracks; }
  // One output per track, named after the track, in track order.
  std::vector<PlayableBinding> outputs() const;
  // The end of the last clip.
  double duration() const;

 private:
  std::vector<std::unique_ptr<TrackAsset>> _tracks;
};

}  // namespace Orvane
