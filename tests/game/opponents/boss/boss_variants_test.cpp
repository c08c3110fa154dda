// The four variants: the tapping duel, shields on the weapons, the row of
// stabbing weapons, and the summoned attacks that speed up.
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/frame/routine/co.h"
#include "game/opponents/boss/parring_boss_controller.h"
#include "game/opponents/boss/shield_boss_controller.h"
#include "game/opponents/boss/stab_boss_controller.h"
#include "game/opponents/boss/summons_boss_controller.h"
#include "game/stage/cleaner.h"
#include "game/stage/player.h"
#include "game/stage/stage_object_base.h"
#include "tests/game/opponents/boss/boss_world.h"

namespace Orvane::bosstest {
namespace {

class BossVariants : public BossWorld {
 protected:
  // Pools a controller and a model, sets up a boss from them and returns its controller, or null
  // if it is not a T. `author` edits the pooled controller before the boss is set up, which is the
  // moment to fill in fields that set-up reads, such as shield origins or stab locators.
  template <class T>
  T* Spawn(eBossKind kind, const std::string& type, int weapons = 1, const std::function<void(T*)>& author = nullptr) {
    stageRow().stage_type = eStageType::Boss;
    eng::GameObject* g = PoolController(kind, type);
    if (author)
      if (T* t = g->GetComponent<T>()) author(t);
    PoolModel(0, true, weapons);
    MakeCore(kind)->SetUp();
    Frames(1);
    return dynamic_cast<T*>(Controller());
  }
  BossAttackCollider* Attack() const { return Controller()->_attack_collider.get(); }
  // A stroke press for the duel's taps.
  void Tap() {
    world.input().BeginFrame();
    world.input().SetPointer(true, {500, 900});
    world.Frame(kFrame);
    world.input().BeginFrame();
    world.input().SetPointer(false, {500, 900});
    world.Frame(kFrame);
  }
};

// ---- the duel --------------------------------------------------------------

TEST_F(BossVariants, AnUnansweredDuelDrainsFromHalfInHalfOverTheDrainRateAndLetsTheBlowThrough) {
  timing->settings.info.waitSlowAttacks = {0.1f};
  // Both rates start from a half-full gauge, so the blow is due after 0.5 / 0.5 = 1 second and
  // then after 0.5 / 0.25 = 2 seconds.
  for (float drain : {0.5f, 0.25f}) {
    SCOPED_TRACE(drain);
    auto* boss = Spawn<ParringBossController>(eBossKind::ObstacleSplash, "Orvane.ParringBossController", 1,
                                              [drain](ParringBossController* p) { p->rate = {9.0f, drain}; });
    ASSERT_NE(boss, nullptr);
    Co::Run(boss->AttackReaction());
    EXPECT_EQ(boss->anim()->State(), ParringBossController::kDuelAttackState);
    // The duel starts once the gauge's entrance has played, at half and
    // draining from that very frame.
    ASSERT_TRUE(Until([&] { return boss->counter() > 0.0f; }));
    EXPECT_NEAR(boss->counter(), 0.5f, 0.01f);
    EXPECT_TRUE(tapGauge->gameObject()->activeSelf());
    // The attack collider going active is the sign that the blow was let through, so this times
    // the drain from the duel's first frame.
    const float emptied = TimeUntil([&] { return Attack()->gameObject()->activeSelf(); });
    EXPECT_NEAR(emptied, 0.5f / drain, 2.5f * kFrame);
    EXPECT_FALSE(tapGauge->gameObject()->activeSelf()) << "the duel view ends";
    // An emptied gauge alone does not make the boss falter; that takes the cut that follows.
    EXPECT_NE(boss->anim()->State(), int32_t(BossAnimation::eState::Falter));
    // The blow went through; the weapon can still be cut to go on.
    boss->weapons()[0]->Defeat(DefeatObjectInfo{});
    ASSERT_TRUE(Until([&] { return boss->anim()->State() == int32_t(BossAnimation::eState::Falter); }));
    // The next rate spawns a second boss in the same test. Its controller and model are pooled
    // afresh, and the slow mode and scale are class-wide, so both the pack's table and that state
    // have to be reset.
    core->TearDown();
    pack->_resource_table.clear();
    StageObjectBase::ResetClassState();
  }
}

TEST_F(BossVariants, TappingFillsTheDuelGaugeAndAFullGaugeCutsTheWeapon) {
  timing->settings.info.waitSlowAttacks = {0.1f};
  PlayerTemplate();
  auto* player = StagePool::Rent<Player>("Player");
  ASSERT_NE(player, nullptr);
  player->gameObject()->SetActive(true);
  Cleaner::instance()->SetUp(player);
  // The first rate is the gain and the second the drain. At 60 frames a second a tap would add 12
  // / 60 = 0.2, lifting the gauge from about 0.5 to about 0.7, clear of the 0.6 checked below.
  auto* boss = Spawn<ParringBossController>(eBossKind::ObstacleSplash, "Orvane.ParringBossController", 1,
                                            [](ParringBossController* p) { p->rate = {12.0f, 0.2f}; });
  Co::Run(boss->AttackReaction());
  ASSERT_TRUE(Until([&] { return boss->counter() > 0.0f; }));
  Tap();
  EXPECT_GT(boss->counter(), 0.6f) << "a tap adds its gain times the frame";
  EXPECT_NEAR(tapGauge->_front_gauge->fillAmount, boss->counter(), 0.01f);
  // Stops at the cut, and after ten taps at most, so a gauge that does not fill fails the test
  // rather than looping on.
  for (int i = 0; i < 10 && !boss->weapons()[0]->IsDefeated(); ++i) Tap();
  EXPECT_TRUE(boss->weapons()[0]->IsDefeated()) << "the full gauge cut it";
  ASSERT_TRUE(Until([&] { return boss->anim()->State() == int32_t(BossAnimation::eState::Falter); }));
  // The cut came in time: the blow's collider is not active when the boss falters.
  EXPECT_FALSE(Attack()->gameObject()->activeSelf());
}

// ---- shields ----------------------------------------------------------------

TEST_F(BossVariants, EveryWeaponCarriesShieldsThatGoWithItsCut) {
  // Set by the author callback, so the test can check that the original stays hidden while its
  // copies on the weapons show.
  eng::GameObject* origin = nullptr;
  auto* boss = Spawn<ShieldBossController>(eBossKind::Shield, "Orvane.ShieldBossController", 2,
                                           [&origin](ShieldBossController* s) {
                                             origin = eng::GameObject::Create("Shield");
                                             origin->transform()->SetParent(s->transform(), false);
                                             s->_shield_origins = {origin};
                                           });
  ASSERT_NE(boss, nullptr);
  // One origin on two weapons makes two shields, in the order of the weapons.
  ASSERT_EQ(boss->shields().size(), 2u);
  EXPECT_FALSE(origin->activeSelf());
  CommonDefeatObject* first = boss->weapons()[0].get();
  // Held as a Ref because it is tested after the object is gone: the Ref then reads as false,
  // where a raw pointer would dangle.
  eng::Ref<eng::GameObject> shield = boss->shields()[0];
  EXPECT_EQ(shield->transform()->parent(), first->transform());
  EXPECT_TRUE(shield->activeSelf());
  first->gameObject()->SetActive(true);
  first->Defeat(DefeatObjectInfo{});
  EXPECT_FALSE(shield->activeSelf());
  EXPECT_TRUE(boss->shields()[1]->activeSelf());
  core->TearDown();
  // Destroyed objects go at the end of a frame, so the check needs one to pass.
  Frames(1);
  EXPECT_FALSE(shield) << "copies are destroyed with the fight";
}

// ---- stabs ------------------------------------------------------------------

TEST_F(BossVariants, StabCopiesAppearOneByOneAndAllMustBeCut) {
  timing->settings.info.waitSlowAttacks = {0.1f};
  auto* boss = Spawn<StabBossController>(eBossKind::Stab, "Orvane.StabBossController", 1, [](StabBossController* s) {
    // Five locators one metre apart, from x = -2 to 2, give five copies.
    for (int i = 0; i < 5; ++i) {
      eng::GameObject* l = eng::GameObject::Create(fmt::format("Locator{}", i));
      l->transform()->SetParent(s->transform(), false);
      l->transform()->localPosition = {-2.0f + float(i), 1.0f, 1.0f};
      s->_stab_weapon_locators.emplace_back(l->transform());
    }
  });
  ASSERT_NE(boss, nullptr);
  // A reference to the controller's own list, not a copy, so its elements must not be used once
  // TearDown has emptied it.
  const auto& stabs = boss->stabWeapons();
  ASSERT_EQ(stabs.size(), 5u);
  EXPECT_FALSE(boss->weapons()[0]->CanSlash()) << "the model weapon is never cut";
  for (const auto& s : stabs) {
    EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_TRUE(s->gameObject()->CompareTag("BossWeapon"));
  }
  // With a single weapon the first attack is also the last, and the last one does 10 where earlier
  // ones do 1.
  EXPECT_EQ(Attack()->Damage(), 10);
  Co::Run(boss->AttackReaction());
  EXPECT_EQ(boss->anim()->State(), int32_t(BossAnimation::eState::AttackStab));
  const float start = eng::Time::time();
  float previous = 0.0f;
  for (size_t i = 0; i < stabs.size(); ++i) {
    ASSERT_TRUE(Until([&] { return stabs[i]->gameObject()->activeSelf(); }));
    const float at = eng::Time::time() - start;
    // Each wait ends on a whole frame, so a gap may run a frame long.
    if (i == 0) {
      EXPECT_NEAR(at, 1.0f, 2.5f * kFrame) << "the first copy";
    } else {
      // Measured from the previous copy and not from the start, so the frame rounding of earlier
      // waits does not add up.
      EXPECT_NEAR(at - previous, 0.1f, 1.5f * kFrame) << "copy " << i;
    }
    EXPECT_TRUE(stabs[i]->CanSlash()) << "copy " << i;
    if (i + 1 < stabs.size()) {
      EXPECT_FALSE(stabs[i + 1]->gameObject()->activeSelf()) << "one at a time";
    }
    previous = at;
  }
  const float z = stabs[0]->transform()->localPosition.z;
  Frames(30);
  EXPECT_GT(stabs[0]->transform()->localPosition.z, z) << "they slide towards the character";
  for (size_t i = 0; i < 4; ++i) stabs[i]->Defeat(DefeatObjectInfo{});
  // Gives a falter that came too early, after four cuts of five, time to show itself.
  Frames(30);
  EXPECT_NE(boss->anim()->State(), int32_t(BossAnimation::eState::Falter)) << "one left keeps the attack";
  stabs[4]->Defeat(DefeatObjectInfo{});
  ASSERT_TRUE(Until([&] { return boss->anim()->State() == int32_t(BossAnimation::eState::Falter); }));
  core->TearDown();
  Frames(1);
  EXPECT_TRUE(boss->stabWeapons().empty());
}

// ---- summons ----------------------------------------------------------------

TEST_F(BossVariants, SummonedAttacksCycleTheSwingsAndRunFasterEachTime) {
  // The waits for the first attack and the one the series heads towards; attacks between them get
  // a value in between.
  timing->settings.info.waitSlowAttacks = {0.4f, 0.1f};
  auto* boss = Spawn<SummonsBossController>(eBossKind::Environment, "Orvane.SummonsBossController", 1,
                                            [](SummonsBossController* s) { s->MAX = 4; });
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(Attack()->Damage(), 1) << "the first of four attacks";
  std::vector<int32_t> states, damages;
  std::vector<float> runSpeeds;
  Co::Run(boss->AttackReaction());
  for (int attack = 0; attack < 4; ++attack) {
    states.push_back(boss->anim()->State());
    damages.push_back(Attack()->Damage());
    CommonDefeatObject* weapon = boss->weapons()[0].get();
    // All four attacks use the same weapon. Waiting for it to be uncut again, with its check
    // running, keeps the next Defeat from falling on the weapon as the last attack left it.
    ASSERT_TRUE(Until([&] { return Co::IsRun(boss->checkSwordDefeatRoutine()) && !weapon->IsDefeated(); }));
    ASSERT_TRUE(Until([&] { return StageObjectBase::SlowMode == eSlowMode::BossWeapon; }));
    weapon->Defeat(DefeatObjectInfo{});
    // The last cut leads to the falter and not to another attack, so four attacks give three
    // speeds.
    if (attack < 3) {
      ASSERT_TRUE(Until([&] { return boss->currentWeaponIndex() == attack + 1; }));
      runSpeeds.push_back(AnimSpeed());
    }
  }
  EXPECT_EQ(states, (std::vector<int32_t>{6, 5, 7, 5}));
  EXPECT_EQ(damages, (std::vector<int32_t>{1, 1, 1, 10}));
  ASSERT_EQ(runSpeeds.size(), 3u);
  // The speed grows by a quarter per attack: 1.25 going into the second of four, 1.75 going into
  // the last.
  EXPECT_FLOAT_EQ(runSpeeds[0], 1.25f);
  EXPECT_FLOAT_EQ(runSpeeds[1], 1.5f);
  EXPECT_FLOAT_EQ(runSpeeds[2], 1.75f);
  ASSERT_TRUE(Until([&] { return boss->anim()->State() == int32_t(BossAnimation::eState::Falter); }));
}

TEST_F(BossVariants, SummonedAttacksWaitLessAsTheyGo) {
  timing->settings.info.waitSlowAttacks = {0.8f, 0.0f};
  auto* boss = Spawn<SummonsBossController>(eBossKind::Environment, "Orvane.SummonsBossController", 1,
                                            [](SummonsBossController* s) { s->MAX = 2; });
  // The animation dropping to this speed marks the end of the wait, so the time until then is the
  // wait itself.
  const float crawl = timing->settings.info.attackAnimSpeed;
  Co::Run(boss->AttackReaction());
  EXPECT_NEAR(TimeUntil([&] { return std::fabs(AnimSpeed() - crawl) < 1e-6f; }), 0.8f, 2.5f * kFrame);
  ASSERT_TRUE(Until([&] { return StageObjectBase::SlowMode == eSlowMode::BossWeapon; }));
  boss->weapons()[0]->Defeat(DefeatObjectInfo{});
  ASSERT_TRUE(Until([&] { return boss->currentWeaponIndex() == 1; }));
  EXPECT_TRUE(boss->weapons()[0]->gameObject()->activeSelf());
  // The share is the attack's index over MAX: 1 / 2 of the way from 0.8 to 0.0 is 0.4. The last
  // attack therefore stops short of the second wait; dividing by MAX - 1 would give 0 here.
  EXPECT_NEAR(TimeUntil([&] { return std::fabs(AnimSpeed() - crawl) < 1e-6f; }), 0.4f, 2.5f * kFrame)
      << "halfway between the two waits";
  EXPECT_FALSE(boss->weapons()[0]->IsDefeated()) << "set up again for the next attack";
}

}  // namespace
}  // namespace Orvane::bosstest
