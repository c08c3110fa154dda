// A boss stage played headless to its end: the real character with the real
// slasher and mesh slicer runs at the boss, a bot strokes across each weapon
// as it attacks and then across the body and its pieces until the boss is
// cut apart; the wave holding the fight clears only then, and the run goes
// on to the goal.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/cutting/slasher.h"
#include "game/frame/routine/co.h"
#include "game/opponents/boss/stage_boss.h"
#include "game/stage/cleaner.h"
#include "game/stage/play_data.h"
#include "game/stage/player.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"
#include "tests/game/opponents/boss/boss_world.h"

namespace Orvane::bosstest {
namespace {

class BossStage : public BossWorld {
 protected:
  BossStage() {
    camera = MakeMainCamera({0, 1.5f, 0});
    PoolContent({"EffectSlash00"});
    PoolContent({"EffectMiss00", "SlashSword"}, false);
    PoolTestWeapon();
    PlayerTemplate("Orvane.Player", "Orvane.Slasher");
    stageRow().stage_type = eStageType::Boss;
    timing->settings.info.waitSlowAttacks = {0.3f, 0.2f};
    timing->settings.info.waitActivateAttack = 6.8f;
    PoolController(eBossKind::Normal, "Orvane.BossController");
    PoolModel(0, true, 2);
  }

  // The stage: a straight run to z = 30 with the goal there, one wave that
  // holds the fight, the boss at z = 14 facing the run.
  StageBoss* Build() {
    eng::GameObject* root = eng::GameObject::Create("Stage06");
    root->SetActive(false);
    auto* s = root->AddComponent<StageBoss>();
    eng::GameObject* start = eng::GameObject::Create("Start");
    start->transform()->SetParent(root->transform(), false);
    s->_player_start_point = start->transform();
    eng::GameObject* end = eng::GameObject::Create("P0");
    end->transform()->SetParent(root->transform(), false);
    end->transform()->localPosition = {0, 0, 30};
    StageBase::PlayerMovementInfo move;
    move.point = end->transform();
    move.moveDuration = 6.0f;
    s->_player_movement_points = {move};
    eng::GameObject* waveObject = eng::GameObject::Create("Wave0");
    waveObject->transform()->SetParent(root->transform(), false);
    auto* wave = waveObject->AddComponent<StageWave>();
    wave->_max_defeat_num = 3;  // two weapons and the first cut of the body
    s->_stage_waves = {wave};
    eng::GameObject* goal = eng::GameObject::Create("GoalArea");
    goal->transform()->SetParent(root->transform(), false);
    goal->transform()->localPosition = {0, 1, 30};
    goal->setTag("GoalArea");
    auto* box = goal->AddComponent<eng::BoxCollider>();
    box->setIsTrigger(true);
    box->setSize({10, 4, 1});
    s->_goal_point = goal->transform();
    BossCore* c = MakeCore(eBossKind::Normal);
    c->transform()->SetParent(waveObject->transform(), false);
    c->transform()->localPosition = {0, 0, 14};
    c->_data.moveSenderPoint.Pos = {0, 0, 9};
    c->_data.attackSenderPoint.Pos = {0, 0, 3};
    s->_enemy_boss = c;
    root->SetActive(true);
    s->SetUp();
    if (auto* slasher = dynamic_cast<Slasher*>(s->player()->slasher()))
      if (slasher->cutter()) slasher->cutter()->_result_wait_ms = 5000.0f;
    return s;
  }

  eng::Vector2 Screen(eng::Vector3 world) const {
    const eng::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  // What the bot strokes at now: the weapon that attacks, or a piece of the
  // boss that can be cut.
  eng::Collider* Target() const {
    if (StageObjectBase::SlowMode == eSlowMode::BossWeapon) {
      BossController* c = Controller();
      if (!c) return nullptr;
      const int i = c->currentWeaponIndex();
      CommonDefeatObject* w = i < int(c->weapons().size()) ? c->weapons()[size_t(i)].get() : nullptr;
      if (w && w->gameObject()->activeInHierarchy() && !w->IsDefeated()) return w->Collider();
      return nullptr;
    }
    if (StageObjectBase::SlowMode != eSlowMode::Boss) return nullptr;
    eng::Collider* best = nullptr;
    float best_size = 0;
    SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
      auto* b = dynamic_cast<BossController*>(&s);
      if (!b || b->IsDefeated() || !b->gameObject()->activeInHierarchy()) return;
      eng::Collider* col = b->_collider.get();
      if (!col || !col->enabled()) return;
      const float size = glm::length(col->bounds().size());
      if (size > best_size) {
        best = col;
        best_size = size;
      }
    });
    return best;
  }

