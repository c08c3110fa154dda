/*
 * Draws one shop button as either a skin or a chest key, with _is_key choosing the path in the
 * shared methods. Initialize or InitializeKey sets it up, and UpdateView redraws it from the
 * current state. A skin's ownership is read from the save data each time, while the key's lives
 * only in _key_owned. Purchases and equipping write to the save data first and redraw afterwards.
 */
#include "game/progression/item_skin_item.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "game/content/save/save_data_holder.h"
#include "game/progression/coin_reward.h"
#include "game/progression/skin_icon.h"
#include "game/progression/ui_atlas.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

ENG_REGISTER(Item_SkinItem)

void Item_SkinItem::Awake() {
  // Only one button gets the listener, the preview button if there is one. The handler is looked
  // up at the tap, so it may be set after Awake.
  eng::Button* tap = _preview_button ? _preview_button.get() : _button.get();
  if (tap) tap->onClick.AddListener([this] {
    if (_on_click) _on_click(skinID, true);
  });
}

void Item_SkinItem::_SetIcon(std::shared_ptr<eng::Sprite> sprite, bool character) {
  eng::Image* icon = _skin_icon_image.get();
  if (!icon) return;
  icon->sprite = std::move(sprite);
  // Character icons take their sprite's own size and then the placement point's position and
  // scale; other icons keep the authored layout.
  if (character && _chara_icon_point) {
    icon->SetNativeSize();
    auto* rect = dynamic_cast<eng::RectTransform*>(icon->transform());
    if (rect) {
      rect->anchoredPosition = _chara_icon_point->anchoredPosition;
      rect->localScale = _chara_icon_point->localScale;
    }
  }
}

void Item_SkinItem::_ShowPrice(eSkinBuyType type) {
  const int32_t index = static_cast<int32_t>(type);
  // The list is indexed by the buy type's value, so a type without an entry hides all the prices.
  for (size_t i = 0; i < _cost_roots.size(); ++i) ui::Show(_cost_roots[i], int32_t(i) == index);
}

void Item_SkinItem::Initialize(const MasterData_Skin::Skin& skin, OnClick on_click) {
  _is_key = false;
  _key_owned = false;
  _data_skin = skin;
  _on_click = std::move(on_click);
  skinID = skin.id;
  skinCost = skin.release_count;
  Is_select = false;
  _SetIcon(UIAtlas::GetSprite(SkinIcon::SpriteName(skin)), skin.type == eSkinType::Character);
  ui::Show(_Is_buy_skin, false);
  ui::Show(_lock_skin_image, false);
  if (skin.skin_buy_type == eSkinBuyType::None) {
    ui::Show(_unlock_cost_root, false);
  } else {
    ui::Show(_unlock_cost_root, true);
    _ShowPrice(skin.skin_buy_type);
    if (skin.skin_buy_type == eSkinBuyType::Coin) ui::SetText(_cost_coin_text, fmt::format("{}", skinCost));
  }
  ui::Show(_rare, skin.rare == eSkinRare::Rare);
  UpdateView();
}

void Item_SkinItem::InitializeKey(int32_t price, OnClick on_click) {
  _is_key = true;
  _key_owned = false;
  // The key has no row in the skin table, so a blank record stands in, holding only the id, buy
  // type and price.
  _data_skin = MasterData_Skin::Skin{};
  _data_skin.id = KEY_ID;
  _data_skin.skin_buy_type = price > 0 ? eSkinBuyType::Coin : eSkinBuyType::Ads;
  _data_skin.release_count = price;
  _on_click = std::move(on_click);
  skinID = KEY_ID;
  skinCost = price;
  Is_select = false;
  _SetIcon(UIAtlas::GetSprite("icon29_buttonKeyOn"), false);
  ui::Show(_Is_buy_skin, false);
  ui::Show(_unlock_cost_root, true);
  _ShowPrice(price > 0 ? eSkinBuyType::Coin : eSkinBuyType::Ads);
  ui::SetText(_cost_coin_text, fmt::format("{}", price));
  ui::Show(_lock_skin_image, false);
  ui::Show(_rare, false);
  PreviewKey(false, true);
}

// A skin with no save record counts as not owned. During a preview redraw the answer is true
// whatever the record says.
bool Item_SkinItem::isOwned() const {
  if (_is_key) return _key_owned;
  if (_preview_owned) return true;
  const SaveData_Skin* entry = SystemData().PeekSkin(skinID);
  return entry && entry->isOpen;
}

bool Item_SkinItem::IsBuySkin() const {
  // A key priced 300 needs at least 300 coins; at 0 or less it can be had with any balance until
  // it is owned.
  if (_is_key) return !_key_owned && (skinCost <= 0 || SystemData().coinNum() >= skinCost);
  if (_data_skin.skin_buy_type == eSkinBuyType::None || isOwned()) return false;
  if (_data_skin.skin_buy_type == eSkinBuyType::Ads) return true;
  return SystemData().coinNum() >= skinCost;
}

