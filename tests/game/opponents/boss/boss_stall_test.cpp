// A faltering boss must stay within the reach of the strokes that cut it
// apart: the pieces of every cut drift a little way from the cut, however
// fast the stroke that made it moved, so the fourteen cuts can always be
// made and the fight ends.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "game/opponents/boss/boss_action_sender.h"
#include "game/stage/player.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/play_data.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"
#include "tests/game/opponents/boss/boss_stage_world.h"

namespace Orvane::bosstest {
namespace {

struct Stroke {
  const char* what;
  // The length of the cut plane's normal: a stroke's normal is as long as
  // the stroke moved on the screen, in pixels, in the frame it hit.
  float normalLength;
};
void PrintTo(const Stroke& s, std::ostream* os) { *os << s.what; }

class BossPieceDrift : public BossWorld, public ::testing::WithParamInterface<Stroke> {
 protected:
  BossController* Spawn() {
    stageRow().stage_type = eStageType::MiddleBoss;
    PlayData::System().world.currentWorldId = 1;
    PoolController(eBossKind::Normal, "Orvane.BossController");
    PoolModel(1, false, 2);
    MakeCore(eBossKind::Normal)->SetUp();
    Frames(1);
    return Controller();
  }
};

TEST_P(BossPieceDrift, PiecesDriftAsFarWhateverTheSpeedOfTheStroke) {
  BossController* boss = Spawn();
  ASSERT_NE(boss, nullptr);
  const eng::Vector3 unit = eng::Vec3::Normalized({0.6f, -0.8f, 0});
  DefeatObjectInfo info = Pieces(2, {0, 1, 20}, unit * GetParam().normalLength);
  boss->Defeat(info);
  auto* neg = info.cutObjects[0]->GetComponent<BossController>();
  auto* pos = info.cutObjects[1]->GetComponent<BossController>();
  ASSERT_NE(neg, nullptr);
  ASSERT_NE(pos, nullptr);
  // Each side moves off along the cut's unit normal, mirrored in x.
  EXPECT_NEAR(pos->defeatMoveVelocity().x, -0.6f, 1e-4f);
  EXPECT_NEAR(pos->defeatMoveVelocity().y, 0.0f, 1e-4f);
  EXPECT_NEAR(neg->defeatMoveVelocity().x, 0.6f, 1e-4f);
  EXPECT_NEAR(neg->defeatMoveVelocity().y, 0.8f, 1e-4f);

  const eng::Vector3 before[2] = {info.cutObjects[0]->transform()->position(),
                                  info.cutObjects[1]->transform()->position()};
  // The whole drift, and a little more.
  Frames(int((BossController::kDriftSeconds + 0.5f) / kFrame));
  for (int i = 0; i < 2; ++i) {
    const float moved = glm::length(info.cutObjects[size_t(i)]->transform()->position() - before[i]);
    EXPECT_LT(moved, 0.2f) << "piece " << i << " stays where the next stroke finds it";
    EXPECT_GT(moved, 0.01f) << "piece " << i << " still drifts";
  }
}

INSTANTIATE_TEST_SUITE_P(Strokes, BossPieceDrift,
                         ::testing::Values(Stroke{"Unit", 1.0f}, Stroke{"Slow", 12.0f}, Stroke{"Flick", 350.0f},
                                           Stroke{"AcrossTheScreen", 1600.0f}),
                         [](const ::testing::TestParamInfo<Stroke>& info) { return std::string(info.param.what); });

TEST_F(BossPieceDrift, ACutWithNoPlaneNormalDriftsItsPiecesUpInsteadOfNowhere) {
  BossController* boss = Spawn();
  ASSERT_NE(boss, nullptr);
  DefeatObjectInfo info = Pieces(2, {0, 1, 20}, {0, 0, 0});
  boss->Defeat(info);
  for (const auto& piece : info.cutObjects) {
    const eng::Vector3 v = piece->GetComponent<BossController>()->defeatMoveVelocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_GE(v.y, 0.0f);
  }
  Frames(int(1.0f / kFrame));
  for (const auto& piece : info.cutObjects) {
    const eng::Vector3 p = piece->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

// The duel boss of the second world as generated, cut apart by quick flicks
// of the real character's strokes: before, the pieces of a fast stroke flew
// tens of metres, behind the camera, and the falter could not be finished.
class QuickStrokes : public BossStageWorld {};

TEST_F(QuickStrokes, TheDuelBossOfTheSecondWorldIsCutApartAndItsPiecesStayInReach) {
  if (!HasGeneratedStages()) GTEST_SKIP() << "no generated content";
  StageBoss* stage = LoadGenerated(10);
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(Controller(), nullptr);
  strokeReach = 3.0f;
  float farthest = 0.0f;
  bool behind_camera = false;
  onFightFrame = [&] {
    if (StageObjectBase::SlowMode != eSlowMode::Boss) return;
    const BossController* boss = Controller();
    if (!boss) return;
    const eng::Vector3 home = boss->transform()->position();
    SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
      const auto* piece = dynamic_cast<const BossController*>(&s);
      if (!piece || !piece->isDefeatObj() || piece->IsDefeated() || !piece->gameObject()->activeInHierarchy()) return;
      const eng::Vector3 at = piece->transform()->position();
      farthest = std::max(farthest, glm::length(at - home));
      behind_camera = behind_camera || camera->WorldToViewportPoint(at).z <= 0.0f;
    });
  };
  const Outcome out = Fight(stage, 12000);
  EXPECT_TRUE(out.sawBossMode) << "the boss faltered";
  EXPECT_TRUE(core->IsDead()) << out.strokes << " strokes";
  EXPECT_TRUE(out.runEnded) << "the run went on to the goal";
  EXPECT_LT(farthest, 4.0f) << "metres a piece drifted from the boss";
  EXPECT_FALSE(behind_camera) << "a piece drifted behind the camera";
  onFightFrame = nullptr;
  stage->TearDown();
  Cleaner::instance()->AllTearDown();
}

// The character hops over the obstacles of its path; a hop that carries it
// over a sender's trigger must still set the boss off, or the boss never
// charges (or never strikes), runs on past the character for good and the
// stage cannot end.
class HoppedSenders : public BossStageWorld {
 protected:
  void Place(eng::Vector3 at) {
    stage->player()->transform()->setPosition(at);
    Frames(2);
  }
  float SenderZ(const eng::Ref<BossActionSender>& s) const { return s->transform()->position().z; }
  int32_t State() const { return Controller()->anim()->State(); }
  void Start() {
    PoolController(eBossKind::Normal, "Orvane.BossController");
    PoolModel(0, true);
    stage = Build();
  }

