/*
 * Draws a set of offers as the shop opens, lets the player try them on and runs the purchase of
 * one. Open calls ChooseOffers to fill the slots, remembers the equipped id and previews the first
 * slot; taps and the buy button then both pass through OnClickSkinItem, which previews and, when
 * asked to buy, starts _BuySkin. The hasKey field links the draw, the tap and the purchase of a
 * key. Save data is handed the equipped id again after a skin preview, so trying a skin on does
 * not equip it.
 */
#include "game/progression/menu_in_game_shop.h"

#include "engine/core/random.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/coin_reward.h"
#include "game/progression/menu_chest_key.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/progression_services.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

ENG_REGISTER(Menu_InGameShop)

namespace {


int32_t Weight(eSkinBuyType t) {
  switch (t) {
    case eSkinBuyType::Coin: return 0;
    case eSkinBuyType::Ads: return 1;
    default: return 2;
  }
}

// Sort key for the draw: at equal rarity a coin skin comes before an advert skin, and that before
// skins won in other ways.
int32_t Key(const MasterData_Skin::Skin& s) { return static_cast<int32_t>(s.rare) + Weight(s.skin_buy_type); }

}  // namespace

Routine Menu_InGameShop::Initialize() {
  co_yield MenuBase::Initialize();
  if (eng::Button* b = _close_button.get()) b->onClick.AddListener([this] { OnCloseEvent(); });
  if (WeaponStats* stats = _weaponStats.get())
    if (eng::Button* buy = stats->_buy_button.get()) buy->onClick.AddListener([this] { OnClickBuy(); });
}

bool Menu_InGameShop::IsWorldRewardSkin(int32_t skin_master_id) {
  for (const auto& r : SystemData().world.worldRewardList)
    if (r.rewardType == SaveData_WorldReward::eWorldRewardType::Skin && r.rewardValue == skin_master_id) return true;
  return false;
}

void Menu_InGameShop::_OfferSkin(size_t slot, MasterData_Skin::Skin skin, eSkinBuyType as) {
  if (slot >= _prizes.size() || !_prizes[slot]) return;
  // The skin came in by value, so changing its buy type here affects this offer and not the master
  // table.
  skin.skin_buy_type = as;
  Item_SkinItem* item = _prizes[slot].get();
  item->gameObject()->SetActive(true);
  item->Initialize(skin, [this](int32_t id, bool preview) { OnClickSkinItem(id, preview); });
}

void Menu_InGameShop::_OfferKey(size_t slot, int32_t price) {
  if (slot >= _prizes.size() || !_prizes[slot]) return;
  Item_SkinItem* item = _prizes[slot].get();
  item->gameObject()->SetActive(true);
  item->InitializeKey(price, [this](int32_t id, bool preview) { OnClickSkinItem(id, preview); });
}

