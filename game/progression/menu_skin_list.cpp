/*
 * Runs a tabbed, paged list of skins in which a tap tries a skin on and may equip or buy it.
 * Initialize clones the tabs from a template, and Open has _Setup read the equipped id of each tab
 * and select the first. The scroll position decides the current page: Update derives the page from
 * it, then eases the row into place when the player lets go, while MovePage drives the same row
 * for the arrows. OnClickSkinItem with the equipped id and the preview flag is used throughout as
 * the way to take a tried-on skin off.
 */
#include "game/progression/menu_skin_list.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/core/input.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/progression_services.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

ENG_REGISTER(Menu_SkinList)

Routine Menu_SkinList::Initialize() {
  _tab_list.clear();
  if (Item_SkinListTab* origin = _tab_origin.get()) {
    for (size_t i = 0; i < _skin_types.size(); ++i) {
      Item_SkinListTab* tab = eng::Instantiate(origin, origin->transform()->parent(), false);
      if (!tab) continue;
      // The clone is switched on explicitly, as it may copy an inactive template.
      tab->gameObject()->SetActive(true);
      tab->Initialize(
          _skin_types[i], int32_t(i), [this](int32_t id, bool preview) { OnClickSkinItem(id, preview); },
          [this](int32_t index) { OnClickChangeTab(index); });
      _tab_list.emplace_back(tab);
    }
    origin->gameObject()->SetActive(false);
  }
  _pagebar_list.clear();
  if (eng::GameObject* bar = _pagebar_origin.get()) bar->SetActive(false);
  if (eng::Button* b = _leftArrow.get()) b->onClick.AddListener([this] { OnClickLeftArrowButton(); });
  if (eng::Button* b = _rightArrow.get()) b->onClick.AddListener([this] { OnClickRigthArrowButton(); });
  if (eng::Button* b = _back_button.get()) b->onClick.AddListener([this] { OnClickTitleBack(); });
  if (WeaponStats* stats = _weaponStats.get())
    if (eng::Button* buy = stats->_buy_button.get()) buy->onClick.AddListener([this] { OnClickBuy(); });
  co_yield MenuBase::Initialize();
}

Item_SkinListTab* Menu_SkinList::currentTab() const {
  return _tabindex >= 0 && size_t(_tabindex) < _tab_list.size() ? _tab_list[size_t(_tabindex)].get() : nullptr;
}

// Gives -1 when there is no such tab, which callers can pass on as an id to look up or test as not
// set.
int32_t Menu_SkinList::_EquippedOfTab() const {
  return _tabindex >= 0 && size_t(_tabindex) < _current_skin_index_list.size()
             ? _current_skin_index_list[size_t(_tabindex)]
             : -1;
}

Routine Menu_SkinList::Open() {
  SetBlockInput(true);
  _Setup();
  co_yield MenuBase::Open();
  SetBlockInput(false);
}

void Menu_SkinList::_Setup() {
  _current_skin_index_list.assign(_tab_list.size(), -1);
  for (size_t i = 0; i < _tab_list.size(); ++i)
    if (Item_SkinListTab* tab = _tab_list[i].get()) {
      tab->SetUp();
      _current_skin_index_list[i] = SystemData().GetSkinId(tab->skinType());
    }
  _untouched_time = 0;
  // Set before the call so that OnClickChangeTab does not treat this as leaving another tab and
  // restore that tab's skin first.
  _tabindex = 0;
  OnClickChangeTab(0);
}

// Gives 0 for a page that does not exist, and also for one the layout has not placed yet;
// OnClickChangeTab has to tell these from a real 0.
float Menu_SkinList::_PageX(int32_t page) const {
  const Item_SkinListTab* tab = currentTab();
  if (!tab || page < 0 || page >= tab->pageCount()) return 0;
  const auto* rect = dynamic_cast<const eng::RectTransform*>(tab->pages()[size_t(page)]->transform());
  return rect ? rect->anchoredPosition.x : 0;
}

float Menu_SkinList::_ContainerX() const {
  const eng::RectTransform* c = _page_parent_rect.get();
  return c ? c->anchoredPosition.x : 0;
}

void Menu_SkinList::_SetContainerX(float x) {
  if (eng::RectTransform* c = _page_parent_rect.get()) c->anchoredPosition.x = x;
}

