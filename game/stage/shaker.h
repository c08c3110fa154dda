#pragma once
// A shake that runs by itself on any scene object: once (then it switches
// itself off) or over and over.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class Shaker : public eng::Component {
  ENG_COMPONENT(Shaker, eng::Component)
 public:
  enum class ePlayType : int32_t { PlayOnce = 0, Loop = 1 };

  // Amplitude per axis.
  eng::Vector3 _magnitude{0, 0, 0};
  float _duration = 0.3f;
  ePlayType _play_type = ePlayType::PlayOnce;
  ENG_FIELDS(Shaker, _magnitude, _duration, _play_type)

  // Takes the present position as the rest position and starts over.
  void Play();
  Routine _Shake(eng::Vector3 magnitude, float duration);

  void Awake() override { Play(); }
  void Update() override;

 private:
  float _current_time = 0.0f;
  eng::Vector3 _begin_pos{0, 0, 0};
};

}  // namespace Orvane
