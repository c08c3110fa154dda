/*
 * Shows the gallery's buttons and page marks and passes presses on to whoever listens to its
 * events. It has two states: the page view with home, store and paging buttons, and the focused
 * view with the back button and the actions for one skin. BeforeFocusChest and AfterFocusChest
 * lead into the second, BeforeLeaveChest and AfterLeaveChest back out, with the camera's flight
 * meant to fall between each pair. The actions shown follow from the skin's save record, its table
 * row and its lock. Initialize must come before Setup, since it counts the pages.
 */
#include "game/gallery/menu_gallery.h"

#include <fmt/format.h>

#include "engine/core/prefab.h"
#include "game/content/master/gallery_lineup_table.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/ui_helpers.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_Gallery)

namespace {

void ShowChild(eng::GameObject* mark, const char* name, bool show) {
  if (eng::Transform* t = mark->transform()->Find(name)) t->gameObject()->SetActive(show);
}

// Multiplies channel by channel, so a text with a colour of its own is dimmed by a tint and not
// replaced by it: 0.8 under a tint of 0.5 gives 0.4.
eng::Color Times(const eng::Color& a, const eng::Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Listen(const eng::Ref<eng::Button>& button, std::function<void()> fn) {
  if (eng::Button* b = button.get()) b->onClick.AddListener(std::move(fn));
}

}  // namespace

Routine Menu_Gallery::Initialize() {
  co_yield MenuBase::Initialize();
  // The listeners are added on the first call only; a second set would answer each press twice.
  // The page marks below are brought up to date on every call.
  if (!_initialized) {
    _initialized = true;
    Listen(_homeButton, [this] { OnClickHome(); });
    Listen(_returnButton, [this] { OnClickBack(); });
    Listen(_storeButton, [this] { OnClickStore(); });
    Listen(_nextButton, [this] { OnClickNextPage(); });
    Listen(_prevButton, [this] { OnClickPrevPage(); });
    Listen(_unlockCoinButton, [this] { OnClickUnlockForCoin(); });
    Listen(_unlockAdsButton, [this] { OnClickUnlockForAds(); });
    Listen(_upgradeButton, [this] { OnClickUpgrade(); });
    Listen(_changeGoldButton, [this] { OnClickGolden(); });
    Listen(_changeRegularButton, [this] { OnClickRegular(); });
  }
  eng::GameObject* origin = _pagebar_origin.get();
  // The origin is only a pattern for the copies and is itself never a page mark.
  if (origin) origin->SetActive(false);
  const auto* lineup = MasterDataManager::Table<MasterData_GalleryLineup>();
  _max_page_num = lineup ? int32_t(lineup->galleryLineup.size()) : 0;
  // Taken before new marks are made, as only the older ones need showing or hiding. With three
  // marks and a table of five pages two are added; with a table of two the third is hidden.
  const size_t existing = _pagebar_list.size();
  if (origin)
    while (int32_t(_pagebar_list.size()) < _max_page_num) {
      eng::GameObject* mark = eng::Instantiate(origin, origin->transform()->parent(), false);
      if (!mark) break;
      // The copy comes from a hidden origin, so it has to be switched on.
      mark->SetActive(true);
      _pagebar_list.emplace_back(mark);
    }
  for (size_t i = 0; i < existing; ++i) ui::Show(_pagebar_list[i], int32_t(i) < _max_page_num);
}

Routine Menu_Gallery::Open() {
  // Hidden before the menu opens, so a back button left on from an earlier focus is not seen.
  ui::Show(_returnButtonRoot, false);
  co_yield MenuBase::Open();
}

// Puts the menu in its page view. AfterPrevPage turns the next button on without looking at the
// page count, so the check for a last page has to follow it.
void Menu_Gallery::Setup(bool isFirstPage, int32_t page_num) {
  AfterPrevPage(isFirstPage, page_num);
  // A gallery of one page has nowhere to go next.
  if (page_num >= _max_page_num) ui::ShowOf(_nextButton, false);
  AfterLeaveChest();
}

// Having come back a page, there is always one ahead, so only the previous button depends on where
// the turn ended. AfterNextPage is the mirror of this.
void Menu_Gallery::AfterPrevPage(bool isFirst, int32_t page_num) {
  ui::ShowOf(_nextButton, true);
  ui::ShowOf(_prevButton, !isFirst);
  UpdateChangePage(page_num);
}

void Menu_Gallery::AfterNextPage(bool isLast, int32_t page_num) {
  ui::ShowOf(_prevButton, true);
  ui::ShowOf(_nextButton, !isLast);
  UpdateChangePage(page_num);
}

void Menu_Gallery::UpdateChangePage(int32_t page_num) {
  const bool many = _max_page_num >= 2;
  for (size_t i = 0; i < _pagebar_list.size(); ++i) {
    eng::GameObject* mark = _pagebar_list[i].get();
    if (!mark) continue;
    // Pages count from 1 and marks from 0, so page 2 selects the mark at index 1. With fewer than
    // two pages both looks are hidden and the bar is blank.
    const bool selected = int32_t(i) == page_num - 1;
    ShowChild(mark, "default", many && !selected);
    ShowChild(mark, "select", many && selected);
  }
}

// Clears the page view away before the camera flies in; AfterLeaveChest shows the same four groups
// again.
void Menu_Gallery::BeforeFocusChest() {
  for (const auto* group : {&_homeButtonRoot, &_storeButtonRoot, &_pageButtonRoot, &_bottomRoot})
    ui::Show(*group, false);
}

// Fills in the skin's buttons before waiting for the back button's tween, so they are there while
// it plays.
Routine Menu_Gallery::AfterFocusChest(int32_t skin_master_id, bool is_lock) {
  ui::Show(_returnButtonRoot, true);
  UpdateMainButton(skin_master_id, is_lock);
  if (eng::GameObject* back = _returnButtonRoot.get()) {
    const TweenArray tweens = TweenUtility::GetTweens(back->transform(), "leave_button_in");
    co_yield TweenUtility::PlayWhileEnd(tweens, "leave_button_in", false);
  }
}

// Hides the skin's actions at once, but takes the back button away only when its tween has ended,
// so that it can be seen leaving.
Routine Menu_Gallery::BeforeLeaveChest() {
  HideAllMainButton();
  if (eng::GameObject* back = _returnButtonRoot.get()) {
    const TweenArray tweens = TweenUtility::GetTweens(back->transform(), "leave_button_out");
    co_yield TweenUtility::PlayWhileEnd(tweens, "leave_button_out", false);
  }
  ui::Show(_returnButtonRoot, false);
}

void Menu_Gallery::AfterLeaveChest() {
  for (const auto* group : {&_homeButtonRoot, &_storeButtonRoot, &_pageButtonRoot, &_bottomRoot})
    ui::Show(*group, true);
}

void Menu_Gallery::UpdateMainButton(int32_t skin_master_id, bool is_lock) {
  const SaveData_Skin* skin_data =
      SaveDataHolder::IsAvailable() ? SaveDataHolder::instance()->system_data.PeekSkin(skin_master_id) : nullptr;
  // With no save record there is nothing to decide from, so no action is offered and the lock text
  // is hidden too.
  if (!skin_data) {
    HideAllMainButton();
    return;
  }
  UpdateBuyButton(*skin_data, is_lock);
  UpdateUpgradeButton(*skin_data);
  UpdateChangeGoldButton(*skin_data);
  UpdateChangeRegularButton(*skin_data);
  UpdateTopLockText(is_lock);
}

void Menu_Gallery::HideAllMainButton() {
  for (const auto* b : {&_unlockCoinButton, &_unlockAdsButton, &_upgradeButton, &_changeGoldButton,
                        &_changeRegularButton})
    ui::ShowOf(*b, false);
  ui::Show(_topLockText, false);
  ui::Show(_unlockGuideToSkin, false);
}

// Decides between buying for coins, buying through an advert and a hint. An owned or locked skin
// gets none of them. Coin and advert can both show, as for a page's lead that is priced in coins;
// the hint shows only when neither applies.
void Menu_Gallery::UpdateBuyButton(const SaveData_Skin& skin_data, bool is_lock) {
  const auto* table = MasterDataManager::Table<MasterData_Skin>();
  const MasterData_Skin::Skin* row = table ? table->Find(skin_data.id) : nullptr;
  const bool buyable = !skin_data.isOpen && !is_lock;
  // A price below nothing is a fault of the table, not a sale.
  const bool coin = row && row->skin_buy_type == eSkinBuyType::Coin && row->release_count >= 0;
  // The lead of a page can be won through an advert whatever its buy type says.
  const bool by_ads = (row && row->skin_buy_type == eSkinBuyType::Ads) || IsTop(skin_data.id);
  if (coin) {
    const int32_t price = row->release_count;
    ui::SetText(_unlockCoinText, fmt::format("{}", price));
    // The exact amount is enough: a price of 500 with 500 coins can be bought, with 499 the button
    // is shown dimmed and cannot be pressed. Without save data nothing is affordable.
    const bool enough = SaveDataHolder::IsAvailable() && SaveDataHolder::instance()->system_data.coinNum() >= price;
    const eng::Color tint = enough ? _validColor : _invalidColor;
    if (eng::Button* b = _buy_button.get())
      if (eng::Graphic* face = b->targetGraphic.get()) face->color = tint;
    ui::SetColor(_coinIcon, tint);
    ui::SetInteractable(_buy_button, enough);
    if (eng::Text* t = _unlockCoinText.get()) t->color = enough ? _validCoinTextCoror : Times(_validCoinTextCoror, _invalidColor);
  }
  ui::ShowOf(_unlockCoinButton, buyable && coin);
  ui::ShowOf(_unlockAdsButton, buyable && by_ads);
  ui::Show(_unlockGuideToSkin, buyable && !coin && !by_ads);
}

// Offered for an owned skin until it is upgraded; from then on the gold and regular buttons take
// its place.
void Menu_Gallery::UpdateUpgradeButton(const SaveData_Skin& skin_data) {
  ui::ShowOf(_upgradeButton, skin_data.isOpen && !skin_data.isUpgrade());
}

// Shown together with the regular button for an upgraded skin, whichever look it wears now.
void Menu_Gallery::UpdateChangeGoldButton(const SaveData_Skin& skin_data) {
  ui::ShowOf(_changeGoldButton, skin_data.isOpen && skin_data.isUpgrade());
}

void Menu_Gallery::UpdateChangeRegularButton(const SaveData_Skin& skin_data) {
  ui::ShowOf(_changeRegularButton, skin_data.isOpen && skin_data.isUpgrade());
}

void Menu_Gallery::UpdateTopLockText(bool is_lock) { ui::Show(_topLockText, is_lock); }

// True for the first id of a lineup row, the page's lead. Rows without ids are passed over.
bool Menu_Gallery::IsTop(int32_t skin_master_id) {
  const auto* lineup = MasterDataManager::Table<MasterData_GalleryLineup>();
  if (!lineup) return false;
  for (const auto& row : lineup->galleryLineup)
    if (!row.array_skin_master_id.empty() && row.array_skin_master_id[0] == skin_master_id) return true;
  return false;
}

void Menu_Gallery::ClearCallBack() {
  onBackHome.RemoveAllListeners();
  onNextPage.Clear();
  onPrevPage.Clear();
  onUnlockForCoin.Clear();
  onUnlockForAds.Clear();
  onUpgradeSkin.Clear();
  onChangeGolden.RemoveAllListeners();
  onChangeRegular.RemoveAllListeners();
}

// Starts the event's routine unless the one this button started before is still running, so a
// double press cannot turn two pages or buy twice. The handle is kept by the caller, one for each
// button, and is emptied first so that an event returning no routine leaves nothing old in it.
void Menu_Gallery::_Run(const RoutineEvent<>& event, Routine& running) {
  if (event.empty() || Co::IsRun(running)) return;
  running = Routine();
  if (Routine r = event.Invoke()) running = Co::Run(r);
}

// Home, gold and regular are plain events with no routine to wait for, so they go out on each
// press without the check in _Run.
void Menu_Gallery::OnClickHome() { onBackHome.Invoke(); }
void Menu_Gallery::OnClickBack() { _Run(onBackChest, _back_routine); }
void Menu_Gallery::OnClickNextPage() { _Run(onNextPage, _next_routine); }
void Menu_Gallery::OnClickPrevPage() { _Run(onPrevPage, _prev_routine); }
void Menu_Gallery::OnClickUnlockForCoin() { _Run(onUnlockForCoin, _coin_routine); }
void Menu_Gallery::OnClickUnlockForAds() { _Run(onUnlockForAds, _ads_routine); }
void Menu_Gallery::OnClickUpgrade() { _Run(onUpgradeSkin, _upgrade_routine); }
void Menu_Gallery::OnClickGolden() { onChangeGolden.Invoke(); }
void Menu_Gallery::OnClickRegular() { onChangeRegular.Invoke(); }
// Asks for the change to another sub-menu directly instead of going through one of the gallery's
// own events.
void Menu_Gallery::OnClickStore() { OnEventSubMenuTransition(eSubMenuKind::CharaSkin); }

}  // namespace Orvane
