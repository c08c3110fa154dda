#pragma once
// Small exact predicates shared by the cap triangulation's files.
#include <algorithm>

namespace eng::cap {

// Twice the signed area of abc: positive when it turns counter-clockwise.
inline double Orient(double ax, double ay, double bx, double by, double cx, double cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

// A point of the closed triangle abc, whichever way abc turns.
inline bool InTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py) {
  double d1 = Orient(ax, ay, bx, by, px, py), d2 = Orient(bx, by, cx, cy, px, py), d3 = Orient(cx, cy, ax, ay, px, py);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

inline bool OnSegment(double ax, double ay, double bx, double by, double px, double py) {
  return px <= std::max(ax, bx) && px >= std::min(ax, bx) && py <= std::max(ay, by) && py >= std::min(ay, by);
}

inline int Sign(double v) { return (v > 0) - (v < 0); }

// Whether two closed segments share a point.
inline bool SegmentsMeet(double p1x, double p1y, double q1x, double q1y, double p2x, double p2y, double q2x,
                         double q2y) {
  int o1 = Sign(Orient(p1x, p1y, q1x, q1y, p2x, p2y));
  int o2 = Sign(Orient(p1x, p1y, q1x, q1y, q2x, q2y));
  int o3 = Sign(Orient(p2x, p2y, q2x, q2y, p1x, p1y));
  int o4 = Sign(Orient(p2x, p2y, q2x, q2y, q1x, q1y));
  if (o1 != o2 && o3 != o4) return true;
  if (o1 == 0 && OnSegment(p1x, p1y, q1x, q1y, p2x, p2y)) return true;
  if (o2 == 0 && OnSegment(p1x, p1y, q1x, q1y, q2x, q2y)) return true;
  if (o3 == 0 && OnSegment(p2x, p2y, q2x, q2y, p1x, p1y)) return true;
  if (o4 == 0 && OnSegment(p2x, p2y, q2x, q2y, q1x, q1y)) return true;
  return false;
}

}  // namespace eng::cap
