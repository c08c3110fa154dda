// Guns: the bullet's speed from the difficulty entries, its placement and
// flight, the shot that finds no template, the settings handed to gimmicks.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/canvas/text.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/cutting/slashable_object.h"
#include "game/opponents/bullets/gimmicks/gimmick_number_slash.h"
#include "game/opponents/bullets/gimmicks/gimmick_shuriken.h"
#include "game/opponents/bullets/gimmicks/gimmick_slash_angle.h"
#include "tests/game/opponents/bullets/bullets_world.h"

namespace Orvane::bullettest {
namespace {

class Guns : public BulletsWorld {};

// A bullet without a body gives -1, which no length can be, so a comparison fails plainly instead
// of reading through null.
float Speed(const BulletBase* b) {
  const auto* body = b->GetComponent<eng::Rigidbody>();
  return body ? glm::length(body->velocity()) : -1.0f;
}

struct SpeedCase {
  const char* name;
  std::vector<GameSettings::Difficulty> table;
  int32_t level;
  float expected;
};

TEST_F(Guns, BulletSpeedComesFromTheDifficultyEntry) {
  // The first number multiplies the gun's speed and the second is added to it. No case sets the
  // gun's speed, so 2.0 is its default: entry 0 gives 0 + 2 x 1 = 2, and entry 1 gives 3.2.
  const std::vector<GameSettings::Difficulty> two = {{1.0f, 0.0f}, {1.5f, 0.2f}};
  const SpeedCase cases[] = {
      {"entry 1: 0.2 + 2 x 1.5", two, 1, 3.2f},
      {"entry 0", two, 0, 2.0f},
      {"a level past the table takes its last entry", two, 7, 3.2f},
      {"a negative level takes the first", two, -3, 2.0f},
      {"no table: the gun's own speed", {}, 2, 2.0f},
  };
  Bullet* plain = BulletTemplate<Bullet>("Plain");
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the shot, which is where the level is turned into a speed.
    SetDifficulties(c.table);
    Gun* gun = MakeGun({0, 1.5f, 20}, plain);
    BulletBase* b = Fire(gun, c.level);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->speed(), c.expected);
    // speed() is known as soon as the shot ends, but the body gets its velocity while the flight
    // runs, so it is given a few frames.
    Frames(3);
    EXPECT_NEAR(Speed(b), c.expected, 1e-3f) << "it flies at that speed";
    EXPECT_LT(b->transform()->forward().z, -0.99f) << "along the gun's forward axis";
  }
}

// The figure holding the gun aims (its animator's "State" 10) while the gun
// waits its delay, and lowers the gun (0) as it fires.
TEST_F(Guns, TheEnemyHoldingTheGunAimsUntilItFires) {
  auto controller = eng::Resources::Load<eng::AnimatorController>("Controllers/Enemy");
  if (!controller) GTEST_SKIP() << "the generated enemy controller was not built";
  eng::GameObject* enemy = eng::GameObject::Create("Enemy");
  auto* figure = enemy->AddComponent<SlashableObject>();
  eng::GameObject* model = eng::GameObject::Create("Model");
  // The animator sits on a child of the figure, so the aim has to reach it from the object that
  // the gun knows as its holder.
  model->transform()->SetParent(enemy->transform(), false);
  auto* animator = model->AddComponent<eng::Animator>();
  animator->controller = controller;
  Gun* gun = MakeGun({0, 1.5f, 20}, BulletTemplate<Bullet>("Plain"));
  gun->_human = figure;
  gun->_shoot_delay = 0.5f;
  // Run by hand because Fire would step past the delay. Half a second is 30 frames, so 10 frames
  // in the gun is still waiting and the figure is aiming.
  Routine shot = Co::Run(gun->Shoot(0));
  Frames(10);
  EXPECT_EQ(animator->GetInteger("State"), 10) << "aiming";
  EXPECT_EQ(gun->bulletComponent(), nullptr) << "still waiting its delay";
  // The 60 frames cover the 20 left of the delay with room to spare; the limit only stops a shot
  // that hangs.
  for (int i = 0; i < 60 && Co::IsRun(shot); ++i) Frames(1);
  ASSERT_FALSE(Co::IsRun(shot));
  EXPECT_EQ(animator->GetInteger("State"), 0);
  EXPECT_NE(gun->bulletComponent(), nullptr);
}

TEST_F(Guns, AGroupFiredByTheSameGunTakesTheFirstDifficultyEntry) {
  SetDifficulties({{1.0f, 0.0f}, {1.5f, 0.2f}});
  Bullet* plain = BulletTemplate<Bullet>("Plain");
  BulletGroup* group = GroupTemplate("Group", {0, 0}, plain);
  Gun* gun = MakeGun({0, 1.5f, 20}, group);
  // Level 1 would give a single bullet 0.2 + 2 x 1.5 = 3.2. The group gets 2.0 from entry 0, and
  // its members take that speed over.
  BulletBase* b = Fire(gun, 1);
  ASSERT_NE(b, nullptr);
  EXPECT_FLOAT_EQ(b->speed(), 2.0f);
  auto* fired = dynamic_cast<BulletGroup*>(b);
  ASSERT_NE(fired, nullptr);
  ASSERT_EQ(fired->Members().size(), 2u);
  for (BulletBase* m : fired->Members()) EXPECT_FLOAT_EQ(m->speed(), 2.0f) << "members fly at the group's speed";
}