  // A stroke across `target`'s middle over three frames, turned a little
  // each time so that the cuts do not all lie in one plane.
  void Stroke(eng::Collider* target) {
    const eng::Vector3 c = target->bounds().center;
    const float a = 0.5f * float(strokes++);
    const eng::Vector3 d(std::cos(a), std::sin(a) * 0.6f, 0);
    FrameWithPointer(true, Screen(c - d * 1.2f));
    FrameWithPointer(true, Screen(c));
    FrameWithPointer(true, Screen(c + d * 1.2f));
    FrameWithPointer(false, Screen(c + d * 1.2f));
  }

  eng::Camera* camera = nullptr;
  int strokes = 0;
};

TEST_F(BossStage, TheBossIsFoughtToTheEndAndTheRunReachesTheGoal) {
  StageBoss* stage = Build();
  ASSERT_NE(stage->player(), nullptr);
  ASSERT_NE(Controller(), nullptr);
  StageObjectBase::WholeSlowScale = 1.0f;
  Routine start = Co::Run(stage->StartGame());
  ASSERT_TRUE(Until([&] { return !Co::IsRun(start); }));
  Routine run = Co::Run(stage->Run(false));
  auto* hud = StagePool::Rent<stagetest::TestHud>(IInGameHud::kPoolName);

  bool saw_weapon_mode = false, saw_boss_mode = false, dead_before_clear = false;
  for (int frame = 0; frame < 6000 && Co::IsRun(run); ++frame) {
    saw_weapon_mode |= StageObjectBase::SlowMode == eSlowMode::BossWeapon;
    saw_boss_mode |= StageObjectBase::SlowMode == eSlowMode::Boss;
    if (stage->CurrentWave() == 0 && core->IsDead()) dead_before_clear = true;
    if (eng::Collider* t = Target(); t && stage->player()->state() == Player::eState::None) Stroke(t);
    else Frames(1);
  }
  EXPECT_TRUE(saw_weapon_mode) << "the boss attacked";
  EXPECT_TRUE(saw_boss_mode) << "the boss faltered";
  EXPECT_TRUE(core->IsDead());
  EXPECT_TRUE(dead_before_clear) << "the wave waits for the last cut";
  EXPECT_FALSE(Co::IsRun(run)) << "the run reached the goal";
  EXPECT_EQ(stage->CurrentWave(), 1);
  ASSERT_FALSE(hud->hitNums.empty());
  EXPECT_EQ(hud->hitNums.back(), BossController::BOSS_HP_MAX);
  EXPECT_EQ(PlayData::System().bossDefeatNum, 1);
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), GameConstant::eSE::BossDefeat), sounds.end());
  EXPECT_GT(stage->player()->gameOver()->currentHP(), 0) << "every attack was answered";
  EXPECT_TRUE(Controller()->isDefeatReact()) << "the finale played";
  stage->TearDown();
}

TEST_F(BossStage, AnUnansweredAttackHurtsTheCharacterAndTheLastOneHurtsMore) {
  timing->settings.info.waitActivateAttack = 0.5f;
  SetHealth(20.0f);
  StageBoss* stage = Build();
  StageObjectBase::WholeSlowScale = 1.0f;
  Routine start = Co::Run(stage->StartGame());
  ASSERT_TRUE(Until([&] { return !Co::IsRun(start); }));
  Routine run = Co::Run(stage->Run(false));
  PlayerGameOver* hp = stage->player()->gameOver();
  const int32_t full = hp->currentHP();
  ASSERT_TRUE(Until([&] { return Controller()->currentWeaponIndex() == 1; }, 3000)) << "the first blow lands";
  EXPECT_EQ(hp->currentHP(), full - 1);
  ASSERT_TRUE(Until([&] { return hp->currentHP() <= full - 11; }, 3000)) << "the last blow lands";
  EXPECT_EQ(hp->currentHP(), full - 11);
  Co::End(run);
  stage->TearDown();
}

}  // namespace
}  // namespace Orvane::bosstest
