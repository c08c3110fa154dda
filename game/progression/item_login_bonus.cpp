/*
 * Shows one day's login bonus box. SetData fills in the prize, SetUp picks the marks for the day's
 * state, and _OpenBox and _CloseBox are routines for the caller to run.
 */
#include "game/progression/item_login_bonus.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "game/frame/routine/wait.h"
#include "game/progression/skin_icon.h"
#include "game/progression/ui_atlas.h"
#include "game/progression/ui_helpers.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Item_LoginBonus)

void Item_LoginBonus::Awake() {
  _tweens = TweenUtility::GetTweens(transform(), "");
  TweenUtility::Pause(_tweens, "");
}

void Item_LoginBonus::SetData(const PrizeData& data) {
  _data = data;
  // Any reward type other than 1 is shown as coins.
  const bool skin = data.rewardType == 1;
  if (skin) {
    const MasterData_Skin::Skin* row = SkinIcon::FindSkin(data.skinId);
    if (eng::Image* icon = _skin_icon.get())
      icon->sprite = row ? UIAtlas::GetSprite(SkinIcon::SpriteName(data.skinTextureName, row->resource_id)) : nullptr;
  } else {
    ui::SetText(_coin_text, fmt::format("{}", data.coinAmount));
  }
  ui::Show(_skin_root, skin);
  ui::Show(_coin_root, !skin);
}

void Item_LoginBonus::SetUp(int32_t passed) {
  ui::Show(_reward_root, true);
  ui::Show(_open_box_obj, true);
  // Day index 2 while day 4 is next gives -2, which shows both the deselected look and the passed
  // mark; a later day shows only the deselected look.
  ui::Show(_selected, passed == 0);
  ui::Show(_deselected, passed != 0);
  ui::Show(_passed, passed < 0);
}

Routine Item_LoginBonus::_OpenBox() {
  ui::Show(_open_box_obj, true);
  // The claimed box jumps (a group of our own; content may leave it out).
  TweenUtility::PlayForward(_tweens, "open_prize_box");
  co_yield nullptr;
  ui::Show(_reward_root, true);
}

// _OpenBox does not start this. The closing tween is waited for, since hiding the box earlier
// would cut it off.
Routine Item_LoginBonus::_CloseBox() {
  co_yield Wait::Seconds(0.5f);
  co_yield TweenUtility::PlayWhileEnd(_tweens, "close_prize_box", false);
  ui::Show(_open_box_obj, false);
}

}  // namespace Orvane
