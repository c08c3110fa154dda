/*
 * Keeps one open and one close action per sub menu kind and runs them in turn when the menu
 * changes. Transition moves the camera, ends the stored routine and starts a new one that runs the
 * close action of the kind being left, then the open action of the next. Actions are looked up as
 * the routine reaches them, and a kind without one is passed over with a debug log.
 */
#include "game/ui/menu/sub_menu_controller.h"

#include "engine/core/log.h"
#include "game/frame/routine/co.h"

namespace Orvane {

ENG_REGISTER(SubMenuController)

namespace {
const char* KindName(eSubMenuKind k) {
  switch (k) {
    case eSubMenuKind::Home: return "Home";
    case eSubMenuKind::Skin: return "Skin";
    case eSubMenuKind::CharaSkin: return "CharaSkin";
    case eSubMenuKind::Gallery: return "Gallery";
  }
  return "?";
}
}  // namespace

void SubMenuController::OnAwake() {
  _open_action.clear();
  _close_action.clear();
  _current_menu = eSubMenuKind::Home;
}

void SubMenuController::RegisterOpenAction(eSubMenuKind kind, Action action) {
  // try_emplace leaves an existing entry untouched, so the first action registered for a kind
  // stays.
  if (!_open_action.try_emplace(kind, std::move(action)).second)
    eng::Log::Debug("SubMenuController: open action of {} is already registered", KindName(kind));
}

void SubMenuController::RegisterCloseAction(eSubMenuKind kind, Action action) {
  if (!_close_action.try_emplace(kind, std::move(action)).second)
    eng::Log::Debug("SubMenuController: close action of {} is already registered", KindName(kind));
}

void SubMenuController::SetCamera(ISkinListCamera* camera, const eng::Object* owner) {
  _camera = eng::Ref<ISkinListCamera>(camera, owner);
}

void SubMenuController::Transition(eSubMenuKind next) {
  const eSubMenuKind current = _current_menu;
  const bool to_list = next == eSubMenuKind::Skin || next == eSubMenuKind::CharaSkin;
  // Holds for the two kinds outside the skin lists. Home to Skin passes false below, Skin to Home
  // passes true, and Skin to CharaSkin makes no camera call.
  const bool from_list_side = current == eSubMenuKind::Home || current == eSubMenuKind::Gallery;
  if (ISkinListCamera* cam = _camera.get()) {
    if (to_list && from_list_side) cam->SkinListCamera(false);
    if (current != eSubMenuKind::Gallery && (next == eSubMenuKind::Gallery || next == eSubMenuKind::Home))
      cam->SkinListCamera(true);
  }
  // The old routine is ended first, so that two transitions do not both write _current_menu.
  Co::End(_transition_co);
  _transition_co = Co::Run(_Transition(current, next));
}

Routine SubMenuController::_Run(const std::map<eSubMenuKind, Action>& table, eSubMenuKind kind, const char* what) {
  auto it = table.find(kind);
  // An entry may hold an empty std::function, and calling that would throw.
  if (it == table.end() || !it->second) {
    eng::Log::Debug("SubMenuController: no {} action for {}", what, KindName(kind));
    return Routine();
  }
  return it->second();
}

Routine SubMenuController::_Transition(eSubMenuKind current, eSubMenuKind next) {
  Routine closing = Co::Run(_Run(_close_action, current, "close"));
  if (closing) co_yield closing;
  // Set between closing and opening, so currentMenu() already names the new kind while its open
  // action runs.
  _current_menu = next;
  Routine opening = _Run(_open_action, next, "open");
  if (opening) co_yield opening;
}

}  // namespace Orvane
