/*
 * Runs a visit to the chest room, from refilling the keys to counting the visit on Close. Open
 * fills the coin list and sets the skin apart while input is blocked; what a chest holds is
 * settled only when it is tapped. A tap passes through _PrizeBoxOpenAction to _OpenPrize, which
 * spends a key, draws with _GetPrizeData, plays the chest's own action and hands out the prize.
 * With no keys left, _ShowBottomUI offers the advert or the way out, and _PlayAds refills through
 * _ResetKey. Counters in the system data carry progress between visits.
 */
#include "game/progression/menu_chest.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/coin_reward.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/menu_in_game_shop.h"
#include "game/progression/progression_services.h"
#include "game/progression/skin_icon.h"
#include "game/progression/ui_atlas.h"
#include "game/progression/ui_helpers.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_Chest)

namespace {
int32_t MaxKeys() { return GameConstant::settings().MaxRareCoinNum; }
}  // namespace

std::string Menu_Chest::KeyGetGroup(int32_t i) { return fmt::format("key_get_{}", i); }
std::string Menu_Chest::KeyLostGroup(int32_t i) { return fmt::format("key_lost_{}", i); }

Routine Menu_Chest::Initialize() {
  co_yield MenuBase::Initialize();
  if (eng::Button* b = _ads_button.get()) b->onClick.AddListener([this] { OnAdsEvent(); });
  if (eng::Button* b = _no_thanks_button.get()) b->onClick.AddListener([this] { OnCloseEvent(); });
  if (eng::Button* b = _next_button.get()) b->onClick.AddListener([this] { OnCloseEvent(); });
}

std::string Menu_Chest::_SkinSpritePrefix(int32_t skin_id) const {
  // The prize shows its own kind of icon, whatever kind the room was set up for.
  const MasterData_Skin::Skin* skin = SkinIcon::FindSkin(skin_id);
  const std::string_view prefix = skin ? SkinIcon::Prefix(skin->type) : std::string_view();
  // A skin without a master row, or a type without a prefix, falls back to the name set on the
  // component.
  return prefix.empty() ? _skin_texture_name : std::string(prefix);
}

bool Menu_Chest::boxesTappable() const {
  const eng::CanvasGroup* g = _prize_canvas_group.get();
  // Without a prize canvas group no chest counts as tappable, so every tap is turned away.
  return g && g->interactable;
}

void Menu_Chest::_SetTappable(bool on) {
  if (eng::CanvasGroup* g = _prize_canvas_group.get()) g->interactable = on;
}

Routine Menu_Chest::_KeyGetAfter(float delay, std::string group) {
  if (delay > 0) co_yield Wait::Seconds(delay);
  if (_tweens) co_yield TweenUtility::PlayWhileEnd(*_tweens, group, false);
}

void Menu_Chest::_ResetKey() {
  for (int32_t i = 0; i < MaxKeys(); ++i) {
    if (_tweens) TweenUtility::Pause(*_tweens, KeyLostGroup(i));
    // Keys pop in 0.2 seconds apart, so key 2 starts after 0.4. The routines are not awaited: the
    // key count and the chests are ready at once.
    Co::Run(_KeyGetAfter(float(i) * 0.2f, KeyGetGroup(i)));
  }
  SystemData().rareCoinNum(MaxKeys());
  _SetTappable(true);
}

std::optional<int32_t> Menu_Chest::GetSkinId() {
  const auto* rewards = MasterDataManager::Table<MasterData_ChestRoomReward>();
  if (!rewards || rewards->chestRoomReward.empty()) return std::nullopt;
  const auto& rows = rewards->chestRoomReward;
  const size_t count = rows.size();
  // The search wraps round the table: with 5 rows and a visit count of 7 it goes through rows 2,
  // 3, 4, 0 and 1.
  const size_t start = size_t(std::max(SystemData().current_chest_num, 0)) % count;
  for (size_t k = 0; k < count; ++k) {
    const int32_t id = rows[(start + k) % count].skin_id;
    if (!SkinIcon::FindSkin(id)) continue;
    const SaveData_Skin* entry = SystemData().PeekSkin(id);
    // A skin with no entry in the record counts as not owned.
    if ((entry && entry->isOpen) || Menu_InGameShop::IsWorldRewardSkin(id)) continue;
    return id;
  }
  return std::nullopt;
}