void Menu_SkinList::OnClickChangeTab(int32_t index) {
  if (index < 0 || size_t(index) >= _tab_list.size() || !_tab_list[size_t(index)]) return;
  Item_SkinListTab* next = _tab_list[size_t(index)].get();
  _current_max_page_num = next->pageCount();
  // Bars are reused between tabs and only ever added. Going from a tab with four pages to one with
  // two hides bars 2 and 3; bars made just now are already visible, so only the older ones need
  // the pass below.
  const size_t existing = _pagebar_list.size();
  if (eng::GameObject* origin = _pagebar_origin.get())
    while (int32_t(_pagebar_list.size()) < _current_max_page_num) {
      eng::GameObject* bar = eng::Instantiate(origin, origin->transform()->parent(), false);
      if (!bar) break;
      bar->SetActive(true);
      _pagebar_list.emplace_back(bar);
    }
  for (size_t i = 0; i < existing; ++i) ui::Show(_pagebar_list[i], int32_t(i) < _current_max_page_num);

  for (size_t i = 0; i < _tab_list.size(); ++i)
    if (Item_SkinListTab* tab = _tab_list[i].get()) tab->SetSelected(i == size_t(index));
  if (eng::ScrollRect* scroll = _scroll.get()) {
    scroll->content = next->container();
    // The tabs share one scroll view, so leftover speed from the old tab would carry into the new
    // one.
    scroll->StopMovement();
  }
  _page_parent_rect = next->container();
  _page_layout_group = next->layoutGroup();

  // Must run while _tabindex still names the tab being left: it puts that tab's equipped skin back
  // on the character.
  if (_EquippedOfTab() >= 0 && index != _tabindex) OnClickSkinItem(_EquippedOfTab(), true);
  _tabindex = index;
  // Forces the layout now, since the page positions are read just below.
  eng::Canvas::ForceUpdateCanvases();

  _pageindex = next->SelectedPage();
  // The page's place in the laid-out row; before the row is laid out, where
  // it will be.
  const float anchored = _PageX(_pageindex);
  float x = -anchored;
  if (anchored == 0 && _pageindex > 0) {
    const float spacing = _page_layout_group ? _page_layout_group->spacing : 0;
    // With pages 600 wide and a spacing of 20, page 2 puts the container at -1240. This takes the
    // pages to be equally wide.
    x = -(next->pages()[size_t(_pageindex)]->width() + spacing) * float(_pageindex);
  }
  _SetContainerX(x);
  _UpdateView();
  OnClickSkinItem(_EquippedOfTab(), true);
}

void Menu_SkinList::_UpdateView() {
  for (size_t i = 0; i < _pagebar_list.size(); ++i) {
    eng::GameObject* bar = _pagebar_list[i].get();
    if (!bar) continue;
    eng::Transform* def = bar->transform()->Find("default");
    eng::Transform* sel = bar->transform()->Find("select");
    // A tab with a single page shows neither mark.
    const bool many = _current_max_page_num >= 2;
    if (def) def->gameObject()->SetActive(many && int32_t(i) != _pageindex);
    if (sel) sel->gameObject()->SetActive(many && int32_t(i) == _pageindex);
  }
  ui::ShowOf(_leftArrow, _pageindex > 0);
  ui::ShowOf(_rightArrow, _pageindex < _current_max_page_num - 1);
}

int32_t Menu_SkinList::_FindSelectPageIndex() const {
  const Item_SkinListTab* tab = currentTab();
  if (!tab || tab->pageCount() == 0) return 0;
  const float spacing = _page_layout_group ? _page_layout_group->spacing : 0;
  float p = _ContainerX() + _PageX(0);
  for (int32_t i = 0; i < tab->pageCount(); ++i) {
    const float step = tab->pages()[size_t(i)]->width() + spacing;
    // The first page reaches half a step and later ones a full step more, so the page changes at
    // the midpoints. With a step of 600 and the container at -700, p goes from -700 to -400 and
    // then to 200, which gives page 1.
    p += i == 0 ? step * 0.5f : step;
    if (p >= 0) return i;
  }
  // Scrolled past the end, the last page still counts as the current one.
  return tab->pageCount() - 1;
}

void Menu_SkinList::Update() {
  if (!isOpenWithoutClosing() || !currentTab()) return;
  const int32_t page = _FindSelectPageIndex();
  // Paging, by drag or by arrow, ends a running preview and shows the equipped skin again.
  if (page != _pageindex) {
    _pageindex = page;
    _UpdateView();
    OnClickSkinItem(_EquippedOfTab(), true);
  }
  _UpdatePagePos();
}

void Menu_SkinList::_UpdatePagePos() {
  // MovePage moves the container itself meanwhile, and two easings in one frame would add up.
  if (Co::IsRun(_move)) return;
  if (eng::Input::GetMouseButton(0) || eng::Input::touchCount() > 0) {
    _untouched_time = 0;
    return;
  }
  // Unscaled time keeps this wait running even when the game time is paused.
  if (_untouched_time < _reposition_time) {
    _untouched_time += eng::Time::unscaledDeltaTime();
    return;
  }
  if (eng::ScrollRect* scroll = _scroll.get()) scroll->StopMovement();
  const float target = -_PageX(_pageindex);
  const float x = _ContainerX();
  // Covers a fixed share of the remaining way each frame: at 0.1, a distance of 100 shrinks to 90,
  // then 81.
  _SetContainerX(x + (target - x) * _reposition_power);
}

Routine Menu_SkinList::MovePage(int32_t page) {
  SetBlockInput(true);
  OnClickSkinItem(_EquippedOfTab(), true);
  const float target = -_PageX(page);
  // The frame limit makes sure the input block is lifted even if the page is never reached.
  for (int32_t guard = 0; guard < 600; ++guard) {
    const float x = _ContainerX();
    _SetContainerX(x + (target - x) * _reposition_power);
    // MovePage does not set _pageindex; Update does as the row passes the midpoint, so this loop
    // depends on Update running. The easing only approaches its target, hence the tolerance: from
    // 600 away at 0.1 it takes about 68 frames.
    if (_pageindex == page && std::fabs(std::fabs(_ContainerX()) - std::fabs(target)) <= 0.5f) break;
    co_yield nullptr;
  }
  // Skips the waiting time, so _UpdatePagePos closes the last fraction at once.
  _untouched_time = _reposition_time;
  SetBlockInput(false);
}

