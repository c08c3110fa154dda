#include "engine/slice/cap_triangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/slice/cap_geometry.h"

namespace eng {

using cap::InTriangle;
using cap::Orient;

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
