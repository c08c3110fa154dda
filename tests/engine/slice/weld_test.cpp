// Welding positions into topological vertices.
#include <gtest/gtest.h>

#include <random>

#include "engine/slice/weld.h"

namespace {

using eng::Vector3;
using eng::WeldedMesh;
using eng::Welder;

// Pairs at set distances, scattered so that they fall on every side of the
// welder's cells: each pair welds exactly when it is within the tolerance.
TEST(Welder, JoinsPointsWithinTheToleranceAndNoOthers) {
  std::mt19937 rng(4);
  std::uniform_real_distribution<float> u(-1, 1);
  std::normal_distribution<float> g(0, 1);
  const double rel = 1e-4;
  std::vector<Vector3> pts = {{-1, -1, -1}, {1, 1, 1}};  // the box, diagonal 2*sqrt(3)
  const double tol = rel * 2 * std::sqrt(3.0);
  const double factors[] = {0.0, 0.3, 0.9, 1.1, 2.0, 5.0};
  std::vector<double> want;
  for (int i = 0; i < 3000; ++i) {
    const double f = factors[size_t(i) % 6];
    Vector3 a(u(rng) * 0.9f, u(rng) * 0.9f, u(rng) * 0.9f);
    Vector3 d = glm::normalize(Vector3(g(rng), g(rng), g(rng)));
    pts.push_back(a);
    pts.push_back(a + d * float(f * tol));
    want.push_back(f);
  }
  Welder welder;
  WeldedMesh w;
  welder.Weld(pts, rel, w);
  ASSERT_TRUE(w.ok());
  for (size_t i = 0; i < want.size(); ++i) {
    const bool joined = w.topology[2 + 2 * i] == w.topology[3 + 2 * i];
    EXPECT_EQ(joined, want[i] < 1.0) << "pair " << i << " at " << want[i] << " tolerances";
  }
  // Each id's point is its first vertex.
  for (size_t v = 0; v < pts.size(); ++v) EXPECT_LT(glm::length(w.points[w.topology[v]] - pts[v]), 1.01 * tol);
}

TEST(Welder, RefusesWhatCannotBeWelded) {
  Welder welder;
  WeldedMesh w;
  welder.Weld({}, 1e-6, w);
  EXPECT_FALSE(w.ok());
  const std::vector<Vector3> same(5, Vector3(1, 2, 3));
  welder.Weld(same, 1e-6, w);
  EXPECT_FALSE(w.ok());
  const std::vector<Vector3> nan = {{0, 0, 0}, {1, std::nanf(""), 0}};
  welder.Weld(nan, 1e-6, w);
  EXPECT_FALSE(w.ok());
  // Ids brought along must be in range.
  const std::vector<Vector3> two = {{0, 0, 0}, {1, 0, 0}};
  const std::vector<uint32_t> bad = {0, 7};
  welder.Adopt(two, bad, w);
  EXPECT_FALSE(w.ok());
  const std::vector<uint32_t> good = {1, 1};
  welder.Adopt(two, good, w);
  ASSERT_TRUE(w.ok());
  EXPECT_EQ(w.topology, (std::vector<uint32_t>{0, 0}));
}

TEST(Welder, FingerprintTellsPositionsApart) {
  std::vector<Vector3> a = {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}};
  std::vector<Vector3> b = a;
  EXPECT_EQ(eng::PositionFingerprint(a), eng::PositionFingerprint(b));
  b[1].y = std::nextafter(b[1].y, 3.0f);
  EXPECT_NE(eng::PositionFingerprint(a), eng::PositionFingerprint(b));
  std::swap(b[0], b[2]);
  EXPECT_NE(eng::PositionFingerprint(a), eng::PositionFingerprint(b));
}

}  // namespace
