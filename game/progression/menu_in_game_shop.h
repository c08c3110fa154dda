#pragma once
// The in-game shop "Canvas_InGameShop" the result screen may show after a
// won stage: three weapon offers (a coin skin or a chest key for coins; a
// skin normally won otherwise, here for coins; a skin or a key for an
// advert). A tap previews the offer on the character, the buy button buys it.
#include <cstdint>
#include <vector>

#include "engine/canvas/button.h"
#include "game/progression/item_skin_item.h"
#include "game/progression/weapon_stats.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_InGameShop : public MenuBase {
  ENG_COMPONENT(Menu_InGameShop, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_InGameShop";
  static constexpr int32_t KEY_PRICE = 500;

  std::vector<eng::Ref<Item_SkinItem>> _prizes;
  eSkinType _skin_types = eSkinType::Weapon;
  eng::Ref<WeaponStats> _weaponStats;
  eng::Ref<eng::Button> _close_button;
  ENG_FIELDS(Menu_InGameShop, _prizes, _skin_types, _weaponStats, _close_button)

  int32_t hasKey = -1;  // -1 a key may be drawn, 0 a key is offered (or none may be), 1 bought

  Routine Initialize() override;
  Routine Open() override;
  Routine Close() override;
  void OnCloseEvent();
  void OnClickSkinItem(int32_t skin_id, bool is_preview);
  void OnClickBuy() { OnClickSkinItem(_preview_skin, false); }
  static bool IsWorldRewardSkin(int32_t skin_master_id);

  // The draw of the three offers (the start of Open), for tests and tools.
  void ChooseOffers();
  int32_t previewSkin() const { return _preview_skin; }
  int32_t currentSkinIndex() const { return _current_skin_index; }
  const Routine& buying() const { return _buying; }

 private:
  Item_SkinItem* _Slot(int32_t skin_id) const;
  void _PreviewSkin(Item_SkinItem* slot);
  Routine _BuySkin(Item_SkinItem* slot, eSkinBuyType buy_type);
  void _OfferSkin(size_t slot, MasterData_Skin::Skin skin, eSkinBuyType as);
  void _OfferKey(size_t slot, int32_t price);

  int32_t _preview_skin = -10;
  int32_t _current_skin_index = 0;
  Routine _buying;
};

}  // namespace Orvane
