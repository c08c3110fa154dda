// Ear clipping of the bridged ring, with its grid of reflex vertices and the
// fallbacks for rings that float rounding has left slightly tangled.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/slice/cap_geometry.h"
#include "engine/slice/cap_triangulator.h"

namespace eng {

using cap::Orient;
using cap::SegmentsMeet;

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

}  // namespace eng
