// Bombs and paint balls: a bomb cut through its body breaks quietly and is
// counted, so that the next bomb shows the second prompt; a touch on its
// fuse sets it off; a paint ball's touch splashes the screen and it flies on.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/opponents/bullets/bullet_bomb.h"
#include "game/opponents/bullets/bullet_obstacle_splash.h"
#include "game/opponents/bullets/gimmicks/gimmick_obstacle_splash.h"
#include "game/screens/item_filter_ui.h"
#include "game/stage/play_data.h"
#include "tests/game/opponents/bullets/bullets_world.h"

namespace Orvane::bullettest {
namespace {

// Fixture whose templates carry the extra parts the bullets need: a failure collider and, for
// bombs, a fuse object. Tests fire copies of a template from a gun and look at the copy, never at
// the template.
class Bombs : public BulletsWorld {
 protected:
  // A failure part on a child of `bullet`, as the touch logic expects it.
  template <class T>
  static eng::SphereCollider* FailurePart(T* bullet) {
    // In the bullet's own space the sphere reaches from 0.4 to 0.8 above the centre, so it is a
    // part separate from the body.
    eng::GameObject* f = eng::GameObject::Create("FailureCollider");
    f->transform()->SetParent(bullet->transform(), false);
    f->transform()->localPosition = {0, 0.6f, 0};
    f->setTag("FailureObject");
    auto* c = f->AddComponent<eng::SphereCollider>();
    c->setRadius(0.2f);
    c->setIsTrigger(true);
    // `T` can be any bullet class that has this field; bombs and paint balls both use the helper.
    bullet->_failure_collider = c;
    return c;
  }
  BulletBomb* BombTemplate() {
    BulletBomb* bomb = BulletTemplate<BulletBomb>("Bomb");
    FailurePart(bomb);
    // A bare object is enough, as the tests read only whether it is active.
    eng::GameObject* fuse = eng::GameObject::Create("Fuse");
    fuse->transform()->SetParent(bomb->transform(), false);
    bomb->_fire_effect_obj = fuse;
    return bomb;
  }
  // Makes a new gun for each shot. The result is null when nothing was fired or the bullet is no
  // bomb, so callers assert on it first.
  BulletBomb* FireBomb() { return dynamic_cast<BulletBomb*>(Fire(MakeGun({0, 1.5f, 5}, bombTemplate))); }
  static eng::GameObject* Fuse(BulletBomb* b) { return b->_fire_effect_obj.get(); }

  // Runs after the BulletsWorld constructor and before the test body, so the world is ready for
  // the template and each test has one.
  BulletBomb* bombTemplate = BombTemplate();
};

TEST_F(Bombs, ACutBombIsCountedAndTheNextOneShowsTheSecondPrompt) {
  // The prompt depends on this count, so the test holds only when it starts from zero.
  ASSERT_EQ(PlayData::System().bombDefeatNum, 0);
  BulletBomb* first = FireBomb();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->tutorialKind(), Item_Tutorial::eTutorialKind::Bomb);
  EXPECT_TRUE(Fuse(first)->activeSelf()) << "its fuse burns";
  Frames(2);
  Slash(first->gameObject());
  Frames(1);
  ASSERT_TRUE(first->IsDefeated());
  EXPECT_EQ(PlayData::System().bombDefeatNum, 1);
  EXPECT_FALSE(Fuse(first)->activeSelf());
  EXPECT_FALSE(first->_failure_collider->enabled()) << "its fuse can no longer be touched";
  EXPECT_EQ(cutEvents.size(), 1u) << "it counts for the wave";
  ASSERT_EQ(cutEvents.front(), 2u);
  int pieces = 0;
  // Gathers the pieces from every container of that name, and each must have a rigid body of its
  // own. A missing one ends the test before its mass is read.
  for (eng::GameObject* container : cuttingtest::ObjectsNamed("Bomb(Clone)_Cutterd"))
    for (int i = 0; i < container->transform()->childCount(); ++i) {
      const auto* body = container->transform()->GetChild(i)->gameObject()->GetComponent<eng::Rigidbody>();
      ASSERT_NE(body, nullptr);
      EXPECT_FLOAT_EQ(body->mass(), 0.6f);
      ++pieces;
    }
  EXPECT_EQ(pieces, 2) << "both pieces are blown apart";
  Frames(2);

  // Fired after the count has risen to 1, which is what turns its prompt from Bomb to Bomb2.
  BulletBomb* second = FireBomb();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->tutorialKind(), Item_Tutorial::eTutorialKind::Bomb2);
}

