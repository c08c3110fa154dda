#pragma once
// Paint left on the floor when an object that carries a splatter gimmick is
// cut (SplatEffect): a decal from the template "AssetBundles/InApp/Part/Loading/Splatter",
// laid on the current wave's floor (SplatEffect::floor, set by the stage)
// under the object, in the gimmick's colour, gone after a second.
//
// The template is authored lying on a level floor; its own position is an
// offset from the splat point (a little above, so it never sinks into the
// floor), and its turn of 90° about y makes its x angle the floor's roll.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/cutting/cut_record.h"
#include "game/stage/slasher_base.h"

namespace Orvane {

// Marks an object whose cut splashes the floor.
class GimmickSplatterEffect : public eng::Component {
  ENG_COMPONENT(GimmickSplatterEffect, eng::Component)
 public:
  eng::Color color = eng::Color::white();
  ENG_FIELDS(GimmickSplatterEffect, color)

  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
