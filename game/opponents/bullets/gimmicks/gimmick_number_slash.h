#pragma once
// A bullet that takes several slashes: each slash counts the slasher's
// strength (at least one) and the number on the bullet shows how many are
// still needed; the slash that reaches the count cuts it.
#include <cstdint>

#include "engine/canvas/text.h"
#include "engine/core/component.h"
#include "game/stage/gimmick.h"

namespace Orvane {

class GimmickNumberSlash : public eng::Component, public IGimmick {
  ENG_COMPONENT(GimmickNumberSlash, eng::Component)
 public:
  eng::Ref<eng::Text> _number_text;
  int32_t _current_slash_num = 0;
  int32_t _max_slash_num = 1;
  ENG_FIELDS(GimmickNumberSlash, _number_text, _current_slash_num, _max_slash_num)

  // Called by the gun as it fires: `max_slash_num` slashes needed, none yet.
  void SetUp(int32_t max_slash_num);

  eGimmickKind GimmickKind() const override { return eGimmickKind::NumberSlash; }
  bool CanSlash(GimmickConditionsInfo& info) override;
  Routine GimmickReaction() override { co_return; }
  bool ReceivesUpdates() const override { return false; }

  int32_t Remaining() const;

 private:
  void _ShowNumber(int32_t n);
};

}  // namespace Orvane
