// Random planes through closed solids: every cut must come out sound.
#include <gtest/gtest.h>

#include "engine/slice/mesh_stats.h"
#include "engine/slice/slicer.h"
#include "slice_check.h"

namespace {

using namespace slicetest;

// Each instance picks one solid by its index and cuts it with 300 random planes through its
// bounding box, handing every cut that does not report Missed to SoundCut. One slicer and one
// output serve the whole loop, so state left over from an earlier cut is exercised too.
class RandomPlanes : public ::testing::TestWithParam<size_t> {};

TEST_P(RandomPlanes, EveryCutIsSound) {
  const Solid& solid = Solids()[GetParam()];
  const eng::SliceInput in = solid.mesh.input();
  ASSERT_TRUE(eng::MeasureMesh(in).closed) << solid.name << " must be closed to start with";
  ASSERT_GT(Volume(in), 0);
  eng::Vector3 lo, hi;
  Bounds(solid.mesh, lo, hi);
  // The seed depends only on the index, 1237 for solid 3, so a failing plane number recurs on a
  // rerun.
  std::mt19937 rng(1234 + unsigned(GetParam()));
  eng::Slicer slicer;
  eng::SliceOutput out;
  int missed = 0;
  for (int i = 0; i < 300; ++i) {
    eng::SlicePlane plane = RandomPlane(rng, lo, hi);
    slicer.Cut(in, plane, out);
    if (out.status == eng::SliceStatus::Missed) {  // a plane can pass a torus's hole or a star's notch
      ++missed;
      continue;
    }
    ASSERT_TRUE(SoundCut(in, plane, out)) << solid.name << " plane " << i << " point (" << plane.point.x << ", "
                                          << plane.point.y << ", " << plane.point.z << ") normal ("
                                          << plane.normal.x << ", " << plane.normal.y << ", " << plane.normal.z
                                          << ")";
  }
  // At most 29 misses pass, so at least 271 planes were really checked.
  EXPECT_LT(missed, 30) << solid.name;
}

// The end is exclusive: indices 0 to 8 run, and Solids() must hold at least nine entries.
INSTANTIATE_TEST_SUITE_P(Solids, RandomPlanes, ::testing::Range<size_t>(0, 9),
                         [](const auto& info) {
                           std::string n = Solids()[info.param].name;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names.
                           std::replace(n.begin(), n.end(), '-', '_');
                           return n;
                         });

}  // namespace
