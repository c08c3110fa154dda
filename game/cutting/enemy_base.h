#pragma once
// The base of enemies that count for their wave (the boss controller builds
// on it): the common defeat, set-up and tear-down.
#include "game/cutting/defeat_object_base.h"

namespace Orvane {

class EnemyBase : public DefeatObjectBase {
  ENG_COMPONENT(EnemyBase, DefeatObjectBase)
 public:
  eDefeatKind DefeatKind() const override { return eDefeatKind::Normal; }
};

}  // namespace Orvane
