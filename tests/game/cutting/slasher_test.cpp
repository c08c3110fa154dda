// Slash resolution: what a stroke's hit becomes, from the request to the
// answer: one request per target at a time, the slash effect turned with the
// stroke (frozen in boss fights and released one by one), gimmicks that
// refuse, the waves told of defeat objects, the flying weapon, sounds.
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/slash_effect_id_table.h"
#include "game/frame/routine/co.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_services.h"
#include "tests/game/cutting/slasher_world.h"

namespace Orvane::cuttingtest {
namespace {

using eng::Vector3;
using stagetest::TestDefeatable;

// The tests look at two moments: right after a stroke, when FindSlashInfo and pendingCount show
// what was asked for, and after a frame, when the slicer has answered and the target, the effects
// and the recorded sounds show the result. A test that needs the time in between sets
// _result_wait_ms to 0, so that a frame does not wait for the worker.
class SlasherTest : public SlasherWorld {};

// The angle is in degrees, counted from the positive x axis towards positive y.
struct AngleCase {
  Vector3 dir;
  float angle;
};

class SlasherAngles : public SlasherWorld, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(SlasherAngles, TheStrokesAngleTurnsTheSlashEffect) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(Slasher::AngleZ(c.dir), c.angle, 1e-4f);
  TestDefeatable* t = Target("Enemy", {0, 1.5f, 4});
  Slash(t->gameObject(), c.dir);
  // The angle is stored with the request, before any answer. The effect made in the next frame is
  // turned by this stored value.
  const Slasher::SlashInfo* info = slasher->FindSlashInfo(t->gameObject());
  ASSERT_NE(info, nullptr);
  EXPECT_NEAR(info->angleZ, c.angle, 1e-4f);
  Frames(1);
  ASSERT_TRUE(t->defeated);
  const auto effects = ObjectsNamed("EffectSlash00");
  ASSERT_EQ(effects.size(), 1u);
  // Compared as a turn, not as a number: Euler angles can read 270 where the stroke's angle is
  // -90, and the two differ by a full circle.
  EXPECT_NEAR(eng::Mathf::DeltaAngle(effects[0]->transform()->eulerAngles().z, c.angle), 0.0f, 1e-3f);
  EXPECT_LT(eng::Vec3::Distance(effects[0]->transform()->position(), t->transform()->position()), 1e-5f);
}

// The cases cover directions that the ratio of y to x cannot tell apart: -1, 0 must give 180, not
// the 0 of the opposite stroke.
INSTANTIATE_TEST_SUITE_P(Strokes, SlasherAngles,
                         ::testing::Values(AngleCase{{1, 1, 0}, 45.0f}, AngleCase{{-1, 0, 0}, 180.0f},
                                           AngleCase{{0, -1, 0}, -90.0f}, AngleCase{{0.5f, 0.866025f, 0}, 60.0f}));

TEST_F(SlasherTest, AStrokeWithoutDirectionKeepsTheTargetsLastAngle) {
  TestDefeatable* t = Target("Enemy", {0, 1.5f, 4});
  slicer->_result_wait_ms = 0;
  Slash(t->gameObject(), {0, 1, 0});
  // The direction is the zero vector; the vector before it is the plane's normal. An angle worked
  // out from zero would overwrite the 90 of the first stroke.
  slasher->Cut(t->gameObject(), t->transform()->position(), {1, 0, 0}, {0, 0, 0}, -1.0f, true);
  EXPECT_FLOAT_EQ(slasher->FindSlashInfo(t->gameObject())->angleZ, 90.0f);
}

TEST_F(SlasherTest, TwoStrokesBeforeTheAnswerSendOneCut) {
  slicer->_result_wait_ms = 0;
  TestDefeatable* t = Target("Enemy", {0, 1.5f, 4});
  Slash(t->gameObject());
  Slash(t->gameObject(), {0, 1, 0});
  EXPECT_EQ(slicer->pendingCount(), 1u);
  // This flag marks the request as out and makes the second stroke send nothing. The answer clears
  // it again, whether the cut succeeded or not.
  EXPECT_TRUE(slasher->FindSlashInfo(t->gameObject())->isCutting);
  ASSERT_TRUE(FramesUntil([&] { return t->defeated; }));
  EXPECT_EQ(t->defeats, 1);
  EXPECT_EQ(cutEvents.size(), 1u);
  EXPECT_FALSE(slasher->FindSlashInfo(t->gameObject())->isCutting);
  // The flag is already clear here, so what stops this stroke is the target's defeat, not a
  // request still out.
  Slash(t->gameObject());
  EXPECT_EQ(slicer->pendingCount(), 0u) << "a defeated target is not cut again";
}

TEST_F(SlasherTest, TheCrossingStrokeShowsOneExtraEffectTurnedAcross) {
  slicer->_result_wait_ms = 0;
  TestDefeatable* t = Target("Enemy", {0, 1.5f, 4});
  Slash(t->gameObject(), {1, 1, 0});
  // The first stroke shows no effect yet, since the ordinary one comes with the answer. Whatever
  // appears next is therefore the extra effect.
  ASSERT_EQ(ActiveCopies("EffectSlash00"), 0);
  // A strength of 0 is what marks the crossing stroke; the same call with strength 1 further down
  // adds no effect.
  slasher->slashStrength = 0;
  Slash(t->gameObject(), {1, 1, 0});
  const auto effects = ObjectsNamed("EffectSlash00");
  ASSERT_EQ(effects.size(), 1u) << "one extra effect while the cut is out";
  // The extra effect stands at right angles to the stroke: 45 + 90 = 135.
  EXPECT_NEAR(eng::Mathf::DeltaAngle(effects[0]->transform()->eulerAngles().z, 135.0f), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(slasher->FindSlashInfo(t->gameObject())->angleZ, 45.0f) << "the target's own angle stays";
  EXPECT_EQ(slicer->pendingCount(), 1u);
  slasher->slashStrength = 1;
  Slash(t->gameObject(), {1, 1, 0});
  EXPECT_EQ(ObjectsNamed("EffectSlash00").size(), 1u) << "a real stroke adds nothing while the cut is out";
}

TEST_F(SlasherTest, AFailedCutOnlyClearsTheRequestAndALaterStrokeCutsAgain) {
  TestDefeatable* t = Target("Enemy", {0, 1.5f, 4});
  // Calls Cut directly to choose the plane: level at height 9, far above a target at 1.5, so the
  // slicer finds nothing to cut.
  slasher->Cut(t->gameObject(), {0, 9, 4}, {0, 1, 0}, {1, 0, 0}, -1.0f, false);
  Frames(1);
  EXPECT_FALSE(t->defeated);
  EXPECT_FALSE(slasher->FindSlashInfo(t->gameObject())->isCutting);
  // Sounds and the slash effect belong to a successful answer, so a failed one must leave no trace
  // of either.
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(ActiveCopies("EffectSlash00"), 0);
  Slash(t->gameObject());
  Frames(1);
  EXPECT_TRUE(t->defeated);
}

TEST_F(SlasherTest, ADefeatObjectTellsTheWavesAPropReactsAtOnce) {
  TestDefeatable* enemy = Target("Enemy", {0, 1.5f, 4});
  TestDefeatable* prop = Target("Lamp", {2, 1.5f, 4}, false);
  Slash(enemy->gameObject());
  Slash(prop->gameObject());
  Frames(1);
  ASSERT_TRUE(enemy->defeated && prop->defeated);
  // Only the defeat object is reported. Its own reaction count stays 0, as that is left to whoever
  // gets the report, while the prop, which no wave counts, reacts by itself.
  ASSERT_EQ(cutEvents.size(), 1u);
  EXPECT_EQ(cutEvents[0], 2u) << "with the pieces";
  EXPECT_EQ(enemy->reactions, 0);
  EXPECT_EQ(prop->reactions, 1);
}

TEST_F(SlasherTest, ACutSoundsASwingThenASlashAndVibratesLightly) {
  TestDefeatable* t = Target("Enemy", {0, 1.5f, 4});
  Slash(t->gameObject());
  Frames(1);
  // The whole list is compared, so an extra sound or a changed order fails as well.
  EXPECT_EQ(sounds, (std::vector<GameConstant::eSE>{GameConstant::eSE::Swing, GameConstant::eSE::Slash}));
  EXPECT_EQ(vibrations, (std::vector<StageServices::eVibration>{StageServices::eVibration::Light}));
}

TEST_F(SlasherTest, ACopyOfTheWeaponFliesAlongTheStrokeAndGoesBack) {
  TestDefeatable* t = Target("Enemy", {0, 1.5f, 4});
  Slash(t->gameObject(), {1, 0, 0});
  Frames(1);
  eng::Transform* holder = slasher->flyingSword();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->parent(), camera->transform());
  ASSERT_GT(holder->childCount(), 0);
  // The weapon's copy hangs two levels below the holder, under a child of its own, so both levels
  // are checked before the next line reaches through them.
  ASSERT_EQ(holder->GetChild(0)->childCount(), 1);
  EXPECT_NE(holder->GetChild(0)->GetChild(0)->gameObject()->GetComponent<SkinWeapon>(), nullptr);
  const Vector3 start = holder->position();
  Frames(10);
  EXPECT_GT(holder->position().x, start.x) << "it moves along the stroke";
  Frames(45);
  // The flight has ended after these 56 frames. The holder went back to the pool and was not
  // destroyed, which is why the old pointer may still be read below.
  EXPECT_EQ(slasher->flyingSword(), nullptr);
  EXPECT_FALSE(holder->gameObject()->activeSelf());
  EXPECT_EQ(holder->parent(), poolRoot);
}

TEST_F(SlasherTest, NothingHappensToAnObjectThatCannotBeCut) {
  eng::GameObject* bare = MakeCuttable("Bare", {0, 1, 4});  // no defeatable
  TestDefeatable* locked = Target("Locked", {2, 1, 4});
  locked->canSlash = false;
  TestDefeatable* no_target = Target("NoTarget", {4, 1, 4});
  eng::Destroy(no_target->GetComponent<CutTarget>());
  // Destroy takes effect only at the end of a frame. Without this one the third object would still
  // have its cut target when the stroke comes.
  Frames(1);
  for (eng::GameObject* g : {bare, locked->gameObject(), no_target->gameObject()}) {
    Slash(g);
    // Not even a record is kept: these objects are turned away before the slasher notes an angle
    // or a request for them.
    EXPECT_EQ(slasher->FindSlashInfo(g), nullptr) << g->name();
  }
  EXPECT_EQ(slicer->pendingCount(), 0u);
}

TEST_F(SlasherTest, TheEffectFollowsTheSlashEffectTableRowAtTheSkinsResourceId) {
  auto table = std::make_unique<MasterData_SlashEffectId>();
  // The resource id picks a row by position, not by the row's first value. Id 1 takes the second
  // row, 2 and 3, and gives EffectSlash03; a search for a row numbered 1 would give EffectSlash00.
  // Id 7 lies past the last row and falls back to EffectSlash00.
  table->rows() = {{1, 0}, {2, 3}, {3, 4}};
  MasterDataManager::instance()->Set(std::move(table));
  struct Case {
    int32_t resourceId;
    const char* name;
  };
  for (const Case c : {Case{0, "EffectSlash00"}, Case{1, "EffectSlash03"}, Case{2, "EffectSlash04"},
                       Case{7, "EffectSlash00"}}) {
    MasterDataManager::instance()->Get<MasterData_Skin>()->Find(1)->resource_id = c.resourceId;
    EXPECT_EQ(Slasher::SlashEffectName(), c.name) << c.resourceId;
  }
}

// ---- gimmicks ----

class SlasherGimmicks : public SlasherWorld {
 protected:
  // Returns the gimmick so that a test can change its answer between strokes or read what it was
  // asked.
  ScriptedGimmick* WithGimmick(TestDefeatable* t, eGimmickKind kind, bool allow) {
    auto* g = t->gameObject()->AddComponent<ScriptedGimmick>();
    g->kind = kind;
    g->allow = allow;
    return g;
  }
};

TEST_F(SlasherGimmicks, ARefusingAngleGimmickShowsTheMissEffectAtMostOnceInAFifthOfASecond) {
  TestDefeatable* t = Target("Bullet", {0, 1.5f, 4});
  WithGimmick(t, eGimmickKind::SlashAngle, false);
  for (int i = 0; i < 3; ++i) Slash(t->gameObject());
  EXPECT_EQ(slicer->pendingCount(), 0u);
  EXPECT_EQ(ActiveCopies("EffectMiss00"), 1);
  Frames(6);  // 0.1 s
  // This refused stroke must not start the interval anew. The last stroke comes 0.25 s after the
  // first but only 0.15 s after this one, and it has to show an effect.
  Slash(t->gameObject());
  EXPECT_EQ(ActiveCopies("EffectMiss00"), 1);
  Frames(9);  // past 0.2 s
  Slash(t->gameObject());
  // Two, because the first effect is still active after 0.25 s and counts along with the new one.
  EXPECT_EQ(ActiveCopies("EffectMiss00"), 2);
  EXPECT_FALSE(t->defeated);
}

struct RefusalCase {
  eGimmickKind kind;
  bool miss;
};

class GimmickRefusals : public SlasherGimmicks, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GimmickRefusals, OnlyAngleAndBarrierGimmicksShowTheMissEffect) {
  TestDefeatable* t = Target("Bullet", {0, 1.5f, 4});
  WithGimmick(t, GetParam().kind, false);
  Slash(t->gameObject());
  EXPECT_EQ(ActiveCopies("EffectMiss00"), GetParam().miss ? 1 : 0);
  EXPECT_EQ(slicer->pendingCount(), 0u);
  // The gimmick still refuses; only the last argument differs from the stroke above.
  Slash(t->gameObject(), {1, 0, 0}, -1.0f, true);
  EXPECT_EQ(slicer->pendingCount(), 1u) << "a cut that ignores gimmicks goes through";
}

