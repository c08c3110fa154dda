#pragma once
// The bullet tests that play a whole stage with the world's real guns and
// bullets: the cutting world with the camera rig, the slash, miss and
// explosion effects, the character and its slasher, the designers' bullet
// table registered for the city, and stage documents whose guns fire the
// bullets a test chooses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/routine/routine.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/stage.h"
#include "tests/game/cutting/cutting_world.h"
#include "tests/game/stage/stage_builder.h"

namespace Orvane::bullettest {

// What one gun of a wave fires: a bullet id of the world bullet table,
// after `delay` seconds of game time.
struct Shot {
  int32_t bulletId;
  float delay = 0.0f;
};

class RealGunsWorld : public cuttingtest::CuttingWorld {
 protected:
  // Skips the test when the build made no bullet content.
  void SetUp() override;

  // The stage of `plan`, live and set up, gun g of wave w a real gun firing
  // `shots[w][g]` (the plan gives each wave's guns their places).
  Stage* BuildStage(const std::string& name, const stagetest::StagePlan& plan,
                    const std::vector<std::vector<Shot>>& shots);
  // The stage's start and its run, at full speed.
  Routine StartRun();

  eng::Camera* camera = nullptr;
  MainCameraController* rig = nullptr;
  Stage* stage = nullptr;
  Routine run;
};

}  // namespace Orvane::bullettest
