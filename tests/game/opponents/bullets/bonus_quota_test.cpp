// Bullets that fly past the character uncut: the generated bullets of the
// world fired from beside the path (where the generated stages' outer
// enemies stand, a row swaying no nearer than a body width) go by wide of
// the runner and out of reach. They are put away and count as missed, so
// the wave still ends, on a bonus stage as on any other; a bullet aimed at
// the runner still hits. Which bullets a gun follows for the wave: those of
// its last shot still in flight.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/stage.h"
#include "tests/game/opponents/bullets/bullets_world.h"
#include "tests/game/opponents/bullets/real_guns_world.h"
#include "tests/game/stage/stage_builder.h"

namespace Orvane::bullettest {
namespace {


// Bullet ids of the world bullet table: a plain bullet, a row of three, a
// bullet behind a shield (never the key, but its cut counts for the wave).
constexpr int32_t kPlainId = 1, kRowId = 3, kShieldedId = 8;

class PassingBullets : public RealGunsWorld {
 protected:
  // One gun a wave at (`gun_x`, 1.1) ahead of its trigger, firing `ids[w]`
  // back along the path; each wave asks for every bullet it fires.
  Stage* Build(const std::vector<int32_t>& ids, float gun_x) {
    stagetest::StagePlan plan;
    std::vector<std::vector<Shot>> shots;
    float z = 2.0f;
    for (int32_t id : ids) {
      stagetest::WavePlan w;
      w.triggerZ = z;
      w.maxDefeat = id == kRowId ? 3 : 1;
      w.guns.push_back(stagetest::GunPlan{{gun_x, 1.1f, z + 18.0f}, 0.0f, 3.0f, 1});
      plan.waves.push_back(w);
      shots.push_back({{id}});
      z += 17.0f;
    }
    plan.path = {{0, {0, 0, z + 6.0f}, (z + 6.0f) / 4.5f}};
    plan.goalZ = z + 6.0f;
    return BuildStage("PassingBullets", plan, shots);
  }

  // Plays without a stroke; true when the run ended.
  bool Play(int max_frames = 5000) {
    run = Co::Run(StartRun());
    for (int i = 0; i < max_frames && Co::IsRun(run); ++i) Frames(1);
    return !Co::IsRun(run);
  }

