/*
 * Wires the dialog's two buttons and holds a routine that awaits Open until the menu is no longer
 * open; input is blocked while the base menu's opening or closing runs.
 */
#include "game/progression/menu_app_review.h"

#include "engine/canvas/button.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/progression_services.h"

namespace Orvane {

ENG_REGISTER(Menu_AppReview)

void Menu_AppReview::Awake() {
  if (eng::Button* b = _review_button.get()) b->onClick.AddListener([this] { OnClickReview(); });
  if (eng::Button* b = _close_button.get()) b->onClick.AddListener([this] { OnClickClose(); });
}

Routine Menu_AppReview::Open() {
  SetBlockInput(true);
  co_yield MenuBase::Open();
  SetBlockInput(false);
  while (isOpen()) co_yield nullptr;
}

Routine Menu_AppReview::Close() {
  SetBlockInput(true);
  co_yield MenuBase::Close();
  SetBlockInput(false);
}

void Menu_AppReview::OnClickReview() { ProgressionServices::OpenStoreAddress(GameConstant::settings().AndroidStoreURL); }

// A click listener cannot wait, so Close runs as a routine of its own.
void Menu_AppReview::OnClickClose() { Co::Run(Close()); }

}  // namespace Orvane
