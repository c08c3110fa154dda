// Where a page stands its skins: the lead in the middle at the back, the
// others alternately right (odd) and left (even), evenly toward the front.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/gallery/gallery_chest.h"

namespace Orvane {
namespace {

// The floor is 4 wide and 6 deep. The back is at z 4 and the front at z -2, so moving forward
// lowers z.
constexpr float kLeft = -2, kRight = 2, kTop = 4, kBottom = -2;

struct Placement {
  float x, z;
};

struct PlacementCase {
  const char* name;
  // Must equal the number of expected placements, because the test indexes that list once for each
  // skin.
  int count;
  std::vector<Placement> expected;
};

class ChestPlacementTest : public ::testing::TestWithParam<PlacementCase> {
 protected:
  // The markers become children before they get their local positions, and both are bound before
  // Initialize runs. The corner values are therefore in the chest's own space, the same space the
  // expected placements use.
  void SetUp() override {
    eng::GameObject* g = eng::GameObject::Create("Chest");
    eng::GameObject* tl = eng::GameObject::Create("TopLeft");
    eng::GameObject* br = eng::GameObject::Create("BottomRight");
    tl->transform()->SetParent(g->transform(), false);
    br->transform()->SetParent(g->transform(), false);
    tl->transform()->localPosition = {kLeft, 0, kTop};
    br->transform()->localPosition = {kRight, 0, kBottom};
    // The chest stands somewhere in the room: placements are local to it.
    g->transform()->localPosition = {30, -5, 7};
    chest = g->AddComponent<GalleryChest>();
    chest->_top_left = tl->transform();
    chest->_bottom_right = br->transform();
    chest->Initialize();
  }
  // The skin starts inactive and turned by 90 degrees, so the later checks on its state and facing
  // can pass only if placing it changed both.
  GallerySkin* MakeSkin(int32_t id) {
    eng::GameObject* g = eng::GameObject::Create("Skin");
    g->SetActive(false);
    g->transform()->localRotation = eng::Quat::Euler({0, 90, 0});
    auto* s = g->AddComponent<GallerySkin>();
    s->Setup(id, id > 1, {0, 0, 0}, {0, 0, 0}, 1);
    return s;
  }

  eng::World world;
  GalleryChest* chest = nullptr;
};

TEST_P(ChestPlacementTest, StandsEachSkinAtItsPlace) {
  const PlacementCase& c = GetParam();
  std::vector<GallerySkin*> skins;
  for (int i = 0; i < c.count; ++i) skins.push_back(MakeSkin(i + 1));
  // The index counts from 0 for the lead, and the total is needed as well because it sets the
  // spacing toward the front.
  for (int i = 0; i < c.count; ++i) chest->PlacementSkin(skins[size_t(i)], i, c.count);
  for (int i = 0; i < c.count; ++i) {
    SCOPED_TRACE(testing::Message() << "entry " << i);
    eng::Transform* t = skins[size_t(i)]->transform();
    EXPECT_EQ(t->parent(), chest->transform());
    EXPECT_NEAR(t->localPosition.x, c.expected[size_t(i)].x, 1e-5f);
    EXPECT_NEAR(t->localPosition.y, 0, 1e-5f);
    EXPECT_NEAR(t->localPosition.z, c.expected[size_t(i)].z, 1e-5f);
    // A skin that kept its quarter turn would face along x, and this z would be near 0 instead of
    // 1.
    const eng::Vector3 facing = t->localRotation * eng::Vec3::forward;
    EXPECT_NEAR(facing.z, 1, 1e-4f) << "the skin keeps no turn of its own";
    EXPECT_TRUE(skins[size_t(i)]->gameObject()->activeSelf());
  }
}

// With five skins the divisor is 4, so the second stands at 4 - 6 * 0.25 = 2.5, on the right
// because 1 is odd. With two the divisor is 1, and the second goes all the way to 4 - 6 = -2. The
// closing lambda puts the case name in the test name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, ChestPlacementTest,
    ::testing::Values(
        // z fractions 0.25, 0.5, 0.75 and 1 of the way from the back to the front.
        PlacementCase{"five", 5, {{0, 4}, {kRight, 2.5f}, {kLeft, 1}, {kRight, -0.5f}, {kLeft, -2}}},
        PlacementCase{"one", 1, {{0, 4}}},
        // With two, the second stands at the very front: the divisor is never below one.
        PlacementCase{"two", 2, {{0, 4}, {kRight, -2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// This runs once and not for each page case, so it has no parameter and must not call GetParam.
TEST_F(ChestPlacementTest, ANewLineupParksTheOldOneAndAnEmptyOneChangesNothing) {
  GallerySkin* a = MakeSkin(1);
  GallerySkin* b = MakeSkin(2);
  chest->SetupChestSkin({a, b});
  ASSERT_EQ(chest->skin_lineup().size(), 2u);
  // An empty list is ignored and does not clear the chest. Emptying it takes UnuseAllSkin, as
  // shown further down.
  chest->SetupChestSkin({});
  EXPECT_EQ(chest->skin_lineup().size(), 2u);
  EXPECT_TRUE(a->gameObject()->activeSelf());

  GallerySkin* c = MakeSkin(3);
  chest->SetupChestSkin({c});
  ASSERT_EQ(chest->skin_lineup().size(), 1u);
  EXPECT_EQ(chest->skin_lineup()[0].get(), c);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(b->gameObject()->activeSelf());

  eng::GameObject* park = eng::GameObject::Create("Park");
  // The caller chooses where parked skins go. Besides changing parent, a skin must lose its old
  // place and be switched off.
  chest->UnuseAllSkin(park->transform());
  EXPECT_TRUE(chest->skin_lineup().empty());
  EXPECT_EQ(c->transform()->parent(), park->transform());
  EXPECT_EQ(c->transform()->localPosition, eng::Vec3::zero);
  EXPECT_FALSE(c->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Orvane