TEST_F(Guns, AShotStandsAtTheGunAndSounds) {
  Bullet* plain = BulletTemplate<Bullet>("Plain");
  Gun* gun = MakeGun({1, 1.5f, 20}, plain);
  gun->_shoot_delay = 0.5f;
  Routine shot = Co::Run(gun->Shoot(0));
  // 20 of the 30 frames of delay, so neither the routine's end nor a bullet may be seen yet.
  Frames(20);
  EXPECT_TRUE(Co::IsRun(shot)) << "still waiting its delay";
  EXPECT_EQ(gun->bullet(), nullptr);
  for (int i = 0; i < 30 && Co::IsRun(shot); ++i) Frames(1);
  BulletBase* b = gun->bulletComponent();
  ASSERT_NE(b, nullptr);
  // The bullet may already have moved when the loop sees the shot end. At 2 units a second, 0.2
  // allows about six frames of flight.
  EXPECT_NEAR(glm::length(b->transform()->position() - eng::Vector3(1, 1.5f, 20)), 0.0f, 0.2f);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), GameConstant::eSE::Shoot), 1);
  EXPECT_FALSE(b->isResourcePack()) << "fired bullets are never pooled";
}

TEST_F(Guns, AnIdWithoutATemplateInThisWorldFiresNothing) {
  // One template fills slot 1 only, so id 5 lies past the end of the list. The gun has no origin
  // to fall back on, and its shot must end quietly with null.
  SetRegistry({BulletTemplate<Bullet>("Plain")});
  Gun* gun = MakeGun({0, 1.5f, 20}, nullptr, 5);
  EXPECT_EQ(Fire(gun), nullptr);
  EXPECT_TRUE(LiveBullets().empty());
  EXPECT_TRUE(sounds.empty()) << "no sound without a bullet";
  // The same setup with a known id, to show that the empty result above came from the id and not
  // from the missing origin.
  Gun* known = MakeGun({0, 1.5f, 20}, nullptr, 1);
  EXPECT_NE(Fire(known), nullptr) << "id 1 is in the registry";
}

TEST_F(Guns, GimmickBulletsTakeTheGunsSettings) {
  Bullet* angled = BulletTemplate<Bullet>("Angled", "GimmickObject");
  angled->gameObject()->AddComponent<GimmickSlashAngle>();
  Bullet* counted = BulletTemplate<Bullet>("Counted", "GimmickObject");
  auto* number = counted->gameObject()->AddComponent<GimmickNumberSlash>();
  // Differs from the gun's 3 on purpose: finding 3 on the fired bullet, both as its maximum and as
  // its remaining count, shows that the gun's value replaced the template's.
  number->_max_slash_num = 9;
  Bullet* star = BulletTemplate<Bullet>("Star", "GimmickObject");
  star->gameObject()->AddComponent<GimmickShuriken>();

  Gun* a = MakeGun({0, 1.5f, 20}, angled);
  a->_bullet_angle = 90.0f;
  BulletBase* ab = Fire(a);
  ASSERT_NE(ab, nullptr);
  // Turned to face the runner, then rolled: the marked direction is screen right.
  EXPECT_NEAR(ab->transform()->up().x, 1.0f, 1e-4f);
  EXPECT_LT(ab->transform()->forward().z, -0.99f) << "the roll keeps its heading";

  Gun* c = MakeGun({0, 1.5f, 20}, counted);
  c->_max_slash_num = 3;
  BulletBase* cb = Fire(c);
  ASSERT_NE(cb, nullptr);
  EXPECT_EQ(cb->GetComponent<GimmickNumberSlash>()->_max_slash_num, 3);
  EXPECT_EQ(cb->GetComponent<GimmickNumberSlash>()->Remaining(), 3);

  eng::GameObject* figure = MakeCuttable("Thrower", {2, 0, 22});
  // The thrower faces 200 degrees and the gun 180. Had the shuriken kept the gun's heading, the
  // dot product below would be cos 20, about 0.94, and fail.
  figure->transform()->setRotation(eng::Quat::Euler(0, 200, 0));
  auto* human = figure->AddComponent<SlashableObject>();
  Gun* s = MakeGun({0, 1.5f, 20}, star);
  s->_human = human;
  BulletBase* sb = Fire(s);
  ASSERT_NE(sb, nullptr);
  EXPECT_EQ(sb->GetComponent<GimmickShuriken>()->_human.get(), human);
  EXPECT_NEAR(glm::dot(sb->transform()->forward(), figure->transform()->forward()), 1.0f, 1e-4f)
      << "a shuriken flies the way its thrower faces";
}

}  // namespace
}  // namespace Orvane::bullettest
