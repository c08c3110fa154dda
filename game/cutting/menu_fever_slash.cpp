/*
 * Starts the menu's Initialize routine from Awake, after the base Awake.
 */
#include "game/cutting/menu_fever_slash.h"

#include "game/frame/routine/co.h"

namespace Orvane {

ENG_REGISTER(Menu_FeverSlash)

void Menu_FeverSlash::Awake() {
  MenuBase::Awake();
  Co::Run(Initialize());
}

}  // namespace Orvane
