#pragma once
// One page of a skin list tab: up to six skin buttons of one rarity in a
// grid, the rarity's label and the line that tells how such skins are won.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "game/progression/item_skin_item.h"

namespace Orvane {

class Item_BaseSkinPage : public eng::Component {
  ENG_COMPONENT(Item_BaseSkinPage, eng::Component)
 public:
  // How the skins of one type are won, by rarity (Common, Rare, Legend).
  // The guide is the message of `messageIds` in the player's language;
  // `names` are plain words, only for documents that name no message.
  struct UnlockGuideInfo {
    eSkinType skinType = eSkinType::Weapon;
    std::vector<std::string> names;
    std::vector<int32_t> messageIds;
    ENG_FIELDS(UnlockGuideInfo, skinType, names, messageIds)
  };

  eng::Ref<Item_SkinItem> _item_origin;
  eng::Ref<eng::RectTransform> _rect;
  std::vector<eng::Ref<eng::GameObject>> _rare_texts;  // by eSkinRare value
  std::vector<UnlockGuideInfo> _unlock_guide_infos;
  eng::Ref<eng::Text> _unlock_guide_text;
  int32_t _columns = 3;
  eng::Vector2 _cell_step{300, -290};  // from one button to the next column and row
  ENG_FIELDS(Item_BaseSkinPage, _item_origin, _rect, _rare_texts, _unlock_guide_infos, _unlock_guide_text, _columns,
             _cell_step)

  int32_t rewardIndex = 0;
  Item_SkinItem* selectedItem = nullptr;

  bool ReceivesUpdates() const override { return false; }

  void Initialize(int32_t page_index, eSkinRare rare, eSkinType type);
  // Sets the guide text again from the message table (also each time the
  // page shows).
  void RefreshUnlockGuide();
  // The guide's message id for this page; -1 when its entry names none.
  int32_t unlockGuideMessageId() const { return _guide_message_id; }
  Item_SkinItem* AddItem(const MasterData_Skin::Skin& skin, Item_SkinItem::OnClick on_click);
  const std::vector<eng::Ref<Item_SkinItem>>& items() const { return _item_list; }
  Item_SkinItem* Find(int32_t skin_id) const;
  eSkinRare rare() const { return _rare_kind; }
  float width() const;

 private:
  void OnEnable() override { RefreshUnlockGuide(); }

  std::vector<eng::Ref<Item_SkinItem>> _item_list;
  eSkinRare _rare_kind = eSkinRare::None;
  bool _initialized = false;
  int32_t _guide_message_id = -1;
  std::string _guide_name;  // the words of a document without message ids
};

}  // namespace Orvane
