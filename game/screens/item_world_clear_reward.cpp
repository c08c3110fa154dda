/*
 * Fills one reward cell with either a coin amount or a skin picture and puts it under a parent.
 * Setup hides both roots before showing the one that fits, so a reused cell keeps nothing visible
 * from its last reward.
 */
#include "game/screens/item_world_clear_reward.h"

#include <fmt/format.h>

#include "game/progression/skin_icon.h"
#include "game/progression/ui_atlas.h"
#include "game/screens/screen_util.h"

namespace Orvane {

ENG_REGISTER(Item_WorldClearReward)

namespace {
void Show(const eng::Ref<eng::GameObject>& g, bool on) {
  if (eng::GameObject* o = g.get()) o->SetActive(on);
}
void ShowImage(const eng::Ref<eng::Image>& i, bool on) {
  if (eng::Image* image = i.get()) image->gameObject()->SetActive(on);
}
}  // namespace

void Item_WorldClearReward::Setup(eWorldRewardType reward_type, int32_t reward_value, eng::Transform* parent) {
  _reward = SaveData_WorldReward(reward_type, reward_value);
  Show(_skin_reward_root, false);
  Show(_coin_reward_root, false);
  if (reward_type == eWorldRewardType::Coin) {
    if (eng::Text* t = _coin_text.get()) t->text = fmt::format("{}", reward_value);
    Show(_coin_reward_root, true);
  } else if (reward_type == eWorldRewardType::Skin) {
    ShowImage(_character_skin_image, false);
    ShowImage(_weapon_skin_image, false);
    if (const MasterData_Skin::Skin* row = screen::SkinRow(reward_value)) {
      // A skin type other than weapon or character gives null, and the cell then shows its skin
      // root without a picture.
      const eng::Ref<eng::Image>* image = row->type == eSkinType::Weapon      ? &_weapon_skin_image
                                          : row->type == eSkinType::Character ? &_character_skin_image
                                                                              : nullptr;
      if (image && *image) {
        (*image)->sprite = UIAtlas::GetSprite(SkinIcon::SpriteName(*row));
        ShowImage(*image, true);
      }
    }
    Show(_skin_reward_root, true);
  }
  // With a null parent the cell stays where it is in the hierarchy.
  if (parent) SetParent(parent);
}

void Item_WorldClearReward::SetParent(eng::Transform* parent) {
  transform()->SetParent(parent, false);
  // Moving to the end makes the order on screen follow the order in which cells were added.
  transform()->SetAsLastSibling();
}

}  // namespace Orvane
