#pragma once
// The coloured splashes thrown over the screen by paint-ball obstacles.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/screens/filter_splash.h"

namespace Orvane {

class Item_FilterUI : public eng::Component {
  ENG_COMPONENT(Item_FilterUI, eng::Component)
 public:
  static constexpr const char* kPoolName = "Item_FilterUI";

  std::vector<eng::Ref<FilterSplash>> _filter_splashs;
  ENG_FIELDS(Item_FilterUI, _filter_splashs)

  bool ReceivesUpdates() const override { return false; }

  // Every splash hidden and stopped.
  void SetUp();
  // Shows up to `num` splashes that are not showing, chosen at random
  // without repetition, in `color` fading out.
  void PlayFilter(int32_t num, const eng::Color& color);
  int32_t ActiveCount() const;
};

}  // namespace Orvane
