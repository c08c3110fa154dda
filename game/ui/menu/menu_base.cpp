/*
 * Drives a menu's life through its object's active flag and two routines, one for the opening
 * tweens and one for the closing tweens. Initialize has to run first, since Open and Close play
 * the tweens it collected; without them they still switch the object on and off.
 */
#include "game/ui/menu/menu_base.h"

#include "engine/core/game_object.h"
#include "game/frame/routine/co.h"
#include "game/ui/menu/sub_menu_controller.h"
#include "game/ui/tween/tween_utility.h"
#include "game/ui/widgets/camera_holder.h"

namespace Orvane {

ENG_REGISTER(MenuBase)

void MenuBase::AuthoringDefaults() {
  _camera_name = "UICamera";
  eng::Transform* mask = transform()->Find("Mask");
  _input_mask = mask ? mask->gameObject()->GetComponent<BlockingGraphic>() : nullptr;
}

Routine MenuBase::Initialize() {
  _canvas = GetComponent<eng::Canvas>();
  if (!_camera_name.empty()) {
    eng::Camera* camera = CameraHolder::instance()->GetCamera(_camera_name);
    eng::Canvas* canvas = _canvas.get();
    if (camera && canvas) {
      canvas->worldCamera = camera;
      // The 0.1 keeps the plane from being clipped: a near plane at 0.3 puts the canvas at 0.4.
      if (_allocate_to_camera_nearclip) canvas->planeDistance = camera->nearClipPlane + 0.1f;
    }
  }
  _tweens = TweenUtility::GetTweens(transform(), "");
  TweenUtility::Pause(*_tweens, "");
  co_return;
}

bool MenuBase::isOpen() const { return gameObject()->activeSelf(); }

bool MenuBase::isOpenWithoutClosing() const { return isOpen() && !Co::IsRun(_closing); }

Routine MenuBase::Open() {
  // A closing menu is still active, so this test turns it away as well.
  if (isOpen() || Co::IsRun(_opening)) co_return;
  // Reached only with the object inactive, so a closing routine still running belongs to a menu
  // that was switched off from elsewhere.
  Co::End(_closing);
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (_tweens) {
    _opening = TweenUtility::PlayWhileEnd(*_tweens, "in", false);
    TweenUtility::PlayForward(*_tweens, "any");
  } else {
    _opening.reset();
  }
  // Without tweens this waits one frame.
  co_yield _opening;
}

Routine MenuBase::Close() {
  if (!isOpen() || Co::IsRun(_closing)) co_return;
  // The "in" tweens it started play on until "out" resets them or they end.
  Co::End(_opening);
  if (_tweens) _closing = TweenUtility::PlayWhileEnd(*_tweens, "out", false);
  else _closing.reset();
  co_yield _closing;
  // Something else may have switched the menu off during the wait.
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

Routine MenuBase::WaitClose() {
  while (isOpen()) co_yield nullptr;
}

Routine MenuBase::OpenSubMenu() {
  co_yield WaitClose();
  // Open is virtual, so a derived menu's version runs; it is started, not waited for, and this
  // routine ends while the menu is still opening.
  Co::Run(Open());
}

Routine MenuBase::CloseSubMenu() {
  Co::Run(Close());
  co_return;
}

void MenuBase::SetBlockInput(bool is_block) {
  if (BlockingGraphic* mask = _input_mask.get()) mask->raycastTarget = is_block;
}

bool MenuBase::IsBlockInput() const {
  const BlockingGraphic* mask = _input_mask.get();
  return mask && mask->raycastTarget;
}

void MenuBase::OnEventSubMenuTransition(eSubMenuKind next) { SubMenuController::instance()->Transition(next); }

}  // namespace Orvane
