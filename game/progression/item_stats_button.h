#pragma once
// One of the five stat upgrade buttons of the title screen: the stat's
// level, its value and the coin price of the next level. It shows one of
// four states: affordable (price, usable, pulsing), unaffordable (price,
// greyed), an advert offer (video badge, usable, pulsing) and maximum
// (badge, greyed).
#include <cstdint>
#include <functional>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/content/master/parameter_tables.h"
#include "game/content/save/system_save_data.h"
#include "game/frame/routine/routine.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Item_StatsButton : public eng::Component {
  ENG_COMPONENT(Item_StatsButton, eng::Component)
 public:
  eng::Ref<eng::RectTransform> _rect_tranform;
  eStats _parameter_type = eStats::None;
  eng::Ref<eng::Button> _button;
  eng::Ref<eng::Text> _value_text;
  eng::Ref<eng::Text> _level_text;
  eng::Ref<eng::Text> _cost_text;
  eng::Ref<eng::GameObject> _coin_root;
  eng::Ref<eng::GameObject> _ads_root;
  eng::Ref<eng::GameObject> _max_object;
  ENG_FIELDS(Item_StatsButton, _rect_tranform, _parameter_type, _button, _value_text, _level_text, _cost_text,
             _coin_root, _ads_root, _max_object)

  // The level of a stat in the progress record (nullptr, or 0, for no stat).
  static int32_t* LevelSlot(SystemSaveData& data, eStats stat);
  static int32_t LevelOf(const SystemSaveData& data, eStats stat);

  void Awake() override;
  bool ReceivesUpdates() const override { return false; }

  void Initialize();
  void Setup() { _is_ads = false; }
  void UpdateInfo();
  void UpdateButtonState();
  void UpdateButtonView();
  void DispUpdate();
  void TextUpdate();
  bool IsLevelMax() const;
  void SetAds(bool is_ads);
  // Buys one level (with coins, or for a watched advert when offered).
  Routine LevelUp();
  // Shows a rewarded video; the callback hears whether it paid.
  Routine PlayAds(std::function<void(bool)> callback);

  bool is_level_up() const { return _is_level_up; }
  bool is_ads() const { return _is_ads; }
  eStats statsType() const { return _parameter_type; }
  int32_t level() const { return _level; }
  int32_t value() const { return _value; }
  int32_t cost() const { return _cost; }
  const TweenArray& tweens() const { return _tweens; }

 private:
  const ParameterLevelTable* _Table() const;
  void _CollectTweens();

  int32_t _level = 0;
  int32_t _value = 0;
  int32_t _cost = 0;
  bool _is_level_up = false;
  bool _is_ads = false;
  TweenArray _tweens;
};

}  // namespace Orvane
