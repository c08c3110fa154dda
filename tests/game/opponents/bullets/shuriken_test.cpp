// The character's thrown weapon: it waits its delay, flies to the bullet,
// cuts it, and hides; a fast weapon still arrives; a tutorial holds it.
#include <gtest/gtest.h>

#include "game/opponents/bullets/shuriken.h"
#include "game/screens/item_tutorial.h"
#include "game/stage/stage_services.h"
#include "tests/game/opponents/bullets/bullets_world.h"

namespace Orvane::bullettest {
namespace {

class ThrownWeapon : public BulletsWorld {
 protected:
  ThrownWeapon() {
    eng::GameObject* g = eng::GameObject::Create("ThrownWeapon");
    g->transform()->SetParent(slasher->transform(), false);
    eng::GameObject* model = eng::GameObject::Create("Weapon");
    weapon = model->transform();
    shuriken = g->AddComponent<Shuriken>();
    shuriken->_weapon = weapon;
    shuriken->_dir = {1, 0, 0};
    shuriken->_delay = 0.2f;
    // Called last, once the weapon, direction and delay are filled in. The tests rely on the
    // weapon being hidden after it.
    shuriken->SetUp();
  }
  // The tutorial flags are static, so they are cleared here to keep one test's state from holding
  // the throws of the next.
  ~ThrownWeapon() override {
    Item_Tutorial::IsWaitTutorial = false;
    Item_Tutorial::IsPlaying = false;
  }
  Shuriken* shuriken = nullptr;
  eng::Transform* weapon = nullptr;
};

TEST_F(ThrownWeapon, ItFliesToTheBulletAfterItsDelayAndCutsIt) {
  EXPECT_FALSE(weapon->gameObject()->activeSelf()) << "hidden until thrown";
  BulletBase* b = Fire(MakeGun({0, 1.5f, 6}, BulletTemplate<Bullet>("Plain")));
  ASSERT_NE(b, nullptr);
  shuriken->_speed = 8.0f;
  shuriken->ShootMove(b->gameObject(), {0, 1, 0});
  EXPECT_TRUE(weapon->gameObject()->activeSelf());
  // These frames must end inside the 0.2 second delay, so the weapon still has to be at the start
  // position given to ShootMove.
  Frames(6);
  EXPECT_EQ(weapon->position(), eng::Vector3(0, 1, 0)) << "still waiting its delay";
  ASSERT_TRUE(FramesUntil([b] { return b->IsDefeated(); }, 200));
  EXPECT_EQ(cutEvents.size(), 1u);
  Frames(2);
  EXPECT_FALSE(weapon->gameObject()->activeSelf()) << "hidden again";
}

TEST_F(ThrownWeapon, AFastWeaponDoesNotOvershoot) {
  BulletBase* b = Fire(MakeGun({0, 1.5f, 6}, BulletTemplate<Bullet>("Plain")));
  ASSERT_NE(b, nullptr);
  // So fast that a single frame's step can be longer than the way left to the bullet. An arrival
  // test that waited for the weapon to come close would miss it; at 60 frames a second, 400 units
  // a second is about 6.7 units a frame.
  shuriken->_speed = 400.0f;
  shuriken->ShootMove(b->gameObject(), {0, 1, 0});
  EXPECT_TRUE(FramesUntil([b] { return b->IsDefeated(); }, 60)) << "it arrives however fast it flies";
}

TEST_F(ThrownWeapon, ItTakesOneMemberOfAGroup) {
  Bullet* plain = BulletTemplate<Bullet>("Plain");
  auto* g = dynamic_cast<BulletGroup*>(Fire(MakeGun({0, 1.5f, 6}, GroupTemplate("Group", {0, 0, 0}, plain))));
  ASSERT_NE(g, nullptr);
  shuriken->_speed = 10.0f;
  shuriken->ShootMove(g->gameObject(), {0, 1, 0});
  // Waits for a cut event and not for a certain member, since the test leaves open which of the
  // three is hit.
  ASSERT_TRUE(FramesUntil([this] { return !cutEvents.empty(); }, 200));
  int cut = 0;
  for (BulletBase* m : g->Members()) cut += m->IsDefeated() ? 1 : 0;
  EXPECT_EQ(cut, 1);
}

TEST_F(ThrownWeapon, NoThrowWhileATutorialHoldsTheGame) {
  BulletBase* b = Fire(MakeGun({0, 1.5f, 6}, BulletTemplate<Bullet>("Plain")));
  ASSERT_NE(b, nullptr);
  shuriken->_speed = 10.0f;
  // The throw starts before the hold is set below, so the hold has to stop a throw that is already
  // waiting its delay.
  shuriken->ShootMove(b->gameObject(), {0, 1, 0});
  // A prompt waits to show (the tutorial item answers through the stage's hooks).
  StageServices::current().isWaitTutorial = [] { return true; };
  Frames(60);
  EXPECT_FALSE(b->IsDefeated());
  // The routine must have ended, not merely paused: a paused one could still cut the bullet once
  // the tutorial lets go.
  EXPECT_FALSE(Co::IsRun(shuriken->shootMoveRoutine()));
}

}  // namespace
}  // namespace Orvane::bullettest
