/*
 * Gives boss code free functions for reaching the in-game display, the tutorial prompt, the camera
 * and the player. No pointer is kept here: each call looks its target up again and tests it for
 * null before use. The hit number goes through the IInGameHud interface, while the other display
 * calls need the concrete Menu_InGame.
 */
#include "game/opponents/boss/boss_hud.h"

#include "engine/core/random.h"
#include "game/screens/menu_in_game.h"
#include "game/stage/stage_services.h"

namespace Orvane::BossHud {

IInGameHud* Hud() { return StagePool::Rent<IInGameHud>(IInGameHud::kPoolName); }

namespace {
// Null when the pool gives no display, and also when the display is some other kind of IInGameHud;
// those calls then do nothing.
Menu_InGame* InGameMenu() { return dynamic_cast<Menu_InGame*>(Hud()); }
}  // namespace

void SetHitNum(int32_t n) {
  if (IInGameHud* hud = Hud()) hud->SetHitNum(n);
}
void HiddenHitNum() {
  if (Menu_InGame* m = InGameMenu()) m->HiddenHitNum();
}
void HiddenTopUI() {
  if (Menu_InGame* m = InGameMenu()) m->HiddenTopUI();
}
void SetVignetteMask(bool on) {
  if (Menu_InGame* m = InGameMenu()) m->SetVignetteMask(on);
}
void SetUpFeverButton(bool on) {
  if (Menu_InGame* m = InGameMenu()) m->SetUpFeverButton(on);
}

Item_Tutorial* Tutorial() { return StagePool::Rent<Item_Tutorial>(Item_Tutorial::kPoolName); }

bool IsWaitTutorial() { return StageServices::IsWaitTutorial() || Item_Tutorial::IsWaitTutorial; }
bool IsTutorialPlaying() { return StageServices::IsTutorialPlaying() || Item_Tutorial::IsPlaying; }

void TutorialSuccess(Item_Tutorial::eTutorialKind kind) {
  if (Item_Tutorial* t = Tutorial()) t->Success(kind, false, 1.0f);
}

MainCameraController* Camera() {
  return MainCameraController::IsAvailable() ? MainCameraController::instance() : nullptr;
}

void ShakeCamera() {
  if (MainCameraController* cam = Camera())
    cam->Shake(eng::Random::Range(0.02f, 0.05f), eng::Random::Range(0.05f, 0.1f));
}

Player* StagePlayer() { return StagePool::Rent<Player>("Player"); }

}  // namespace Orvane::BossHud