  StageBoss* stage = nullptr;
};

TEST_F(HoppedSenders, AHopOverTheChargeAndTheAttackTriggersStillSetTheBossOff) {
  Start();
  ASSERT_NE(Controller(), nullptr);
  ASSERT_NE(stage->player(), nullptr);
  StageObjectBase::WholeSlowScale = 1.0f;
  BossController* boss = Controller();
  const float move_z = SenderZ(boss->_move_action_sender);

  // Well short of the line, on the ground or in the air: nothing yet.
  Place({0, 0, move_z - 4});
  Place({0, 6, move_z - 1});
  EXPECT_NE(State(), int32_t(BossAnimation::eState::Run));
  EXPECT_TRUE(boss->_move_action_sender->gameObject()->activeSelf());

  // High over the charge's trigger and past its line.
  Place({0, 6, move_z + 1});
  EXPECT_EQ(State(), int32_t(BossAnimation::eState::Run)) << "the boss charges";
  EXPECT_FALSE(boss->_move_action_sender->gameObject()->activeSelf()) << "once";

  const float attack_z = SenderZ(boss->_attack_action_sender);
  Place({0, 0, attack_z - 2});
  EXPECT_FLOAT_EQ(StageObjectBase::WholeSlowScale, 1.0f);
  Place({0, 6, SenderZ(boss->_attack_action_sender) + 1});
  EXPECT_TRUE(Until([] { return StageObjectBase::WholeSlowScale == 0.0f; }, 60)) << "the boss attacks";
  EXPECT_FALSE(boss->_attack_action_sender->gameObject()->activeSelf());
  stage->TearDown();
}

TEST_F(HoppedSenders, ACharacterThatNeverCameFromInFrontSetsNothingOff) {
  Start();
  ASSERT_NE(Controller(), nullptr);
  BossController* boss = Controller();
  // Standing between the boss and its charge trigger from the start (a
  // stage laid out that way, or a character put there) is no crossing.
  Place({0, 0, SenderZ(boss->_move_action_sender) + 2});
  Frames(5);
  EXPECT_NE(State(), int32_t(BossAnimation::eState::Run));
  EXPECT_TRUE(boss->_move_action_sender->gameObject()->activeSelf());
  stage->TearDown();
}

// A wave still current when the boss strikes counts the whole fight, the
// boss falls and its finale plays there; the boss's own wave comes next, or
// after others, with nothing left to cut. It is through with the boss, or
// the run stops short of the goal for good.
class FightCountedEarlier : public BossStageWorld, public ::testing::WithParamInterface<int> {};

TEST_P(FightCountedEarlier, TheBosssOwnWaveIsThroughOnceTheBossHasFallen) {
  PoolController(eBossKind::Normal, "Orvane.BossController");
  PoolModel(0, true);
  wavesBeforeTheFight = GetParam();
  StageBoss* stage = Build();
  ASSERT_NE(Controller(), nullptr);
  const size_t waves = stage->_stage_waves.size();
  ASSERT_EQ(waves, size_t(GetParam()) + 1);
  const Outcome out = Fight(stage);
  EXPECT_TRUE(out.sawBossMode) << "the boss faltered";
  EXPECT_TRUE(core->IsDead()) << out.strokes << " strokes";
  EXPECT_EQ(stage->_stage_waves.back()->cutCount(), 0u) << "the first wave counted the fight";
  EXPECT_TRUE(out.runEnded) << "the run went on to the goal";
  EXPECT_EQ(stage->CurrentWave(), int(waves)) << "every wave through";
  EXPECT_EQ(PlayData::System().bossDefeatNum, 1) << "the boss counted once";
  stage->TearDown();
}

// The boss's wave right after the one that counted the fight, or two later.
INSTANTIATE_TEST_SUITE_P(WavesBefore, FightCountedEarlier, ::testing::Values(1, 2));

}  // namespace
}  // namespace Orvane::bosstest
