#include "engine/slice/cap_triangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

// A point of the closed triangle abc, whichever way abc turns.
bool InTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py) {
  double d1 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  double d2 = (cx - bx) * (py - by) - (cy - by) * (px - bx);
  double d3 = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

double Orient(double ax, double ay, double bx, double by, double cx, double cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool OnSegment(double ax, double ay, double bx, double by, double px, double py) {
  return px <= std::max(ax, bx) && px >= std::min(ax, bx) && py <= std::max(ay, by) && py >= std::min(ay, by);
}

int Sign(double v) { return (v > 0) - (v < 0); }

bool SegmentsMeet(double p1x, double p1y, double q1x, double q1y, double p2x, double p2y, double q2x, double q2y) {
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

}  // namespace

double CapTriangulator::Area2(uint32_t a, uint32_t b, uint32_t c) const {
  const Node &A = nodes_[a], &B = nodes_[b], &C = nodes_[c];
  return Orient(A.x, A.y, B.x, B.y, C.x, C.y);
}

void CapTriangulator::Emit(uint32_t a, uint32_t b, uint32_t c) {
  out_->push_back(nodes_[a].i);
  out_->push_back(nodes_[b].i);
  out_->push_back(nodes_[c].i);
}

uint32_t CapTriangulator::Link(std::span<const Point2> points, std::span<const uint32_t> ring) {
  uint32_t first = uint32_t(nodes_.size());
  for (uint32_t idx : ring) {
    uint32_t self = uint32_t(nodes_.size());
    nodes_.push_back({points[idx].x, points[idx].y, idx, self - 1, self + 1, kNil, true, false});
  }
  uint32_t last = uint32_t(nodes_.size()) - 1;
  nodes_[first].prev = last;
  nodes_[last].next = first;
  return first;
}

void CapTriangulator::Remove(uint32_t p) {
  Node& n = nodes_[p];
  nodes_[n.prev].next = n.next;
  nodes_[n.next].prev = n.prev;
  n.alive = false;
  if (n.reflex) {
    n.reflex = false;
    --reflexLeft_;
  }
}

// Clipping an ear only ever shrinks its neighbours' angles, so a reflex vertex
// can turn convex and never the other way.
void CapTriangulator::Recheck(uint32_t p) {
  Node& n = nodes_[p];
  if (n.reflex && Area2(n.prev, p, n.next) > 0) {
    n.reflex = false;
    --reflexLeft_;
  }
}

// Joins b's ring to a's with the diagonal a-b, or cuts one ring in two along
// it; a and b are duplicated. Returns the copy of b.
uint32_t CapTriangulator::Split(uint32_t a, uint32_t b) {
  Node ca = nodes_[a], cb = nodes_[b];
  uint32_t a2 = uint32_t(nodes_.size()), b2 = a2 + 1;
  ca.reflex = cb.reflex = false;
  nodes_.push_back(ca);
  nodes_.push_back(cb);
  uint32_t an = nodes_[a].next, bp = nodes_[b].prev;
  nodes_[a].next = b;
  nodes_[b].prev = a;
  nodes_[a2].next = an;
  nodes_[an].prev = a2;
  nodes_[b2].next = a2;
  nodes_[a2].prev = b2;
  nodes_[bp].next = b2;
  nodes_[b2].prev = bp;
  return b2;
}

int CapTriangulator::CellX(double x) const {
  return std::clamp(int((x - gridX_) * gridInv_), 0, grid_ - 1);
}
int CapTriangulator::CellY(double y) const {
  return std::clamp(int((y - gridY_) * gridInv_), 0, grid_ - 1);
}

// Files the ring's reflex and flat vertices in a grid about as many cells as
// there are of them.
void CapTriangulator::Index(uint32_t start) {
  size_t reflex = 0;
  double x0 = nodes_[start].x, y0 = nodes_[start].y, x1 = x0, y1 = y0;
  uint32_t p = start;
  do {
    Node& n = nodes_[p];
    n.reflex = Area2(n.prev, p, n.next) <= 0;
    reflex += n.reflex;
    x0 = std::min(x0, n.x), y0 = std::min(y0, n.y), x1 = std::max(x1, n.x), y1 = std::max(y1, n.y);
    p = n.next;
  } while (p != start);
  reflexLeft_ = reflex;
  grid_ = std::clamp(int(std::sqrt(double(reflex))), 1, 256);
  gridX_ = x0;
  gridY_ = y0;
  const double size = std::max(x1 - x0, y1 - y0);
  gridInv_ = size > 0 ? double(grid_) / size * (1 - 1e-9) : 0.0;
  cells_.assign(size_t(grid_) * size_t(grid_), kNil);
  p = start;
  do {
    Node& n = nodes_[p];
    n.cellNext = kNil;
    if (n.reflex) {
      uint32_t& head = cells_[size_t(CellY(n.y)) * size_t(grid_) + size_t(CellX(n.x))];
      n.cellNext = head;
      head = p;
    }
    p = n.next;
  } while (p != start);
}

bool CapTriangulator::LocallyInside(uint32_t a, uint32_t b) const {
  const Node& A = nodes_[a];
  if (Area2(A.prev, a, A.next) >= 0) return Area2(a, A.next, b) >= 0 && Area2(a, b, A.prev) >= 0;
  return Area2(a, A.next, b) >= 0 || Area2(a, b, A.prev) >= 0;
}

// Only a reflex (or flat) vertex can stand inside an ear of a simple ring;
// copies of the ear's own corners, left by hole bridges, do not count.
bool CapTriangulator::Blocks(uint32_t p, uint32_t a, uint32_t b, uint32_t c) const {
  if (p == a || p == b || p == c) return false;
  const Node &P = nodes_[p], &A = nodes_[a], &B = nodes_[b], &C = nodes_[c];
  if (P.x < std::min({A.x, B.x, C.x}) || P.x > std::max({A.x, B.x, C.x}) || P.y < std::min({A.y, B.y, C.y}) ||
      P.y > std::max({A.y, B.y, C.y}))
    return false;
  if ((P.x == A.x && P.y == A.y) || (P.x == B.x && P.y == B.y) || (P.x == C.x && P.y == C.y)) return false;
  if (Orient(A.x, A.y, B.x, B.y, P.x, P.y) < 0 || Orient(B.x, B.y, C.x, C.y, P.x, P.y) < 0 ||
      Orient(C.x, C.y, A.x, A.y, P.x, P.y) < 0)
    return false;
  return Area2(P.prev, p, P.next) <= 0;
}

bool CapTriangulator::IsEar(uint32_t ear) const {
  uint32_t a = nodes_[ear].prev, c = nodes_[ear].next;
  if (Area2(a, ear, c) <= 0) return false;
  for (uint32_t p = nodes_[c].next; p != a; p = nodes_[p].next)
    if (Blocks(p, a, ear, c)) return false;
  return true;
}

bool CapTriangulator::IsEarIndexed(uint32_t ear) {
  uint32_t a = nodes_[ear].prev, c = nodes_[ear].next;
  if (Area2(a, ear, c) <= 0) return false;
  if (reflexLeft_ == 0) return true;
  const Node &A = nodes_[a], &B = nodes_[ear], &C = nodes_[c];
  const int cx0 = CellX(std::min({A.x, B.x, C.x})), cx1 = CellX(std::max({A.x, B.x, C.x}));
  const int cy0 = CellY(std::min({A.y, B.y, C.y})), cy1 = CellY(std::max({A.y, B.y, C.y}));
  for (int cy = cy0; cy <= cy1; ++cy)
    for (int cx = cx0; cx <= cx1; ++cx) {
      uint32_t* link = &cells_[size_t(cy) * size_t(grid_) + size_t(cx)];
      while (*link != kNil) {
        const uint32_t p = *link;
        Node& P = nodes_[p];
        if (!P.reflex) {  // gone or turned convex since it was filed
          *link = P.cellNext;
          continue;
        }
        if (Blocks(p, a, ear, c)) return false;
        link = &P.cellNext;
      }
    }
  return true;
}

// No proper ear left: clip a vertex that lies on the line through its
// neighbours as a flat triangle (or drop a bridge's zero-length step), which
// keeps every edge shared without a gap.
bool CapTriangulator::ClipFlat(uint32_t& ear) {
  uint32_t b = ear;
  do {
    uint32_t a = nodes_[b].prev, c = nodes_[b].next;
    const Node &A = nodes_[a], &B = nodes_[b], &C = nodes_[c];
    if (B.i == A.i || B.i == C.i) {
      Remove(b);
      Recheck(a);
      Recheck(c);
      ear = c;
      return true;
    }
    double ab = std::hypot(B.x - A.x, B.y - A.y), bc = std::hypot(C.x - B.x, C.y - B.y);
    if (std::fabs(Area2(a, b, c)) <= 1e-9 * ab * bc) {
      Emit(a, b, c);
      Remove(b);
      Recheck(a);
      Recheck(c);
      ear = c;
      return true;
    }
    b = c;
  } while (b != ear);
  return false;
}

bool CapTriangulator::ValidDiagonal(uint32_t a, uint32_t b) const {
  const Node &A = nodes_[a], &B = nodes_[b];
  if (nodes_[A.next].i == B.i || nodes_[A.prev].i == B.i) return false;
  if (!LocallyInside(a, b) || !LocallyInside(b, a)) return false;
  uint32_t p = a;
  do {
    uint32_t q = nodes_[p].next;
    const Node &P = nodes_[p], &Q = nodes_[q];
    if (P.i != A.i && P.i != B.i && Q.i != A.i && Q.i != B.i && SegmentsMeet(P.x, P.y, Q.x, Q.y, A.x, A.y, B.x, B.y))
      return false;
    p = q;
  } while (p != a);
  // The middle of the diagonal must be inside the ring.
  double mx = (A.x + B.x) / 2, my = (A.y + B.y) / 2;
  bool inside = false;
  p = a;
  do {
    const Node &P = nodes_[p], &Q = nodes_[P.next];
    if (((P.y > my) != (Q.y > my)) && (mx < (Q.x - P.x) * (my - P.y) / (Q.y - P.y) + P.x)) inside = !inside;
    p = P.next;
  } while (p != a);
  return inside;
}

bool CapTriangulator::SplitAndClip(uint32_t start, int depth) {
  uint32_t a = start;
  do {
    for (uint32_t b = nodes_[nodes_[a].next].next; b != nodes_[a].prev; b = nodes_[b].next) {
      if (nodes_[a].i == nodes_[b].i || !ValidDiagonal(a, b)) continue;
      uint32_t other = Split(a, b);
      if (indexed_) Index(a);
      bool ok = Clip(a, depth + 1);
      if (indexed_) Index(other);
      return ok && Clip(other, depth + 1);
    }
    a = nodes_[a].next;
  } while (a != start);
  return false;
}

bool CapTriangulator::Clip(uint32_t ear, int depth) {
  if (depth > 200) return false;
  uint32_t stop = ear;
  while (nodes_[ear].prev != nodes_[ear].next) {
    uint32_t a = nodes_[ear].prev, c = nodes_[ear].next;
    if (indexed_ ? IsEarIndexed(ear) : IsEar(ear)) {
      Emit(a, ear, c);
      Remove(ear);
      Recheck(a);
      Recheck(c);
      // Starting past the next vertex makes fewer slivers.
      ear = nodes_[c].next;
      stop = ear;
      continue;
    }
    ear = c;
    if (ear == stop) {
      if (ClipFlat(ear)) {
        stop = ear;
        continue;
      }
      return SplitAndClip(ear, depth);
    }
  }
  return true;
}

uint32_t CapTriangulator::FindBridge(uint32_t hole, uint32_t outer) const {
  const double hx = nodes_[hole].x, hy = nodes_[hole].y;
  uint32_t p = outer;
  do {
    if (nodes_[p].x == hx && nodes_[p].y == hy) return p;  // the hole touches the ring here
    p = nodes_[p].next;
  } while (p != outer);

  // Cast a ray to the left and find the nearest edge it crosses going down:
  // with the region on the left of every edge, those are the ones it leaves through.
  double qx = -std::numeric_limits<double>::infinity();
  uint32_t m = kNil;
  p = outer;
  do {
    const Node &A = nodes_[p], &B = nodes_[A.next];
    if (hy <= A.y && hy >= B.y && B.y != A.y) {
      double x = A.x + (hy - A.y) * (B.x - A.x) / (B.y - A.y);
      if (x <= hx && x > qx) {
        qx = x;
        m = A.x < B.x ? p : A.next;
        if (x == hx) return m;
      }
    }
    p = A.next;
  } while (p != outer);
  if (m == kNil) return kNil;

  // A vertex inside the triangle (hole point, ray hit, m) would hide m: take
  // the visible one closest in angle to the ray instead.
  const uint32_t stop = m;
  const double mx = nodes_[m].x, my = nodes_[m].y;
  double tanMin = std::numeric_limits<double>::infinity();
  p = m;
  do {
    const Node& P = nodes_[p];
    if (hx >= P.x && P.x >= mx && hx != P.x &&
        InTriangle(hy < my ? hx : qx, hy, mx, my, hy < my ? qx : hx, hy, P.x, P.y)) {
      double tan = std::fabs(hy - P.y) / (hx - P.x);
      if (LocallyInside(p, hole) && (tan < tanMin || (tan == tanMin && P.x > nodes_[m].x))) {
        m = p;
        tanMin = tan;
      }
    }
    p = P.next;
  } while (p != stop);
  return m;
}

bool CapTriangulator::EliminateHoles(std::span<const Point2> points, std::span<const uint32_t> indices,
                                     std::span<const CapRing> rings, uint32_t& outer) {
  holes_.clear();
  for (size_t r = 1; r < rings.size(); ++r) {
    if (rings[r].count < 3) return false;
    uint32_t start = Link(points, indices.subspan(rings[r].start, rings[r].count));
    uint32_t left = start;
    for (uint32_t p = nodes_[start].next; p != start; p = nodes_[p].next)
      if (nodes_[p].x < nodes_[left].x || (nodes_[p].x == nodes_[left].x && nodes_[p].y < nodes_[left].y)) left = p;
    holes_.push_back({nodes_[left].x, nodes_[left].y, left});
  }
  std::sort(holes_.begin(), holes_.end(),
            [](const HoleStart& a, const HoleStart& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  for (const HoleStart& h : holes_) {
    uint32_t bridge = FindBridge(h.node, outer);
    if (bridge == kNil) return false;
    Split(bridge, h.node);
  }
  return true;
}

bool CapTriangulator::Triangulate(std::span<const Point2> points, std::span<const uint32_t> indices,
                                  std::span<const CapRing> rings, std::vector<uint32_t>& out) {
  out_ = &out;
  nodes_.clear();
  if (rings.empty()) return true;
  if (rings[0].count < 3) return false;
  uint32_t outer = Link(points, indices.subspan(rings[0].start, rings[0].count));
  if (rings.size() > 1 && !EliminateHoles(points, indices, rings, outer)) return false;

  reflexLeft_ = 0;
  indexed_ = nodes_.size() > 32;
  if (indexed_) Index(outer);
  return Clip(outer, 0);
}

}  // namespace eng
