#pragma once
// One stage of the world strip on the title screen: a gauge segment coloured
// by whether the stage is cleared, current or ahead (long for boss and bonus
// stages), with a boss or bonus badge. The current stage's cell pulses
// (tween group "active").
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/content/master/stage_table.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Content_ResultListItem : public eng::Component {
  ENG_COMPONENT(Content_ResultListItem, eng::Component)
 public:
  static constexpr const char* kPoolName = "Content_ResultListItem";
  enum class eIcon : int32_t { Boss = 0, Bonus = 1, Max = 2 };
  enum class eStageState : int32_t { Cleared = 0, Current = 1, Uncleared = 2, Max = 3 };

  // By eIcon.
  std::vector<eng::Ref<eng::GameObject>> _icons;
  eng::Ref<eng::Transform> _self_transform;
  eng::Ref<eng::GameObject> _gauge_root;
  eng::Ref<eng::GameObject> _short_gauge;
  eng::Ref<eng::GameObject> _long_gauge;
  // By eStageState.
  std::vector<eng::Color> _gauge_color_list;
  // The tweens of the child "Root".
  TweenArray _tweens;
  ENG_FIELDS(Content_ResultListItem, _icons, _self_transform, _gauge_root, _short_gauge, _long_gauge,
             _gauge_color_list, _tweens)

  // A stage still ahead of the player.
  bool isGlayOut = false;

  bool ReceivesUpdates() const override { return false; }

  void Setup(const MasterData_StageTable::StageTable& stage_master_data, eStageState stage_state);
  void PlayActiveTween();
  void TearDown();

  eStageState state() const { return _state; }

 private:
  void _ShowIcon(eIcon icon, bool show);
  eStageState _state = eStageState::Uncleared;
};

}  // namespace Orvane
