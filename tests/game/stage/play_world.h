#pragma once
// A stage played headless the way the in-game screen plays it: the camera
// rig rides on the character, StartGame, Run and FinishGame run one after
// another, and a bot strokes across bullets while slow motion runs.
#include <memory>

#include "engine/core/prefab.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/stage.h"
#include "tests/game/stage/player_world.h"
#include "tests/game/stage/stage_builder.h"

namespace Orvane::stagetest {

class PlayWorld : public StageWorld {
 protected:
  PlayWorld();
  // Builds the stage from its document and sets it up.
  Stage* Build(const StagePlan& plan);
  // StartGame, then Run until it ends (false when it has not after
  // `max_frames`), with the bot striking when `bot`.
  bool Play(bool bot, int max_frames = 3000);
  Routine StartRun();
  // One frame; the bot strikes when asked.
  void Step(bool bot);
  // Steps while the run lasts and `condition` holds, at most `max_frames`;
  // false when it still held then.
  bool StepWhile(const std::function<bool()>& condition, bool bot, int max_frames = 2000) {
    for (int i = 0; i < max_frames; ++i) {
      if (!Co::IsRun(run) || !condition()) return true;
      Step(bot);
    }
    ADD_FAILURE() << "still waiting after " << max_frames << " frames";
    return false;
  }
  // Finishes the stage like the screen does.
  bool Finish(int max_frames = 600);
  TestBullet* LiveBullet() const;
  TestHud* hud() const;
  TestDamageOverlay* overlay() const;

  eng::Camera* camera = nullptr;
  MainCameraController* rig = nullptr;
  Stage* stage = nullptr;
  Routine run;
  int botPhase = 0;
  eng::Ref<TestBullet> botTarget;
  int strokes = 0;
};

}  // namespace Orvane::stagetest