  int Missed() const {
    int n = 0;
    for (const auto& w : stage->_stage_waves)
      if (const StageWave* wave = w.get()) n += wave->missedCount();
    return n;
  }

};

TEST_F(PassingBullets, BulletsThatGoByWideAreMissedAndTheWaveStillEnds) {
  struct Case {
    const char* name;
    eStageType type;
    std::vector<int32_t> ids;
    float gunX;
    int missed;
    int hits;
  } cases[] = {
      {"a bonus stage's row fired from beside the path", eStageType::Bonus, {kRowId, kRowId}, 3.2f, 6, 0},
      {"plain bullets fired from beside the path", eStageType::Normal, {kPlainId, kPlainId}, 3.2f, 2, 0},
      {"a shielded bullet fired from beside the path", eStageType::Normal, {kShieldedId}, 3.2f, 1, 0},
      {"a plain bullet fired at the runner", eStageType::Normal, {kPlainId}, 0.0f, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stageRow().stage_type = c.type;
    SetHealth(3.0f);
    sounds.clear();
    ASSERT_NE(Build(c.ids, c.gunX), nullptr);
    EXPECT_TRUE(Play()) << "the run ended";
    EXPECT_EQ(stage->CurrentWave(), int32_t(c.ids.size())) << "every wave was cleared";
    EXPECT_EQ(Missed(), c.missed);
    EXPECT_EQ(stage->CutNum, 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), GameConstant::eSE::PlayerDamage), c.hits);
    EXPECT_FALSE(stage->IsGameOver());
    EXPECT_TRUE(stage->IsPlayingFinishGame()) << "the runner reached the goal";
    for (BulletBase* b : LiveBullets()) {
      if (b->Kind() == BulletBase::eBulletKind::Group) continue;
      EXPECT_FALSE(b->InFlight()) << b->gameObject()->name() << " flies on";
    }
    Co::End(run);
    stage->TearDown();
    Cleaner::instance()->AllTearDown();
    eng::Destroy(stage->gameObject());
    Frames(2);
  }
}

TEST_F(PassingBullets, ABulletWhoseGunWentWithItsFigureIsStillMissed) {
  // A figure cut before its bullet goes by destroys itself a while later,
  // and the gun it holds with it; the wave still follows the bullet.
  stageRow().stage_type = eStageType::Normal;
  SetHealth(3.0f);
  sounds.clear();
  ASSERT_NE(Build({kPlainId}, 3.2f), nullptr);
  run = Co::Run(StartRun());
  auto* gun = dynamic_cast<eng::Component*>(stage->_stage_waves[0]->_wave_info.guns[0].get());
  ASSERT_NE(gun, nullptr);
  for (int i = 0; i < 3000 && LiveBullets().empty(); ++i) Frames(1);
  ASSERT_EQ(LiveBullets().size(), 1u) << "the gun fired";
  Frames(2);
  eng::Destroy(gun->gameObject());
  for (int i = 0; i < 5000 && Co::IsRun(run); ++i) Frames(1);
  EXPECT_FALSE(Co::IsRun(run)) << "the run ended";
  EXPECT_EQ(stage->CurrentWave(), 1) << "the wave was cleared";
  EXPECT_EQ(Missed(), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), GameConstant::eSE::PlayerDamage), 0);
  for (BulletBase* b : LiveBullets()) EXPECT_FALSE(b->InFlight()) << b->gameObject()->name() << " flies on";
  Co::End(run);
  stage->TearDown();
  Cleaner::instance()->AllTearDown();
  eng::Destroy(stage->gameObject());
  Frames(2);
}

class FollowedBullets : public BulletsWorld {
 protected:
  FollowedBullets() {
    plain = BulletTemplate<Bullet>("Plain");
    // Ids 1 to 8 all fire the plain bullet; 8 is never made the key.
    SetRegistry(std::vector<BulletBase*>(8, plain));
  }
  std::vector<eng::GameObject*> Followed(const Gun* gun) const {
    std::vector<eng::GameObject*> out;
    gun->BulletsInFlight(out);
    return out;
  }
  Bullet* plain = nullptr;
};

TEST_F(FollowedBullets, TheBulletsOfTheLastShotWhileTheyFlyUncut) {
  struct Case {
    const char* name;
    int32_t gunId;
    std::vector<int32_t> memberIds;  // a group of these members; empty: a single bullet
    size_t followed;
  } cases[] = {
      {"a plain bullet", 1, {}, 1},
      {"a bullet never made the key", 8, {}, 1},
      {"a group of three", 0, {0, 0, 0}, 3},
      {"a group with a member never made the key", 0, {0, 8, 0}, 3},
      {"a group with a member without a template", 0, {0, 30, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BulletBase* origin = c.memberIds.empty() ? nullptr : GroupTemplate(c.name, c.memberIds, plain);
    Gun* gun = MakeGun({0, 1.5f, 20}, origin, c.gunId);
    EXPECT_TRUE(Followed(gun).empty()) << "nothing before the shot";
    ASSERT_NE(Fire(gun), nullptr);
    const std::vector<eng::GameObject*> flying = Followed(gun);
    ASSERT_EQ(flying.size(), c.followed);
    if (flying.empty()) continue;
    // One cut and one put away: neither flies on.
    Slash(flying.front());
    Frames(1);
    flying.back()->SetActive(false);
    EXPECT_EQ(Followed(gun).size(), c.followed >= 2 ? c.followed - 2 : 0u);
  }
}

}  // namespace
}  // namespace Orvane::bullettest
