#pragma once
// The logo screen "Canvas_Logo": shows one of its logos for a few seconds
// (a key or touch cuts it short) between two colour fades, then closes.
// The start-up sequence does not use it; it is there for builds that show
// a publisher's logo first.
#include <vector>

#include "engine/core/game_object.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Logo : public MenuBase {
  ENG_COMPONENT(Menu_Logo, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_Logo";

  std::vector<eng::Ref<eng::GameObject>> _logo_objects;
  float _wait_time = 3.0f;
  ENG_FIELDS(Menu_Logo, _logo_objects, _wait_time)

  Routine Open() override;
  // Shows the logo at that index only; an index out of range hides them all.
  void _SetEnableLogo(int logo_index);
};

}  // namespace Orvane
