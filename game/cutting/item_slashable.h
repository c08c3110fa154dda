#pragma once
// An item on the path that can be cut at any time: set up as a prop that is
// never pooled, and destroyed when the stage tears it down.
#include "game/cutting/defeat_object_base.h"

namespace Orvane {

class ItemSlashable : public DefeatObjectBase {
  ENG_COMPONENT(ItemSlashable, DefeatObjectBase)
 public:
  eDefeatKind DefeatKind() const override { return eDefeatKind::Busy; }
  void AuthoringDefaults() override;

 protected:
  void _SetUp(const CleanerSetUpInfo* info) override;
  void _TearDown() override;
};

}  // namespace Orvane