// Calls the reaction directly, so this covers what a touch does and not how it is detected.
TEST_F(Bombs, TouchingTheFuseSetsTheBombOff) {
  // The effect has to be in the pool before the bomb goes off, or there would be no copy to count.
  PoolContent({"EffectExplosion00"});
  BulletBomb* bomb = FireBomb();
  ASSERT_NE(bomb, nullptr);
  Frames(2);
  bomb->FailureReaction();
  EXPECT_TRUE(bomb->IsDefeated());
  EXPECT_FALSE(bomb->Collider()->enabled());
  EXPECT_FALSE(Fuse(bomb)->activeSelf());
  EXPECT_FALSE(bomb->GetComponent<eng::Renderer>()->enabled());
  EXPECT_EQ(ActiveCopies("EffectExplosion00"), 1) << "the explosion plays where the bomb was";
  // The exploded bomb reports itself defeated, yet the count behind the second prompt stays at 0:
  // only a cut raises it.
  EXPECT_EQ(PlayData::System().bombDefeatNum, 0) << "an explosion is no defeat";
  Frames(3);
  // Checked some frames later, so a bomb that kept drifting after the explosion would show.
  EXPECT_NEAR(glm::length(bomb->GetComponent<eng::Rigidbody>()->velocity()), 0.0f, 1e-4f);
  ASSERT_TRUE(FramesUntil([] { return ActiveCopies("EffectExplosion00") == 0; }, 300)) << "back in the pool";
}

TEST_F(Bombs, APaintBallsTouchSplashesTheScreenAndItFliesOn) {
  PoolContent({"Item_FilterUI"}, false);
  auto* filter = StagePool::Rent<Item_FilterUI>(Item_FilterUI::kPoolName);
  ASSERT_NE(filter, nullptr);
  filter->gameObject()->SetActive(true);
  filter->SetUp();
  const int images = int(filter->_filter_splashs.size());
  // At least three images keep the first ball's two splashes below the filter's limit, so the
  // count of 2 comes from the gun's setting.
  ASSERT_GE(images, 3);

  BulletObstacleSplash* paint = BulletTemplate<BulletObstacleSplash>("Paint");
  FailurePart(paint);
  auto* gimmick = paint->gameObject()->AddComponent<GimmickObstacleSplash>();
  gimmick->_texture_color = eng::Color(1, 0, 1, 1);
  Gun* gun = MakeGun({0, 1.5f, 20}, paint);
  // Set before the shot, and the splash count expected below equals it.
  gun->_max_obstacle_num = 2;
  BulletBase* b = Fire(gun);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->tutorialKind(), Item_Tutorial::eTutorialKind::ObstacleSplash);
  Frames(2);
  b->FailureReaction();
  Frames(1);
  EXPECT_EQ(filter->ActiveCount(), 2);
  EXPECT_FALSE(b->IsDefeated()) << "still flying";
  // Taken after the splash. The gun stands at z 20 and its bullets fly towards smaller z, so a
  // lower value ten frames on proves the ball was not stopped.
  const float z = b->transform()->position().z;
  Frames(10);
  EXPECT_LT(b->transform()->position().z, z);

  // A second ball asks for more splashes than are free.
  gun->_max_obstacle_num = images + 3;
  BulletBase* more = Fire(gun);
  ASSERT_NE(more, nullptr);
  more->FailureReaction();
  Frames(1);
  // With three images, for example, the gun asks for six; two are already showing, and the count
  // ends at three.
  EXPECT_EQ(filter->ActiveCount(), images) << "no more than the filter has";
}

// The counterpart of the touch: a cut through the body defeats the ball and must switch its
// failure part off as well, so the fallen ball can no longer be touched there.
TEST_F(Bombs, APaintBallCutThroughItsBodyLeavesTheScreenClean) {
  BulletObstacleSplash* paint = BulletTemplate<BulletObstacleSplash>("Paint");
  FailurePart(paint);
  paint->gameObject()->AddComponent<GimmickObstacleSplash>();
  BulletBase* b = Fire(MakeGun({0, 1.5f, 5}, paint));
  ASSERT_NE(b, nullptr);
  Frames(2);
  Slash(b->gameObject());
  Frames(1);
  EXPECT_TRUE(b->IsDefeated());
  EXPECT_FALSE(dynamic_cast<BulletObstacleSplash*>(b)->_failure_collider->enabled());
}

}  // namespace
}  // namespace Orvane::bullettest