void Menu_SkinList::OnClickRigthArrowButton() {
  if (Co::IsRun(_move) || _pageindex >= _current_max_page_num - 1) return;
  _move = Co::Run(MovePage(_pageindex + 1));
}

void Menu_SkinList::OnClickLeftArrowButton() {
  if (Co::IsRun(_move) || _pageindex <= 0) return;
  _move = Co::Run(MovePage(_pageindex - 1));
}

// Previews first, then equips an owned skin or buys an unowned one. The buy button passes the
// previewed id with is_preview false, so it goes straight to the purchase.
void Menu_SkinList::OnClickSkinItem(int32_t skin_id, bool is_preview) {
  Item_SkinListTab* tab = currentTab();
  if (!tab || Co::IsRun(_buying)) return;
  if (skin_id != _preview_skin) _PreviewSkin(skin_id);
  // The equipped skin needs no more than its preview, which is why other methods can pass it to
  // undo a try-on.
  if (skin_id == _EquippedOfTab()) return;
  Item_SkinItem* item = tab->Find(skin_id);
  if (!item) return;
  // A plain tap, or a skin that cannot be bought now, stops here; owned skins are equipped on the
  // way out.
  if (!item->IsBuySkin() || is_preview) {
    if (item->isOwned()) {
      item->SelectSkin(false);
      _current_skin_index_list[size_t(_tabindex)] = skin_id;
    }
    return;
  }
  _buying = Co::Run(_BuySkin(skin_id, item->GetBuyType()));
}

void Menu_SkinList::_PreviewSkin(int32_t skin_id) {
  Item_SkinListTab* tab = currentTab();
  Item_SkinItem* item = tab ? tab->Find(skin_id) : nullptr;
  if (!item) return;
  item->PreviewSkin(false);
  // The skin shown before may belong to another tab, so the search covers the whole tab list.
  if (_preview_skin != skin_id)
    for (const auto& t : _tab_list)
      if (Item_SkinListTab* any = t.get())
        if (Item_SkinItem* before = any->Find(_preview_skin); before && before != item) before->PreviewSkin(true);
  _preview_skin = skin_id;
  ProgressionServices::SetUpSkin(tab->skinType());
  if (WeaponStats* stats = _weaponStats.get()) stats->SetUpSkin(tab->skinType());
  // Leaves the equipped id in the save data while the character keeps the previewed look.
  SystemData().SetSkinId(tab->skinType(), _EquippedOfTab());
}

Routine Menu_SkinList::_BuySkin(int32_t skin_id, eSkinBuyType buy_type) {
  SetBlockInput(true);
  if (buy_type == eSkinBuyType::Ads) {
    co_yield ProgressionServices::PlayRewardedVideo();
    // Without the reward nothing is unlocked, and the preview stays as it was.
    if (!ProgressionServices::IsGainReward()) {
      SetBlockInput(false);
      co_return;
    }
    ProgressionServices::SendRewardEvent(ProgressionServices::eReward::SkinGain);
  }
  Menu_Confetti::Play();
  Item_SkinListTab* tab = currentTab();
  if (tab)
    for (const auto& p : tab->pages())
      if (const Item_BaseSkinPage* page = p.get())
        if (Item_SkinItem* item = page->Find(skin_id)) {
          co_yield item->BuySkin();
          item->SelectSkin(false);
        }
  // Without this, the next return to the equipped skin would bring back the old one.
  if (_tabindex >= 0 && size_t(_tabindex) < _current_skin_index_list.size())
    _current_skin_index_list[size_t(_tabindex)] = skin_id;
  if (WeaponStats* stats = _weaponStats.get(); stats && tab) stats->SetUpSkin(tab->skinType());
  // A purchase can change what the remaining coins afford, so items in the other tabs are
  // refreshed too.
  UpdateAllPageView();
  SetBlockInput(false);
}

void Menu_SkinList::OnClickTitleBack() {
  // Takes off a skin that was only tried on before the menu is left.
  OnClickSkinItem(_EquippedOfTab(), true);
  OnEventSubMenuTransition(eSubMenuKind::Home);
}

// Skins paid for with adverts do not count here, even when they can be had now.
bool Menu_SkinList::IsBuy() const {
  for (const auto& t : _tab_list)
    if (const Item_SkinListTab* tab = t.get())
      for (const Item_SkinItem* item : tab->items())
        if (item->GetBuyType() == eSkinBuyType::Coin && item->IsBuySkin()) return true;
  return false;
}

void Menu_SkinList::UpdateAllPageView() {
  for (const auto& t : _tab_list)
    if (Item_SkinListTab* tab = t.get())
      for (Item_SkinItem* item : tab->items()) item->UpdateView();
}

}  // namespace Orvane
