// The real character with the real slasher: a stroke across a prop cuts it
// in the frame of the stroke, and the fever slash freezes the stage, cuts
// every defeat object and gives slow motion back.
#include "engine/core/world.h"
#include "game/cutting/enemy_base.h"
#include "game/cutting/fever_slash.h"
#include "game/cutting/slashable_object.h"
#include "game/cutting/slasher.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/player.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::cuttingtest {
namespace {

// Puts a real player into the test world. The constructor fills the pool and builds the player's
// template, Spawn rents the player and starts its Execute routine, and Cuttable places targets in
// front of the camera. The tests then draw strokes with pointer frames or run the fever routine,
// and read the outcome from the targets and from the global slow mode.
class PlayerCuts : public CuttingWorld {
 protected:
  PlayerCuts() {
    camera = MakeMainCamera({0, 1.5f, 0});
    PoolContent({"EffectSlash00"});
    PoolContent({"EffectMiss00", "SlashSword", "FeverSlash01"}, false);
    PoolTestWeapon();
    PlayerTemplate("Orvane.Player", "Orvane.Slasher");
    start = eng::GameObject::Create("Start")->transform();
  }
  // Uses EXPECT and returns null on failure, since ASSERT needs a function that returns void. Each
  // caller therefore asserts the result itself.
  Player* Spawn() {
    auto* p = StagePool::Rent<Player>("Player");
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    p->gameObject()->SetActive(true);
    // Registering hands over the start position, so it comes before SetUp, and Execute starts only
    // after both.
    Cleaner::instance()->Register(p, CleanerSetUpInfo{start});
    Cleaner::instance()->SetUp(p);
    Co::Run(p->Execute());
    auto* slasher = dynamic_cast<Slasher*>(p->slasher());
    EXPECT_NE(slasher, nullptr) << "the character's slasher is the real one";
    // The stroke's frame waits for the cut. With a short wait a busy worker could answer a frame
    // later, and the test of the stroke's own frame would fail now and then.
    if (slasher && slasher->cutter()) slasher->cutter()->_result_wait_ms = 5000.0f;
    Frames(5);
    return p;
  }
  // Depth is dropped because a pointer has none. Tests can so give a stroke as world points at the
  // target's distance.
  eng::Vector2 Screen(eng::Vector3 world) const {
    const eng::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // T goes onto an object that already has its mesh and cut target. The resource pack is switched
  // off before SetUp, so that set-up already runs without it.
  template <class T>
  T* Cuttable(const std::string& name, eng::Vector3 at) {
    eng::GameObject* g = MakeCuttable(name, at);
    auto* d = g->AddComponent<T>();
    d->setResourcePack(false);
    Cleaner::instance()->SetUp(d);
    return d;
  }

  eng::Camera* camera = nullptr;
  eng::Transform* start = nullptr;
};

TEST_F(PlayerCuts, AStrokeAcrossAPropCutsItInTheFrameOfTheStroke) {
  Player* player = Spawn();
  ASSERT_NE(player, nullptr);
  auto* prop = Cuttable<SlashableObject>("Barrel", {0, 1.5f, 4});
  prop->SetUpAsProp(false);
  // A stroke needs two frames with the pointer down, one for each end. The line runs from x -1.5
  // to 1.5 and falls from 1.6 to 1.4, so it passes through the barrel's centre at 0, 1.5. The
  // check follows while the pointer is still down.
  FrameWithPointer(true, Screen({-1.5f, 1.6f, 4}));
  FrameWithPointer(true, Screen({1.5f, 1.4f, 4}));
  EXPECT_TRUE(prop->IsDefeated()) << "pieces fly in the frame the stroke crossed it";
  FrameWithPointer(false, Screen({1.5f, 1.4f, 4}));
  const auto containers = ObjectsNamed("Barrel_Cutterd");
  ASSERT_EQ(containers.size(), 1u);
  EXPECT_EQ(containers[0]->transform()->childCount(), 2);
  EXPECT_EQ(sounds.size(), 2u);
}

TEST_F(PlayerCuts, TheFeverSlashFreezesTheStageCutsEveryDefeatObjectAndGivesSlowMotionBack) {
  Player* player = Spawn();
  ASSERT_NE(player, nullptr);
  std::vector<EnemyBase*> enemies;
  for (int i = 0; i < 3; ++i) enemies.push_back(Cuttable<EnemyBase>("Enemy", {float(i) - 1.0f, 1.5f, 5}));
  // Slow motion is on before the fever starts, so that the end of the test can tell restoring the
  // earlier mode from merely switching the fever's mode off.
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Normal);
  Frames(1);

