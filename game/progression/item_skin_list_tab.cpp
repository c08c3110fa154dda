/*
 * Builds one tab of the skin list for a single skin type: its pages, their buttons and the button
 * that switches to the tab. Initialize sorts the type's skins, spreads them over pages by rarity
 * and copies the templates. Afterwards the pages hold the items, and the lookups walk through them
 * page by page. SetSelected keeps the tab, its button and the button's icons in step.
 */
#include "game/progression/item_skin_list_tab.h"

#include <algorithm>
#include <string>

#include "engine/core/prefab.h"
#include "game/content/master/master_data_manager.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

ENG_REGISTER(Item_SkinListTab)

namespace {
// These words must match the child names in the button template: "Weapon" leads to "WeaponIcon"
// and "WeaponIconOff".
const char* TypeName(eSkinType t) {
  switch (t) {
    case eSkinType::SlashEffect: return "SlashEffect";
    case eSkinType::SpecialSkill: return "SpecialSkill";
    case eSkinType::Environment: return "Environment";
    case eSkinType::Character: return "Character";
    case eSkinType::Weapon: return "Weapon";
    default: return "";
  }
}
}  // namespace

Item_BaseSkinPage* Item_SkinListTab::_NewPage(eSkinRare rare) {
  const Item_BaseSkinPage* origin = _page_origin.get();
  if (!origin) return nullptr;
  Item_BaseSkinPage* page = eng::Instantiate(origin, transform(), false);
  if (!page) return nullptr;
  page->gameObject()->SetActive(true);
  // The list's size before the append is the page's own position, the same number that
  // SelectedPage returns.
  page->Initialize(int32_t(_page_list.size()), rare, _skin_type);
  _page_list.emplace_back(page);
  return page;
}

void Item_SkinListTab::Initialize(eSkinType type, int32_t tab_index, Item_SkinItem::OnClick on_item,
                                  std::function<void(int32_t)> on_tab) {
  _skin_type = type;
  _tab_index = tab_index;
  std::vector<MasterData_Skin::Skin> skins;
  if (const auto* table = MasterDataManager::Table<MasterData_Skin>())
    for (const auto& s : table->skin)
      if (s.type == type) skins.push_back(s);
  // Skins with equal sort values may end up in either order, as std::sort is not stable.
  std::sort(skins.begin(), skins.end(), [](const auto& a, const auto& b) { return a.sort < b.sort; });

  for (eSkinRare rare : kRarityOrder) {
    Item_BaseSkinPage* page = nullptr;
    for (const auto& s : skins) {
      if (s.rare != rare) continue;
      // A page never mixes rarities. With a split of 6, seven skins of one rarity fill a page of 6
      // and a page of 1, and the next rarity starts afresh. A rarity without skins gets no page.
      if (!page || int32_t(page->items().size()) >= _item_split_num) page = _NewPage(rare);
      if (page) page->AddItem(s, on_item);
    }
  }
  if (Item_BaseSkinPage* origin = _page_origin.get()) origin->gameObject()->SetActive(false);

  if (const eng::Button* origin = _changebutton_origin.get()) {
    eng::Button* button = eng::Instantiate(origin, origin->transform()->parent(), false);
    if (button) {
      button->gameObject()->SetActive(true);
      // The callback and the index are captured by value, so the listener does not rely on this
      // tab object.
      button->onClick.AddListener([on_tab, tab_index] {
        if (on_tab) on_tab(tab_index);
      });
      const std::string name = TypeName(type);
      // The template carries every kind's icons; the copy keeps its own.
      for (eng::Transform* child : button->transform()->children()) {
        const std::string& n = child->gameObject()->name();
        // The length test spares a child called just "Icon". For Weapon, "CharacterIconOff" is
        // hidden, "WeaponIcon" stays, and children without either ending are left alone.
        if (n.size() > 4 && (n.ends_with("Icon") || n.ends_with("IconOff")) && n != name + "Icon" && n != name + "IconOff")
          child->gameObject()->SetActive(false);
      }
      if (eng::Transform* on = button->transform()->Find(name + "Icon")) _onicon = on->gameObject();
      if (eng::Transform* off = button->transform()->Find(name + "IconOff")) _officon = off->gameObject();
      _changebutton = button;
    }
    origin->gameObject()->SetActive(false);
  }
}

void Item_SkinListTab::SetUp() {
  for (Item_SkinItem* item : items()) item->SetUp();
}

void Item_SkinListTab::SetSelected(bool selected) {
  gameObject()->SetActive(selected);
  // The open tab's own button is disabled, so it cannot be tapped again while its tab shows.
  ui::SetInteractable(_changebutton, !selected);
  ui::Show(_onicon, selected);
  ui::Show(_officon, !selected);
}

Item_SkinItem* Item_SkinListTab::Find(int32_t skin_id) const {
  for (const auto& p : _page_list)
    if (const Item_BaseSkinPage* page = p.get())
      if (Item_SkinItem* item = page->Find(skin_id)) return item;
  return nullptr;
}

int32_t Item_SkinListTab::SelectedPage() const {
  for (size_t i = 0; i < _page_list.size(); ++i)
    if (const Item_BaseSkinPage* page = _page_list[i].get())
      for (const auto& item : page->items())
        if (item && item->Is_select) return int32_t(i);
  // Page 0 is also the answer when nothing is selected, so callers cannot tell the two cases
  // apart.
  return 0;
}

// Collected anew on each call, in page order and without empty references; the pointers do not own
// the items.
std::vector<Item_SkinItem*> Item_SkinListTab::items() const {
  std::vector<Item_SkinItem*> out;
  for (const auto& p : _page_list)
    if (const Item_BaseSkinPage* page = p.get())
      for (const auto& item : page->items())
        if (item) out.push_back(item.get());
  return out;
}

}  // namespace Orvane
