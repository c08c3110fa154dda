#pragma once
// The request for a store review "Canvas_AppReview". Its review button opens
// the store page named by the settings (AndroidStoreURL) through the
// platform's address opener; the dialog stays until the player closes it.
#include "engine/canvas/button.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_AppReview : public MenuBase {
  ENG_COMPONENT(Menu_AppReview, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_AppReview";

  eng::Ref<eng::Button> _review_button;
  eng::Ref<eng::Button> _close_button;
  ENG_FIELDS(Menu_AppReview, _review_button, _close_button)

  // Opens, then waits while the dialog is open.
  Routine Open() override;
  Routine Close() override;
  void OnClickReview();
  void OnClickClose();

  void Awake() override;
};

}  // namespace Orvane