void Menu_InGameShop::ChooseOffers() {
  using Skin = MasterData_Skin::Skin;
  std::vector<Skin> a, b;
  // j counts the unowned skins that are not sold for coins, and r those among them that are Rare;
  // both later become index bounds into the sorted list.
  int32_t j = 0, r = 0;
  if (const auto* table = MasterDataManager::Table<MasterData_Skin>())
    for (const Skin& s : table->skin) {
      if (s.type != eSkinType::Weapon || IsWorldRewardSkin(s.id) || s.rare == eSkinRare::Legend) continue;
      const SaveData_Skin* entry = SystemData().PeekSkin(s.id);
      // A skin without a save entry counts as not owned.
      const bool owned = entry && entry->isOpen;
      if (!owned) {
        if (s.skin_buy_type != eSkinBuyType::Coin) {
          a.push_back(s);
          ++j;
          if (s.rare == eSkinRare::Rare) ++r;
        } else if (s.rare == eSkinRare::Common) {
          a.push_back(s);
        }
      } else if (s.skin_buy_type != eSkinBuyType::Coin) {
        // Owned skins not sold for coins are kept aside as a reserve for slots 1 and 2 when the
        // unowned ones run out.
        b.push_back(s);
      }
    }
  // The exchange order the offers have always been drawn from.
  for (size_t p = 0; p < a.size(); ++p)
    for (size_t q = 0; q < a.size(); ++q)
      if (Key(a[q]) > Key(a[p])) std::swap(a[q], a[p]);

  // Hidden first, so a slot that gets no offer below stays out of sight and _Slot passes over it.
  for (const auto& slot : _prizes)
    if (slot) slot->gameObject()->SetActive(false);
  hasKey = SystemData().rareCoinNum() < GameConstant::settings().MaxRareCoinNum ? -1 : 0;

  // Slot 0: a coin skin, or the key for coins.
  int32_t coin_left = int32_t(a.size()) - j;
  int32_t draw = -1;
  // The upper bound is exclusive, as the result is used as an index. With hasKey at -1 and three
  // coin skins the draw gives -1, 0, 1 or 2, where -1 means the key; with hasKey at 0 the key
  // cannot come up. The index relies on the sort having put the coin skins in front.
  if (coin_left >= 1) draw = eng::Random::Range(hasKey, coin_left);
  if (coin_left <= 0 || draw == -1) {
    // Zero does two jobs: it keeps slot 2 from drawing a second key, and it is the value
    // OnClickSkinItem requires before it sells one.
    hasKey = 0;
    _OfferKey(0, KEY_PRICE);
  } else {
    _OfferSkin(0, a[size_t(draw)], eSkinBuyType::Coin);
    a.erase(a.begin() + draw);
    --coin_left;
  }

  // Slot 1: a skin won otherwise, here for coins.
  if (j >= 1 && !a.empty()) {
    const int32_t n = int32_t(a.size());
    // Picks from the last r places if a Rare skin is left, otherwise from behind the coin skins.
    // With one coin skin and three others left, r = 1 gives only index 3, while r = 0 gives 1 to
    // 3.
    const int32_t lower = std::clamp(r >= 1 ? n - r : coin_left, 0, n - 1);
    const int32_t pick = eng::Random::Range(lower, n);
    _OfferSkin(1, a[size_t(pick)], eSkinBuyType::Coin);
    // Removed so that slot 2 cannot offer the same skin again.
    a.erase(a.begin() + pick);
  } else if (!b.empty()) {
    const int32_t pick = eng::Random::Range(0, int32_t(b.size()));
    _OfferSkin(1, b[size_t(pick)], eSkinBuyType::Coin);
    b.erase(b.begin() + pick);
  }

  // Slot 2: a skin, or the key, for an advert.
  std::vector<Skin>& pool = a.empty() ? b : a;
  const int32_t m = int32_t(pool.size());
  // With an empty pool and a key still allowed, the range from -1 to 0 can only give the key; with
  // neither, the slot stays hidden.
  if (m > 0 || hasKey == -1) {
    const int32_t pick = eng::Random::Range(hasKey, m);
    if (pick == -1) {
      hasKey = 0;
      // A price of zero or less marks the key as paid for by an advert; OnClickSkinItem tells the
      // two kinds apart by it.
      _OfferKey(2, -1);
    } else {
      _OfferSkin(2, pool[size_t(pick)], eSkinBuyType::Ads);
    }
  }
}

Routine Menu_InGameShop::Open() {
  if (isOpen()) co_return;
  SetBlockInput(true);
  // Forgets the last visit's preview, so an offer with the same id is previewed afresh.
  _preview_skin = -10;
  ChooseOffers();
  // Has to be read before the first preview, because _PreviewSkin writes this id back into the
  // save data.
  _current_skin_index = SystemData().GetSkinId(_skin_types);
  if (!_prizes.empty() && _prizes[0] && _prizes[0]->gameObject()->activeSelf()) OnClickSkinItem(_prizes[0]->skinID, true);
  co_yield MenuBase::Open();
  SetBlockInput(false);
}

// Finds the visible slot with this id. Without a match it falls back to the last visible slot, and
// gives null only if none is visible.
Item_SkinItem* Menu_InGameShop::_Slot(int32_t skin_id) const {
  Item_SkinItem* last = nullptr;
  for (const auto& s : _prizes) {
    Item_SkinItem* item = s.get();
    if (!item || !item->gameObject()->activeSelf()) continue;
    if (item->skinID == skin_id) return item;
    last = item;
  }
  return last;
}

