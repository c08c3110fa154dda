// Bullet groups: members on their points, tweens timed by the gun, held
// while time stands and run at the group's slow scale, and a member's cut
// marking the group.
#include <gtest/gtest.h>

#include "game/stage/slow_objects_holder.h"
#include "game/ui/tween/tween_position.h"
#include "tests/game/opponents/bullets/bullets_world.h"

namespace Orvane::bullettest {
namespace {

class Groups : public BulletsWorld {
 protected:
  // Makes a group of three whose ids are all 0, so each member is a copy of `plain`.
  Groups() {
    plain = BulletTemplate<Bullet>("Plain");
    group = GroupTemplate("Group", {0, 0, 0}, plain);
    // Sways its members sideways; "Sweep" tweens are timed by the gun.
    auto* sway = group->gameObject()->AddComponent<Tween_Position>();
    // Both ends keep y and z the same, with z at the gun's depth of 20, so the tween moves the
    // group in x alone.
    sway->_from = {-1, 0, 20};
    sway->_to = {1, 0, 20};
    sway->_group_name = "Sweep";
    sway->_play_type = Tween::ePlayType::PingPong;
    // Off on the template, so that an enabled tween on the fired group shows that the shot started
    // it.
    sway->setEnabled(false);
  }
  BulletGroup* FireGroup(float sweep) {
    Gun* gun = MakeGun({0, 1.5f, 20}, group);
    // Durations are matched by group name, not by position: "Other" comes first, so taking the
    // first entry would give 9 instead of `sweep`.
    gun->_tween_duration_list = {{"Other", 9.0f}, {"Sweep", sweep}};
    return dynamic_cast<BulletGroup*>(Fire(gun));
  }
  Bullet* plain = nullptr;
  BulletGroup* group = nullptr;
};

TEST_F(Groups, MembersFlyFromTheirPointsAndTheGunTimesTheTweens) {
  BulletGroup* g = FireGroup(2.5f);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->Members().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Members and infos share an index only while each info yields a bullet; a skipped one makes
    // the member list shorter.
    BulletBase* m = g->Members()[i];
    EXPECT_EQ(m->transform()->parent(), g->_groups_info[i].point.get());
    EXPECT_EQ(m->bulletGroup(), g);
    EXPECT_TRUE(m->isSetup());
  }
  ASSERT_EQ(g->tweens().size(), 1u);
  EXPECT_FLOAT_EQ(g->tweens()[0]->_duration, 2.5f);
  EXPECT_TRUE(g->tweens()[0]->enabled()) << "played as the group is fired";
  const float z = g->Members()[0]->transform()->position().z;
  Frames(20);
  // At the gun's own speed of 2 units a second, 20 frames make about 0.67, which clears the 0.5
  // asked for.
  EXPECT_LT(g->Members()[0]->transform()->position().z, z - 0.5f) << "members fly on";
}

TEST_F(Groups, TweensHoldWhileTimeStandsAndFollowTheSlowScale) {
  BulletGroup* g = FireGroup(2.0f);
  ASSERT_NE(g, nullptr);
  Tween* sway = g->tweens()[0].get();
  Frames(2);
  stageRow().slow_scale = 0.4f;
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Normal);
  Frames(3);
  EXPECT_FLOAT_EQ(sway->SlowScale, 0.4f);
  EXPECT_TRUE(sway->enabled());
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Fever);
  Frames(3);
  // Standing time switches the tween off instead of running it at scale 0. A disabled tween writes
  // no position, so the comparison below can be exact.
  EXPECT_FALSE(sway->enabled()) << "held while time stands";
  const eng::Vector3 at = g->transform()->position();
  Frames(10);
  EXPECT_EQ(g->transform()->position(), at);
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::None);
  Frames(3);
  EXPECT_TRUE(sway->enabled()) << "and runs again with time";
  EXPECT_FLOAT_EQ(sway->SlowScale, 1.0f);
}

TEST_F(Groups, CuttingAMemberMarksTheGroup) {
  BulletGroup* g = FireGroup(2.0f);
  ASSERT_NE(g, nullptr);
  Frames(2);
  BulletBase* m = g->Members()[1];
  Slash(m->gameObject());
  Frames(1);
  EXPECT_TRUE(m->IsDefeated());
  // A group counts as defeated from its first cut member on, not when the last is gone. The cut
  // member also lets go of the group, while the others stay undefeated.
  EXPECT_TRUE(g->IsDefeated());
  EXPECT_EQ(m->bulletGroup(), nullptr);
  EXPECT_FALSE(g->Members()[0]->IsDefeated()) << "the others fly on";
  EXPECT_EQ(cutEvents.size(), 1u);
}

TEST_F(Groups, AMemberWithoutATemplateIsSkipped) {
  // Only id 0 falls back to the origin. Id 30 is looked up in the registry, which is empty here,
  // so this member is left out and the group still fires with two.
  group->_groups_info[1].bulletID = 30;
  BulletGroup* g = FireGroup(2.0f);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Members().size(), 2u);
}

}  // namespace
}  // namespace Orvane::bullettest
