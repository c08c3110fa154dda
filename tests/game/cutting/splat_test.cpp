// The floor splat: it lies on the wave's floor below the cut object, rolled
// with the floor unless the floor is a wall, in the gimmick's colour, for a
// second.
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/prefab_asset.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/cutting/splat_effect.h"
#include "game/stage/slasher_base.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::cuttingtest {
namespace {

// Puts a floor at {2, -1, 30} and reads the position stored in the splat's template, which the
// expected positions add to the computed ones. The offset is zero if the template can't be loaded.
// SplatEffect::floor is static, so the destructor clears it before another test can meet a floor
// from this world.
class Splat : public CuttingWorld {
 protected:
  Splat() {
    floor = eng::GameObject::Create("Wave")->transform();
    floor->setPosition({2, -1, 30});
    SplatEffect::floor = floor;
    const auto prefab = eng::Resources::Load<eng::PrefabAsset>(SplatEffect::kTemplatePath);
    offset = prefab && prefab->Template() ? prefab->Template()->transform()->position() : eng::Vec3::zero;
  }
  ~Splat() override { SplatEffect::floor.reset(); }

  eng::Transform* floor = nullptr;
  eng::Vector3 offset{0, 0, 0};
};

struct RollCase {
  float roll;       // the floor's z angle
  bool tilts;       // the splat rolls with it
};

class SplatRolls : public Splat, public ::testing::WithParamInterface<RollCase> {};

TEST_P(SplatRolls, TheSplatLiesOnTheTiltedFloorBelowTheObject) {
  const RollCase& c = GetParam();
  floor->setEulerAngles({0, 0, c.roll});
  // One unit to the right of the floor's origin, so the sine of the roll is the whole rise. The 3
  // units of height must not show in the result.
  const eng::Vector3 pos = floor->position() + eng::Vector3(1, 3, 2);
  eng::GameObject* splat = SplatEffect::Spawn(pos, floor->eulerAngles(), eng::Color(0.9f, 0.2f, 0.6f, 1));
  ASSERT_NE(splat, nullptr);
  // Brings the angle to a signed one: 340 becomes -20, which puts the splat about 0.342 below the
  // floor's origin.
  const float z = c.roll > 180 ? c.roll - 360 : c.roll;
  const eng::Vector3 expect = offset + eng::Vector3(pos.x, floor->position().y + std::sin(z * eng::Mathf::Deg2Rad), pos.z);
  EXPECT_LT(eng::Vec3::Distance(splat->transform()->position(), expect), 1e-4f);
  const eng::Vector3 up = splat->transform()->up();
  // A roll of 45 still tilts the splat, while 75 either way (285 is -75) leaves it upright. The
  // cases don't pin down the limit between them.
  const eng::Vector3 want = c.tilts ? floor->up() : eng::Vec3::up;
  // Both are unit vectors, so this allows less than one degree between them.
  EXPECT_GT(glm::dot(up, want), 0.9999f) << up.x << " " << up.y << " " << up.z;
}

// Test names can't hold a minus sign, so -45 is named roll315.
INSTANTIATE_TEST_SUITE_P(Floors, SplatRolls,
                         ::testing::Values(RollCase{0, true}, RollCase{20, true}, RollCase{340, true},
                                           RollCase{-45, true}, RollCase{75, false}, RollCase{285, false}),
                         [](const auto& info) { return "roll" + std::to_string(int(info.param.roll + 360) % 360); });

// The same rule with the number written out, so that a mistake shared by the formula above and the
// code would show. The object's height of 5 plays no part.
TEST_F(Splat, RolledTwentyDegreesAndOneUnitRightTheSplatSitsSin20Higher) {
  floor->setPosition({0, 0, 0});
  floor->setEulerAngles({0, 0, 20});
  eng::GameObject* splat = SplatEffect::Spawn({1, 5, 0}, floor->eulerAngles(), eng::Color::white());
  ASSERT_NE(splat, nullptr);
  EXPECT_NEAR(splat->transform()->position().y - offset.y, 0.342f, 1e-3f);
}

TEST_F(Splat, TheSplatTakesTheGimmicksColourAndGoesAfterASecond) {
  const eng::Color paint(0.1f, 0.8f, 0.3f, 1);
  // A Ref turns empty when its object is destroyed, which a plain pointer would not show. The
  // checks after 50 and 65 frames bracket the splat's lifetime.
  const eng::Ref<eng::GameObject> splat(SplatEffect::Spawn({2, 0, 30}, {0, 0, 0}, paint));
  ASSERT_TRUE(splat);
  const auto renderers = splat->GetComponentsInChildren<eng::Renderer>(true);
  ASSERT_FALSE(renderers.empty());
  for (eng::Renderer* r : renderers) EXPECT_EQ(r->sharedMaterial()->color(), paint);
  Frames(50);
  EXPECT_TRUE(splat);
  Frames(15);
  EXPECT_FALSE(splat);
}

TEST_F(Splat, OnlyObjectsWithTheGimmickSplashAndOnlyOnAFloor) {
  MeshSlicer* slicer = MakeSlicer();
  eng::GameObject* plain = MakeCuttable("Plain", {2, 0, 30});
  eng::GameObject* paint = MakeCuttable("Paint", {4, 0, 30});
  paint->AddComponent<GimmickSplatterEffect>();
  std::vector<Answer> answers;
  slicer->Cut(plain->GetComponent<CutTarget>(), {2, 0, 30}, {1, 0, 0}, Record(answers), plain);
  Frames(1);
  EXPECT_TRUE(ObjectsNamed("Splatter").empty());
  slicer->Cut(paint->GetComponent<CutTarget>(), {4, 0, 30}, {1, 0, 0}, Record(answers), paint);
  Frames(1);
  EXPECT_EQ(ObjectsNamed("Splatter").size(), 1u);

  SplatEffect::floor.reset();
  eng::GameObject* more = MakeCuttable("Paint", {6, 0, 30});
  more->AddComponent<GimmickSplatterEffect>();
  slicer->Cut(more->GetComponent<CutTarget>(), {6, 0, 30}, {1, 0, 0}, Record(answers), more);
  Frames(1);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_TRUE(answers[2].success) << "no floor: no splat, and the cut goes on";
  // Still one: the splat of the second cut is there, and the third cut added none.
  EXPECT_EQ(ObjectsNamed("Splatter").size(), 1u);
}

}  // namespace
}  // namespace Orvane::cuttingtest
