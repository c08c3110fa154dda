#pragma once
// The base of every screen: a canvas object whose root carries a MenuBase.
// A menu opens by switching itself on and playing its "in" group (waited
// for) together with its "any" group (not waited for: looping decorations),
// and closes by playing its "out" group and switching itself off when that
// ends. Derived menus block input around the base routines:
//
//   Routine Menu_Result::Open() {
//     SetBlockInput(true);
//     _SetUpContents();
//     co_yield MenuBase::Open();
//     SetBlockInput(false);
//   }
//
// Seen from outside a menu is closed (inactive), opening, open, or closing
// (still active; isOpenWithoutClosing is false). Open on an open or opening
// menu does nothing; so does Open while it closes: it finishes closing.
// Close while it opens stops the opening wait and plays "out".
#include <optional>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/core/component.h"
#include "game/frame/routine/routine.h"
#include "game/ui/menu/sub_menu_kind.h"
#include "game/ui/tween/tween.h"
#include "game/ui/widgets/blocking_graphic.h"

namespace Orvane {

class MenuBase : public eng::Component {
  ENG_COMPONENT(MenuBase, eng::Component)
 public:
  // The camera the canvas renders with, by its name in CameraHolder.
  std::string _camera_name;
  // Puts the canvas plane just in front of that camera's near plane.
  bool _allocate_to_camera_nearclip = true;
  eng::Ref<eng::Canvas> _canvas;
  // Swallows every touch while its ray-cast target flag is on.
  eng::Ref<BlockingGraphic> _input_mask;
  ENG_FIELDS(MenuBase, _camera_name, _allocate_to_camera_nearclip, _canvas, _input_mask)

  bool ReceivesUpdates() const override { return false; }

  // What an author starts from: the "UICamera" and the blocker on the "Mask" child.
  virtual void AuthoringDefaults();

  // Binds the canvas to its camera and collects and pauses every tween under
  // the menu that is active now; finishes in its first step. Run once, while
  // the menu is active.
  virtual Routine Initialize();
  virtual Routine Open();
  virtual Routine Close();
  // Waits until the menu has finished closing, then starts Open on its own.
  virtual Routine OpenSubMenu();
  // Starts Close on its own and ends at once.
  virtual Routine CloseSubMenu();

  bool isOpen() const;
  bool isOpenWithoutClosing() const;
  // Ends at once when closed, else when the menu has gone inactive.
  Routine WaitClose();

  void SetBlockInput(bool is_block);
  bool IsBlockInput() const;

  // Bound to buttons (a skin list's back button goes Home).
  void OnEventSubMenuTransition(eSubMenuKind next);

  // Every tween collected by Initialize; none before it.
  const std::optional<TweenArray>& tweens() const { return _tweens; }
  const Routine& opening() const { return _opening; }
  const Routine& closing() const { return _closing; }

 protected:
  std::optional<TweenArray> _tweens;
  Routine _opening;
  Routine _closing;
};

}  // namespace Orvane