void Menu_Chest::_CreateLotteryData() {
  _lottery_prize_data_list.clear();
  _reward_skin_data.reset();
  if (const auto id = GetSkinId()) {
    PrizeData skin;
    skin.rewardType = 1;
    skin.skinId = *id;
    skin.isBestReward = true;
    skin.skinTextureName = _SkinSpritePrefix(*id);
    // Kept out of the coin list, so that _GetPrizeData can decide at each draw whether the skin
    // takes part.
    _reward_skin_data = skin;
  }
  const auto* table = MasterDataManager::Table<MasterData_ChestRoom>();
  std::vector<MasterData_ChestRoom::ChestRoom> rows = table ? table->chestRoom : decltype(rows){};
  if (rows.empty()) eng::Log::Debug("{}: no chest room rows; every chest holds nothing", gameObject()->name());
  // The visit count picks the base amount; past the end of the table the last row goes on serving.
  const int32_t base =
      rows.empty() ? 0 : rows[size_t(std::clamp(SystemData().current_chest_num, 0, int32_t(rows.size()) - 1))].add_coin_amount;
  std::vector<MasterData_ChestRoom::ChestRoom> left = rows;
  for (int32_t i = 0; i < _max_prize_num; ++i) {
    // Short tables are drawn from again once used up, so every chest holds coins.
    if (left.empty()) left = rows;
    PrizeData coin;
    if (!left.empty()) {
      const int32_t pick = eng::Random::Range(0, int32_t(left.size()));
      coin.coinAmount = base + left[size_t(pick)].coin_amount;
      // Drawn rows are removed, so none is drawn again until the table is used up.
      left.erase(left.begin() + pick);
    }
    _lottery_prize_data_list.push_back(coin);
  }
  if (_reward_skin_data) {
    ui::Show(_br_skin_root, true);
    ui::Show(_br_coin_root, false);
    const MasterData_Skin::Skin* skin = SkinIcon::FindSkin(_reward_skin_data->skinId);
    if (eng::Image* icon = _br_skin_icon.get())
      icon->sprite = skin ? UIAtlas::GetSprite(SkinIcon::SpriteName(*skin)) : nullptr;
  } else {
    int32_t best = 0;
    for (const PrizeData& p : _lottery_prize_data_list) best = std::max(best, p.coinAmount);
    // Ties are all marked: with 70, 120 and 120, both prizes of 120 are best.
    for (PrizeData& p : _lottery_prize_data_list) p.isBestReward = p.coinAmount == best;
    ui::Show(_br_skin_root, false);
    ui::Show(_br_coin_root, true);
    ui::SetText(_br_coin_text, fmt::format("{}", best));
  }
}

bool Menu_Chest::IsSkinHeldBack() const {
  const auto* table = MasterDataManager::Table<MasterData_ChestRoom>();
  int32_t ads_needed = 0;
  if (table && !table->chestRoom.empty())
    ads_needed = table->chestRoom[size_t(std::clamp(SystemData().chest_step_num, 0, int32_t(table->chestRoom.size()) - 1))].ads_count;
  // Held back only while both counts are short. If the row asks for 2 adverts and the interval is
  // 5, one advert and a step count of 4 hold the skin; a second advert or a step count of 5 frees
  // it.
  return _ads_play_count < ads_needed &&
         SystemData().chest_continue_step_num < GameConstant::settings().MaxChestRewardSkinInterval;
}

Menu_Chest::PrizeData Menu_Chest::_GetPrizeData(int32_t keys_left) {
  const bool held = IsSkinHeldBack();
  // The last key gives the skin for certain, unless it is held back or already gone. keys_left is
  // the count after this tap's key was spent, so zero means the last one.
  if (keys_left == 0 && !held && _reward_skin_data) {
    PrizeData skin = *_reward_skin_data;
    _reward_skin_data.reset();
    return skin;
  }
  // The skin joins the coins for this one draw: with nine coin prizes left it is one entry in ten.
  const bool joined = !held && _reward_skin_data;
  if (joined) _lottery_prize_data_list.push_back(*_reward_skin_data);
  if (_lottery_prize_data_list.empty()) return PrizeData{};
  const int32_t pick = eng::Random::Range(0, int32_t(_lottery_prize_data_list.size()));
  PrizeData drawn = _lottery_prize_data_list[size_t(pick)];
  _lottery_prize_data_list.erase(_lottery_prize_data_list.begin() + pick);
  if (drawn.rewardType == 1) {
    _reward_skin_data.reset();
  } else if (joined) {
    // A coin was drawn, so the skin leaves the list again. It stays in _reward_skin_data for the
    // next draw; left in the list, it could be drawn even while held back.
    auto skin = std::find_if(_lottery_prize_data_list.begin(), _lottery_prize_data_list.end(),
                             [](const PrizeData& p) { return p.rewardType == 1; });
    if (skin != _lottery_prize_data_list.end()) _lottery_prize_data_list.erase(skin);
  }
  return drawn;
}

Routine Menu_Chest::Open() {
  if (isOpen()) co_return;
  SetBlockInput(true);
  _current_open_box_count = 0;
  if (_tweens) {
    // Has to come before _ResetKey, whose key animations it would otherwise undo.
    TweenUtility::Reset(*_tweens, "", false);
    TweenUtility::Pause(*_tweens, "");
  }
  _reward_skin_data.reset();
  _ads_play_count = 0;
  ui::ShowOf(_ads_button, false);
  ui::ShowOf(_no_thanks_button, false);
  ui::Show(_next_obj, false);
  NewSkinDialog::Hide({_new_skin_dialog_obj, _new_skin_icon, _new_skin_text_obj, _show_new_skin_dialog_duration});
  _ResetKey();
  _CreateLotteryData();
  for (const auto& p : _prizes)
    if (Item_ChestPrize* prize = p.get())
      prize->SetUp([this](Item_ChestPrize* box, Routine action) { _PrizeBoxOpenAction(box, std::move(action)); });
  co_yield MenuBase::Open();
  SetBlockInput(false);
}

