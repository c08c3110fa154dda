/*
 * Plays the burst in a routine of its own, whose handle lets the next request find and replace it.
 */
#include "game/progression/menu_confetti.h"

#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/progression/ui_helpers.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_Confetti)

void Menu_Confetti::AuthoringDefaults() {
  MenuBase::AuthoringDefaults();
  _camera_name = "SystemCamera";
}

Routine Menu_Confetti::Initialize() {
  co_yield MenuBase::Initialize();
  _tweens = TweenUtility::GetTweens(transform(), "");
  TweenUtility::Pause(*_tweens, "");
}

Routine Menu_Confetti::Open() {
  if (Co::IsRun(_open)) {
    // Ending the burst here skips the Close at its end, so the menu is closed by hand before the
    // new burst opens it again.
    Co::End(_open);
    co_yield MenuBase::Close();
  }
  _open = Co::Run(_Burst());
}

Routine Menu_Confetti::_Burst() {
  co_yield MenuBase::Open();
  co_yield Wait::Seconds(SHOW_SECONDS);
  co_yield MenuBase::Close();
}

void Menu_Confetti::Play() {
  if (Menu_Confetti* confetti = ui::Find<Menu_Confetti>(kCanvasName)) Co::Run(confetti->Open());
}

}  // namespace Orvane
