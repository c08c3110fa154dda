#pragma once
// The seven-day login bonus "Canvas_LoginBonus": on the first title screen
// of a new calendar day the player claims today's box (coins may be tripled
// by a rewarded advert), then may claim the next days early by watching
// adverts, two adverts at most per run of the app. After the seventh box it
// never shows again.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "game/frame/settings/enums.h"
#include "game/progression/item_login_bonus.h"
#include "game/progression/new_skin_dialog.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_LoginBonus : public MenuBase {
  ENG_COMPONENT(Menu_LoginBonus, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_LoginBonus";
  static constexpr int32_t LAST_DAY = 6;

  std::vector<eng::Ref<Item_LoginBonus>> _prizes;
  eng::Ref<eng::GameObject> _new_skin_dialog_obj;
  eng::Ref<eng::Image> _new_skin_icon;
  eng::Ref<eng::GameObject> _new_skin_text_obj;
  float _show_new_skin_dialog_duration = 3;
  eSkinType _reward_skin_type = eSkinType::Character;
  std::string _skin_texture_name = "playerSkinIcon";
  eng::Ref<eng::Button> _getButton;
  eng::Ref<eng::Button> _getAdButton;
  eng::Ref<eng::Button> _getX3Button;
  eng::Ref<eng::Button> _closeButton;
  int32_t _ad_limit = 2;
  ENG_FIELDS(Menu_LoginBonus, _prizes, _new_skin_dialog_obj, _new_skin_icon, _new_skin_text_obj,
             _show_new_skin_dialog_duration, _reward_skin_type, _skin_texture_name, _getButton, _getAdButton,
             _getX3Button, _closeButton, _ad_limit)

  void Awake() override;
  Routine Initialize() override;
  // Opens only on a new calendar day while days are left; see the .cpp.
  Routine Open() override;
  Routine Close() override;
  void OnClick(bool playAd);
  void OnCloseEvent();

  // Whether the bonus would open now (the calendar-day rule).
  static bool IsClaimable(int32_t last_login_day, int64_t end_game_time, int64_t now);

  const std::vector<Item_LoginBonus::PrizeData>& prizeDatas() const { return _prizeDatas; }
  const Routine& claim() const { return _claim; }

 private:
  Routine _PrizeBoxOpenAction(int32_t rate);
  Routine PlayAd();
  void _SetUpDays();

  std::vector<Item_LoginBonus::PrizeData> _prizeDatas;
  Routine _claim;
};

}  // namespace Orvane
