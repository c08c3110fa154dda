/*
 * Offers two worlds to go to next, the right one with richer rewards in return for a rewarded
 * video. Open draws a world and rewards for each side, and the exclusion lists keep the second
 * draw from repeating what the first took. A click comes back through CheckSelectWorld, which
 * writes the world and its promised rewards to the save and closes the screen. The rewards are
 * only recorded here, not paid.
 */
#include "game/screens/menu_world_select.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/content/master/chest_room_tables.h"
#include "game/content/master/fill_box_tables.h"
#include "game/content/master/master_data_manager.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/progression_services.h"
#include "game/screens/screen_util.h"

namespace Orvane {

ENG_REGISTER(Menu_WorldSelect)

namespace {
bool Contains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

Routine Menu_WorldSelect::Initialize() {
  co_yield MenuBase::Initialize();
  if (Item_WorldSelect* item = _item_world_select_left.get()) item->Initialize();
  if (Item_WorldSelect* item = _item_world_select_right.get()) item->Initialize();
}

Routine Menu_WorldSelect::Open() {
  SetBlockInput(true);
  _is_selecting = false;
  _exclusion_reward_skin_list.clear();
  _exclusion_world_list.clear();
  // The right side goes first because its world may be fixed by the save; the left is then drawn
  // around it. A negative id asks for a draw.
  _SetupWorldSelectItem(_item_world_select_right.get(), true, screen::Data().world.nextCandidateWorldId);
  _SetupWorldSelectItem(_item_world_select_left.get(), false, -1);
  co_yield MenuBase::Open();
  SetBlockInput(false);
}

void Menu_WorldSelect::_SetupWorldSelectItem(Item_WorldSelect* item, bool is_gorgeous, int32_t world_id) {
  // A given id is excluded even before the item is checked, so the left side avoids it when the
  // right item is absent. The second push below may repeat it, which does not matter to a
  // membership test.
  if (world_id < 0) world_id = LotteryWorld();
  else _exclusion_world_list.push_back(world_id);
  if (!item) return;
  // Clears what the last opening left, since the items are reused.
  item->TearDown();
  item->Setup(world_id, is_gorgeous);
  _exclusion_world_list.push_back(world_id);

  if (is_gorgeous) {
    const int32_t skin = LotteryRewardSkin();
    if (skin > 0) {
      item->AddSkinReward(skin);
      _exclusion_reward_skin_list.push_back(skin);
    }
    item->AddCoinReward(eng::Random::Range(WorldClearGorgeousRewardCoinMin, WorldClearGorgeousRewardCoinMax));
  } else {
    item->AddCoinReward(eng::Random::Range(WorldClearRewardCoinMin, WorldClearRewardCoinMax));
  }
  item->SetClickEvent([this](int32_t id, bool gorgeous, Item_WorldSelect::RewardList list) {
    return CheckSelectWorld(id, gorgeous, std::move(list));
  });
}

// Worlds not yet selected come first, lowest id first: with 0 and 1 selected and 2 excluded, the
// answer is 3. Once none is left, it draws at random among the rest except the current world; with
// five worlds, current 4 and excluded 1, that is 0, 2 or 3. With no candidate at all it falls back
// to 0.
int32_t Menu_WorldSelect::LotteryWorld() const {
  const SaveData_World& world = screen::Data().world;
  const int32_t n = GameConstant::settings().MaxWorldNum;
  for (int32_t w = 0; w < n; ++w)
    if (!world.IsWorldSelectFlag(w) && !Contains(_exclusion_world_list, w)) return w;
  std::vector<int32_t> candidates;
  for (int32_t w = 0; w < n; ++w)
    if (w != world.currentWorldId && !Contains(_exclusion_world_list, w)) candidates.push_back(w);
  if (candidates.empty()) return 0;
  return candidates[size_t(eng::Random::Range(0, int(candidates.size())))];
}

// Draws from the chest room and fill box prizes that are not owned or already offered; 0 means
// none, which the caller tests for. A skin is added once per table row, so one listed in both
// tables has twice the chance of one listed once.
int32_t Menu_WorldSelect::LotteryRewardSkin() const {
  SystemSaveData& data = screen::Data();
  std::vector<int32_t> candidates;
  auto consider = [&](int32_t skin_id) {
    if (!screen::SkinRow(skin_id)) return;
    // Read without making an entry: a skin never met is simply not owned.
    const SaveData_Skin* entry = data.PeekSkin(skin_id);
    const bool owned = entry && entry->isOpen;
    if (!owned && !Contains(_exclusion_reward_skin_list, skin_id))
      candidates.push_back(skin_id);
  };
  if (const auto* chest = MasterDataManager::Table<MasterData_ChestRoomReward>())
    for (const auto& row : chest->rows()) consider(row.skin_id);
  if (const auto* box = MasterDataManager::Table<MasterData_FillBoxReward>())
    for (const auto& row : box->rows()) consider(row.skin_id);
  if (candidates.empty()) return 0;
  return candidates[size_t(eng::Random::Range(0, int(candidates.size())))];
}

// The flag stays set after a successful choice and is cleared by the next Open. A video that
// brings no reward clears it at once, so the player can choose again, and nothing has been written
// to the save by then.
Routine Menu_WorldSelect::CheckSelectWorld(int32_t world_id, bool is_gorgeous, Item_WorldSelect::RewardList list) {
  // One choice at a time: a second tap while the video plays does nothing.
  if (_is_selecting || !isOpenWithoutClosing()) co_return;
  _is_selecting = true;
  if (is_gorgeous) {
    SetBlockInput(true);
    co_yield ProgressionServices::PlayRewardedVideo();
    const bool gained = ProgressionServices::IsGainReward();
    if (gained) ProgressionServices::SendRewardEvent(ProgressionServices::eReward::SkinGain);
    SetBlockInput(false);
    if (!gained) {
      _is_selecting = false;
      co_return;
    }
  }
  SaveData_World& world = screen::Data().world;
  world.SetWorldId(world_id);
  if (!list.empty()) {
    // Old promises are replaced, not added to. An empty list leaves them as they are.
    world.ClearWorldReward();
    if (is_gorgeous) world.SetGorgeousReward();
    else world.SetNormalReward();
    world.AddRewards(list);
  }
  co_yield Close();
}

Routine Menu_WorldSelect::Close() {
  SetBlockInput(true);
  co_yield MenuBase::Close();
  // The items are emptied only after the closing has finished, so their contents stay visible
  // until then.
  if (Item_WorldSelect* item = _item_world_select_left.get()) item->TearDown();
  if (Item_WorldSelect* item = _item_world_select_right.get()) item->TearDown();
  SetBlockInput(false);
}

}  // namespace Orvane
