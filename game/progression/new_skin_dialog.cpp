/*
 * Plays four tween groups in a fixed order to bring the dialog in, then hands the closing to a
 * second routine and ends. The handle of that routine lives in a component on the dialog's object,
 * which Play and Hide both reach through StateOf. Either one ends a close still pending before it
 * changes what is shown.
 */
#include "game/progression/new_skin_dialog.h"

#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/progression/ui_helpers.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(NewSkinDialogState)

namespace {
NewSkinDialogState* StateOf(const NewSkinDialog::Parts& parts) {
  eng::GameObject* dialog = parts.dialog.get();
  if (!dialog) return nullptr;
  // The component is added on first use, so the dialog's content need not carry it.
  if (auto* s = dialog->GetComponent<NewSkinDialogState>()) return s;
  return dialog->AddComponent<NewSkinDialogState>();
}
}  // namespace

void NewSkinDialog::Hide(const Parts& parts) {
  if (NewSkinDialogState* state = StateOf(parts)) Co::End(state->closing);
  ui::Show(parts.dialog, false);
  ui::Show(parts.text, false);
}

// parts and icon are copied into the coroutine and outlast the caller's arguments, but menu is
// only a reference and must live until the routine ends.
Routine NewSkinDialog::Play(MenuBase& menu, Parts parts, std::shared_ptr<eng::Sprite> icon) {
  if (eng::Image* image = parts.icon.get()) image->sprite = icon;
  if (NewSkinDialogState* state = StateOf(parts)) Co::End(state->closing);
  ui::Show(parts.dialog, true);
  static const TweenArray kNone;
  const TweenArray& tweens = menu.tweens() ? *menu.tweens() : kNone;
  for (const char* group : {"new_skin_bg", "unlock_text_in", "new_skin_icon", "new_skin_icon_bg"}) {
    TweenUtility::Reset(tweens, group, false);
    TweenUtility::Pause(tweens, group);
  }
  co_yield TweenUtility::PlayWhileEnd(tweens, "new_skin_bg", false);
  co_yield Wait::Seconds(0.2f);
  TweenUtility::PlayForward(tweens, "new_skin_icon_bg");
  co_yield TweenUtility::PlayWhileEnd(tweens, "new_skin_icon", false);
  co_yield Wait::Seconds(0.2f);
  ui::Show(parts.text, true);
  co_yield TweenUtility::PlayWhileEnd(tweens, "unlock_text_in", false);
  Routine close = Co::Run(_CloseLater(menu, parts));
  // Without a dialog object the handle has nowhere to be kept, and neither Play nor Hide can end
  // this close.
  if (NewSkinDialogState* state = StateOf(parts)) state->closing = close;
}

Routine NewSkinDialog::_CloseLater(MenuBase& menu, Parts parts) {
  co_yield Wait::Seconds(parts.show_seconds);
  if (menu.tweens()) co_yield TweenUtility::PlayWhileEnd(*menu.tweens(), "new_skin_bg", true);
  ui::Show(parts.dialog, false);
}

}  // namespace Orvane
