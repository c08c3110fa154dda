#include "tools/stagegen/aim.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace stagegen {

RunTimeline::RunTimeline(eng::Vector3 start, std::vector<RunSegment> segments)
    : start_(start), segments_(std::move(segments)) {
  for (const RunSegment& s : segments_) total_ += std::max(0.0f, s.duration);
}

eng::Vector3 RunTimeline::At(float t) const {
  eng::Vector3 from = start_;
  for (const RunSegment& s : segments_) {
    const float d = std::max(0.0f, s.duration);
    if (t < d) {
      const float k = t / d;
      eng::Vector3 p = from + (s.to - from) * k;
      // The same arc the runner's hop follows: it lands on the end on time.
      if (s.hop) {
        const float vn = (s.to.y - from.y + d * (s.gravity * -0.5f * d)) / d;
        p.y = from.y + vn * t + 0.5f * s.gravity * t * t;
      }
      return p;
    }
    t -= d;
    from = s.to;
  }
  return from;
}

float RunTimeline::TimeAtZ(float z) const {
  if (At(0).z >= z) return 0;
  if (At(total_).z < z) return total_;
  float lo = 0, hi = total_;
  for (int i = 0; i < 40; ++i) {
    const float mid = 0.5f * (lo + hi);
    (At(mid).z >= z ? hi : lo) = mid;
  }
  return hi;
}

eng::Vector3 MeetingPoint(const RunTimeline& run, const eng::Vector3& muzzle, float speed, float shot_at) {
  const eng::Vector3 chest{0, kRunnerChest, 0};
  // How far the bullet is short of the runner at time t.
  auto gap = [&](float t) {
    const eng::Vector3 d = run.At(t) + chest - muzzle;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) - speed * (t - shot_at);
  };
  // Once they have crossed the bullet falls behind a runner going faster
  // than it, and the gap opens again: step to the first crossing.
  constexpr float kStep = 0.05f;
  float lo = shot_at, hi = shot_at;
  while (gap(hi) > 0) {
    // Never met (a shot that cannot catch up): it flies straight down the path.
    if (speed <= 0 || hi >= run.duration()) return muzzle - eng::Vector3{0, 0, 1};
    lo = hi;
    hi = std::min(hi + kStep, run.duration());
  }
  for (int i = 0; i < 30; ++i) {
    const float mid = 0.5f * (lo + hi);
    (gap(mid) > 0 ? lo : hi) = mid;
  }
  return run.At(hi) + chest;
}

float ShotSpeed(float gun_speed, int level) {
  // Multiplier and bias of each difficulty level, easiest first.
  static constexpr float kTable[][2] = {{1.0f, 0.0f}, {1.1f, 0.2f}, {1.2f, 0.4f}, {1.35f, 0.6f}};
  const int i = std::clamp(level, 0, int(std::size(kTable)) - 1);
  return kTable[i][1] + gun_speed * kTable[i][0];
}

}  // namespace stagegen
