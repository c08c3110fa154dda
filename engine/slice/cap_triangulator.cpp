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
    Unfile(n);
  }
}

// Takes a vertex out of the grid by moving its cell's last entry into its place.
void CapTriangulator::Unfile(Node& n) {
  if (n.filedAt == kNil) return;
  const size_t cell = size_t(CellY(n.y)) * size_t(grid_) + size_t(CellX(n.x));
  const uint32_t last = --cellEnd_[cell];
  filed_[n.filedAt] = filed_[last];
  nodes_[filed_[n.filedAt].node].filedAt = n.filedAt;
  n.filedAt = kNil;
}

// Clipping an ear only ever shrinks its neighbours' angles, so a reflex vertex
// can turn convex and never the other way.
void CapTriangulator::Recheck(uint32_t p) {
  Node& n = nodes_[p];
  if (n.reflex && Area2(n.prev, p, n.next) > 0) {
    n.reflex = false;
    --reflexLeft_;
    Unfile(n);
  }
}

// Joins b's ring to a's with the diagonal a-b, or cuts one ring in two along
// it; a and b are duplicated. Returns the copy of b.
uint32_t CapTriangulator::Split(uint32_t a, uint32_t b) {
  Node ca = nodes_[a], cb = nodes_[b];
  uint32_t a2 = uint32_t(nodes_.size()), b2 = a2 + 1;
  ca.reflex = cb.reflex = false;
  ca.filedAt = cb.filedAt = kNil;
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
    n.filedAt = kNil;
    reflex += n.reflex;
    x0 = std::min(x0, n.x), y0 = std::min(y0, n.y), x1 = std::max(x1, n.x), y1 = std::max(y1, n.y);
    p = n.next;
  } while (p != start);
  reflexLeft_ = reflex;
  grid_ = std::clamp(int(std::sqrt(double(reflex)) / 2), 1, 512);
  gridX_ = x0;
  gridY_ = y0;
  const double size = std::max(x1 - x0, y1 - y0);
  gridInv_ = size > 0 ? double(grid_) / size * (1 - 1e-9) : 0.0;
  // Counting sort by cell, rows in order: the cells of one row side by side.
  const size_t cells = size_t(grid_) * size_t(grid_);
  cellStart_.assign(cells + 1, 0);
  p = start;
  do {
    const Node& n = nodes_[p];
    if (n.reflex) ++cellStart_[size_t(CellY(n.y)) * size_t(grid_) + size_t(CellX(n.x)) + 1];
    p = n.next;
  } while (p != start);
  for (size_t c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
  filed_.resize(reflex);
  p = start;
  do {
    Node& n = nodes_[p];
    if (n.reflex) {
      n.filedAt = cellStart_[size_t(CellY(n.y)) * size_t(grid_) + size_t(CellX(n.x))]++;
      filed_[n.filedAt] = {n.x, n.y, p};
    }
    p = n.next;
  } while (p != start);
  cellEnd_.assign(cellStart_.begin(), cellStart_.begin() + ptrdiff_t(cells));
  for (size_t c = cells; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
  cellStart_[0] = 0;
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
  const uint32_t a = nodes_[ear].prev, c = nodes_[ear].next;
  if (Area2(a, ear, c) <= 0) return false;
  if (reflexLeft_ == 0) return true;
  const Node &A = nodes_[a], &B = nodes_[ear], &C = nodes_[c];
  const double x0 = std::min({A.x, B.x, C.x}), x1 = std::max({A.x, B.x, C.x});
  const double y0 = std::min({A.y, B.y, C.y}), y1 = std::max({A.y, B.y, C.y});
  const int cy0 = CellY(y0), cy1 = CellY(y1);
  // Row by row, only the cells the triangle reaches into: a thin slanted
  // ear would otherwise sweep a whole square of empty cells.
  const double cell = gridInv_ > 0 ? 1.0 / gridInv_ : 0.0;
  const double slack = 1e-9 * (x1 - x0 + y1 - y0);
  const Node* nodes = nodes_.data();
  const int bx0 = CellX(x0), bx1 = CellX(x1);
  const bool narrow = (bx1 - bx0 + 1) * (cy1 - cy0 + 1) <= 8;
  // A level edge adds nothing: its ends belong to the other two edges too.
  struct Edge {
    double px, py, lo, hi, slope;  // slope: dx/dy
  } edges[3];
  int edgeCount = 0;
  if (!narrow) {
    const Node* corner[4] = {&A, &B, &C, &A};
    for (int k = 0; k < 3; ++k) {
      const Node &P = *corner[k], &Q = *corner[k + 1];
      if (P.y != Q.y)
        edges[edgeCount++] = {P.x, P.y, std::min(P.y, Q.y), std::max(P.y, Q.y), (Q.x - P.x) / (Q.y - P.y)};
    }
  }
  for (int cy = cy0; cy <= cy1; ++cy) {
    int cx0 = bx0, cx1 = bx1;
    if (!narrow) {
      const double ylo = std::max(y0, gridY_ + cy * cell) - slack, yhi = std::min(y1, gridY_ + (cy + 1) * cell) + slack;
      double xlo = x1, xhi = x0;
      for (int k = 0; k < edgeCount; ++k) {  // without branches: which edges reach a row is hard to guess
        const Edge& e = edges[k];
        const double ya = std::max(ylo, e.lo), yb = std::min(yhi, e.hi);
        const double xa = e.px + (ya - e.py) * e.slope, xb = e.px + (yb - e.py) * e.slope;
        const bool reaches = ya <= yb;
        xlo = reaches ? std::min(xlo, std::min(xa, xb)) : xlo;
        xhi = reaches ? std::max(xhi, std::max(xa, xb)) : xhi;
      }
      if (xlo > xhi) continue;
      cx0 = CellX(xlo - slack);
      cx1 = CellX(xhi + slack);
    }
    for (size_t cellAt = size_t(cy) * size_t(grid_) + size_t(cx0), cellStop = cellAt + size_t(cx1 - cx0) + 1;
         cellAt < cellStop; ++cellAt)
    for (const Filed *e = filed_.data() + cellStart_[cellAt], *stop = filed_.data() + cellEnd_[cellAt]; e < stop; ++e) {
      // Without branches until a vertex is really inside: which ones are is
      // hard to guess, and wrong guesses cost more than the arithmetic.
      const double px = e->x, py = e->y;
      const bool inside = (Orient(A.x, A.y, B.x, B.y, px, py) >= 0) & (Orient(B.x, B.y, C.x, C.y, px, py) >= 0) &
                          (Orient(C.x, C.y, A.x, A.y, px, py) >= 0);
      // Copies of the ear's own corners, left by hole bridges, do not count.
      const bool corner = ((px == A.x) & (py == A.y)) | ((px == B.x) & (py == B.y)) | ((px == C.x) & (py == C.y));
      if (inside & !corner) {
        const Node& P = nodes[e->node];
        if (P.reflex && Area2(P.prev, e->node, P.next) <= 0) return false;
      }
    }
  }
  return true;
}

// No proper ear left: clip a vertex that lies on the line through its
// neighbours as a flat triangle (or drop a bridge's zero-length step), which
// keeps every edge shared without a gap. Failing that, a corner whose
// triangle is thinner than the outline's snapping grid: a zigzag a few float
// steps wide, left where the cut ran through slivers, that can clip neither
// way round; its triangle may be turned over by a trace of area.
bool CapTriangulator::ClipFlat(uint32_t& ear) {
  for (int pass = 0; pass < 2; ++pass) {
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
      const double area = std::fabs(Area2(a, b, c));
      const double ab2 = (B.x - A.x) * (B.x - A.x) + (B.y - A.y) * (B.y - A.y);
      const double bc2 = (C.x - B.x) * (C.x - B.x) + (C.y - B.y) * (C.y - B.y);
      if (pass == 0 ? area * area <= 1e-18 * ab2 * bc2 : area <= tinyArea2_) {
        Emit(a, b, c);
        Remove(b);
        Recheck(a);
        Recheck(c);
        ear = c;
        return true;
      }
      b = c;
    } while (b != ear);
  }
  return false;
}