void Menu_InGameShop::OnClickSkinItem(int32_t skin_id, bool is_preview) {
  if (Co::IsRun(_buying)) return;
  Item_SkinItem* slot = _Slot(skin_id);
  if (!slot) return;
  if (slot->skinID != _preview_skin) _PreviewSkin(slot);
  if (is_preview) return;
  if (slot->isKey()) {
    // Once the key is bought hasKey is 1, and further taps on it stop here.
    if (hasKey != 0) return;
    // From here _BuySkin owns the input block and has to release it on each way out.
    SetBlockInput(true);
    _buying = Co::Run(_BuySkin(slot, slot->skinCost <= 0 ? eSkinBuyType::Ads : eSkinBuyType::Coin));
    return;
  }
  if (!slot->IsBuySkin()) return;
  SetBlockInput(true);
  _buying = Co::Run(_BuySkin(slot, slot->GetBuyType()));
}

void Menu_InGameShop::_PreviewSkin(Item_SkinItem* slot) {
  slot->PreviewSkin(false);
  for (const auto& s : _prizes)
    if (Item_SkinItem* other = s.get(); other && other != slot && other->skinID == _preview_skin) other->PreviewSkin(true);
  _preview_skin = slot->skinID;
  WeaponStats* stats = _weaponStats.get();
  if (slot->isKey()) {
    if (stats) stats->SetUpKey(hasKey > 0, slot->skinCost);
    return;
  }
  ProgressionServices::SetUpSkin(_skin_types);
  if (stats) stats->SetUpSkin(slot->dataSkin());
  // Done after the character is dressed, so the save data ends up with the equipped skin rather
  // than the previewed one.
  SystemData().SetSkinId(_skin_types, _current_skin_index);
}

Routine Menu_InGameShop::_BuySkin(Item_SkinItem* slot, eSkinBuyType buy_type) {
  // The advert runs over many frames, so the slot is held by reference and tested again before
  // use.
  const eng::Ref<Item_SkinItem> item(slot);
  if (buy_type == eSkinBuyType::Ads) {
    co_yield ProgressionServices::PlayRewardedVideo();
    if (!ProgressionServices::IsGainReward()) {
      SetBlockInput(false);
      co_return;
    }
    ProgressionServices::SendRewardEvent(ProgressionServices::eReward::SkinGain);
  }
  if (!item) {
    SetBlockInput(false);
    co_return;
  }
  SystemSaveData& data = SystemData();
  if (item->isKey()) {
    // The advert key carries a price of -1 and spends nothing.
    if (item->skinCost > 0) CoinReward::Spend(item->skinCost);
    data.rareCoinNum(int64_t(data.rareCoinNum()) + 1);
    if (Menu_ChestKey* keys = ui::Find<Menu_ChestKey>(Menu_ChestKey::kCanvasName)) keys->SetKeyNum(data.rareCoinNum());
    item->SetKeyOwned();
    hasKey = 1;
    if (WeaponStats* stats = _weaponStats.get()) stats->SetUpKey(true, item->skinCost);
  } else {
    Menu_Confetti::Play();
    co_yield item->BuySkin();
    item->SelectSkin(false);
    // Later previews and Close restore this id, so without the update the new skin would be taken
    // off again.
    _current_skin_index = item->skinID;
    if (WeaponStats* stats = _weaponStats.get()) stats->SetUpSkin(item->dataSkin());
  }
  SetBlockInput(false);
}

void Menu_InGameShop::OnCloseEvent() { Co::Run(Close()); }

Routine Menu_InGameShop::Close() {
  SetBlockInput(true);
  // The character wears what is equipped again, whatever was previewed.
  for (const auto& s : _prizes)
    if (Item_SkinItem* item = s.get(); item && item->skinID == _preview_skin) item->PreviewSkin(true);
  _preview_skin = -10;
  // The id goes in before SetUpSkin, which is told only the skin type. _PreviewSkin uses the
  // opposite order because there the character should keep the tried-on look.
  SystemData().SetSkinId(_skin_types, _current_skin_index);
  ProgressionServices::SetUpSkin(_skin_types);
  co_yield MenuBase::Close();
  SetBlockInput(false);
}

}  // namespace Orvane
