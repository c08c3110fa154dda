/*
 * Fills the panel either for a skin or for a chest key. The same objects serve both, so each path
 * hides what the other may have left and ends with the price. A click on the unlock button starts
 * UnlockSkill, which plays the video and, only if it paid, marks the skill open, swaps the button
 * for the icon and saves.
 */
#include "game/progression/weapon_stats.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/progression_services.h"
#include "game/progression/skin_icon.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

ENG_REGISTER(WeaponStats)

void WeaponStats::Awake() {
  if (eng::Button* b = unlockSkill.get()) b->onClick.AddListener([this] { OnClickUnlockSkill(); });
}

// The result indexes skills and has to fall in the range SetUpSkin uses for the skin's kind: 0 to
// 2 for weapons, 3 to 6 for characters.
int32_t WeaponStats::SkillIconIndex(int32_t id) {
  switch (id) {
    case 57: return 0;
    case 59: return 1;
    case 60: return 2;
    case 23: return 3;
    case 26: return 4;
    case 32: return 5;
    case 74: return 6;
    default: return -1;
  }
}

void WeaponStats::_Bar(const eng::Ref<eng::RectTransform>& bar, int32_t stat) {
  // Each stat point adds a fifth of the full width, and 3 units remain even at zero: with a width
  // of 300, stat 3 gives 300 * 3 * 0.2 + 3 = 183.
  if (eng::RectTransform* r = bar.get()) r->sizeDelta = {max_size.x * float(stat) * 0.2f + 3.0f, max_size.y};
}

void WeaponStats::_ShowSkills(int32_t first, int32_t last, int32_t shown) {
  // No index equals -1, so passing it as shown hides the whole range.
  for (int32_t i = first; i <= last && size_t(i) < skills.size(); ++i) ui::Show(skills[size_t(i)], i == shown);
}

void WeaponStats::_Price(eSkinBuyType type, bool owned, bool affordable) {
  if (type == eSkinBuyType::None || owned) {
    ui::Show(_unlock_cost_root, false);
    return;
  }
  ui::Show(_unlock_cost_root, true);
  const int32_t index = static_cast<int32_t>(type);
  for (size_t i = 0; i < _cost_roots.size(); ++i) ui::Show(_cost_roots[i], int32_t(i) == index);
  // Only a coin price can disable the button; for other buy types the coin count is ignored.
  ui::SetInteractable(_buy_button, type != eSkinBuyType::Coin || affordable);
}

void WeaponStats::SetUpSkin(eSkinType type) {
  if (const MasterData_Skin::Skin* skin = SkinIcon::FindSkin(SystemData().GetSkinId(type))) SetUpSkin(*skin);
}

void WeaponStats::SetUpSkin(const MasterData_Skin::Skin& skin) {
  _shown_skin = skin.id;
  ui::Show(_key_info, false);
  const SaveData_Skin* entry = SystemData().PeekSkin(skin.id);
  // A skin without a progress entry counts as neither owned nor unlocked.
  const bool owned = entry && entry->isOpen;
  const bool legend_open = entry && entry->isLegendarySkill();
  // The bars describe weapons only; other kinds never show a weapon's leftovers.
  ui::Show(_bars_root, skin.type == eSkinType::Weapon);
  if (skin.type != eSkinType::Character && skin.type != eSkinType::Weapon) {
    ui::ShowOf(unlockSkill, false);
    _ShowSkills(0, 6, -1);
  }
  if (skin.type == eSkinType::Character || skin.type == eSkinType::Weapon) {
    ui::SetInteractable(unlockSkill, owned);
    const bool weapon = skin.type == eSkinType::Weapon;
    if (weapon) {
      _Bar(power, skin.power);
      _Bar(charge, skin.charge);
      _Bar(earnings, skin.earnings);
    }
    const int32_t first = weapon ? 0 : 3, last = weapon ? 2 : 6;
    // The other kind's icons are hidden here, because the calls below touch only first to last.
    _ShowSkills(weapon ? 3 : 0, weapon ? 6 : 2, -1);
    // For example, weapon 59 with its skill open maps to index 1, so skills 0 and 2 are hidden and
    // 1 is shown in place of the button.
    if (legend_open && SkillIconIndex(skin.id) >= 0) {
      ui::ShowOf(unlockSkill, false);
      _ShowSkills(first, last, SkillIconIndex(skin.id));
    } else {
      ui::ShowOf(unlockSkill, skin.rare == eSkinRare::Legend);
      _ShowSkills(first, last, -1);
    }
  }
  _Price(skin.skin_buy_type, owned, SystemData().coinNum() >= skin.release_count);
  ui::SetText(_cost_coin_text, fmt::format("{}", skin.release_count));
}

void WeaponStats::SetUpKey(bool isOpen, int32_t cost) {
  _shown_skin = -1;
  ui::Show(_key_info, true);
  ui::Show(_bars_root, false);
  ui::ShowOf(unlockSkill, false);
  _ShowSkills(0, 6, -1);
  _Price(eSkinBuyType::Coin, isOpen, SystemData().coinNum() >= cost);
  ui::SetText(_cost_coin_text, fmt::format("{}", cost));
}

void WeaponStats::OnClickUnlockSkill() {
  // A second click while the unlock routine is still running must not start another video.
  if (Co::IsRun(_unlock)) return;
  _unlock = Co::Run(UnlockSkill());
}

Routine WeaponStats::UnlockSkill() {
  co_yield ProgressionServices::PlayRewardedVideo();
  if (!ProgressionServices::IsGainReward()) co_return;
  const int32_t id = SystemData().GetSkinId(skin_type);
  if (!SkinIcon::FindSkin(id)) co_return;
  if (SaveData_Skin* entry = SystemData().FindSkin(id)) entry->OpenLegendarySkill();
  ui::ShowOf(unlockSkill, false);
  const int32_t icon = SkillIconIndex(id);
  if (icon >= 0 && size_t(icon) < skills.size()) ui::Show(skills[size_t(icon)], true);
  SaveDataHolder::instance()->SystemSave();
  Menu_Confetti::Play();
}

}  // namespace Orvane