INSTANTIATE_TEST_SUITE_P(Kinds, GimmickRefusals,
                         ::testing::Values(RefusalCase{eGimmickKind::SlashAngle, true},
                                           RefusalCase{eGimmickKind::BlockingBarrier, true},
                                           RefusalCase{eGimmickKind::ObstacleSplash, false},
                                           RefusalCase{eGimmickKind::ChestKey, false}));

TEST_F(SlasherGimmicks, ANumberGimmickRegistersEveryStrokeAsAHitAndIsAskedWithTheStrokesStrength) {
  TestDefeatable* t = Target("Counter", {0, 1.5f, 4});
  ScriptedGimmick* g = WithGimmick(t, eGimmickKind::NumberSlash, false);
  slasher->slashStrength = 3;
  Slash(t->gameObject(), {0, 1, 0});
  ASSERT_EQ(g->asked.size(), 1u);
  EXPECT_EQ(g->asked[0].slashStrength, 3);
  EXPECT_EQ(g->asked[0].slashDir, Vector3(0, 1, 0));
  // No frame has run and no cut was sent, so these sounds come from the stroke itself, not from a
  // slicer's answer.
  EXPECT_EQ(sounds.size(), 2u) << "a hit's sounds";
  EXPECT_EQ(ActiveCopies("EffectSlash00"), 1) << "and its effect";
  EXPECT_FALSE(t->defeated);
  EXPECT_EQ(ActiveCopies("EffectMiss00"), 0);
  // The same gimmick now agrees, and the next stroke goes on to an ordinary cut that is answered
  // in the following frame.
  g->allow = true;
  Slash(t->gameObject(), {0, 1, 0});
  Frames(1);
  EXPECT_TRUE(t->defeated) << "cut once it allows";
}

