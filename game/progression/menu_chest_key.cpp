/*
 * Drives one icon per held key by playing that key's own tween group. The count changes at once
 * while the animations follow it, staggered, so a new request is measured from the latest target
 * and not from what has finished playing. Initialize counts up from zero to the saved number,
 * while Open puts the icons at the given number without that sequence.
 */
#include "game/progression/menu_chest_key.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_constant.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Menu_ChestKey)

std::string Menu_ChestKey::KeyGetGroup(int32_t i) { return fmt::format("key_get_{}", i); }
std::string Menu_ChestKey::KeyLostGroup(int32_t i) { return fmt::format("key_lost_{}", i); }

Routine Menu_ChestKey::Initialize() {
  co_yield MenuBase::Initialize();
  _current_key_num = 0;
  _ResetKey(0);
  if (_tweens) TweenUtility::Pause(*_tweens, "");
  SetKeyNum(SaveDataHolder::instance()->system_data.rareCoinNum());
}

Routine Menu_ChestKey::Open(int32_t rare_coin_num) {
  _ResetKey(rare_coin_num);
  co_yield MenuBase::Open();
  SetBlockInput(false);
}

void Menu_ChestKey::_ResetKey(int32_t value) {
  const int32_t max = GameConstant::settings().MaxRareCoinNum;
  // The flag is true for icons above the value: with 2 keys and a maximum of 3, icons 1 and 2 pass
  // false and icon 3 passes true.
  if (_tweens)
    for (int32_t i = 1; i <= max; ++i) TweenUtility::Reset(*_tweens, KeyLostGroup(i), value < i);
  _current_key_num = std::clamp(value, 0, max);
}

void Menu_ChestKey::SetKeyNum(int32_t rare_coin_num) {
  const int32_t target = std::clamp(rare_coin_num, 0, GameConstant::settings().MaxRareCoinNum);
  if (target == _current_key_num) return;
  if (target < _current_key_num) _RemoveKey(_current_key_num - target);
  else _AddKey(target - _current_key_num);
}

// The group is taken by value because the routine outlives the caller's temporary string while it
// waits.
Routine Menu_ChestKey::_PlayAfter(float delay, std::string group) {
  if (delay > 0) co_yield Wait::Seconds(delay);
  if (_tweens) TweenUtility::PlayForward(*_tweens, group);
}

void Menu_ChestKey::_RemoveKey(int32_t value) {
  if (_current_key_num <= 0) return;
  for (int32_t i = 0; i < value && _current_key_num > 0; ++i) {
    // The highest icon goes first: from 3 to 1, key_lost_3 plays at once and key_lost_2 after 0.2
    // s.
    Co::Run(_PlayAfter(float(i) * KEY_INTERVAL, KeyLostGroup(_current_key_num)));
    --_current_key_num;
  }
}

void Menu_ChestKey::_AddKey(int32_t value) {
  const int32_t max = GameConstant::settings().MaxRareCoinNum;
  if (_current_key_num >= max || value <= 0) return;
  for (int32_t i = 0; i < value && _current_key_num < max; ++i) {
    // Counting first makes the group match the new key: from 1 to 3, key_get_2 plays and then
    // key_get_3.
    ++_current_key_num;
    Co::Run(_PlayAfter(float(i) * KEY_INTERVAL, KeyGetGroup(_current_key_num)));
  }
}

}  // namespace Orvane
