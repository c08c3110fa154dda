// The cap triangulation on its own: every kind of outline a cut can leave.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "engine/slice/cap_triangulator.h"

namespace {

using eng::CapRing;
using eng::CapTriangulator;
using eng::Point2;

// Checks the cap triangulator by building outlines, triangulating them and proving each result
// from its areas and edges. A polygon gathers rings into one point list, one index list and a
// table of ranges, the form Triangulate takes. Triangulates runs a fresh triangulator and hands
// its output to Tiles, which knows nothing of how the triangles were made. Outer rings must run
// counter-clockwise and holes clockwise, as both the signed area and the edge checks rely on it.
struct Polygon {
  std::vector<Point2> points;
  std::vector<uint32_t> indices;
  std::vector<CapRing> rings;

  // The start is noted before the indices grow: a hole added after a four-point square gets start
  // 4. Points are appended anew for each ring, so rings that touch still share no index.
  void Ring(const std::vector<Point2>& ring) {
    rings.push_back({uint32_t(indices.size()), uint32_t(ring.size())});
    for (const Point2& p : ring) {
      indices.push_back(uint32_t(points.size()));
      points.push_back(p);
    }
  }
  // Shoelace sum over all rings. Clockwise holes count as negative, so a 4 by 4 square with a 2 by
  // 2 hole gives 16 - 4 = 12.
  double Area() const {
    double a = 0;
    for (const CapRing& r : rings)
      for (uint32_t i = 0; i < r.count; ++i) {
        // The modulo joins the last point of a ring back to its first.
        const Point2 &p = points[indices[r.start + i]], &q = points[indices[r.start + (i + 1) % r.count]];
        a += p.x * q.y - q.x * p.y;
      }
    return a / 2;
  }
};

std::vector<Point2> Circle(int n, double r, double cx = 0, double cy = 0, bool clockwise = false) {
  std::vector<Point2> v;
  for (int i = 0; i < n; ++i) {
    double a = 2 * M_PI * i / n * (clockwise ? -1 : 1);
    v.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return v;
}

// A sound triangulation of the region: counter-clockwise triangles tiling it
// exactly, each ring edge used once in its own direction, every other edge
// shared by two triangles running opposite ways.
::testing::AssertionResult Tiles(const Polygon& poly, const std::vector<uint32_t>& tris) {
  if (tris.size() % 3) return ::testing::AssertionFailure() << "index count";
  double sum = 0, sumAbs = 0;
  std::map<std::pair<uint32_t, uint32_t>, int> edges;
  for (size_t i = 0; i < tris.size(); i += 3) {
    const Point2 &a = poly.points[tris[i]], &b = poly.points[tris[i + 1]], &c = poly.points[tris[i + 2]];
    double area = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    sum += area;
    // The signed sum alone would miss a backward triangle cancelled by an overlapping one. The
    // unsigned sum grows in that case, so it must not exceed the expected area either.
    sumAbs += std::fabs(area);
    // Edges are kept with their direction, so a-b and b-a are separate entries.
    for (int k = 0; k < 3; ++k) ++edges[{tris[i + k], tris[i + (k + 1) % 3]}];
  }
  const double expected = poly.Area();
  if (std::fabs(sum - expected) > 1e-9 * std::fabs(expected) || sumAbs > expected * (1 + 1e-9))
    return ::testing::AssertionFailure() << "triangles cover " << sum << " (" << sumAbs << " unsigned), not " << expected;
  std::map<std::pair<uint32_t, uint32_t>, int> ring;
  for (const CapRing& r : poly.rings)
    for (uint32_t i = 0; i < r.count; ++i)
      ++ring[{poly.indices[r.start + i], poly.indices[r.start + (i + 1) % r.count]}];
  for (const auto& [e, n] : edges) {
    const bool onRing = ring.count(e) != 0;
    // How often the same edge is used the other way round: none for a ring edge, since a triangle
    // there would lie outside the region, and one for an inner edge.
    const int back = edges.count({e.second, e.first}) ? edges.at({e.second, e.first}) : 0;
    if (n != 1) return ::testing::AssertionFailure() << "edge " << e.first << "-" << e.second << " used " << n << " times";
    if (onRing && back != 0) return ::testing::AssertionFailure() << "ring edge " << e.first << " used both ways";
    if (!onRing && back != 1) return ::testing::AssertionFailure() << "inner edge " << e.first << "-" << e.second << " unpaired";
  }
  // The loop above sees only edges that triangles use, so a ring edge left out altogether has to
  // be looked for here.
  for (const auto& [e, n] : ring)
    if (!edges.count(e)) return ::testing::AssertionFailure() << "ring edge " << e.first << "-" << e.second << " missing";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Triangulates(const Polygon& poly) {
  // A refusal counts as a failure here, so this suits only outlines that can be tiled.
  CapTriangulator tri;
  std::vector<uint32_t> out;
  if (!tri.Triangulate(poly.points, poly.indices, poly.rings, out)) return ::testing::AssertionFailure() << "refused";
  return Tiles(poly, out);
}

TEST(CapTriangulator, ShapesACutLeaves) {
  struct Case {
    const char* name;
    Polygon poly;
  };
  std::vector<Case> cases;
  {
    Polygon p;
    p.Ring({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    cases.push_back({"square", p});
  }
  {
    Polygon p;
    p.Ring(Circle(200, 1));
    cases.push_back({"circle", p});
  }
  {
    // A comb: long teeth that only ears between them can clip.
    std::vector<Point2> comb = {{0, 0}, {41, 0}, {41, 10}};
    // Runs back along the top from right to left, cutting 20 slots one unit wide from y = 10 down
    // to y = 1. The first lies between x = 40 and x = 39.
    for (int i = 20; i >= 1; --i) {
      comb.push_back({2.0 * i, 10});
      comb.push_back({2.0 * i, 1});
      comb.push_back({2.0 * i - 1, 1});
      comb.push_back({2.0 * i - 1, 10});
    }
    comb.push_back({0, 10});
    Polygon p;
    p.Ring(comb);
    cases.push_back({"comb", p});
  }
  {
    Polygon p;
    std::vector<Point2> star;
    for (int k = 0; k < 600; ++k) {
      // Every second corner lies at radius 0.3 and turns inward, so half of the 600 corners cannot
      // be ears at the start.
      double a = M_PI * k / 300, r = k % 2 ? 0.3 : 1.0;
      star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    p.Ring(star);
    cases.push_back({"star", p});
  }
  {
    // Points on every side, as a cut across quads leaves them.
    std::vector<Point2> ring;
    // Each side stops one step short of its corner, which the next side adds, so the 40 points
    // hold no duplicate.
    for (int i = 0; i < 10; ++i) ring.push_back({i / 10.0, 0});
    for (int i = 0; i < 10; ++i) ring.push_back({1, i / 10.0});
    for (int i = 0; i < 10; ++i) ring.push_back({1 - i / 10.0, 1});
    for (int i = 0; i < 10; ++i) ring.push_back({0, 1 - i / 10.0});
    Polygon p;
    p.Ring(ring);
    cases.push_back({"square with points along its sides", p});
  }
  {
    Polygon p;
    p.Ring({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    p.Ring({{1, 1}, {1, 3}, {3, 3}, {3, 1}});
    cases.push_back({"square with a hole", p});
  }
  {
    Polygon p;
    p.Ring(Circle(64, 10));
    p.Ring(Circle(16, 1, -5, 0, true));
    p.Ring(Circle(16, 1, 5, 0, true));
    p.Ring(Circle(16, 1, 0, 5, true));
    p.Ring(Circle(3, 1, 0, -5, true));
    cases.push_back({"disc with four holes", p});
  }
  {
    // A hole whose corner touches the outline.
    Polygon p;
    p.Ring({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    // The corner (0, 2) lies on the left side of the square, where the outline has no point of its
    // own. The area left is 16 - 2 = 14.
    p.Ring({{0, 2}, {2, 3}, {2, 1}});
    cases.push_back({"hole touching the outline", p});
  }
  {
    // A spiral arm: deeply concave, every ear far from the last.
    std::vector<Point2> outer, inner;
    for (int i = 0; i <= 200; ++i) {
      // The arm is 0.5 wide while the radius grows by about 6.28 a turn, so its turns stay apart
      // over the 10 radians.
      double a = i * 0.05, r = 1 + a;
      outer.push_back({r * std::cos(a), r * std::sin(a)});
      inner.push_back({(r - 0.5) * std::cos(a), (r - 0.5) * std::sin(a)});
    }
    std::vector<Point2> ring(inner.begin(), inner.end());
    ring.insert(ring.end(), outer.rbegin(), outer.rend());
    Polygon p;
    p.Ring(ring);
    // Going out along the inner edge and back along the outer one runs clockwise, which shows as a
    // negative area. The polygon is emptied before the reversed ring goes in, because Ring
    // appends.
    if (p.Area() < 0) {
      std::reverse(ring.begin(), ring.end());
      p = Polygon();
      p.Ring(ring);
    }
    cases.push_back({"spiral", p});
  }
  for (const Case& c : cases) EXPECT_TRUE(Triangulates(c.poly)) << c.name;
}

TEST(CapTriangulator, RandomStarShapedPolygonsWithHoles) {
  // The fixed seed repeats the same sequence on each run, so a reported round can be found again.
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> u(0, 1);
  for (int round = 0; round < 200; ++round) {
    const int n = 5 + int(u(rng) * 400);
    std::vector<Point2> ring;
    for (int i = 0; i < n; ++i) {
      double a = 2 * M_PI * i / n, r = 2 + 2 * u(rng);
      ring.push_back({r * std::cos(a), r * std::sin(a)});
    }
    Polygon p;
    p.Ring(ring);
    // The hole always fits: even with 5 points all at radius 2, the sides stay 2 * cos(36
    // degrees), about 1.62, from the centre, and the hole reaches less than 1.5.
    if (round % 3 == 0) p.Ring(Circle(3 + round % 20, 0.5 + u(rng), 0, 0, true));
    ASSERT_TRUE(Triangulates(p)) << "round " << round;
  }
}

TEST(CapTriangulator, LargeConcaveOutline) {
  Polygon p;
  std::vector<Point2> star;
  for (int k = 0; k < 20000; ++k) {
    double a = M_PI * k / 10000, r = k % 2 ? 0.6 : 1.0;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  p.Ring(star);
  EXPECT_TRUE(Triangulates(p));
}

TEST(CapTriangulator, RefusesWhatItCannotTile) {
  CapTriangulator tri;
  std::vector<uint32_t> out;
  const std::vector<Point2> pts = {{0, 0}, {1, 0}};
  const std::vector<uint32_t> idx = {0, 1};
  const CapRing two{0, 2};
  EXPECT_FALSE(tri.Triangulate(pts, idx, {&two, 1}, out));
  // A bow tie crosses itself: whatever comes out must not be called sound.
  Polygon bow;
  // The two lobes cancel to a signed area of 0, so any triangle with area fails Tiles, and an
  // empty list fails on the missing ring edges. Refusing the outline is accepted too.
  bow.Ring({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  out.clear();
  if (tri.Triangulate(bow.points, bow.indices, bow.rings, out)) {
    EXPECT_FALSE(Tiles(bow, out));
  }
}

}  // namespace
