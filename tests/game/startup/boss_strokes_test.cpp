// What the bot strokes at while a boss falters: the largest piece a finger
// can reach. Pieces behind the camera or off the screen, and pieces it has
// given up on, are passed over for the next largest; a body standing so
// close that its middle is off the edge is still in reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/opponents/boss/boss_controller.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"
#include "game/startup/autoplay/boss_strokes.h"

namespace Orvane {
namespace {

struct Piece {
  const char* name;
  eng::Vector3 at;
  float size;
};

struct Case {
  const char* what;
  std::vector<Piece> pieces;
  std::vector<std::string> givenUp;
  // The piece the bot strokes at; empty for none.
  std::string expected;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class FalteringBossTarget : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // The camera at the origin looks down +z.
    camera = eng::GameObject::Create("MainCamera")->AddComponent<eng::Camera>();
    StageObjectBase::SlowMode = eSlowMode::Boss;
  }
  void TearDown() override { StageObjectBase::ResetClassState(); }

  void Add(const Piece& p) {
    eng::GameObject* g = eng::GameObject::Create(p.name);
    g->transform()->setPosition(p.at);
    auto* box = g->AddComponent<eng::BoxCollider>();
    box->setSize(eng::Vector3(p.size));
    auto* piece = g->AddComponent<BossController>();
    piece->_collider = box;
  }

  eng::World world;
  eng::Camera* camera = nullptr;
};

TEST_P(FalteringBossTarget, IsTheLargestPieceInReach) {
  const Case& c = GetParam();
  for (const Piece& p : c.pieces) Add(p);
  world.Frame(1.0f / 60.0f);
  const auto given_up = [&](const eng::Collider& col) {
    return std::find(c.givenUp.begin(), c.givenUp.end(), col.gameObject()->name()) != c.givenUp.end();
  };
  const eng::Collider* target = BossStrokes::BodyTarget(*camera, given_up);
  if (c.expected.empty()) {
    EXPECT_EQ(target, nullptr) << target->gameObject()->name();
  } else {
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->gameObject()->name(), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, FalteringBossTarget,
    ::testing::Values(
        Case{"LargestFirst", {{"small", {0, 0, 5}, 0.5f}, {"large", {0.5f, 0, 5}, 1.0f}}, {}, "large"},
        // A quick stroke once flung pieces behind the character: no finger reaches them.
        Case{"NotBehindTheCamera", {{"small", {0, 0, 5}, 0.5f}, {"behind", {0, 0, -30}, 2.0f}}, {}, "small"},
        Case{"NotOffTheScreen", {{"small", {0, 0, 5}, 0.5f}, {"aside", {40, 0, 5}, 2.0f}}, {}, "small"},
        Case{"NotOneGivenUpOn", {{"small", {0, 0, 5}, 0.5f}, {"refused", {0.5f, 0, 5}, 1.0f}}, {"refused"}, "small"},
        // Close up, the body's middle lies below the screen's edge while its top shows.
        Case{"ABodyPartlyInView", {{"body", {0, -2.3f, 3}, 2.0f}}, {}, "body"},
        Case{"NoneInReach", {{"behind", {0, 0, -5}, 1.0f}, {"refused", {0, 0, 5}, 1.0f}}, {"refused"}, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST_F(FalteringBossTarget, NothingIsStruckOutsideTheFalter) {
  Add({"body", {0, 0, 5}, 1.0f});
  world.Frame(1.0f / 60.0f);
  StageObjectBase::SlowMode = eSlowMode::BossWeapon;
  EXPECT_EQ(BossStrokes::BodyTarget(*camera, nullptr), nullptr);
}

}  // namespace
}  // namespace Orvane
