// Gimmicks as the real slasher meets them: the marked direction, the
// counter, the barrier, the chest key, the shuriken sent back to its thrower.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "game/opponents/bullets/gimmicks/gimmick_blocking_barrier.h"
#include "game/opponents/bullets/gimmicks/gimmick_chest_key.h"
#include "game/opponents/bullets/gimmicks/gimmick_number_slash.h"
#include "game/opponents/bullets/gimmicks/gimmick_shuriken.h"
#include "game/opponents/bullets/gimmicks/gimmick_slash_angle.h"
#include "game/screens/menu_in_game.h"
#include "game/stage/cleaner.h"
#include "tests/game/opponents/bullets/bullets_world.h"

namespace Orvane::bullettest {
namespace {

class Gimmicks : public BulletsWorld {
 protected:
  // Fires a copy of `origin` from 6 units down the path. `tune` runs after the gun is live but
  // before the shot, so whatever it sets is in place when the bullet is made. The extra frame lets
  // the bullet take its first step before a test slashes it.
  BulletBase* FireGimmick(Bullet* origin, const std::function<void(Gun*)>& tune = nullptr) {
    Gun* gun = MakeGun({0, 1.5f, 6}, origin);
    if (tune) tune(gun);
    BulletBase* b = Fire(gun);
    Frames(1);
    return b;
  }
};

// A unit stroke in the screen plane, turned from +x toward +y: 4 degrees gives about (0.998,
// 0.070, 0), and -4 the same with y negative.
eng::Vector3 Turned(float degrees) {
  const float a = degrees * eng::Mathf::Deg2Rad;
  return {std::cos(a), std::sin(a), 0};
}

// The cases close in on the tolerance from both sides: 4 degrees off still cuts and 6 does not, so
// the limit lies between them. The reversed stroke lies on the same line but is 180 degrees off,
// which shows that the mark is a direction and not just an axis.
TEST_F(Gimmicks, ARolledBulletTakesOnlyStrokesAlongItsMark) {
  Bullet* origin = BulletTemplate<Bullet>("Angled", "GimmickObject");
  origin->gameObject()->AddComponent<GimmickSlashAngle>();
  struct Case {
    const char* name;
    eng::Vector3 dir;
    bool cut;
  };
  // Rolled by 90 degrees toward the runner, the mark points to screen right.
  const Case cases[] = {{"along the mark", {1, 0, 0}, true},
                        {"4 degrees off", Turned(4), true},
                        {"4 degrees off the other way", Turned(-4), true},
                        {"6 degrees off", Turned(6), false},
                        {"against the mark", {-1, 0, 0}, false},
                        {"across it", {0, 1, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh bullet is fired for each case, because a cut one cannot be struck again.
    BulletBase* b = FireGimmick(origin, [](Gun* g) { g->_bullet_angle = 90.0f; });
    ASSERT_NE(b, nullptr);
    Slash(b->gameObject(), c.dir);
    Frames(1);
    EXPECT_EQ(b->IsDefeated(), c.cut);
    if (!c.cut) {
      // A refused stroke must leave the collider on, or the slasher could not hit the bullet a
      // second time.
      EXPECT_TRUE(b->Collider()->enabled()) << "it flies on";
    }
  }
}

TEST_F(Gimmicks, ACountedBulletNeedsItsNumberOfSlashes) {
  struct Case {
    const char* name;
    int32_t max, strength;
    std::vector<std::string> shown;  // after each slash; the last one cuts
  };
  // Each slash takes off the weapon's strength, but at least 1, and the count stops at 0. With 3
  // slashes and strength 2 the label goes 3, 1, 0, as the second slash would otherwise reach -1.
  // Strength 0 still takes 2 down to 1 and then 0.
  const Case cases[] = {{"strength 1", 3, 1, {"2", "1", "0"}},
                        {"strength 2", 3, 2, {"1", "0"}},
                        {"a weapon without power still counts each slash", 2, 0, {"1", "0"}}};
  Bullet* origin = BulletTemplate<Bullet>("Counted", "GimmickObject");
  auto* gimmick = origin->gameObject()->AddComponent<GimmickNumberSlash>();
  eng::GameObject* label = eng::GameObject::Create("Number");
  label->transform()->SetParent(origin->transform(), false);
  gimmick->_number_text = label->AddComponent<eng::Text>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slasher->slashStrength = c.strength;
    BulletBase* b = FireGimmick(origin, [&c](Gun* g) { g->_max_slash_num = c.max; });
    ASSERT_NE(b, nullptr);
    // Read from the fired bullet's own gimmick, since `label` belongs to the template and does not
    // follow the copy's count.
    const eng::Text* text = b->GetComponent<GimmickNumberSlash>()->_number_text.get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, std::to_string(c.max));
    for (size_t i = 0; i < c.shown.size(); ++i) {
      Slash(b->gameObject());
      Frames(1);
      EXPECT_EQ(text->text, c.shown[i]) << "slash " << i + 1;
      // The length of `shown` is the number of slashes needed, so only the last of them may defeat
      // the bullet.
      EXPECT_EQ(b->IsDefeated(), i + 1 == c.shown.size()) << "slash " << i + 1;
    }
  }
}

TEST_F(Gimmicks, TheBarrierTurnsStrokesAwayAndGoesWithItsBullet) {
  Bullet* origin = BulletTemplate<Bullet>("Guarded");
  origin->_use_blocking_barrier = true;
  eng::GameObject* shield = MakeCuttable("Barrier", {0, 0, 0});
  shield->SetActive(false);
  shield->transform()->SetParent(origin->transform(), false);
  // Local z is the flight direction, so the shield rides 0.6 ahead of the bullet and a little
  // above it.
  shield->transform()->localPosition = {0, 0.4f, 0.6f};
  shield->setTag("GimmickObject");
  shield->AddComponent<GimmickBlocingBarrier>();
  // Sets only the shield's own flag. Its parent is an inactive template, so the shield goes live
  // with a fired copy and not here.
  shield->SetActive(true);
  origin->_inactive_objs = {shield};

  BulletBase* b = FireGimmick(origin);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->tutorialKind(), Item_Tutorial::eTutorialKind::BlockingBarrier);
  eng::GameObject* barrier = b->transform()->Find("Barrier")->gameObject();
  const auto* d = barrier->GetComponent<IDefeatable>();
  ASSERT_NE(d, nullptr);
  // The slasher sees the barrier as a slashable defeat object, yet it offers no collider of its
  // own. A stroke on it therefore neither defeats it nor adds a cut event, so the wave's count is
  // left alone.
  EXPECT_TRUE(d->IsDefeatObject());
  EXPECT_TRUE(d->CanSlash());
  EXPECT_EQ(d->Collider(), nullptr);

