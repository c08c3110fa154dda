// Waves played headless with the real character, slasher and guns firing
// the generated bullets of the world at the running character: a bot's
// strokes cut every bullet and the run reaches the goal; without strokes the
// bullets hit.
#include <gtest/gtest.h>

#include <set>

#include "game/frame/routine/co.h"
#include "game/stage/stage.h"
#include "game/opponents/bullets/bullet_resources_holder.h"
#include "game/opponents/bullets/gun.h"
#include "tests/game/opponents/bullets/real_guns_world.h"
#include "tests/game/stage/stage_builder.h"

namespace Orvane::bullettest {
namespace {

using stagetest::GunPlan;
using stagetest::StagePlan;

class Waves : public RealGunsWorld {
 protected:
  // A stage whose guns are real guns firing `ids`, wave by wave, a quarter
  // of a second apart.
  Stage* Build(const std::vector<std::vector<int32_t>>& ids) {
    StagePlan plan;
    std::vector<std::vector<Shot>> shots;
    float z = 2.0f;
    for (const auto& wave : ids) {
      stagetest::WavePlan w;
      w.triggerZ = z;
      w.maxDefeat = 0;
      shots.emplace_back();
      for (size_t g = 0; g < wave.size(); ++g) {
        w.guns.push_back(GunPlan{{-0.8f + 1.6f * float(g), 1.2f, z + 18.0f}, 0.25f * float(g), 3.0f, 1});
        w.maxDefeat += wave[g] == 3 ? 3 : 1;
        shots.back().push_back({wave[g], 0.25f * float(g)});
      }
      plan.waves.push_back(w);
      z += 16.0f;
    }
    plan.path = {{0, {0, 0, z + 6.0f}, (z + 6.0f) / 4.5f}};
    plan.goalZ = z + 6.0f;
    return BuildStage("BulletWaves", plan, shots);
  }

  // The nearest bullet that a stroke can cut.
  BulletBase* Target() const {
    BulletBase* best = nullptr;
    for (eng::GameObject* g : eng::World::current().objects()) {
      if (!g || !g->activeInHierarchy() || !g->CompareTag("SlowObject")) continue;
      auto* b = g->GetComponent<BulletBase>();
      if (!b || b->IsDefeated() || b->Kind() == BulletBase::eBulletKind::Group) continue;
      if (!best || b->transform()->position().z < best->transform()->position().z) best = b;
    }
    return best;
  }

  eng::Vector2 Screen(const BulletBase* b) const {
    const eng::Vector3 s = camera->WorldToScreenPoint(b->transform()->position());
    return {s.x, s.y};
  }

  // Plays the run; the bot strokes across the nearest bullet while the stage is slowed.
  bool Play(bool bot, int max_frames = 4000) {
    run = Co::Run(StartRun());
    int phase = 0;
    eng::Ref<BulletBase> aim;
    for (int i = 0; i < max_frames && Co::IsRun(run); ++i) {
      const bool slow = StageObjectBase::SlowMode != eSlowMode::None;
      if (bot && phase == 0 && slow)
        if (BulletBase* b = Target()) {
          aim = b;
          FrameWithPointer(true, Screen(b) - eng::Vector2(150, 20));
          phase = 1;
          continue;
        }
      if (phase == 1) {
        eng::Vector2 to = world.input().mousePosition + eng::Vector2(300, 40);
        if (BulletBase* b = aim.get()) to = Screen(b) + eng::Vector2(150, 20);
        FrameWithPointer(true, to);
        ++strokes;
        phase = 2;
        continue;
      }
      phase = 0;
      Frames(1);
      for (BulletBase* b : LiveFired())
        if (!b->IsDefeated()) fired.insert(b->gameObject()->id().packed());
    }
    return !Co::IsRun(run);
  }

  static std::vector<BulletBase*> LiveFired() {
    std::vector<BulletBase*> out;
    for (eng::GameObject* g : eng::World::current().objects())
      if (g && g->activeInHierarchy())
        if (auto* b = g->GetComponent<BulletBase>(); b && b->Kind() != BulletBase::eBulletKind::Group) out.push_back(b);
    return out;
  }

  int strokes = 0;
  std::set<uint64_t> fired;
};

TEST_F(Waves, StrokesCutEveryBulletTheGunsFireAtTheRunner) {
  ASSERT_NE(Build({{1, 1}, {3}}), nullptr);
  ASSERT_TRUE(Play(true)) << "the run ended";
  EXPECT_EQ(fired.size(), 5u) << "two bullets, then a group of three";
  EXPECT_EQ(stage->CutNum, 5);
  EXPECT_FALSE(stage->IsGameOver());
  EXPECT_EQ(stage->CurrentWave(), 2);
  EXPECT_TRUE(stage->IsPlayingFinishGame()) << "the runner reached the goal";
  EXPECT_GE(strokes, 3);
  EXPECT_GE(std::count(sounds.begin(), sounds.end(), GameConstant::eSE::Shoot), 3) << "each gun sounds its shot";
}

TEST_F(Waves, UncutBulletsHitTheRunner) {
  stageRow().total_get_coin = 100;
  SetHealth(3.0f);
  ASSERT_NE(Build({{1}, {1}}), nullptr);
  const bool ended = Play(false);
  EXPECT_TRUE(ended);
  EXPECT_EQ(stage->CutNum, 0);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), GameConstant::eSE::PlayerDamage), 2) << "each bullet hits";
}

}  // namespace
}  // namespace Orvane::bullettest
