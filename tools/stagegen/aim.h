#pragma once
// Where a stage's gun must point for its shot to meet the runner: the runner
// goes along the path at the pace its segments set, the bullet flies straight
// at its own speed, and the aim is the point of the path both reach at once.
#include <vector>

#include "engine/core/math.h"

namespace stagegen {

// One stretch of the run: a straight glide or a hop, ending at `to` after
// `duration` seconds (a hop falls with `gravity`).
struct RunSegment {
  bool hop = false;
  eng::Vector3 to;
  float duration = 0;
  float gravity = 0;
};

class RunTimeline {
 public:
  RunTimeline(eng::Vector3 start, std::vector<RunSegment> segments);
  // Where the runner's feet are `t` seconds after it set off.
  eng::Vector3 At(float t) const;
  // The first moment its feet reach `z` (the end of the run if never).
  float TimeAtZ(float z) const;
  float duration() const { return total_; }

 private:
  eng::Vector3 start_;
  std::vector<RunSegment> segments_;
  float total_ = 0;
};

// The height above the runner's feet that a shot aims at: the middle of its
// hit box, a little high so that a bullet a touch low still hits.
constexpr float kRunnerChest = 1.0f;

// The point a bullet leaving `muzzle` at `speed` units a second, `shot_at`
// seconds into the run, must fly through to meet the runner's chest.
eng::Vector3 MeetingPoint(const RunTimeline& run, const eng::Vector3& muzzle, float speed, float shot_at);

// The speed a gun's bullet flies at for a stage of difficulty `level`, as the
// designers' difficulty table scales it.
float ShotSpeed(float gun_speed, int level);

}  // namespace stagegen
