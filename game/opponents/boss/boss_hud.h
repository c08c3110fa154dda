#pragma once
// What the boss asks of the screens and of stage play around it: the in-game
// display, the tutorial prompt, the camera rig and the character. Each is
// looked for when needed and may be missing; a missing one is skipped.
#include <cstdint>

#include "engine/core/math.h"
#include "game/screens/item_tutorial.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/player.h"
#include "game/stage/stage_hud.h"

namespace Orvane::BossHud {

IInGameHud* Hud();
void SetHitNum(int32_t n);
void HiddenHitNum();
void HiddenTopUI();
void SetVignetteMask(bool on);
void SetUpFeverButton(bool on);

Item_Tutorial* Tutorial();
// A prompt is about to appear, and one is showing.
bool IsWaitTutorial();
bool IsTutorialPlaying();
void TutorialSuccess(Item_Tutorial::eTutorialKind kind);

MainCameraController* Camera();
// The small random shake of a hit on the boss.
void ShakeCamera();

// The character of the stage being played.
Player* StagePlayer();

}  // namespace Orvane::BossHud
