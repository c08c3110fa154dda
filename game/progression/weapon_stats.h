#pragma once
// The stats panel beside the skin list (and in the in-game shop): the shown
// skin's power, charge and earnings bars for weapons, its legendary skill
// (unlocked once by a rewarded advert) and its price.
#include <cstdint>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/content/master/skin_table.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class WeaponStats : public eng::Component {
  ENG_COMPONENT(WeaponStats, eng::Component)
 public:
  eng::Vector2 max_size{300, 28};  // full bar width, bar height
  eng::Ref<eng::RectTransform> power;
  eng::Ref<eng::RectTransform> charge;
  eng::Ref<eng::RectTransform> earnings;
  eng::Ref<eng::Button> unlockSkill;
  std::vector<eng::Ref<eng::GameObject>> skills;  // 0-2 weapon skills, 3-6 character skills
  eSkinType skin_type = eSkinType::Weapon;
  std::vector<eng::Ref<eng::GameObject>> _cost_roots;  // by buy type
  eng::Ref<eng::GameObject> _unlock_cost_root;
  eng::Ref<eng::Text> _cost_coin_text;
  // The three bar rows together, shown for weapons only.
  eng::Ref<eng::GameObject> _bars_root;
  // The price area's button: buys the shown skin.
  eng::Ref<eng::Button> _buy_button;
  // What a chest key is for, shown while a key is.
  eng::Ref<eng::GameObject> _key_info;
  ENG_FIELDS(WeaponStats, max_size, power, charge, earnings, unlockSkill, skills, skin_type, _cost_roots,
             _unlock_cost_root, _cost_coin_text, _bars_root, _buy_button, _key_info)

  bool ReceivesUpdates() const override { return false; }
  void Awake() override;

  // The skin of that type the progress record has equipped.
  void SetUpSkin(eSkinType type);
  void SetUpSkin(const MasterData_Skin::Skin& skin);
  void SetUpKey(bool isOpen, int32_t cost);
  void OnClickUnlockSkill();

  // The skill icon of a legendary skin, or -1 for a skin without one.
  static int32_t SkillIconIndex(int32_t skin_master_id);
  const Routine& unlocking() const { return _unlock; }
  int32_t shownSkin() const { return _shown_skin; }

 private:
  Routine UnlockSkill();
  void _Bar(const eng::Ref<eng::RectTransform>& bar, int32_t stat);
  void _ShowSkills(int32_t first, int32_t last, int32_t shown);
  void _Price(eSkinBuyType type, bool owned, bool affordable);

  Routine _unlock;
  int32_t _shown_skin = -1;
};

}  // namespace Orvane
