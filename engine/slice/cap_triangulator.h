#pragma once
// Triangulation of one cap region in the cut plane: an outline with the holes
// inside it, concave or not. Ear clipping, with holes bridged into the outline
// and a grid over the reflex vertices (the only ones that can spoil an ear) so
// that testing an ear looks only at the few near it; once none is left the
// rest is clipped without looking. Every ring vertex ends up in the triangles and no
// vertex is added, so the cap shares each edge with the cut surface exactly.
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

struct Point2 {
  double x = 0, y = 0;
};

// A run of `count` indices starting at `start` in the ring index list.
struct CapRing {
  uint32_t start = 0, count = 0;
};

class CapTriangulator {
 public:
  // `rings[0]` is the outline (counter-clockwise), the rest are its holes
  // (clockwise); each ring lists indices into `points`, best snapped to a
  // grid of about a float step (see the slicer's caps). Appends
  // counter-clockwise triangles as point indices to `out` and returns true, or
  // returns false when no sound triangulation was found (what was appended
  // then is to be discarded). Reuses its memory between calls.
  bool Triangulate(std::span<const Point2> points, std::span<const uint32_t> indices, std::span<const CapRing> rings,
                   std::vector<uint32_t>& out);

 private:
  static constexpr uint32_t kNil = 0xFFFFFFFFu;
  struct Node {
    double x, y;
    uint32_t i;  // point index
    uint32_t prev, next;
    uint32_t filedAt;  // its entry in filed_, or kNil
    bool alive;        // still in a ring
    bool reflex;       // counted among the reflex (or flat) vertices
  };
  // A reflex vertex filed in the grid, with its position at hand so that a
  // scan reads one run of memory per grid row.
  struct Filed {
    double x, y;
    uint32_t node;
  };
  struct HoleStart {
    double x, y;
    uint32_t node;
  };
  // A straight run of vertices taken out before clipping: the kept ends of
  // the edge they lie on, and where the run sits in runNodes_.
  struct Run {
    uint32_t from, to;  // the kept points at its ends
    uint32_t start, count;
    uint32_t sameFrom;  // another run from the same point (bridged copies), or kNil
  };

  uint32_t Link(std::span<const Point2> points, std::span<const uint32_t> ring);
  uint32_t Straighten(uint32_t start, size_t pointCount);
  bool PutBack(size_t firstTriangle);
  uint32_t Split(uint32_t a, uint32_t b);
  void Remove(uint32_t p);
  bool EliminateHoles(std::span<const Point2> points, std::span<const uint32_t> indices,
                      std::span<const CapRing> rings, uint32_t& outer);
  uint32_t FindBridge(uint32_t hole, uint32_t outer) const;
  void Index(uint32_t start);
  int CellX(double x) const;
  int CellY(double y) const;
  void Recheck(uint32_t p);
  void Unfile(Node& n);
  bool Clip(uint32_t ear, int depth);
  bool IsEar(uint32_t ear) const;
  bool IsEarIndexed(uint32_t ear);
  bool Blocks(uint32_t p, uint32_t a, uint32_t b, uint32_t c) const;
  bool ClipFlat(uint32_t& ear);
  bool SplitAndClip(uint32_t start, int depth);
  bool ClipRemnant(uint32_t start);
  bool LocallyInside(uint32_t a, uint32_t b) const;
  bool ValidDiagonal(uint32_t a, uint32_t b) const;
  double Area2(uint32_t a, uint32_t b, uint32_t c) const;
  void Emit(uint32_t a, uint32_t b, uint32_t c);

  std::vector<Node> nodes_;
  std::vector<HoleStart> holes_;
  std::vector<Run> runs_;
  std::vector<uint32_t> runNodes_;
  std::vector<uint8_t> straight_;
  std::vector<uint32_t> runOf_, runStamp_;  // per point: the runs starting there
  std::vector<uint32_t> pinStamp_;          // per point: where rings touch
  struct Touch {
    double x, y;
    uint32_t ring, point;
  };
  std::vector<Touch> touch_;
  uint32_t runClock_ = 0;
  std::vector<uint32_t> cellStart_, cellEnd_;  // per cell, row by row: its entries in filed_
  std::vector<Filed> filed_;
  std::vector<uint32_t>* out_ = nullptr;
  double gridX_ = 0, gridY_ = 0, gridInv_ = 0;
  double tinyArea2_ = 0;  // twice the area of a sliver a few snapping steps thin
  double huddle2_ = 0;    // squared distance within which points count as one
  double remnantArea2_ = 0;  // a remnant this small (twice its area) may be fanned
  int grid_ = 1;
  size_t reflexLeft_ = 0;
  bool indexed_ = false;
};

}  // namespace eng