// What is left when nothing else clips: if it encloses next to nothing (the
// tangle of a few zigzags at the scale of float steps), a fan closes it; the
// slicer's check of the cap's area judges the result.
bool CapTriangulator::ClipRemnant(uint32_t start) {
  double area = 0;
  uint32_t p = start;
  do {
    const Node &A = nodes_[p], &B = nodes_[A.next];
    area += A.x * B.y - B.x * A.y;
    p = A.next;
  } while (p != start);
  if (!(std::fabs(area) <= remnantArea2_)) return false;
  for (uint32_t b = nodes_[start].next; nodes_[b].next != start; b = nodes_[b].next) Emit(start, b, nodes_[b].next);
  return true;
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
      return ClipRemnant(ear) || SplitAndClip(ear, depth);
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
    uint32_t start = Straighten(Link(points, indices.subspan(rings[r].start, rings[r].count)), points.size());
    uint32_t left = start;
    for (uint32_t p = nodes_[start].next; p != start; p = nodes_[p].next)
      if (nodes_[p].x < nodes_[left].x || (nodes_[p].x == nodes_[left].x && nodes_[p].y < nodes_[left].y)) left = p;
    holes_.push_back({nodes_[left].x, nodes_[left].y, left});
  }
  std::sort(holes_.begin(), holes_.end(),
            [](const HoleStart& a, const HoleStart& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  for (const HoleStart& h : holes_) {
    // A hole that touches the ring is spliced in where it touches: bridged
    // anywhere else, the ring would pass the touching point twice over
    // without a bridge between, and ears could reach across it.
    uint32_t bridge = kNil, at = h.node;
    uint32_t q = h.node;
    do {
      const Node& Q = nodes_[q];
      if (Q.i < pinStamp_.size() && pinStamp_[Q.i] == runClock_) {
        uint32_t p = outer;
        do {
          if (nodes_[p].x == Q.x && nodes_[p].y == Q.y) {
            bridge = p;
            break;
          }
          p = nodes_[p].next;
        } while (p != outer);
      }
      if (bridge != kNil) {
        at = q;
        break;
      }
      q = Q.next;
    } while (q != h.node);
    if (bridge == kNil) bridge = FindBridge(h.node, outer);
    if (bridge == kNil) return false;
    Split(bridge, at);
  }
  return true;
}

// Takes out the vertices that lie on a straight line between their
// neighbours (a cut across quads leaves one on every diagonal): they change
// nothing about the shape, and clipping without them is about twice as
// fast. Also those huddled within a few float steps of the vertex before
// them (a cut through slivers leaves such clusters, zigzagging at that
// scale): they come back as slivers in a fan. A run is only taken out when
// every vertex in it lies on the line between the run's kept ends, so a
// finely divided curve keeps its shape.
uint32_t CapTriangulator::Straighten(uint32_t start, size_t pointCount) {
  straight_.resize(nodes_.size());
  size_t n = 0, flagged = 0;
  uint32_t p = start;
  do {
    const Node &A = nodes_[nodes_[p].prev], &B = nodes_[p], &C = nodes_[nodes_[p].next];
    const double abx = B.x - A.x, aby = B.y - A.y, bcx = C.x - B.x, bcy = C.y - B.y;
    const double cross = abx * bcy - aby * bcx, dot = abx * bcx + aby * bcy;
    const double lab2 = abx * abx + aby * aby, lbc2 = bcx * bcx + bcy * bcy;
    // On the line between its neighbours, or huddled against the one before;
    // never where a hole touches the outline, which the hole's bridge needs.
    const bool flat = ((lab2 > 0 && lbc2 > 0 && dot > 0 && cross * cross <= 1e-10 * lab2 * lbc2) || lab2 <= huddle2_) &&
                      !(B.i < pinStamp_.size() && pinStamp_[B.i] == runClock_);
    straight_[p] = flat;
    flagged += flat;
    ++n;
    p = B.next;
  } while (p != start);
  if (flagged == 0 || n - flagged < 3) return start;

  // Start from a kept vertex and walk the runs.
  while (straight_[start]) start = nodes_[start].next;
  p = start;
  do {
    uint32_t q = nodes_[p].next;
    if (!straight_[q]) {
      p = q;
      continue;
    }
    uint32_t end = q;
    while (straight_[end]) end = nodes_[end].next;
    const Node &K0 = nodes_[p], &K1 = nodes_[end];
    const double dx = K1.x - K0.x, dy = K1.y - K0.y, len2 = dx * dx + dy * dy;
    bool straight = len2 > 0;
    for (uint32_t r = q; r != end && straight; r = nodes_[r].next)
      straight = std::fabs(dx * (nodes_[r].y - K0.y) - dy * (nodes_[r].x - K0.x)) <=
                 std::max(1e-5 * len2, std::sqrt(huddle2_ * len2));
    if (straight) {
      if (runOf_.size() < pointCount) {
        runOf_.resize(pointCount);
        runStamp_.resize(pointCount, 0);
      }
      const uint32_t prior = runStamp_[K0.i] == runClock_ ? runOf_[K0.i] : kNil;
      runStamp_[K0.i] = runClock_;
      runOf_[K0.i] = uint32_t(runs_.size());
      runs_.push_back({K0.i, K1.i, uint32_t(runNodes_.size()), 0, prior});
      for (uint32_t r = q; r != end; r = nodes_[r].next) {
        runNodes_.push_back(nodes_[r].i);
        nodes_[r].alive = false;
        ++runs_.back().count;
      }
      nodes_[p].next = end;
      nodes_[end].prev = p;
    }
    p = end;
  } while (p != start);
  return start;
}

// Puts the straight runs back: the one triangle on each shortened edge
// becomes a fan from its far corner over the run.
bool CapTriangulator::PutBack(size_t firstTriangle) {
  if (runs_.empty()) return true;
  std::vector<uint32_t>& out = *out_;
  size_t placed = 0;
  // A triangle may hold two shortened edges; the fan made for one keeps the
  // other in one of its triangles, which are looked at in turn.
  for (size_t t = firstTriangle; t < out.size(); t += 3)
    for (int k = 0; k < 3; ++k) {
      const uint32_t u = out[t + size_t(k)], v = out[t + size_t((k + 1) % 3)], w = out[t + size_t((k + 2) % 3)];
      if (u >= runStamp_.size() || runStamp_[u] != runClock_) continue;
      Run* it = nullptr;
      for (uint32_t r = runOf_[u]; r != kNil && !it; r = runs_[r].sameFrom)
        if (runs_[r].to == v && runs_[r].count) it = &runs_[r];
      if (!it) continue;
      const uint32_t* run = runNodes_.data() + it->start;
      out[t] = u;
      out[t + 1] = run[0];
      out[t + 2] = w;
      for (uint32_t j = 0; j < it->count; ++j) {
        out.push_back(run[j]);
        out.push_back(j + 1 < it->count ? run[j + 1] : v);
        out.push_back(w);
      }
      it->count = 0;  // each edge belongs to one triangle
      ++placed;
      k = -1;  // look at this triangle again
    }
  return placed == runs_.size();
}

bool CapTriangulator::Triangulate(std::span<const Point2> points, std::span<const uint32_t> indices,
                                  std::span<const CapRing> rings, std::vector<uint32_t>& out) {
  out_ = &out;
  nodes_.clear();
  runs_.clear();
  runNodes_.clear();
  if (rings.empty()) return true;
  if (rings[0].count < 3) return false;
  const size_t first = out.size();
  if (++runClock_ == 0) {
    std::fill(runStamp_.begin(), runStamp_.end(), 0u);
    runClock_ = 1;
  }
  // The outline's size sets what counts as a sliver or a huddle of points.
  const std::span<const uint32_t> outline = indices.subspan(rings[0].start, rings[0].count);
  double x0 = points[outline[0]].x, y0 = points[outline[0]].y, x1 = x0, y1 = y0;
  for (uint32_t i : outline)
    x0 = std::min(x0, points[i].x), y0 = std::min(y0, points[i].y), x1 = std::max(x1, points[i].x),
    y1 = std::max(y1, points[i].y);
  const double extent = std::max(x1 - x0, y1 - y0);
  tinyArea2_ = std::ldexp(extent * extent, -22);
  huddle2_ = std::ldexp(extent * extent, -36);  // within 2^-18 of the size
  remnantArea2_ = 0;
  for (size_t k = 0; k < outline.size(); ++k) {
    const Point2 &a = points[outline[k]], &b = points[outline[(k + 1) % outline.size()]];
    remnantArea2_ += (a.x - x0) * (b.y - y0) - (b.x - x0) * (a.y - y0);
  }
  remnantArea2_ = std::ldexp(std::fabs(remnantArea2_), -18);

  // Points where rings touch stay put.
  if (rings.size() > 1) {
    if (pinStamp_.size() < points.size()) pinStamp_.resize(points.size(), 0);
    touch_.clear();
    for (uint32_t r = 0; r < rings.size(); ++r)
      for (uint32_t k = 0; k < rings[r].count; ++k) {
        const uint32_t i = indices[rings[r].start + k];
        touch_.push_back({points[i].x, points[i].y, r, i});
      }
    std::sort(touch_.begin(), touch_.end(),
              [](const Touch& a, const Touch& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    for (size_t k = 1; k < touch_.size(); ++k)
      if (touch_[k].x == touch_[k - 1].x && touch_[k].y == touch_[k - 1].y && touch_[k].ring != touch_[k - 1].ring)
        pinStamp_[touch_[k].point] = pinStamp_[touch_[k - 1].point] = runClock_;
  }
  uint32_t outer = Straighten(Link(points, outline), points.size());
  if (rings.size() > 1 && !EliminateHoles(points, indices, rings, outer)) return false;

  reflexLeft_ = 0;
  indexed_ = nodes_.size() > 32;
  if (indexed_) Index(outer);
  return Clip(outer, 0) && PutBack(first);
}

}  // namespace eng
