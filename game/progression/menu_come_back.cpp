/*
 * Pays for the time away as soon as the menu opens, then uses the screen to show the amount and
 * offer the bonus. Open finds the level and hours, saves the coins and records how far time has
 * been paid; GetBonus adds the remainder after an advert; Close rolls the coin counter. _get_coin
 * links them: it holds what this opening has paid so far, and at zero Close leaves the counter and
 * title alone.
 */
#include "game/progression/menu_come_back.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/assets/preferences.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/local_date_time.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_error.h"
#include "game/progression/progression_services.h"
#include "game/progression/ui_helpers.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_ComeBack)

namespace {

// Ticks do not fit an int; the preference keeps them as decimal text.
int64_t PaidUntil() {
  const std::string text = eng::Preferences::current().GetString(Menu_ComeBack::PAID_UNTIL_KEY);
  if (text.empty()) return 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // The whole text must be a positive number; otherwise the result is 0, and AwayHours then relies
  // on the saved end time.
  return (end && *end == '\0' && v > 0) ? int64_t(v) : 0;
}

void SetPaidUntil(int64_t ticks) {
  eng::Preferences::current().SetString(Menu_ComeBack::PAID_UNTIL_KEY, fmt::format("{}", ticks));
  eng::Preferences::current().Save();
}

}  // namespace

Routine Menu_ComeBack::Initialize() {
  co_yield MenuBase::Initialize();
  if (_button.size() > 0)
    if (eng::Button* bonus = _button[0].get()) {
      bonus->onClick.AddListener([this] { OnClickBonus(); });
      if (eng::Transform* value = bonus->transform()->Find("Value"))
        if (auto* t = value->gameObject()->GetComponent<eng::Text>()) t->text = fmt::format("{}", REWARD_BONUS_RATIO);
    }
  if (_button.size() > 1)
    if (eng::Button* next = _button[1].get()) next->onClick.AddListener([this] { OnClickNext(); });
}

int32_t Menu_ComeBack::GetCoinCount(int32_t level, int32_t hours) {
  const auto* table = MasterDataManager::Table<MasterData_ParameterOfflineEarning>();
  if (!table) return 0;
  // The first row with the level decides. At 12.5 coins an hour, 3 hours give 37 and 30 hours
  // count as 24, giving 300.
  for (const auto& row : table->parameterOfflineEarning)
    if (row.level == level) return int32_t(std::trunc(row.value * float(std::min(hours, STOCK_HOURS_MAX))));
  return 0;
}

void Menu_ComeBack::GetCoinAddSave(int32_t coin_num) {
  SystemSaveData& data = SaveDataHolder::instance()->system_data;
  // Added in 64 bits, so the sum cannot wrap before the setter receives it.
  data.coinNum(int64_t(data.coinNum()) + coin_num);
  SaveDataHolder::instance()->SystemSave();
}

int32_t Menu_ComeBack::AwayHours(int64_t now) {
  // If the game closed at 10:00, the last payment was at 13:30 and it is now 15:00, one hour
  // counts. A clock set back before the later time gives 0.
  const int64_t since = std::max(SaveDataHolder::instance()->system_data.end_game_time, PaidUntil());
  if (now <= since) return 0;
  // Division drops the part hour, and the cap keeps the result within 32 bits.
  return int32_t(std::min<int64_t>((now - since) / LocalDateTime::TicksPerHour, 1 << 20));
}

Routine Menu_ComeBack::Open(bool is_check) {
  _get_coin = 0;
  if (isOpen()) co_return;
  int32_t level = RECOVERYRATE_LEVEL_MIN, hours = STOCK_HOURS_MIN;
  // Read once, so the hours paid and the stored mark refer to the same instant even though opening
  // the counter takes time in between.
  const int64_t now = ProgressionServices::NowTicks();
  if (is_check) {
    level = SaveDataHolder::instance()->system_data.offline_earning_level;
    if (level < RECOVERYRATE_LEVEL_MIN) {
      co_yield Close();
      co_return;
    }
    hours = AwayHours(now);
    if (hours <= 0) {
      co_yield Close();
      co_return;
    }
  }
  // The counter must open before the payment: it shows the old total, from which Close later
  // counts up.
  if (Menu_Coin* coin = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName))
    co_yield coin->Open(SaveDataHolder::instance()->system_data.coinNum());
  _get_coin = GetCoinCount(level, hours);
  // Paid now, before the player does anything: closing the game here loses nothing.
  GetCoinAddSave(_get_coin);
  // Without the check, one hour at the lowest level is paid and the mark stays where it was.
  if (is_check) SetPaidUntil(now);
  ui::SetText(_get_coin_text, fmt::format("{}", _get_coin));
  ui::SetText(_bonus_coin_text, fmt::format("{}", REWARD_BONUS_RATIO * _get_coin));
  SetBlockInput(true);
  if (_tweens) TweenUtility::PlayForward(*_tweens, "on_open_menu");
  co_yield MenuBase::Open();
  SetBlockInput(false);
}

void Menu_ComeBack::OnClickBonus() {
  // A second click while the advert routine runs must not start another.
  if (Co::IsRun(_bonus)) return;
  _bonus = Co::Run(GetBonus());
}

void Menu_ComeBack::OnClickNext() { Co::Run(Close()); }

Routine Menu_ComeBack::GetBonus() {
  if (!ProgressionServices::CheckNetworkEnable()) {
    co_yield Menu_Error::OpenWhile();
    co_return;
  }
  SetBlockInput(true);
  co_yield ProgressionServices::PlayRewardedVideo();
  // Without the reward the menu stays open, so the player can try again or go on.
  if (!ProgressionServices::IsGainReward()) {
    SetBlockInput(false);
    co_return;
  }
  // The first share is already saved: for 100 coins this adds 200, and _get_coin becomes 300 for
  // Close to count up.
  GetCoinAddSave((REWARD_BONUS_RATIO - 1) * _get_coin);
  _get_coin *= REWARD_BONUS_RATIO;
  co_yield Close();
}

Routine Menu_ComeBack::Close() {
  co_yield MenuBase::Close();
  SetBlockInput(false);
  if (_get_coin > 0) {
    ProgressionServices::UpdateTitleAfterComeBack();
    if (Menu_Coin* coin = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName)) co_yield coin->UpdateCoinUI(_get_coin, true);
  }
}

}  // namespace Orvane
