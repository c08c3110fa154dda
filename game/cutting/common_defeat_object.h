#pragma once
// A defeat object that counts for its wave but whose pieces are only debris:
// they are blown away hard and gone half a second later, never cut again
// (a shield boss's weapons).
#include "game/cutting/defeat_object_base.h"

namespace Orvane {

class CommonDefeatObject : public DefeatObjectBase {
  ENG_COMPONENT(CommonDefeatObject, DefeatObjectBase)
 public:
  static constexpr float kDebrisLifetime = 0.5f;

  eDefeatKind DefeatKind() const override { return eDefeatKind::Normal; }
  void AuthoringDefaults() override;

 protected:
  void _Defeat(const DefeatObjectInfo& info) override;
  void _TearDown() override { InactiveObjList.clear(); }
};

}  // namespace Orvane