  Routine fever = Co::Run(player->FeverSlash());
  Frames(2);
  EXPECT_EQ(StageObjectBase::SlowMode, eSlowMode::Fever);
  for (EnemyBase* e : enemies) EXPECT_EQ(e->slowScale(), 0.0f) << "everything stands still";
  // Relies on the pool handing out the instance that is already playing, which the IsPlaying check
  // confirms.
  auto* slash = StagePool::Rent<FeverSlash>("FeverSlash01");
  ASSERT_NE(slash, nullptr);
  EXPECT_TRUE(slash->IsPlaying());
  EXPECT_TRUE(slash->gameObject()->activeSelf());
  // The dot product measures how far ahead along the view the slash stands; behind the camera it
  // would be negative.
  EXPECT_GT(glm::dot(slash->transform()->position() - camera->transform()->position(), camera->transform()->forward()),
            1.0f)
      << "in front of the camera";
  Routine again = Co::Run(slash->Play(player));
  EXPECT_FALSE(Co::IsRun(again)) << "a second play while one plays ends at once";

  // The limit turns a fever that hangs into a failed test instead of an endless one.
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(fever); }, 240));
  Frames(2);
  EXPECT_FALSE(slash->IsPlaying());
  EXPECT_FALSE(slash->gameObject()->activeSelf());
  EXPECT_EQ(StageObjectBase::SlowMode, eSlowMode::Normal) << "the mode from before comes back";
  for (EnemyBase* e : enemies) EXPECT_TRUE(e->IsDefeated());
}

// Once shown, the fever's own sword model is a slowable like any other: the
// freeze of a later fever slash must not stop its drawing, or the stage stays
// frozen for good.
TEST_F(PlayerCuts, TheFeverSlashPlaysToItsEndEveryTime) {
  Player* player = Spawn();
  ASSERT_NE(player, nullptr);
  // The first round shows the sword model; the later rounds start with it already among the
  // slowables, which is the case at risk. Each round needs a new enemy because the one before was
  // defeated.
  for (int play = 0; play < 3; ++play) {
    SCOPED_TRACE(play);
    EnemyBase* enemy = Cuttable<EnemyBase>("Enemy", {0, 1.5f, 5});
    SlowObjectsHolder::instance()->SlowAll(eSlowMode::Normal);
    Frames(1);
    Routine fever = Co::Run(player->FeverSlash());
    ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(fever); }, 240)) << "the fever slash never ended";
    Frames(2);
    EXPECT_EQ(StageObjectBase::SlowMode, eSlowMode::Normal);
    EXPECT_TRUE(enemy->IsDefeated());
  }
}

TEST_F(PlayerCuts, AWaveThatEndsDuringTheFeverSlashLeavesNoSlowMotion) {
  Player* player = Spawn();
  ASSERT_NE(player, nullptr);
  EnemyBase* enemy = Cuttable<EnemyBase>("Enemy", {0, 1.5f, 5});
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Normal);
  Routine fever = Co::Run(player->FeverSlash());
  Frames(3);
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::None);  // the wave was cleared
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(fever); }, 240));
  Frames(2);
  // The fever began under Normal. If it simply put back the mode it found at its start, the stage
  // would stay slow after the wave had ended.
  EXPECT_EQ(StageObjectBase::SlowMode, eSlowMode::None);
  EXPECT_FLOAT_EQ(enemy->slowScale(), 1.0f);
}

}  // namespace
}  // namespace Orvane::cuttingtest
