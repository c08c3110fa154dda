#pragma once
// The world-clear banner "Canvas_WorldResult": stays over the world change
// until the new world has been chosen.
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_WorldResult : public MenuBase {
  ENG_COMPONENT(Menu_WorldResult, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_WorldResult";
};

}  // namespace Orvane
