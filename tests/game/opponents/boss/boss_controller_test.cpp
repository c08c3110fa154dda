// The boss fight's phases on one boss: set-up from its data, the attacks and
// their waits, the tutorial holding an attack, the falter, the 14 cuts of the
// body and of its pieces, and the finale.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/cutting/cut_target.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_settings.h"
#include "game/stage/play_data.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"
#include "tests/game/opponents/boss/boss_world.h"

namespace Orvane::bosstest {
namespace {

// Runs the controller's phases one at a time on a boss built from pooled test templates. The
// static StageObjectBase::SlowMode is the signal the tests wait on: BossWeapon means a weapon may
// be cut now, Boss means the falter has been reached. Being static, it outlives a fight, so tests
// that build several fights reset it.
class BossFight : public BossWorld {
 protected:
  // A Normal boss of world 0 on a stage of `type` with `weapons` swords.
  BossController* Spawn(int weapons = 2, eStageType type = eStageType::Boss, int world = 0) {
    // The stage type, the world and the pooled templates all have to be in place before SetUp,
    // which picks the controller by kind and the model by world and type.
    stageRow().stage_type = type;
    PlayData::System().world.currentWorldId = world;
    PoolController(eBossKind::Normal, "Orvane.BossController");
    PoolModel(world, type == eStageType::Boss, weapons);
    MakeCore(eBossKind::Normal)->SetUp();
    Frames(1);
    return Controller();
  }
  BossAttackCollider* Attack() const { return Controller()->_attack_collider.get(); }
  CommonDefeatObject* Weapon(int i) const { return Controller()->weapons()[size_t(i)].get(); }
  // Defeats the weapon directly with an empty info, so no slicer runs and no pieces are made.
  void CutWeapon(int i) { Weapon(i)->Defeat(DefeatObjectInfo{}); }
  // Runs the fight up to the falter by cutting each weapon once it may be cut.
  void AnswerEveryAttack() {
    BossController* c = Controller();
    Co::Run(c->AttackReaction());
    for (size_t i = 0; i < c->weapons().size(); ++i) {
      // The slow mode alone could still be left from the weapon before; asking that weapon i is
      // shown as well ties the wait to this attack.
      ASSERT_TRUE(Until([&] { return StageObjectBase::SlowMode == eSlowMode::BossWeapon && Weapon(int(i))->gameObject()->activeSelf(); }));
      CutWeapon(int(i));
      Frames(2);
    }
    // An ASSERT in a helper leaves only the helper. The calling test runs on and fails again at
    // its own checks.
    ASSERT_TRUE(Until([&] { return StageObjectBase::SlowMode == eSlowMode::Boss; }));
  }
};

TEST_F(BossFight, SetUpTakesTheKindsControllerAndTheWorldsModelWithFullHitPoints) {
  BossController* c = Spawn(2, eStageType::Boss, 0);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->gameObject()->name(), "Boss00");
  EXPECT_EQ(c->transform()->parent(), core->transform());
  EXPECT_EQ(c->hp(), BossController::BOSS_HP_MAX);
  EXPECT_FALSE(c->IsDead());
  ASSERT_NE(c->model(), nullptr);
  EXPECT_EQ(c->model()->gameObject()->name(), "BossModel_00_01");
  EXPECT_EQ(c->model()->transform()->parent(), c->transform());
  EXPECT_EQ(c->GetComponent<CutTarget>()->target(), c->model()->GetParts(BossModel::eParts::Body))
      << "the body is what the slicer cuts";
  ASSERT_EQ(c->weapons().size(), 2u);
  for (const auto& w : c->weapons()) {
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "weapons wait hidden";
    EXPECT_EQ(w->gameObject()->layer(), int(GameSettings::eLayer::CutObject));
  }
  EXPECT_TRUE(c->gunModel()->activeSelf()) << "the gun is in the hand before the charge";
  EXPECT_FALSE(hpGauge->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(hpGauge->_front_gauge->fillAmount, 1.0f);
  EXPECT_FALSE(tapGauge->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(tapGauge->_front_gauge->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(c->_move_action_sender->transform()->localPosition.z, 12.0f);
  EXPECT_FLOAT_EQ(c->_attack_action_sender->transform()->localPosition.z, 3.0f);
  EXPECT_FALSE(Attack()->gameObject()->activeSelf());
  // Contact code can therefore ask IsDefeated alone, without also checking whether the object is
  // active.
  EXPECT_TRUE(Attack()->IsDefeated()) << "an inactive blow hurts nobody";
}

TEST_F(BossFight, TheTimingAssetReplacesTheControllersOwnAndAMissingOneKeepsIt) {
  // Set before Spawn, because SetUp is what carries the asset's values into the controller's
  // _info.
  timing->settings.info.waitActivateAttack = 2.5f;
  BossController* c = Spawn();
  EXPECT_FLOAT_EQ(c->_info.waitActivateAttack, 2.5f);
  core->TearDown();
  core->_data.bossData = nullptr;
  // 4.0 differs from the 2.5 the asset gave earlier, so neither a leftover nor a reloaded asset
  // value can pass. The check relies on the pool handing the same controller out again.
  c->_info.waitActivateAttack = 4.0f;
  core->SetUp();
  EXPECT_FLOAT_EQ(Controller()->_info.waitActivateAttack, 4.0f);
}

TEST_F(BossFight, TheLastWeaponsBlowHitsTenTimesHarder) {
  struct Case {
    int weapons;
    std::vector<int> damages;  // armed for each attack in turn
  };
  for (const Case& k : {Case{1, {10}}, Case{2, {1, 10}}, Case{3, {1, 1, 10}}}) {
    SCOPED_TRACE(k.weapons);
    BossController* c = Spawn(k.weapons);
    ASSERT_EQ(int(c->weapons().size()), k.weapons);
    Co::Run(c->AttackReaction());
    for (int i = 0; i < k.weapons; ++i) {
      // Read before the wait for slow motion: the damage is armed as the attack begins. With two
      // weapons it is 1, then 10; a single weapon is also the last one and starts at 10.
      EXPECT_EQ(Attack()->Damage(), k.damages[size_t(i)]) << "attack " << i;
      ASSERT_TRUE(Until([&] {
        return StageObjectBase::SlowMode == eSlowMode::BossWeapon && Weapon(i)->gameObject()->activeSelf();
      }));
      CutWeapon(i);
      Frames(2);
    }
    // The next case pools templates under the same names but with another number of weapons, so
    // the old entries must go first. The reset clears the slow mode this fight left behind, which
    // the next one would otherwise see.
    core->TearDown();
    pack->_resource_table.clear();
    StageObjectBase::ResetClassState();
  }
}

TEST_F(BossFight, EachAttackWaitsItsSlowMotionTimeBeforeTheSwingCrawls) {
  timing->settings.info.waitSlowAttacks = {1.11f, 0.51f};
  timing->settings.info.waitNextAttack = 0.3f;
  BossController* c = Spawn(2);
  // Taken from the timing data and compared with a small tolerance, so the test follows a change
  // of the crawl speed.
  const float crawl = timing->settings.info.attackAnimSpeed;
  Co::Run(c->AttackReaction());
  EXPECT_EQ(c->anim()->State(), int32_t(BossAnimation::eState::AttackSwordRight));
  const float first = TimeUntil([&] { return std::fabs(AnimSpeed() - crawl) < 1e-6f; });
  EXPECT_NEAR(first, 1.11f, 2.5f * kFrame);
  ASSERT_TRUE(Until([&] { return StageObjectBase::SlowMode == eSlowMode::BossWeapon; }));
  CutWeapon(0);
  // Timing of the second attack starts when the swing is back at full speed. Without this wait the
  // crawl of the first attack would still be on and TimeUntil would return at once. From here the
  // pause of 0.3 and the second wait of 0.51 add up to 0.81 seconds.
  ASSERT_TRUE(Until([&] { return std::fabs(AnimSpeed() - 1.0f) < 1e-6f; }));
  const float second = TimeUntil([&] { return std::fabs(AnimSpeed() - crawl) < 1e-6f; });
  EXPECT_NEAR(second, 0.3f + 0.51f, 2.5f * kFrame);
  EXPECT_EQ(c->anim()->State(), int32_t(BossAnimation::eState::AttackSwordLeft))
      << "the second weapon swings from the left";
}

TEST_F(BossFight, MoreWeaponsThanWaitsTakeTheLastWaitInsteadOfReadingPastTheList) {
  // One wait for three weapons: the second and third attacks have no entry of their own and take
  // 0.2 as well, and the index still ends at 2.
  timing->settings.info.waitSlowAttacks = {0.2f};
  BossController* c = Spawn(3);
  AnswerEveryAttack();
  EXPECT_EQ(c->currentWeaponIndex(), 2);
  EXPECT_EQ(c->anim()->State(), int32_t(BossAnimation::eState::Falter));
}

TEST_F(BossFight, APromptOnScreenHoldsTheAttackAndRestartsItsTimer) {
  timing->settings.info.waitSlowAttacks = {0.1f, 0.1f};
  timing->settings.info.waitActivateAttack = 1.0f;
  BossController* c = Spawn(2);
  Co::Run(c->AttackReaction());
  ASSERT_TRUE(Until([&] { return StageObjectBase::SlowMode == eSlowMode::BossWeapon; }));
  tutorialPlaying = true;
  // Two seconds is twice waitActivateAttack, so a timer running on behind the prompt would have
  // fired the blow within this stretch. After the prompt the full second has to pass again.
  Frames(int(2.0f / kFrame));
  EXPECT_FALSE(Attack()->gameObject()->activeSelf()) << "no blow while the prompt shows";
  EXPECT_FLOAT_EQ(AnimSpeed(), 0.0f) << "the swing holds still";
  tutorialPlaying = false;
  const float fired = TimeUntil([&] { return Attack()->gameObject()->activeSelf(); });
  EXPECT_NEAR(fired, 1.0f, 2.5f * kFrame) << "the timer starts again when the prompt goes";
  EXPECT_FLOAT_EQ(AnimSpeed(), 0.0f);
}

TEST_F(BossFight, AWaitingPromptKeepsTheTimerFromStarting) {
  timing->settings.info.waitSlowAttacks = {0.1f};
  timing->settings.info.waitActivateAttack = 0.5f;
  BossController* c = Spawn(1);
  tutorialWaiting = true;
  Co::Run(c->AttackReaction());
  // Longer than the 0.1 and 0.5 second waits together, so only the waiting prompt can be holding
  // the blow back. Here the flag is set before the attack starts, not in the middle of it.
  Frames(int(1.5f / kFrame));
  EXPECT_FALSE(Attack()->gameObject()->activeSelf());
  tutorialWaiting = false;
  EXPECT_NEAR(TimeUntil([&] { return Attack()->gameObject()->activeSelf(); }), 0.5f, 2.5f * kFrame);
}

TEST_F(BossFight, ABlowThatHitsMovesOnToTheNextWeapon) {
  timing->settings.info.waitSlowAttacks = {0.1f, 0.1f};
  timing->settings.info.waitActivateAttack = 0.3f;
  BossController* c = Spawn(2);
  Co::Run(c->AttackReaction());
  ASSERT_TRUE(Until([&] { return Attack()->gameObject()->activeSelf(); }));
  Attack()->SetDamage(0);  // what the character's hit box does on contact
  // An attack ends in one of two ways, the weapon cut or the blow spent. Here weapon 0 stays
  // uncut, yet the fight goes on to weapon 1, which is the last of two and so is armed with 10.
  ASSERT_TRUE(Until([&] { return c->currentWeaponIndex() == 1; }));
  EXPECT_FALSE(Weapon(0)->IsDefeated());
  EXPECT_EQ(Attack()->Damage(), 10) << "re-armed for the last weapon";
  EXPECT_EQ(StageObjectBase::SlowMode, eSlowMode::None);
}

TEST_F(BossFight, TheFalterShowsTheGaugeTurnsTheBodyCuttableAndSlowsForTheBoss) {
  BossController* c = Spawn(2);
  AnswerEveryAttack();
  EXPECT_EQ(c->anim()->State(), int32_t(BossAnimation::eState::Falter));
  EXPECT_TRUE(hpGauge->gameObject()->activeSelf());
  EXPECT_TRUE(c->_collider->enabled());
  EXPECT_TRUE(c->_falter_effect_obj->activeSelf());
  // By 1.3 seconds the effect must have switched itself off, while the falter itself has not been
  // answered by a cut.
  Frames(int(1.3f / kFrame));
  EXPECT_FALSE(c->_falter_effect_obj->activeSelf());
  EXPECT_EQ(c->currentWeaponIndex(), 1) << "back on the last weapon";
}

TEST_F(BossFight, FourteenCutsOfTheBodyAndOfItsPiecesEndTheFight) {
  BossController* boss = Spawn(2);
  // The pooled HUD records each hit number it is given, which lets the test compare the number
  // shown with the hit points lost.
  auto* hud = StagePool::Rent<stagetest::TestHud>(IInGameHud::kPoolName);
  ASSERT_NE(hud, nullptr);
  // Each cut goes to a piece of the cut before: pieces of pieces share the count.
  IDefeatable* next = boss;
  for (int cut = 1; cut <= BossController::BOSS_HP_MAX; ++cut) {
    SCOPED_TRACE(cut);
    DefeatObjectInfo info = Pieces(2, {0, 1, 20});
    next->Defeat(info);
    EXPECT_TRUE(next->IsDefeated());
    // The hit points are read from the first boss while the cut lands on a piece, so this holds
    // only if all generations count in one place. Cut 1 leaves BOSS_HP_MAX - 1, and the boss is
    // dead at 0 and not before.
    EXPECT_EQ(boss->hp(), BossController::BOSS_HP_MAX - cut);
    EXPECT_EQ(boss->IsDead(), cut == BossController::BOSS_HP_MAX);
    ASSERT_FALSE(hud->hitNums.empty());
    EXPECT_EQ(hud->hitNums.back(), cut);
    auto* piece = info.cutObjects[0]->GetComponent<BossController>();
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->isDefeatObj());
    EXPECT_EQ(piece->status(), boss->status());
    EXPECT_EQ(piece->GetComponent<CutTarget>()->cutMaterial(), capMaterial);
    next = piece;
  }
  EXPECT_FLOAT_EQ(hpGauge->_front_gauge->fillAmount, 0.0f);
  EXPECT_FALSE(boss->isDefeatReact()) << "the finale waits for the stage";
  // A stroke in the frame of the last cut still cuts, but counts no further.
  next->Defeat(Pieces(2, {0, 1, 20}));
  EXPECT_EQ(boss->hp(), 0);
  EXPECT_EQ(hud->hitNums.back(), BossController::BOSS_HP_MAX);
}

TEST_F(BossFight, PiecesDriftAwayFromTheCutAndBecomeCuttableAfterAMoment) {
  BossController* boss = Spawn(2);
  // Already of unit length, as 0.36 + 0.64 = 1. Piece 1 would go along (0.6, -0.8): x is mirrored
  // to -0.6 and the downward y is raised to 0. Piece 0 would go along (-0.6, 0.8), which becomes
  // (0.6, 0.8).
  const eng::Vector3 n = eng::Vec3::Normalized({0.6f, -0.8f, 0});
  DefeatObjectInfo info = Pieces(2, {0, 1, 20}, n);
  boss->Defeat(info);
  // Piece 0 lies on the normal's negative side, piece 1 on its positive side.
  auto* neg = info.cutObjects[0]->GetComponent<BossController>();
  auto* pos = info.cutObjects[1]->GetComponent<BossController>();
  EXPECT_NEAR(pos->defeatMoveVelocity().x, -0.6f, 1e-4f) << "x mirrored";
  EXPECT_NEAR(pos->defeatMoveVelocity().y, 0.0f, 1e-4f) << "never downwards";
  EXPECT_NEAR(neg->defeatMoveVelocity().x, 0.6f, 1e-4f);
  EXPECT_NEAR(neg->defeatMoveVelocity().y, 0.8f, 1e-4f);
  const eng::Vector3 before = info.cutObjects[1]->transform()->position();
  // A new piece has no collider, so the stroke that made it cannot cut it again at once; a quarter
  // of a second later it has one.
  EXPECT_EQ(info.cutObjects[1]->GetComponent<eng::Collider>(), nullptr);
  Frames(int(0.25f / kFrame));
  EXPECT_LT(info.cutObjects[1]->transform()->position().x, before.x);
  auto* sphere = info.cutObjects[1]->GetComponent<eng::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  // A unit box fits a radius of 0.5, and 0.6 of that is 0.3.
  EXPECT_NEAR(sphere->radius(), 0.3f, 1e-4f) << "0.6 of a unit box's fitted radius";
  EXPECT_TRUE(info.cutObjects[1]->CompareTag("Character")) << "strokes of the boss fight reach it";
  // A piece's own cut inherits 0.8 of its drift.
  DefeatObjectInfo again = Pieces(2, info.cutObjects[1]->transform()->position() + eng::Vector3(1, 0, 0), n);
  pos->Defeat(again);
  auto* grand = again.cutObjects[1]->GetComponent<BossController>();
  // Its own drift from the same normal is -0.6, and 0.8 of the parent's -0.6 adds -0.48, which
  // makes -1.08.
  EXPECT_NEAR(grand->defeatMoveVelocity().x, -0.6f + 0.8f * -0.6f, 1e-4f);
}

TEST_F(BossFight, TheFinaleBlowsEveryPieceAwayAndPutsTheGaugeAway) {
  BossController* boss = Spawn(2);
  DefeatObjectInfo info = Pieces(3, {0, 1, 20});
  boss->Defeat(info);
  // Called by hand, since the cuts alone do not start the finale. It needs the info of a cut that
  // has made its pieces, as those are what it throws.
  boss->DefeatReaction(info);
  Frames(5);
  EXPECT_TRUE(boss->isDefeatReact());
  for (const auto& p : info.cutObjects) {
    auto* rb = p->GetComponent<eng::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_TRUE(p->GetComponent<BossController>()->IsDefeated());
  }
  Frames(int(0.2f / kFrame));
  EXPECT_TRUE(info.cutObjects[0]->GetComponent<eng::Rigidbody>()->useGravity());
  EXPECT_GT(glm::length(info.cutObjects[0]->GetComponent<eng::Rigidbody>()->velocity()), 0.5f);
  // This fight skipped the falter, which is what shows the gauge. It is switched on here so that
  // finding it hidden later proves the finale hid it.
  hpGauge->gameObject()->SetActive(true);
  Frames(int(1.0f / kFrame));
  EXPECT_FLOAT_EQ(hpGauge->_back_gauge->fillAmount, 0.0f);
  EXPECT_FALSE(hpGauge->gameObject()->activeSelf());
  Frames(int(1.6f / kFrame));
  // The reference turns false once its object is destroyed, so this tells a destroyed piece from
  // one that is merely hidden.
  EXPECT_FALSE(info.cutObjects[0]) << "the pieces are gone with their holder";
}

TEST_F(BossFight, AFightTornDownDuringAnAttackLeavesNothingRunning) {
  timing->settings.info.waitSlowAttacks = {0.5f, 0.5f};
  BossController* c = Spawn(2);
  // Fetched now because Attack() goes through the core's controller, which is null after TearDown.
  BossAttackCollider* blow = Attack();
  // Started through RunPhase, unlike the attacks in the other tests, and left after five frames
  // with its first 0.5 second wait still pending.
  c->RunPhase(c->AttackReaction());
  Frames(5);
  core->TearDown();
  // Cleared by hand so that any other value found later must come from a routine still running.
  // The second that follows is well past the 0.5 seconds after which the attack would have slowed
  // the stage.
  StageObjectBase::SlowMode = eSlowMode::None;
  Frames(int(1.0f / kFrame));
  EXPECT_EQ(StageObjectBase::SlowMode, eSlowMode::None) << "no attack of the old fight slows the next stage";
  EXPECT_FALSE(Co::IsRun(c->checkSwordDefeatRoutine()));
  EXPECT_FALSE(blow->gameObject()->activeSelf());
}

TEST_F(BossFight, TearDownGivesTheModelBackAndForgetsThePieces) {
  BossController* boss = Spawn(2);
  DefeatObjectInfo info = Pieces(2, {0, 1, 20});
  boss->Defeat(info);
  // Kept in a local because the boss lets go of its model in TearDown, and the test still has to
  // see that the model was switched off.
  BossModel* model = boss->model();
  core->TearDown();
  Frames(1);
  EXPECT_EQ(core->controller(), nullptr);
  EXPECT_FALSE(model->gameObject()->activeSelf());
  EXPECT_FALSE(boss->gameObject()->activeSelf());
  EXPECT_FALSE(info.cutObjects[0]) << "a fight left half way takes its pieces with it";
  EXPECT_EQ(boss->model(), nullptr);
}

}  // namespace
}  // namespace Orvane::bosstest
