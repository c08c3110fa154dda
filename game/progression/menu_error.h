#pragma once
// The network error dialog "Canvas_Error". It is loaded into the menu
// manager at start-up (Load), so that screens can show it while the
// advert network is unavailable; the back key closes it once it is open.
#include "engine/canvas/button.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Error : public MenuBase {
  ENG_COMPONENT(Menu_Error, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_Error";
  // The folder that holds the progression screens' documents.
  static constexpr const char* kFolder = "AssetBundles/InApp/Part/Progression";

  // Puts the dialog into the menu manager and initialises it (start-up).
  static Routine Load();
  // Shows the dialog and waits while it is open; ends at once when it is
  // not in the menu manager.
  static Routine OpenWhile();
  // While the advert network is unavailable: the dialog, then a second's pause.
  static Routine CheckNetworkOpen();

  eng::Ref<eng::Button> _ok_button;
  ENG_FIELDS(Menu_Error, _ok_button)

  Routine Open() override;
  Routine Close() override;
  void OnClickOK();

  void Awake() override;

 private:
  Routine CheckEscapeKey();
};

}  // namespace Orvane
