/*
 * Runs a prize box from closed to opened. A tap does not open the box by itself: OnClickOpenEvent
 * hands the box and its _OpenBox routine to the callback given to SetUp. _OpenBox reveals the
 * prize that SetData filled in and then starts _CloseBox.
 */
#include "game/progression/item_chest_prize.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/progression/skin_icon.h"
#include "game/progression/ui_atlas.h"
#include "game/progression/ui_helpers.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Item_ChestPrize)

void Item_ChestPrize::Awake() {
  _tweens = TweenUtility::GetTweens(transform(), "");
  TweenUtility::Pause(_tweens, "");
  if (eng::Button* b = _button.get()) b->onClick.AddListener([this] { OnClickOpenEvent(); });
}

// This clears the prize data, so SetData has to come after it.
void Item_ChestPrize::SetUp(OpenAction callback) {
  _prize_open_action = std::move(callback);
  _is_open = false;
  _data = PrizeData{};
  ui::ShowOf(_button, true);
  ui::Show(_open_box_obj, false);
  ui::Show(_reward_root, false);
}

void Item_ChestPrize::SetData(const PrizeData& data) {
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

void Item_ChestPrize::OnClickOpenEvent() {
  // The open flag is set in the body of _OpenBox, not here; once it is set, further taps are
  // ignored.
  if (_is_open || !_prize_open_action) return;
  _prize_open_action(this, _OpenBox());
}

Routine Item_ChestPrize::_OpenBox() {
  _is_open = true;
  ui::ShowOf(_button, false);
  ui::Show(_open_box_obj, true);
  co_yield nullptr;
  TweenUtility::Reset(_tweens, "", false);
  TweenUtility::Pause(_tweens, "");
  co_yield TweenUtility::PlayWhileEnd(_tweens, "open_prize_box", false);
  ui::Show(_reward_root, true);
  TweenUtility::PlayForward(_tweens, "prize_bg");
  // Started on its own, so the opening ends once the prize is visible and does not wait for the
  // chest to vanish.
  Co::Run(_CloseBox());
}

Routine Item_ChestPrize::_CloseBox() {
  co_yield Wait::Seconds(0.5f);
  co_yield TweenUtility::PlayWhileEnd(_tweens, "close_prize_box", false);
  ui::Show(_open_box_obj, false);
}

}  // namespace Orvane
