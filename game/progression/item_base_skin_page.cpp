/*
 * Builds one page of skin buttons by copying a template button. Initialize hides the template and
 * fixes the page's rarity and guide, then each AddItem call fills the next grid cell. The guide is
 * kept as a message id, not as finished text, so RefreshUnlockGuide can look the words up again
 * whenever the page is enabled.
 */
#include "game/progression/item_base_skin_page.h"

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "game/content/message/message_manager.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

ENG_REGISTER(Item_BaseSkinPage)

void Item_BaseSkinPage::Initialize(int32_t page_index, eSkinRare rare, eSkinType type) {
  rewardIndex = page_index;
  _initialized = true;
  // The template button only lends its looks to the copies.
  if (Item_SkinItem* origin = _item_origin.get()) origin->gameObject()->SetActive(false);
  _rare_kind = rare;
  const int32_t r = static_cast<int32_t>(rare);
  // A rarity with no entry in the list matches no index and hides all the labels.
  for (size_t i = 0; i < _rare_texts.size(); ++i) ui::Show(_rare_texts[i], int32_t(i) == r);
  _guide_message_id = -1;
  _guide_name.clear();
  for (const UnlockGuideInfo& info : _unlock_guide_infos) {
    if (info.skinType != type || r < 0) continue;
    // Either list may be shorter than the rarity's index; what is missing stays at -1 or empty. A
    // later entry of the same type overrides an earlier one.
    if (size_t(r) < info.messageIds.size()) _guide_message_id = info.messageIds[size_t(r)];
    if (size_t(r) < info.names.size()) _guide_name = info.names[size_t(r)];
  }
  RefreshUnlockGuide();
}

void Item_BaseSkinPage::RefreshUnlockGuide() {
  // The template page keeps its authored text.
  if (!_initialized) return;
  std::string guide;
  if (_guide_message_id >= 0) {
    guide = MessageManager::instance()->GetMessage(_guide_message_id);
    if (guide.empty()) eng::Log::Debug("skin page: no message {} for its unlock guide", _guide_message_id);
  }
  // The plain words step in when there is no message id or its message is empty.
  if (guide.empty()) guide = _guide_name;
  ui::SetText(_unlock_guide_text, guide);
  ui::ShowOf(_unlock_guide_text, _rare_kind != eSkinRare::None && !guide.empty());
}

Item_SkinItem* Item_BaseSkinPage::AddItem(const MasterData_Skin::Skin& skin, Item_SkinItem::OnClick on_click) {
  const Item_SkinItem* origin = _item_origin.get();
  if (!origin) return nullptr;
  Item_SkinItem* item = eng::Instantiate(origin, origin->transform()->parent(), false);
  if (!item) return nullptr;
  // Taken before the append, so it is the new button's own cell. With 3 columns and a step of
  // (300, -290), index 4 is column 1, row 1, offset (300, -290) from the template.
  const int32_t index = int32_t(_item_list.size());
  auto* from = dynamic_cast<eng::RectTransform*>(origin->transform());
  auto* to = dynamic_cast<eng::RectTransform*>(item->transform());
  if (from && to && _columns > 0)
    to->anchoredPosition = from->anchoredPosition +
                           eng::Vector2(_cell_step.x * float(index % _columns), _cell_step.y * float(index / _columns));
  item->gameObject()->SetActive(true);
  item->Initialize(skin, std::move(on_click));
  _item_list.emplace_back(item);
  return item;
}

Item_SkinItem* Item_BaseSkinPage::Find(int32_t skin_id) const {
  for (const auto& i : _item_list)
    if (Item_SkinItem* item = i.get(); item && item->skinID == skin_id) return item;
  return nullptr;
}

float Item_BaseSkinPage::width() const {
  const eng::RectTransform* r = _rect ? _rect.get() : dynamic_cast<const eng::RectTransform*>(transform());
  return r ? r->rect().width : 0.0f;
}

}  // namespace Orvane
