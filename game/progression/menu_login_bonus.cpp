/*
 * Decides whether a daily reward is due, shows the row of boxes and pays out the one the player
 * opens. Initialize turns the master rows into prize data; Open checks the calendar and sets up
 * boxes and buttons; OnClick then starts a claim, directly or through PlayAd, and both ways end in
 * _PrizeBoxOpenAction. The saved last_login_day drives it all: it is the index of the next box to
 * claim, and it moves on only after the prize has been presented.
 */
#include "game/progression/menu_login_bonus.h"

#include "engine/core/log.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/progression/coin_reward.h"
#include "game/progression/local_date_time.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/progression_services.h"
#include "game/progression/skin_icon.h"
#include "game/progression/ui_helpers.h"

namespace Orvane {

ENG_REGISTER(Menu_LoginBonus)

void Menu_LoginBonus::Awake() {
  if (eng::Button* b = _getButton.get()) b->onClick.AddListener([this] { OnClick(false); });
  if (eng::Button* b = _getX3Button.get()) b->onClick.AddListener([this] { OnClick(true); });
  if (eng::Button* b = _getAdButton.get()) b->onClick.AddListener([this] { OnClick(true); });
  if (eng::Button* b = _closeButton.get()) b->onClick.AddListener([this] { OnCloseEvent(); });
}

Routine Menu_LoginBonus::Initialize() {
  // Kept the same length as _prizes, so one day index serves both; a day without a master row
  // keeps the default prize.
  _prizeDatas.assign(_prizes.size(), {});
  const auto* table = MasterDataManager::Table<MasterData_ParameterLoginBonus>();
  for (size_t i = 0; i < _prizes.size(); ++i) {
    if (!table || i >= table->loginBonus.size()) {
      eng::Log::Debug("{}: no login bonus row for day {}", gameObject()->name(), i + 1);
      continue;
    }
    const auto& row = table->loginBonus[i];
    Item_LoginBonus::PrizeData& d = _prizeDatas[i];
    // A row without a skin id is treated as coins too, which also keeps front() below from reading
    // an empty list.
    if (row.bonus_type < 0 || row.array_skin_master_id.empty()) {
      d.rewardType = 0;
      d.coinAmount = row.coin_count;
    } else {
      d.rewardType = 1;
      d.skinId = row.array_skin_master_id.front();
      // The icon follows the skin's own kind, so a prize that is not a
      // character still shows its own picture.
      const MasterData_Skin::Skin* skin = SkinIcon::FindSkin(d.skinId);
      const std::string_view prefix = skin ? SkinIcon::Prefix(skin->type) : std::string_view();
      d.skinTextureName = prefix.empty() ? _skin_texture_name : std::string(prefix);
    }
  }
  co_yield MenuBase::Initialize();
}

// LAST_DAY is the index of the final box, so a saved day of 7 means that nothing is left. A clock
// earlier than the last claim is refused.
bool Menu_LoginBonus::IsClaimable(int32_t last_login_day, int64_t end_game_time, int64_t now) {
  if (last_login_day > LAST_DAY) return false;
  if (now < end_game_time) return false;
  const LocalDateTime last = LocalDateTime::FromTicks(end_game_time);
  const LocalDateTime today = LocalDateTime::FromTicks(now);
  // Compares calendar days, not elapsed hours: a claim at 23:50 allows the next at 00:05. The year
  // is checked as well, since day 365 followed by day 1 of the next year would otherwise look like
  // going back.
  return !(last.year == today.year && last.dayOfYear() >= today.dayOfYear());
}

void Menu_LoginBonus::_SetUpDays() {
  const int32_t next = SaveDataHolder::instance()->system_data.last_login_day;
  for (size_t i = 0; i < _prizes.size(); ++i)
    if (Item_LoginBonus* day = _prizes[i].get()) {
      if (i < _prizeDatas.size()) day->SetData(_prizeDatas[i]);
      // The offset from today's box: with two boxes claimed, the first three get -2, -1 and 0, and
      // later ones count up from 1.
      day->SetUp(int32_t(i) - next);
    }
}

Routine Menu_LoginBonus::Open() {
  const SystemSaveData& data = SaveDataHolder::instance()->system_data;
  if (!IsClaimable(data.last_login_day, data.end_game_time, ProgressionServices::NowTicks())) co_return;
  NewSkinDialog::Hide({_new_skin_dialog_obj, _new_skin_icon, _new_skin_text_obj, _show_new_skin_dialog_duration});
  _SetUpDays();
  const size_t today = size_t(data.last_login_day);
  const bool coins_today = today < _prizeDatas.size() && _prizeDatas[today].rewardType == 0;
  ui::ShowOf(_getX3Button, coins_today);
  ui::ShowOf(_getButton, true);
  ui::ShowOf(_getAdButton, false);
  // The way out appears only after today's box has been claimed.
  ui::ShowOf(_closeButton, false);
  SetBlockInput(true);
  co_yield MenuBase::Open();
  co_yield Wait::Seconds(0.5f);
  SetBlockInput(false);
}

void Menu_LoginBonus::OnClick(bool playAd) {
  // One claim at a time; the block set next is lifted by the claim itself, on failure as well as
  // on success.
  if (Co::IsRun(_claim)) return;
  SetBlockInput(true);
  _claim = Co::Run(playAd ? PlayAd() : _PrizeBoxOpenAction(1));
}

Routine Menu_LoginBonus::PlayAd() {
  co_yield ProgressionServices::PlayRewardedVideo();
  // Counts adverts started, whether or not they earned the reward. Starting from 2, tripling
  // today's coins leaves one advert for an early claim.
  --_ad_limit;
  if (ProgressionServices::IsGainReward()) {
    // Both advert buttons lead here, and the visible triple button is what tells today's coin
    // claim from an early one, so it must be read before the claim hides it.
    co_yield _PrizeBoxOpenAction(ui::IsShownOf(_getX3Button) ? 3 : 1);
  } else {
    SetBlockInput(false);
  }
}

Routine Menu_LoginBonus::_PrizeBoxOpenAction(int32_t rate) {
  SystemSaveData& data = SaveDataHolder::instance()->system_data;
  const int32_t day = data.last_login_day;
  if (day < 0 || size_t(day) >= _prizes.size() || size_t(day) >= _prizeDatas.size() || !_prizes[size_t(day)]) {
    SetBlockInput(false);
    co_return;
  }
  Item_LoginBonus* box = _prizes[size_t(day)].get();
  const Item_LoginBonus::PrizeData prize = _prizeDatas[size_t(day)];
  Menu_Confetti::Play();
  co_yield box->_OpenBox();
  // The rate applies to coins only: 100 coins at rate 3 pay 300, while a skin is simply unlocked.
  if (prize.rewardType == 1) {
    data.UnLockSkin(prize.skinId);
    NewSkinDialog::Parts parts{_new_skin_dialog_obj, _new_skin_icon, _new_skin_text_obj,
                               _show_new_skin_dialog_duration};
    co_yield NewSkinDialog::Play(*this, parts, SkinIcon::Sprite(prize.skinId));
  } else {
    co_yield CoinReward::Play(box->transform()->position(), ui::CanvasCameraOf(box), prize.coinAmount * rate);
  }
  data.last_login_day += 1;
  // Early claims move this time too, so the next free box waits for a new calendar day after the
  // latest claim.
  data.end_game_time = ProgressionServices::NowTicks();
  SaveDataHolder::instance()->SystemSave();
  // After the last box there is no next one to show, so the menu closes by itself; input stays
  // blocked until Close releases it.
  if (data.last_login_day > LAST_DAY) {
    co_yield Wait::Seconds(_show_new_skin_dialog_duration);
    co_yield Close();
    co_return;
  }
  _SetUpDays();
  ui::ShowOf(_getX3Button, false);
  ui::ShowOf(_getButton, false);
  ui::ShowOf(_getAdButton, _ad_limit > 0);
  ui::ShowOf(_closeButton, true);
  SetBlockInput(false);
}

void Menu_LoginBonus::OnCloseEvent() { Co::Run(Close()); }

Routine Menu_LoginBonus::Close() {
  SetBlockInput(true);
  co_yield MenuBase::Close();
  SetBlockInput(false);
  ProgressionServices::UpdateTitleAfterComeBack();
}

}  // namespace Orvane
