// The blade: a trigger volume that cuts what passes through it once it is
// allowed to, characters at the point nearest it with the boss-fight
// freeze, slow objects at their centre, and fails on a failure part.
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/cutting/blade.h"
#include "game/cutting/menu_fever_slash.h"
#include "game/stage/cleaner.h"
#include "game/stage/stage_services.h"
#include "tests/game/cutting/slasher_world.h"

namespace Orvane::cuttingtest {
namespace {

using stagetest::TestDefeatable;

class BladeTest : public SlasherWorld {
 protected:
  BladeTest() {
    eng::GameObject* g = eng::GameObject::Create("Blade");
    // The object stays inactive while it is put together, so the slicer and slasher are in place
    // when the blade wakes.
    g->SetActive(false);
    g->AddComponent<MeshSlicer>()->_result_wait_ms = 5000.0f;
    g->AddComponent<Slasher>();
    blade = g->AddComponent<Blade>();
    g->SetActive(true);
    blade->SetUp(nullptr);
    // The arguments are the position, the forward axis and the direction of the stroke; the last
    // one becomes the direction of the cuts.
    blade->SetTransform({0, 1.5f, 2}, {0, 0, 1}, {1, 0, 0});
  }
  // The tag decides how the blade treats what it touches, so it is set before the collider is
  // handed over.
  TestDefeatable* Tagged(const std::string& tag, eng::Vector3 at) {
    TestDefeatable* t = Target(tag, at);
    t->gameObject()->setTag(tag);
    return t;
  }
  Blade* blade = nullptr;
};

TEST_F(BladeTest, NothingIsCutUntilTheBladeMayCut) {
  TestDefeatable* t = Tagged("SlowObject", {0, 1.5f, 3});
  EXPECT_FALSE(blade->CanSlash);
  // The trigger callback is called by hand, so no physics overlap has to be arranged.
  blade->OnTriggerStay(t->GetComponent<eng::Collider>());
  Frames(1);
  EXPECT_FALSE(t->defeated);
  blade->CanSlash = true;
  // The same target as before: the touch that was ignored must not keep it from being cut now.
  blade->OnTriggerStay(t->GetComponent<eng::Collider>());
  Frames(1);
  EXPECT_TRUE(t->defeated);
  // A slow object carries -1 here, where a character gets a freeze of 0.12.
  EXPECT_FLOAT_EQ(blade->slasher()->FindSlashInfo(t->gameObject())->pauseOnTime, -1.0f);
}

TEST_F(BladeTest, ACharacterIsCutAtThePointNearestTheBladeWithTheFreeze) {
  blade->CanSlash = true;
  TestDefeatable* t = Tagged("Character", {0, 1.5f, 4});
  blade->OnTriggerStay(t->GetComponent<eng::Collider>());
  const Slasher::SlashInfo* info = blade->slasher()->FindSlashInfo(t->gameObject());
  ASSERT_NE(info, nullptr);
  EXPECT_FLOAT_EQ(info->pauseOnTime, 0.12f);
  // The target's centre is at z = 4 and the blade at z = 2. The box reaches half a unit toward the
  // blade, so the nearest point has z = 3.5.
  EXPECT_LT(eng::Vec3::Distance(info->hitPos, {0, 1.5f, 3.5f}), 1e-4f) << "the near face of its box";
  EXPECT_EQ(info->dir, eng::Vector3(1, 0, 0));
}

TEST_F(BladeTest, TouchingAFailurePartFailsTheBladeOnce) {
  blade->CanSlash = true;
  TestDefeatable* bomb = Target("Bomb", {0, 1.5f, 4});
  eng::GameObject* fuse = eng::GameObject::Create("Fuse");
  fuse->setTag("FailureObject");
  // The failure tag is on the child and the defeatable on its parent, so the blade has to look up
  // the hierarchy to report the failure to the bomb.
  fuse->transform()->SetParent(bomb->transform(), false);
  auto* col = fuse->AddComponent<eng::SphereCollider>();
  blade->OnTriggerStay(col);
  EXPECT_TRUE(blade->IsFailed);
  EXPECT_EQ(bomb->failures, 1);
  TestDefeatable* other = Tagged("SlowObject", {2, 1.5f, 3});
  blade->OnTriggerStay(other->GetComponent<eng::Collider>());
  Frames(1);
  EXPECT_FALSE(other->defeated) << "a failed blade cuts no more";
}

TEST_F(BladeTest, ATutorialPromptKeepsTheFailurePartHarmless) {
  blade->CanSlash = true;
  StageServices::current().isTutorialPlaying = [] { return true; };
  TestDefeatable* bomb = Target("Bomb", {0, 1.5f, 4});
  eng::GameObject* fuse = eng::GameObject::Create("Fuse");
  fuse->setTag("FailureObject");
  fuse->transform()->SetParent(bomb->transform(), false);
  // The same touch as in the failure case above; only the tutorial callback differs.
  blade->OnTriggerStay(fuse->AddComponent<eng::SphereCollider>());
  EXPECT_FALSE(blade->IsFailed);
  EXPECT_EQ(bomb->failures, 0);
  // The services are shared, so the callback is taken out again.
  StageServices::current().isTutorialPlaying = nullptr;
}

TEST_F(BladeTest, TheBladeTurnsTowardItsStrokeAndPassesDefeatsOn) {
  blade->SetTransform({0, 1.5f, 2}, {0, 0, 1}, {0, 1, 0});
  // The blade turns over several frames. (0, 0, 1) × (0, 1, 0) is (-1, 0, 0), and 0.99 allows
  // about 8 degrees still to go.
  Frames(60);
  EXPECT_GT(glm::dot(blade->transform()->up(), eng::Vector3(-1, 0, 0)), 0.99f) << "up = forward × direction";
  int defeats = 0;
  blade->SetDefeatAction([&defeats](const std::vector<eng::Ref<eng::GameObject>>&, const CutPlane&, IDefeatable*) {
    ++defeats;
  });
  blade->CanSlash = true;
  TestDefeatable* t = Tagged("SlowObject", {0, 1.5f, 3});
  blade->OnTriggerStay(t->GetComponent<eng::Collider>());
  Frames(1);
  EXPECT_EQ(defeats, 1);
}

TEST(MenuFeverSlash, ItInitialisesItselfWhenMade) {
  eng::World world;
  eng::GameObject* g = eng::GameObject::Create("Canvas_FeverSlash");
  // While the object is inactive the menu does not initialise, so the empty state can be seen
  // before activation and one frame set it up.
  g->SetActive(false);
  auto* menu = g->AddComponent<Menu_FeverSlash>();
  EXPECT_FALSE(menu->tweens().has_value());
  g->SetActive(true);
  world.Frame(1.0f / 60.0f);
  EXPECT_TRUE(menu->tweens().has_value());
}

}  // namespace
}  // namespace Orvane::cuttingtest
