#pragma once
// The confetti burst "Canvas_Confetti" that celebrates a reward. Open
// returns as soon as the burst has started: the menu opens, stays four
// seconds and closes by itself. A request while a burst plays restarts it.
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Confetti : public MenuBase {
  ENG_COMPONENT(Menu_Confetti, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_Confetti";
  static constexpr float SHOW_SECONDS = 4.0f;

  void AuthoringDefaults() override;
  Routine Initialize() override;
  Routine Open() override;

  const Routine& burst() const { return _open; }
  // Starts a burst on the confetti menu of the resource scene, if there is one.
  static void Play();

 private:
  Routine _Burst();
  Routine _open;
};

}  // namespace Orvane
