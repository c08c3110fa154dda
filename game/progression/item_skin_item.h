#pragma once
// One skin button of the skin list and of the in-game shop: the skin's icon,
// its price (coins or an advert) until it is owned, a marker once owned and
// a frame while it is the one previewed. The shop also sets one up as a
// chest key for sale.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/content/master/skin_table.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class Item_SkinItem : public eng::Component {
  ENG_COMPONENT(Item_SkinItem, eng::Component)
 public:
  using OnClick = std::function<void(int32_t skin_id, bool is_preview)>;
  // The shop's key slot has this skin id.
  static constexpr int32_t KEY_ID = -1;

  eng::Ref<eng::GameObject> _Is_buy_skin;
  eng::Ref<eng::GameObject> _select_skin_image;
  eng::Ref<eng::GameObject> _lock_skin_image;
  eng::Ref<eng::GameObject> _rare;
  eng::Ref<eng::Image> _default_skin_image;
  eng::Ref<eng::Button> _button;
  eng::Ref<eng::Button> _preview_button;
  eng::Ref<eng::GameObject> _skin_iconObj;
  eng::Ref<eng::Image> _skin_icon_image;
  eng::Ref<eng::GameObject> _unlock_cost_root;
  std::vector<eng::Ref<eng::GameObject>> _cost_roots;  // 0 coins, 1 advert
  eng::Ref<eng::Text> _cost_coin_text;
  eng::Color _bg_lock_color{0.5f, 0.5f, 0.5f, 1};
  eng::Color _skin_icon_lock_color{0.5f, 0.5f, 0.5f, 1};
  // Where and how large character icons sit.
  eng::Ref<eng::RectTransform> _chara_icon_point;
  ENG_FIELDS(Item_SkinItem, _Is_buy_skin, _select_skin_image, _lock_skin_image, _rare, _default_skin_image, _button,
             _preview_button, _skin_iconObj, _skin_icon_image, _unlock_cost_root, _cost_roots, _cost_coin_text,
             _bg_lock_color, _skin_icon_lock_color, _chara_icon_point)

  int32_t skinID = 0;
  int32_t skinCost = 0;
  bool Is_select = false;

  bool ReceivesUpdates() const override { return false; }
  void Awake() override;

  // A skin button; `skin` is kept as given (the shop changes its buy type).
  void Initialize(const MasterData_Skin::Skin& skin, OnClick on_click);
  // A chest key for `price` coins, or for an advert when the price is 0 or less.
  void InitializeKey(int32_t price, OnClick on_click);
  // Reads the player's record again and redraws.
  void SetUp();
  void UpdateView();
  bool IsBuySkin() const;
  eSkinBuyType GetBuyType() const { return _data_skin.skin_buy_type; }
  // Equips the skin (when owned) and saves; with `is_reset` only drops the selection.
  void SelectSkin(bool is_reset);
  // Draws the button as the previewed one; `is_reset` undoes that.
  void PreviewSkin(bool is_reset);
  void PreviewKey(bool isOpen, bool is_reset);
  // The key slot drawn as bought.
  void SetKeyOwned();
  // Pays (coins) and unlocks, equips and saves the skin.
  Routine BuySkin();

  bool isKey() const { return _is_key; }
  bool isOwned() const;
  const MasterData_Skin::Skin& dataSkin() const { return _data_skin; }

 private:
  void UpdateLockState();
  void _UpdateButtonBG();
  void _SetIcon(std::shared_ptr<eng::Sprite> sprite, bool character);
  void _ShowPrice(eSkinBuyType type);

  MasterData_Skin::Skin _data_skin;
  OnClick _on_click;
  bool _is_key = false;
  bool _key_owned = false;
  bool _preview_owned = false;  // drawn as owned for the preview's refresh
};

}  // namespace Orvane
