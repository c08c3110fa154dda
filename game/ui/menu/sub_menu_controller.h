#pragma once
// Switches between the four sub menus of the home screen (home, weapon skin
// list, character skin list, gallery): the camera moves into or out of the
// skin-list view, the current sub menu's close action starts, and the next
// one's open action is waited for.
//
// With menus' base CloseSubMenu (which only starts the close) the next sub
// menu starts opening in the same frame, while the previous one plays "out".
#include <functional>
#include <map>

#include "engine/core/object.h"
#include "game/frame/routine/routine.h"
#include "game/frame/singleton_component.h"
#include "game/ui/menu/skin_list_camera.h"
#include "game/ui/menu/sub_menu_kind.h"

namespace Orvane {

class SubMenuController : public SingletonComponent<SubMenuController> {
  ENG_COMPONENT(SubMenuController, SingletonComponent<SubMenuController>)
 public:
  using Action = std::function<Routine()>;

  bool ReceivesUpdates() const override { return false; }

  // A kind takes one action of each sort; a second registration is ignored.
  void RegisterOpenAction(eSubMenuKind kind, Action action);
  void RegisterCloseAction(eSubMenuKind kind, Action action);
  // The camera the transitions move; `owner` is the object that implements it.
  void SetCamera(ISkinListCamera* camera, const eng::Object* owner);

  void Transition(eSubMenuKind next);

  eSubMenuKind currentMenu() const { return _current_menu; }
  const Routine& transition() const { return _transition_co; }

 protected:
  void OnAwake() override;

 private:
  Routine _Transition(eSubMenuKind current, eSubMenuKind next);
  Routine _Run(const std::map<eSubMenuKind, Action>& table, eSubMenuKind kind, const char* what);

  std::map<eSubMenuKind, Action> _open_action;
  std::map<eSubMenuKind, Action> _close_action;
  eSubMenuKind _current_menu = eSubMenuKind::Home;
  Routine _transition_co;
  eng::Ref<ISkinListCamera> _camera;
};

}  // namespace Orvane
