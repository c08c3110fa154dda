/*
 * Shows the rewards promised in the world save as cells and pays them on one tap of the next
 * button. Open fills the cells, OnClickNext writes coins and skins into the save and starts Close,
 * and Close puts the cells away for reuse. A cell is either in the used list or in the spare list,
 * and _is_paid limits each opening to one payment.
 */
#include "game/screens/menu_world_reward.h"

#include "engine/core/prefab.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/ui_helpers.h"
#include "game/screens/screen_util.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_WorldReward)

void Menu_WorldReward::Awake() {
  if (eng::Button* b = _next_button.get()) b->onClick.AddListener([this] { OnClickNext(); });
  // The template itself stays hidden; _AddCell activates the copies made from it.
  if (Item_WorldClearReward* original = _world_reward_object_original.get()) original->gameObject()->SetActive(false);
}

Routine Menu_WorldReward::Initialize() {
  _use_reward_list.clear();
  _unuse_reward_list.clear();
  co_yield MenuBase::Initialize();
}

Item_WorldClearReward* Menu_WorldReward::_AddCell(const SaveData_WorldReward& reward) {
  Item_WorldClearReward* cell = nullptr;
  // Takes spares from the back and throws away references whose object is gone, until a live one
  // turns up or the list is empty. Only then is a new copy made.
  while (!cell && !_unuse_reward_list.empty()) {
    cell = _unuse_reward_list.back().get();
    _unuse_reward_list.pop_back();
  }
  if (!cell) {
    Item_WorldClearReward* original = _world_reward_object_original.get();
    if (!original) return nullptr;
    cell = eng::Instantiate(original, _unuse_reward_object_root ? _unuse_reward_object_root.get() : transform(), false);
    if (!cell) return nullptr;
  }
  cell->Setup(reward.rewardType, reward.rewardValue, _use_reward_object_root.get());
  cell->gameObject()->SetActive(true);
  _use_reward_list.emplace_back(cell);
  return cell;
}

Routine Menu_WorldReward::Open() {
  const SaveData_World& world = screen::Data().world;
  // Returns before input is blocked or anything is shown, so a caller can await this without
  // checking for rewards first.
  if (!world.isExistsReward()) co_return;
  SetBlockInput(true);
  _is_paid = false;
  for (const SaveData_WorldReward& reward : world.worldRewardList)
    if (reward.rewardType == SaveData_WorldReward::eWorldRewardType::Coin ||
        reward.rewardType == SaveData_WorldReward::eWorldRewardType::Skin)
      _AddCell(reward);
  TweenUtility::PlayForward(grow_tween);
  Menu_Confetti::Play();
  co_yield MenuBase::Open();
  SetBlockInput(false);
}

void Menu_WorldReward::OnClickNext() {
  // The rewards stay promised until the next world is chosen, so a second
  // tap must not pay them again.
  if (_is_paid || !isOpenWithoutClosing() || IsBlockInput()) return;
  _is_paid = true;
  SystemSaveData& data = screen::Data();
  for (const SaveData_WorldReward& reward : data.world.worldRewardList) {
    if (reward.rewardType == SaveData_WorldReward::eWorldRewardType::Coin) {
      Menu_Coin* coin = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName);
      // Started before the balance is changed, so the counter is given the old amount and the gain
      // separately.
      if (coin && coin->isOpen()) Co::Run(coin->UpdateCoinUI(data.coinNum(), reward.rewardValue, true));
      // Widened before adding: 2,147,483,000 plus 1,000 would not fit in 32 bits.
      data.coinNum(int64_t(data.coinNum()) + reward.rewardValue);
    } else if (reward.rewardType == SaveData_WorldReward::eWorldRewardType::Skin) {
      const MasterData_Skin::Skin* row = screen::SkinRow(reward.rewardValue);
      // A skin without a master row is passed over entirely, as its type is needed to select it.
      if (!row) continue;
      if (SaveData_Skin* entry = data.FindSkin(reward.rewardValue)) entry->isOpen = true;
      // The new skin is also selected for its type; with two rewards of one type the later one
      // stays selected.
      data.SetSkinId(row->type, reward.rewardValue);
    }
  }
  Co::Run(Close());
}

Routine Menu_WorldReward::Close() {
  SetBlockInput(true);
  co_yield MenuBase::Close();
  eng::Transform* spare_root = _unuse_reward_object_root ? _unuse_reward_object_root.get() : transform();
  while (!_use_reward_list.empty()) {
    eng::Ref<Item_WorldClearReward> cell = _use_reward_list.back();
    // Removed before the null check, so the loop always gets shorter, even on a dead reference.
    _use_reward_list.pop_back();
    if (!cell) continue;
    cell->SetParent(spare_root);
    cell->gameObject()->SetActive(false);
    _unuse_reward_list.push_back(cell);
  }
  SetBlockInput(false);
}

}  // namespace Orvane
