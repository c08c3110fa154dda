#pragma once
// The chest room "Canvas_Chest", opened when a stage ends with every key
// held: nine closed chests, one key spent per chest opened, coins in each
// and, at most once a visit, a skin. When the keys run out a rewarded
// advert refills them (twice, so that all nine can be opened) or the
// player leaves. Whether the skin may come this visit follows the room's
// steps and how long the player has gone without it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "game/frame/settings/enums.h"
#include "game/progression/item_chest_prize.h"
#include "game/progression/new_skin_dialog.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Chest : public MenuBase {
  ENG_COMPONENT(Menu_Chest, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_Chest";
  using PrizeData = Item_ChestPrize::PrizeData;

  std::vector<eng::Ref<Item_ChestPrize>> _prizes;
  eng::Ref<eng::GameObject> _br_skin_root;
  eng::Ref<eng::Image> _br_skin_icon;
  eng::Ref<eng::GameObject> _br_coin_root;
  eng::Ref<eng::Text> _br_coin_text;
  eng::Ref<eng::Button> _ads_button;
  eng::Ref<eng::Button> _no_thanks_button;
  eng::Ref<eng::GameObject> _next_obj;
  eng::Ref<eng::Button> _next_button;
  eng::Ref<eng::CanvasGroup> _prize_canvas_group;
  eng::Ref<eng::GameObject> _new_skin_dialog_obj;
  eng::Ref<eng::Image> _new_skin_icon;
  eng::Ref<eng::GameObject> _new_skin_text_obj;
  int32_t _max_prize_num = 9;
  float _show_new_skin_dialog_duration = 3;
  eSkinType _reward_skin_type = eSkinType::Weapon;
  std::string _skin_texture_name = "weaponIcon";
  ENG_FIELDS(Menu_Chest, _prizes, _br_skin_root, _br_skin_icon, _br_coin_root, _br_coin_text, _ads_button,
             _no_thanks_button, _next_obj, _next_button, _prize_canvas_group, _new_skin_dialog_obj, _new_skin_icon,
             _new_skin_text_obj, _max_prize_num, _show_new_skin_dialog_duration, _reward_skin_type,
             _skin_texture_name)

  static std::string KeyGetGroup(int32_t i);
  static std::string KeyLostGroup(int32_t i);

  Routine Initialize() override;
  Routine Open() override;
  Routine Close() override;
  void OnAdsEvent();
  void OnCloseEvent();

  // The skin this visit may give: the first chest reward skin, from the
  // row of the visit count on, that is neither owned nor a world reward.
  static std::optional<int32_t> GetSkinId();
  // Whether the skin is held back in the draw after this tap.
  bool IsSkinHeldBack() const;

  const std::vector<PrizeData>& undrawn() const { return _lottery_prize_data_list; }
  const std::optional<PrizeData>& rewardSkin() const { return _reward_skin_data; }
  int32_t adsPlayCount() const { return _ads_play_count; }
  int32_t openBoxCount() const { return _current_open_box_count; }
  bool boxesTappable() const;
  const Routine& tap() const { return _tap; }

 private:
  void _ResetKey();
  Routine _KeyGetAfter(float delay, std::string group);
  void _CreateLotteryData();
  PrizeData _GetPrizeData(int32_t keys_left);
  void _PrizeBoxOpenAction(Item_ChestPrize* prize, Routine action);
  Routine _OpenPrize(Item_ChestPrize* prize, Routine action);
  Routine _ShowBottomUI();
  Routine _PlayAds();
  void _SetTappable(bool on);
  std::string _SkinSpritePrefix(int32_t skin_id) const;

  int32_t _ads_play_count = 0;
  std::vector<PrizeData> _lottery_prize_data_list;
  std::optional<PrizeData> _reward_skin_data;
  int32_t _current_open_box_count = 0;
  Routine _tap;
  Routine _ads;
};

}  // namespace Orvane
