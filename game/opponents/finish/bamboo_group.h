#pragma once
// One wave of the bamboo finish game: a row of stalks (its children), of
// which a random number from `_min_bamboo_num` up to all of them stands.
#include <cstdint>

#include "engine/core/component.h"

namespace Orvane {

class BambooGroup : public eng::Component {
  ENG_COMPONENT(BambooGroup, eng::Component)
 public:
  int32_t _min_bamboo_num = 3;
  ENG_FIELDS(BambooGroup, _min_bamboo_num)

  bool ReceivesUpdates() const override { return false; }

  // Shows a random number of stalks, the rest hidden from the ends inward.
  void SetUp();
  // Shows `count` of the children: hidden ones are taken from the ends
  // inward, first, last, second, ..., so the row stays centred.
  void ShowStalks(int32_t count);
  int32_t shownCount() const;
};

}  // namespace Orvane
