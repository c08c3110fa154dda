#pragma once
// The skin list, the shop where skins are bought, previewed and equipped.
// Two instances: "Canvas_SkinList" and "Canvas_CharaSkinList", each with one
// tab per skin type of its `_skin_types`. A tap previews the skin on the
// character at once; an owned skin is equipped on the same tap; an unowned
// one is bought with the buy button, for coins or a rewarded advert.
#include <cstdint>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/scroll_rect.h"
#include "game/progression/item_skin_list_tab.h"
#include "game/progression/weapon_stats.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_SkinList : public MenuBase {
  ENG_COMPONENT(Menu_SkinList, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_SkinList";
  static constexpr const char* kCharaCanvasName = "Canvas_CharaSkinList";

  eng::Ref<eng::RectTransform> _page_parent_rect;
  eng::Ref<eng::HorizontalLayoutGroup> _page_layout_group;
  float _reposition_time = 0.5f;
  float _reposition_power = 0.1f;
  eng::Ref<Item_SkinListTab> _tab_origin;
  eng::Ref<eng::GameObject> _pagebar_origin;
  eng::Ref<eng::ScrollRect> _scroll;
  eng::Ref<eng::Button> _leftArrow;
  eng::Ref<eng::Button> _rightArrow;
  eng::Ref<WeaponStats> _weaponStats;
  std::vector<eSkinType> _skin_types;
  eng::Ref<eng::Button> _back_button;
  ENG_FIELDS(Menu_SkinList, _page_parent_rect, _page_layout_group, _reposition_time, _reposition_power, _tab_origin,
             _pagebar_origin, _scroll, _leftArrow, _rightArrow, _weaponStats, _skin_types, _back_button)

  Routine Initialize() override;
  Routine Open() override;
  void Update() override;
  bool ReceivesUpdates() const override { return true; }

  void OnClickChangeTab(int32_t index);
  void OnClickSkinItem(int32_t skin_id, bool is_preview);
  void OnClickBuy() { OnClickSkinItem(_preview_skin, false); }
  void OnClickRigthArrowButton();
  void OnClickLeftArrowButton();
  void OnClickTitleBack();
  // Some tab has a skin the coins held can buy now.
  bool IsBuy() const;
  void UpdateAllPageView();

  const std::vector<eng::Ref<Item_SkinListTab>>& tabs() const { return _tab_list; }
  Item_SkinListTab* currentTab() const;
  int32_t pageIndex() const { return _pageindex; }
  int32_t tabIndex() const { return _tabindex; }
  int32_t previewSkin() const { return _preview_skin; }
  int32_t maxPageNum() const { return _current_max_page_num; }
  float untouchedTime() const { return _untouched_time; }
  const std::vector<eng::Ref<eng::GameObject>>& pageBars() const { return _pagebar_list; }
  const Routine& buying() const { return _buying; }
  const Routine& moving() const { return _move; }
  // The page the view mostly shows.
  int32_t _FindSelectPageIndex() const;

 private:
  void _Setup();
  void _UpdateView();
  void _UpdatePagePos();
  void _PreviewSkin(int32_t skin_id);
  int32_t _EquippedOfTab() const;
  float _PageX(int32_t page) const;
  float _ContainerX() const;
  void _SetContainerX(float x);
  Routine MovePage(int32_t page);
  Routine _BuySkin(int32_t skin_id, eSkinBuyType buy_type);

  std::vector<eng::Ref<Item_SkinListTab>> _tab_list;
  std::vector<eng::Ref<eng::GameObject>> _pagebar_list;
  std::vector<int32_t> _current_skin_index_list;
  int32_t _pageindex = 0;
  int32_t _tabindex = 0;
  int32_t _preview_skin = -1;
  int32_t _current_max_page_num = 0;
  float _untouched_time = 0;
  Routine _move;
  Routine _buying;
};

}  // namespace Orvane
