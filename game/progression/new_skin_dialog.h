#pragma once
// The "you got a new skin" dialog the chest room and the login bonus share:
// its background spreads, the icon pops in over a glow, the caption slides
// in, and a few seconds later it folds away by itself. The parts and the
// tween groups ("new_skin_bg", "new_skin_icon", "new_skin_icon_bg",
// "unlock_text_in") belong to the menu that shows it.
#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/sprite.h"
#include "game/frame/routine/routine.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

// Kept on the dialog's object: the close still pending from its last showing,
// so that a new showing is not folded away by an earlier one's timer.
class NewSkinDialogState : public eng::Component {
  ENG_COMPONENT(NewSkinDialogState, eng::Component)
 public:
  Routine closing;
  bool ReceivesUpdates() const override { return false; }
};

struct NewSkinDialog {
  struct Parts {
    eng::Ref<eng::GameObject> dialog;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::GameObject> text;
    float show_seconds = 3;
  };

  // Ends once the caption is in; the dialog closes on its own later.
  // Routines of `menu` end with it.
  static Routine Play(MenuBase& menu, Parts parts, std::shared_ptr<eng::Sprite> icon);
  static void Hide(const Parts& parts);

 private:
  static Routine _CloseLater(MenuBase& menu, Parts parts);
};

}  // namespace Orvane
