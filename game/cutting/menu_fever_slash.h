#pragma once
// The fever slash's screen: a plain menu that initialises itself when it is made.
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_FeverSlash : public MenuBase {
  ENG_COMPONENT(Menu_FeverSlash, MenuBase)
 public:
  void Awake() override;
};

}  // namespace Orvane