void Item_SkinItem::SetUp() {
  if (!_is_key && SkinIcon::FindSkin(skinID)) SystemData().FindSkin(skinID);
  UpdateView();
}

void Item_SkinItem::UpdateView() {
  if (_is_key) {
    // The second argument means "not selected", so the current selection is passed on inverted to
    // survive the redraw.
    PreviewKey(_key_owned, !Is_select);
    return;
  }
  UpdateLockState();
  _UpdateButtonBG();
}

void Item_SkinItem::UpdateLockState() {
  // The owned mark and the price tell the truth even while previewed.
  const SaveData_Skin* entry = SystemData().PeekSkin(skinID);
  const bool owned = entry && entry->isOpen;
  // Skins won elsewhere keep no price; they still show once they are owned.
  if (_data_skin.skin_buy_type == eSkinBuyType::None) {
    // The price was already hidden by Initialize, so only the owned mark needs an update.
    ui::Show(_lock_skin_image, owned);
    return;
  }
  ui::Show(_lock_skin_image, owned);
  ui::Show(_unlock_cost_root, !owned);
}

void Item_SkinItem::_UpdateButtonBG() {
  const bool owned = isOwned();
  const eng::Color white = eng::Color::white();
  // This gives three looks: all white when owned, a white background with a tinted icon when it
  // can be bought, and both tinted when it cannot.
  ui::SetColor(_default_skin_image, owned || IsBuySkin() ? white : _bg_lock_color);
  ui::SetColor(_skin_icon_image, owned ? white : _skin_icon_lock_color);
  if (owned) {
    ui::Show(_skin_iconObj, true);
    ui::Show(_select_skin_image, Is_select);
    ui::ShowOf(_default_skin_image, !Is_select);
  } else {
    // A skin that is not owned never shows the frame, even with Is_select set; PreviewSkin gets
    // round this with _preview_owned.
    ui::Show(_select_skin_image, false);
    ui::ShowOf(_default_skin_image, true);
  }
}

void Item_SkinItem::SelectSkin(bool is_reset) {
  if (is_reset) {
    Is_select = false;
    UpdateView();
    return;
  }
  if (_is_key || !isOwned()) return;
  SystemData().SetSkinId(_data_skin.type, skinID);
  SaveDataHolder::instance()->SystemSave();
  UpdateView();
}

void Item_SkinItem::PreviewSkin(bool is_reset) {
  if (_is_key) {
    PreviewKey(_key_owned, is_reset);
    return;
  }
  if (is_reset) {
    Is_select = false;
    UpdateView();
    return;
  }
  Is_select = true;
  // Sets the skin without calling SystemSave, unlike SelectSkin and BuySkin.
  SystemData().SetSkinId(_data_skin.type, skinID);
  // Drawn once as owned, so that it shows selected; the record keeps its truth.
  _preview_owned = true;
  UpdateView();
  // Left set, this would make isOwned report true from then on, and BuySkin would refuse the
  // purchase.
  _preview_owned = false;
}

void Item_SkinItem::PreviewKey(bool isOpen, bool is_reset) {
  Is_select = !is_reset;
  const bool poor = SystemData().coinNum() < skinCost;
  const eng::Color white = eng::Color::white();
  // The background is tinted only while the key is unselected, not owned and too dear; the icon is
  // tinted whenever it is unselected and not owned.
  ui::SetColor(_default_skin_image, is_reset && poor && !isOpen ? _bg_lock_color : white);
  ui::SetColor(_skin_icon_image, is_reset && !isOpen ? _skin_icon_lock_color : white);
  ui::Show(_skin_iconObj, true);
  ui::Show(_select_skin_image, Is_select);
  ui::ShowOf(_default_skin_image, !Is_select);
}

void Item_SkinItem::SetKeyOwned() {
  _key_owned = true;
  ui::Show(_lock_skin_image, true);
  ui::Show(_unlock_cost_root, false);
  PreviewKey(true, false);
}

Routine Item_SkinItem::BuySkin() {
  // Checked again before paying, because coins or ownership may have changed since the button was
  // drawn; a second call for an owned skin costs nothing. This co_return also makes the method a
  // coroutine, though it never yields.
  if (_is_key || isOwned() || !IsBuySkin()) co_return;
  // For an advert skin no coins are taken, and no advert is started here.
  if (_data_skin.skin_buy_type == eSkinBuyType::Coin) CoinReward::Spend(skinCost);
  SystemSaveData& data = SystemData();
  data.UnLockSkin(skinID);
  data.SetSkinId(_data_skin.type, skinID);
  // Saved once, after both the unlock and the equip, so the two are stored together.
  SaveDataHolder::instance()->SystemSave();
  UpdateView();
}

}  // namespace Orvane
