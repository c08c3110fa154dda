/*
 * Plays a whole stage without a screen, frame by frame. Build makes and sets up the stage, Play
 * starts the run routine and steps it, and Finish plays the ending; each needs the stage that
 * Build stored. While slow motion runs, Step can act as a player by stroking the pointer across a
 * bullet, spread over several frames through botPhase.
 */
#include "tests/game/stage/play_world.h"

#include "engine/core/camera.h"
#include "game/stage/play_data.h"
#include "game/stage/slow_objects_holder.h"

namespace Orvane::stagetest {

PlayWorld::PlayWorld() {
  const CameraRig made = MakeCameraRig();
  camera = made.camera;
  rig = made.rig;
  PlayerTemplate();
}

Stage* PlayWorld::Build(const StagePlan& plan) {
  eng::GameObject* t = TemplateFromJson("StageTest", StageDocument(plan));
  eng::GameObject* g = eng::Instantiate(t);
  g->SetActive(true);
  stage = g->GetComponent<Stage>();
  EXPECT_NE(stage, nullptr);
  // EXPECT does not stop the function, so a missing Stage needs this guard; the caller then gets
  // null.
  if (stage) stage->SetUp();
  return stage;
}

Routine PlayWorld::StartRun() {
  // The scale is static and would otherwise carry over from an earlier test.
  StageObjectBase::WholeSlowScale = 1.0f;
  co_yield stage->StartGame();
  co_yield stage->Run(PlayData::System().stage == 0);
}

// Picks the bullet with the smallest z, skipping defeated and inactive ones; null when none is
// left.
TestBullet* PlayWorld::LiveBullet() const {
  TestBullet* best = nullptr;
  SlowObjectsHolder::instance()->ForEach([&best](ISlowable& s) {
    auto* b = dynamic_cast<TestBullet*>(&s);
    if (!b || b->IsDefeated() || !b->gameObject()->activeInHierarchy()) return;
    if (!best || b->transform()->position().z < best->transform()->position().z) best = b;
  });
  return best;
}

// A stroke takes three frames: press 160 pixels left of the bullet, drag to 160 right of it, then
// a plain frame before the next.
void PlayWorld::Step(bool bot) {
  const bool slow = StageObjectBase::SlowMode != eSlowMode::None;
  auto screen = [this](TestBullet* b) {
    const eng::Vector3 s = camera->WorldToScreenPoint(b->transform()->position());
    return eng::Vector2(s.x, s.y);
  };
  if (bot && botPhase == 0 && slow) {
    if (TestBullet* b = LiveBullet()) {
      botTarget = b;
      FrameWithPointer(true, screen(b) - eng::Vector2(160, 0));
      botPhase = 1;
      return;
    }
  }
  if (botPhase == 1) {
    // Used when the bullet has gone since the press: -160 + 320 ends the stroke where it would
    // have ended.
    eng::Vector2 to = world.input().mousePosition + eng::Vector2(320, 0);
    if (TestBullet* b = botTarget.get()) to = screen(b) + eng::Vector2(160, 0);
    FrameWithPointer(true, to);
    ++strokes;
    botPhase = 2;
    return;
  }
  botPhase = 0;
  Frames(1);
}

bool PlayWorld::Play(bool bot, int max_frames) {
  run = Co::Run(StartRun());
  for (int i = 0; i < max_frames && Co::IsRun(run); ++i) Step(bot);
  return !Co::IsRun(run);
}

bool PlayWorld::Finish(int max_frames) {
  Routine f = Co::Run(stage->FinishGame());
  for (int i = 0; i < max_frames && Co::IsRun(f); ++i) Frames(1);
  return !Co::IsRun(f);
}

TestHud* PlayWorld::hud() const { return StagePool::Rent<TestHud>(IInGameHud::kPoolName); }
TestDamageOverlay* PlayWorld::overlay() const { return StagePool::Rent<TestDamageOverlay>(IDamageOverlay::kPoolName); }

}  // namespace Orvane::stagetest
