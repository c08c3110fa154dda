/*
 * Keeps two numbers apart: the total the counter is heading for and the one on screen, which lags
 * behind while a roll runs. UpdateCoinUI sets the target, starts CountUp as a separate routine and
 * waits for it. At most one roll is current, held in _count_up, and both SetCoinNum and a later
 * request end it before they go on.
 */
#include "game/progression/menu_coin.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_Coin)

void Menu_Coin::AuthoringDefaults() {
  MenuBase::AuthoringDefaults();
  _camera_name = "SystemCamera";
  eng::Transform* t = transform()->Find("BackGround/Top/CoinNum");
  _coin_num = t ? t->gameObject()->GetComponent<eng::Text>() : nullptr;
}

Routine Menu_Coin::Initialize() {
  co_yield MenuBase::Initialize();
  _tweens = TweenUtility::GetTweens(transform(), "");
  TweenUtility::Pause(*_tweens, "");
}

Routine Menu_Coin::Open(int32_t value) {
  SetCoinNum(value);
  SetBlockInput(true);
  co_yield MenuBase::Open();
  SetBlockInput(false);
}

void Menu_Coin::SetCoinNum(int32_t value) {
  // The roll must end first, or its next frame would write over the number set here.
  Co::End(_count_up);
  _count_up.reset();
  _disp_count = value;
  _Show(value);
}

void Menu_Coin::_Show(int32_t value) {
  _shown = value;
  if (eng::Text* t = _coin_num.get()) t->text = fmt::format("{}", value);
}

Routine Menu_Coin::UpdateCoinUI(int32_t add_num, bool immediate) {
  // The start is read at the moment of the call, not when the returned routine gets to run.
  return UpdateCoinUI(_disp_count, add_num, immediate);
}

Routine Menu_Coin::UpdateCoinUI(int32_t current_num, int32_t add_num, bool immediate) {
  const int32_t max = GameConstant::settings().MaxCoinNum;
  // A full purse cannot grow, but spending from it must still show.
  if (current_num >= max && add_num >= 0) co_return;
  if (!immediate) {
    // Cleared first, so that only a coin arriving from now on releases the wait.
    _immediately_count_up = false;
    while (!_immediately_count_up) co_yield nullptr;
  }
  // The sum is made in 64 bits and then limited to 0..max, so a large amount cannot overflow and
  // spending too much stops at 0.
  auto clamp = [max](int64_t v) { return int32_t(std::clamp<int64_t>(v, 0, max)); };
  int32_t before = current_num;
  bool extend = false;
  if (Co::IsRun(_count_up)) {
    Co::End(_count_up);
    // The caller's start is dropped for the old target: with a roll from 100 to 150 under way,
    // adding 30 rolls from 150 to 180.
    before = _disp_count;
    extend = true;
  }
  const int32_t after = clamp(int64_t(before) + add_num);
  _disp_count = after;
  _count_up = Co::Run(CountUp(before, after, extend));
  // A copy of the handle, because a later request may replace _count_up while this one still waits
  // for its own roll.
  const Routine mine = _count_up;
  while (Co::IsRun(mine)) {
    if (add_num > 0 && _tweens) co_yield TweenUtility::PlayWhileEnd(*_tweens, "CountUp", false);
    else co_yield nullptr;
  }
  if (_tweens) TweenUtility::Reset(*_tweens, "CountUp", false);
  // A later request that took over owns the handle now; leave it be.
  if (_count_up == mine) _count_up.reset();
}

Routine Menu_Coin::CountUp(int32_t before_num, int32_t after_num, bool add_timer) {
  // A merged roll adds to the previous length, so the second of two lasts 1.0 s, measured from its
  // own start.
  _timer = add_timer ? _timer + TIMER : TIMER;
  float elapsed = 0;
  for (;;) {
    elapsed += eng::Time::deltaTime();
    if (elapsed >= _timer) {
      _Show(after_num);
      co_return;
    }
    // Linear in time: from 100 to 150 in 0.5 s, the number at 0.2 s is 120. Truncation can leave
    // it short of the total, so the last frame shows the exact value.
    const double shown = double(before_num) + double(elapsed) * (double(after_num - before_num) / double(_timer));
    _Show(int32_t(std::trunc(shown)));
    co_yield nullptr;
  }
}

eng::Vector3 Menu_Coin::GetCoinPosition() const {
  const eng::Text* t = _coin_num.get();
  return t ? t->transform()->position() : transform()->position();
}

}  // namespace Orvane