TEST_F(SlasherGimmicks, AShurikenIsDefeatedAtOnceWithoutPieces) {
  TestDefeatable* t = Target("Shuriken", {0, 1.5f, 4});
  ScriptedGimmick* g = WithGimmick(t, eGimmickKind::Shuriken, false);
  Slash(t->gameObject());
  EXPECT_EQ(g->shurikenSetUps, 1);
  EXPECT_TRUE(t->defeated);
  // The slicer is left out altogether, yet the waves must still hear of the defeat, so the event
  // is sent with a piece count of 0.
  EXPECT_EQ(slicer->pendingCount(), 0u);
  ASSERT_EQ(cutEvents.size(), 1u);
  EXPECT_EQ(cutEvents[0], 0u);
}

// ---- boss fights: frozen effects ----

TEST_F(SlasherTest, InABossFightTheEffectFreezesAndTheReleasePlaysThemOneAfterAnother) {
  std::vector<TestDefeatable*> targets;
  for (int i = 0; i < 3; ++i) targets.push_back(Target("Boss", {float(i) * 1.5f - 1.5f, 1.5f, 4}));
  // The last argument is how long an effect plays before it freezes, in seconds. The strokes
  // without a freeze pass -1.
  for (TestDefeatable* t : targets) Slash(t->gameObject(), {1, 0, 0}, 0.12f);
  Frames(1);
  // Frozen 0.12 s after they start.
  std::vector<eng::ParticleSystem*> playing;
  for (eng::GameObject* g : ObjectsNamed("EffectSlash00"))
    if (auto* e = g->GetComponent<ParticleEmitter>(); e && g->activeInHierarchy()) playing.push_back(e->_particle.get());
  ASSERT_EQ(playing.size(), 3u);
  Frames(6);  // 0.1 s
  for (auto* s : playing) EXPECT_FALSE(s->isPaused());
  // Nine frames make 0.15 s, past the 0.12 s; the check after six, at 0.1 s, had to find the
  // effects still running.
  Frames(3);
  for (auto* s : playing) EXPECT_TRUE(s->isPaused());
  // In the order they froze.
  std::vector<eng::ParticleSystem*> systems;
  // The effects are collected in the order of this list, because the release follows it. The
  // indexes used below are then the order of release.
  for (const auto& t : slasher->pausedTargets()) {
    const Slasher::SlashInfo* info = slasher->FindSlashInfo(t.get());
    ASSERT_TRUE(info->emitter) << "the frozen effect is the target's";
    systems.push_back(info->emitter->_particle.get());
  }
  EXPECT_EQ(slasher->pausedTargets().size(), 3u);
  Frames(30);
  for (auto* s : systems) EXPECT_TRUE(s->isPaused()) << "they stay frozen";

  // The cuts themselves vibrated too, so the list is emptied to leave only what the release adds.
  vibrations.clear();
  std::vector<int> resumed(3, -1);
  Co::Run(slasher->ReleasePause());
  // Each pass looks first and then runs a frame of 0.01 s, so pass 0 sees what the release did at
  // once, pass 2 the state after 0.02 s and pass 4 after 0.04 s.
  for (int frame = 0; frame < 8; ++frame) {
    for (size_t i = 0; i < 3; ++i)
      if (resumed[i] < 0 && !systems[i]->isPaused()) resumed[i] = frame;
    world.Frame(0.01f);
  }
  EXPECT_EQ(resumed, (std::vector<int>{0, 2, 4})) << "0, 0.02 and 0.04 s";
  EXPECT_EQ(vibrations, std::vector<StageServices::eVibration>(3, StageServices::eVibration::Heavy));
  EXPECT_TRUE(slasher->pausedTargets().empty());
  Frames(60);
  EXPECT_EQ(ActiveCopies("EffectSlash00"), 0) << "played out and back in the pool";
  // The target must let go of its effect once that is back in the pool, where the next slash may
  // rent it for another target.
  for (TestDefeatable* t : targets) EXPECT_FALSE(slasher->FindSlashInfo(t->gameObject())->emitter);
}

TEST_F(SlasherTest, SetUpPutsFrozenEffectsBackInThePool) {
  TestDefeatable* t = Target("Boss", {0, 1.5f, 4});
  Slash(t->gameObject(), {1, 0, 0}, 0.12f);
  // Twenty frames are about 0.33 s, well past the freeze at 0.12 s, so the effect is held by the
  // slasher when SetUp comes.
  Frames(20);
  ASSERT_EQ(slasher->pausedTargets().size(), 1u);
  ASSERT_EQ(ActiveCopies("EffectSlash00"), 1);
  slasher->SetUp();
  EXPECT_EQ(ActiveCopies("EffectSlash00"), 0);
  EXPECT_TRUE(slasher->pausedTargets().empty());
  // The record of the target goes too, and with it its angle and any request noted as out, so a
  // new stage starts with none of them.
  EXPECT_EQ(slasher->FindSlashInfo(t->gameObject()), nullptr);
  auto* again = StagePool::Rent<ParticleEmitter>("EffectSlash00");
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->_particle->isPaused()) << "a returned effect is cleared, not left frozen";
}

}  // namespace
}  // namespace Orvane::cuttingtest