void Menu_Chest::_PrizeBoxOpenAction(Item_ChestPrize* prize, Routine action) {
  // While a chest opens the others wait; a coin flight does not hold them up.
  if (!boxesTappable() || SystemData().rareCoinNum() <= 0) return;
  _tap = Co::Run(_OpenPrize(prize, std::move(action)));
}

Routine Menu_Chest::_OpenPrize(Item_ChestPrize* prize_ptr, Routine action) {
  // Wrapped because the chest is used again after several waits; the reference is tested before
  // the coin flight.
  const eng::Ref<Item_ChestPrize> prize(prize_ptr);
  SystemSaveData& data = SystemData();
  ++_current_open_box_count;
  data.rareCoinNum(int64_t(data.rareCoinNum()) - 1);
  const int32_t keys_left = data.rareCoinNum();
  // The count after spending is also the index of the key lost: going from 3 keys to 2 plays
  // key_lost_2.
  if (_tweens) TweenUtility::PlayForward(*_tweens, KeyLostGroup(keys_left));
  _SetTappable(false);

  const PrizeData drawn = _GetPrizeData(keys_left);
  prize->SetData(drawn);
  co_yield action;

  if (drawn.rewardType == 1) {
    data.UnLockSkin(drawn.skinId);
    NewSkinDialog::Parts parts{_new_skin_dialog_obj, _new_skin_icon, _new_skin_text_obj,
                               _show_new_skin_dialog_duration};
    co_yield NewSkinDialog::Play(*this, parts, SkinIcon::Sprite(drawn.skinId));
  }
  _SetTappable(true);
  if (data.rareCoinNum() <= 0) {
    _SetTappable(false);
    Co::Run(_ShowBottomUI());
  }
  if (drawn.isBestReward) {
    data.chest_step_num += 1;
    data.chest_continue_step_num = 0;
    const auto* table = MasterDataManager::Table<MasterData_ChestRoom>();
    // With 10 rows, a step going from 9 to 10 is past the end and jumps to the loop start index.
    if (table && data.chest_step_num >= int32_t(table->chestRoom.size()))
      data.chest_step_num = GameConstant::settings().ChestStepLoopStartIndex;
    Menu_Confetti::Play();
  }
  if (drawn.rewardType == 0 && prize)
    co_yield CoinReward::Play(prize->transform()->position(), ui::CanvasCameraOf(prize.get()), drawn.coinAmount);
}

Routine Menu_Chest::_ShowBottomUI() {
  if (ui::IsShownOf(_ads_button)) co_return;
  if (_current_open_box_count >= _max_prize_num) {
    ui::Show(_next_obj, true);
    if (_tweens) TweenUtility::PlayForward(*_tweens, "next_button");
    co_return;
  }
  ui::ShowOf(_ads_button, true);
  if (_tweens) co_yield TweenUtility::PlayWhileEnd(*_tweens, "button_in", false);
  ui::ShowOf(_no_thanks_button, true);
  // Shown but not usable until its animation has ended, so the advert can be chosen first.
  ui::SetInteractable(_no_thanks_button, false);
  if (_tweens) co_yield TweenUtility::PlayWhileEnd(*_tweens, "no_thanks_button_in", false);
  ui::SetInteractable(_no_thanks_button, true);
}

void Menu_Chest::OnAdsEvent() {
  if (Co::IsRun(_ads)) return;
  SetBlockInput(true);
  _ads = Co::Run(_PlayAds());
}

Routine Menu_Chest::_PlayAds() {
  co_yield ProgressionServices::PlayRewardedVideo();
  // An advert that pays nothing leaves both buttons as they are, and the player can try again or
  // leave.
  if (ProgressionServices::IsGainReward() && SystemData().rareCoinNum() <= 0) {
    ui::ShowOf(_ads_button, false);
    ui::ShowOf(_no_thanks_button, false);
    ui::SetInteractable(_no_thanks_button, false);
    ProgressionServices::SendRewardEvent(ProgressionServices::eReward::ChestKey);
    ++_ads_play_count;
    if (_ads_play_count >= (_max_prize_num - MaxKeys()) / std::max(MaxKeys(), 1)) ui::SetInteractable(_ads_button, false);
    _ResetKey();
    ProgressionServices::SkipNextInterstitial();
  }
  SetBlockInput(false);
}

void Menu_Chest::OnCloseEvent() { Co::Run(Close()); }

Routine Menu_Chest::Close() {
  if (!isOpen()) co_return;
  SetBlockInput(true);
  // Counted on leaving, whatever was opened: the first counter moves the next visit's skin row and
  // base coins, the second brings a held-back skin nearer.
  SystemData().current_chest_num += 1;
  SystemData().chest_continue_step_num += 1;
  co_yield MenuBase::Close();
  SetBlockInput(false);
}

}  // namespace Orvane
