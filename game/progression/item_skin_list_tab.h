#pragma once
// One tab of a skin list: the skins of one type on horizontally scrolled
// pages (six buttons a page, one rarity a page), and the tab's button in
// the tab bar with its selected and unselected icons.
#include <cstdint>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/layout_group.h"
#include "game/progression/item_base_skin_page.h"

namespace Orvane {

class Item_SkinListTab : public eng::Component {
  ENG_COMPONENT(Item_SkinListTab, eng::Component)
 public:
  eng::Ref<Item_BaseSkinPage> _page_origin;
  eng::Ref<eng::Button> _changebutton_origin;
  int32_t _item_split_num = 6;
  ENG_FIELDS(Item_SkinListTab, _page_origin, _changebutton_origin, _item_split_num)

  bool ReceivesUpdates() const override { return false; }

  // Builds the pages and the tab button for the skins of `type`.
  void Initialize(eSkinType type, int32_t tab_index, Item_SkinItem::OnClick on_item, std::function<void(int32_t)> on_tab);
  void SetUp();
  void SetSelected(bool selected);

  const std::vector<eng::Ref<Item_BaseSkinPage>>& pages() const { return _page_list; }
  int32_t pageCount() const { return int32_t(_page_list.size()); }
  Item_SkinItem* Find(int32_t skin_id) const;
  // The first page holding the previewed button, or 0.
  int32_t SelectedPage() const;
  eSkinType skinType() const { return _skin_type; }
  int32_t tabIndex() const { return _tab_index; }
  eng::Button* changeButton() const { return _changebutton.get(); }
  eng::GameObject* onIcon() const { return _onicon.get(); }
  eng::GameObject* offIcon() const { return _officon.get(); }
  eng::RectTransform* container() const { return dynamic_cast<eng::RectTransform*>(transform()); }
  eng::HorizontalLayoutGroup* layoutGroup() const { return GetComponent<eng::HorizontalLayoutGroup>(); }
  // Every button of every page.
  std::vector<Item_SkinItem*> items() const;

  // The rarity order pages are built in.
  static constexpr eSkinRare kRarityOrder[] = {eSkinRare::Common, eSkinRare::Rare, eSkinRare::Legend, eSkinRare::None};

 private:
  Item_BaseSkinPage* _NewPage(eSkinRare rare);

  std::vector<eng::Ref<Item_BaseSkinPage>> _page_list;
  eng::Ref<eng::Button> _changebutton;
  eng::Ref<eng::GameObject> _onicon;
  eng::Ref<eng::GameObject> _officon;
  eSkinType _skin_type = eSkinType::Weapon;
  int32_t _tab_index = 0;
};

}  // namespace Orvane
