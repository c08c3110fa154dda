/*
 * Plays an ordinary stage: it puts the camera on the character, starts the character's own run and
 * its path movement as side coroutines, then steps the wave logic once a frame until an end state
 * is reached.
 */
#include "game/stage/stage.h"

#include "engine/core/transform.h"
#include "game/frame/routine/co.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/player.h"

namespace Orvane {

ENG_REGISTER(Stage)

Routine Stage::Run(bool is_first_level) {
  Player* p = _player.get();
  if (MainCameraController::IsAvailable()) {
    MainCameraController* cam = MainCameraController::instance();
    cam->SetCameraParent(p ? p->CameraPoint() : nullptr);
    cam->transform()->localRotation = eng::Quat::identity;
  }
  if (is_first_level && p) co_yield p->DrawnSwordReaction(false);
  // Looked up again, since the character may be gone after the yield above.
  if ((p = _player.get())) Co::Run(p->Execute());
  Co::Run(_UpdatePlayerMovement());
  for (;;) {
    if (IsClear() || IsGameOver() || IsPlayingFinishGame()) co_return;
    _Execute();
    co_yield nullptr;
  }
}

}  // namespace Orvane
