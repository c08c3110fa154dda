#pragma once
// The banner that slides over the screen while the boss cut-in plays,
// "Canvas_BossCutin": only the base opening and closing.
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_BossCutin : public MenuBase {
  ENG_COMPONENT(Menu_BossCutin, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_BossCutin";
};

}  // namespace Orvane
