#pragma once
// A prop: something along the path (or a gun-holding figure) that can be cut
// at any time, slow motion or not, without counting for the wave. Cut for
// the first time it drops the stage's prop coins when set up to; the pieces
// of every cut object become props that drop none.
#include "game/cutting/defeat_object_base.h"
#include "game/stage/stage_prop.h"

namespace Orvane {

class SlashableObject : public DefeatObjectBase, public IStageProp {
  ENG_COMPONENT(SlashableObject, DefeatObjectBase)
 public:
  bool _is_drop_coin = false;
  ENG_FIELDS(SlashableObject, _is_drop_coin)

  using StageObjectBase::SetUp;
  // Set up without a place to take, never pooled.
  void SetUp(bool is_drop_coin);
  void SetUpAsProp(bool is_drop_coin) override { SetUp(is_drop_coin); }

  eDefeatKind DefeatKind() const override { return eDefeatKind::Busy; }
  void AuthoringDefaults() override;

 protected:
  void _Defeat(const DefeatObjectInfo& info) override;
  void _TearDown() override {}
};

}  // namespace Orvane
