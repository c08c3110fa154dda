/*
 * Shows one shared dialog that other screens reach through static calls. Load has to run first,
 * since OpenWhile finds the dialog in the menu manager and then polls isOpen until the OK button
 * or the back key has closed it. CheckNetworkOpen repeats that until the network is available.
 */
#include "game/progression/menu_error.h"

#include "engine/canvas/button.h"
#include "engine/core/input.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/progression/progression_services.h"
#include "game/ui/menu/menu_manager.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_Error)

void Menu_Error::Awake() {
  if (eng::Button* b = _ok_button.get()) b->onClick.AddListener([this] { OnClickOK(); });
}

Routine Menu_Error::Load() {
  MenuManager* manager = MenuManager::instance();
  co_yield manager->Load(kFolder, kCanvasName);
  Menu_Error* menu = nullptr;
  if (!manager->TryGet<Menu_Error>(kCanvasName, menu)) co_return;
  // Initialise while active, as every menu is; it then waits closed.
  menu->gameObject()->SetActive(true);
  co_yield menu->Initialize();
  menu->gameObject()->SetActive(false);
}

Routine Menu_Error::OpenWhile() {
  Menu_Error* menu = nullptr;
  if (!MenuManager::instance()->TryGet<Menu_Error>(kCanvasName, menu)) co_return;
  co_yield menu->Open();
  while (menu->isOpen()) co_yield nullptr;
}

Routine Menu_Error::CheckNetworkOpen() {
  while (!ProgressionServices::CheckNetworkEnable()) {
    co_yield OpenWhile();
    // The pause comes before the next check, so a dialog just dismissed does not return at once.
    co_yield Wait::Seconds(1.0f);
  }
}

Routine Menu_Error::Open() {
  SetBlockInput(true);
  if (_tweens) TweenUtility::PlayForward(*_tweens, "on_open_menu");
  // There may be no advert menu to close, so the routine is awaited only if there is one.
  if (Routine ads = ProgressionServices::CloseAdsMenu()) co_yield ads;
  co_yield MenuBase::Open();
  SetBlockInput(false);
  // Started only now, because the check ends as soon as it finds the menu not open.
  Co::Run(CheckEscapeKey());
}

Routine Menu_Error::Close() {
  SetBlockInput(true);
  co_yield MenuBase::Close();
  SetBlockInput(false);
}

void Menu_Error::OnClickOK() { Co::Run(Close()); }

Routine Menu_Error::CheckEscapeKey() {
  while (isOpen()) {
    // Close blocks input, so the key cannot start a second close while the OK button's is running.
    if (!IsBlockInput() && eng::Input::GetKeyDown(eng::KeyCode::Escape)) {
      Co::Run(Close());
      co_return;
    }
    co_yield nullptr;
  }
}

}  // namespace Orvane