  Slash(barrier);
  Frames(1);
  EXPECT_FALSE(d->IsDefeated());
  EXPECT_TRUE(barrier->activeInHierarchy()) << "a stroke never cuts it";
  EXPECT_TRUE(cutEvents.empty());
  Slash(b->gameObject());
  Frames(1);
  EXPECT_TRUE(b->IsDefeated()) << "its bullet can be cut around it";
  EXPECT_FALSE(barrier->activeSelf()) << "and the barrier goes with it";
}

TEST_F(Gimmicks, CuttingAKeyBulletAddsAKeyOnTheScreen) {
  eng::GameObject* screen = MakeTemplate(Menu_InGame::kCanvasName);
  screen->AddComponent<Menu_InGame>();
  // The pool has to hold this prefab before Rent is called below, so that the rented screen is
  // made from the template.
  pack->FindPool(IInGameHud::kPoolName)->prefab = screen;
  Bullet* origin = BulletTemplate<Bullet>("Key");
  origin->gameObject()->AddComponent<GimmickChestKey>();
  BulletBase* b = FireGimmick(origin);
  ASSERT_NE(b, nullptr);
  // Rented before the slash, so that the count is read on one live screen from 0 to 1.
  auto* hud = StagePool::Rent<Menu_InGame>(Menu_InGame::kCanvasName);
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->currentGainRareCoinNum(), 0);
  Slash(b->gameObject());
  Frames(2);
  ASSERT_TRUE(b->IsDefeated());
  EXPECT_EQ(hud->currentGainRareCoinNum(), 1) << "one key for the chest";
}

TEST_F(Gimmicks, AStruckShurikenFliesBackAndCutsItsThrower) {
  // The thrower stands behind the gun and 1 unit to its side. Flying straight back along the
  // shot's path would miss it, so the shuriken has to steer toward it.
  eng::GameObject* figure = MakeCuttable("Thrower", {1, 0.5f, 9});
  figure->transform()->setRotation(eng::Quat::Euler(0, 180, 0));
  auto* thrower = figure->AddComponent<SlashableObject>();
  thrower->SetUp(false);
  Bullet* origin = BulletTemplate<Bullet>("Star", "GimmickObject");
  origin->gameObject()->AddComponent<GimmickShuriken>()->_speed = 6.0f;
  // The gun passes its holder on to the shuriken, which needs it as the target of the way back.
  BulletBase* b = FireGimmick(origin, [thrower](Gun* g) { g->_human = thrower; });
  ASSERT_NE(b, nullptr);
  Frames(5);

  Slash(b->gameObject());
  Frames(1);
  EXPECT_TRUE(b->IsDefeated());
  EXPECT_EQ(cutEvents, (std::vector<size_t>{0})) << "counted for the wave, without pieces";
  EXPECT_EQ(b->GetComponent<GimmickShuriken>()->_human.get(), thrower) << "the thrower is kept";
  // Defeated by the first slash, the bullet still has to be drawn until it reaches the thrower;
  // the last check expects it hidden after that.
  EXPECT_TRUE(b->GetComponent<eng::Renderer>()->enabled()) << "seen on its way back";
  ASSERT_TRUE(FramesUntil([thrower] { return thrower->IsDefeated(); }, 240)) << "the thrower is cut";
  // The aim is above the thrower's origin, here (1, 0.5 + kTargetHeight, 9). The distance is taken
  // as soon as the thrower is cut, and the 0.4 leaves room for a hit just short of the point.
  const eng::Vector3 target = figure->transform()->position() + eng::Vector3(0, GimmickShuriken::kTargetHeight, 0);
  EXPECT_LT(glm::length(b->transform()->position() - target), 0.4f);
  Frames(2);
  EXPECT_FALSE(b->GetComponent<eng::Renderer>()->enabled());
}

}  // namespace
}  // namespace Orvane::bullettest
