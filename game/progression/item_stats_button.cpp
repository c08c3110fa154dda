/*
 * Keeps one stat's level, value and price in step with the progress record and the level table,
 * and sells the next level. UpdateInfo reads the record and ends in UpdateButtonState, which works
 * out affordability and picks the badge; DispUpdate then sets usability, pulse and texts from that
 * cached state. Coins spent elsewhere make the state stale, so the owner has to call UpdateInfo
 * and then DispUpdate again. LevelUp charges coins or waits for an advert, writes the record and
 * runs the same refresh.
 */
#include "game/progression/item_stats_button.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/progression/menu_coin.h"
#include "game/progression/progression_services.h"
#include "game/progression/ui_helpers.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Item_StatsButton)

int32_t* Item_StatsButton::LevelSlot(SystemSaveData& data, eStats stat) {
  switch (stat) {
    case eStats::Health: return &data.health_level;
    case eStats::Power: return &data.power_level;
    case eStats::SkillGaugeSpeed: return &data.skill_gauge_speed_level;
    case eStats::ReactionRate: return &data.reaction_rate_level;
    case eStats::OfflineEarning: return &data.offline_earning_level;
    default: return nullptr;
  }
}

int32_t Item_StatsButton::LevelOf(const SystemSaveData& data, eStats stat) {
  const int32_t* level = LevelSlot(const_cast<SystemSaveData&>(data), stat);
  return level ? *level : 0;
}

void Item_StatsButton::Awake() {
  if (!_rect_tranform) _rect_tranform = dynamic_cast<eng::RectTransform*>(transform());
  _CollectTweens();
}

void Item_StatsButton::_CollectTweens() {
  _tweens = TweenUtility::GetTweens(transform(), "");
  TweenUtility::Reset(_tweens, "", false);
  TweenUtility::Pause(_tweens, "");
}

const ParameterLevelTable* Item_StatsButton::_Table() const {
  return MasterDataManager::IsAvailable() ? MasterDataManager::GetParameterTable(_parameter_type) : nullptr;
}

void Item_StatsButton::Initialize() {
  if (!_Table()) eng::Log::Debug("{}: no level table for its stat", gameObject()->name());
}

void Item_StatsButton::UpdateInfo() {
  _level = LevelOf(SaveDataHolder::instance()->system_data, _parameter_type);
  const ParameterLevelTable* table = _Table();
  const ParameterLevelRow* row = table ? table->FindLevel(_level) : nullptr;
  // With no table, or no row for this level, the previous value, price and affordability stay and
  // the badge is not redrawn.
  if (!row) return;
  _value = row->disp_value;
  _cost = row->cost;
  UpdateButtonState();
}

bool Item_StatsButton::IsLevelMax() const {
  const ParameterLevelTable* table = _Table();
  if (!table || _parameter_type == eStats::None) return false;
  // Compares the level in the record, not _level, so the answer does not depend on an earlier
  // UpdateInfo.
  return LevelOf(SaveDataHolder::instance()->system_data, _parameter_type) >= table->MaxLevel();
}

void Item_StatsButton::UpdateButtonState() {
  // At a price of 200, 200 coins are enough and 199 are not; at the maximum level coins make no
  // difference.
  _is_level_up = !IsLevelMax() && SaveDataHolder::instance()->system_data.coinNum() >= _cost;
  UpdateButtonView();
}

void Item_StatsButton::UpdateButtonView() {
  ui::Show(_coin_root, false);
  ui::Show(_ads_root, false);
  ui::Show(_max_object, false);
  // The three badges are hidden first so that no two show together; an advert offer takes
  // precedence over the price.
  if (_is_ads) ui::Show(_ads_root, true);
  else if (_is_level_up || !IsLevelMax()) ui::Show(_coin_root, true);
  else ui::Show(_max_object, true);
}

void Item_StatsButton::DispUpdate() {
  if (_tweens.empty()) _CollectTweens();
  if (_is_level_up || _is_ads) {
    ui::SetInteractable(_button, !IsLevelMax());
    TweenUtility::PlayForward(_tweens, "enable");
  } else {
    ui::SetInteractable(_button, false);
    TweenUtility::Reset(_tweens, "enable", false);
    TweenUtility::Pause(_tweens, "enable");
  }
  TextUpdate();
}

void Item_StatsButton::TextUpdate() {
  switch (_parameter_type) {
    case eStats::OfflineEarning: ui::SetText(_value_text, fmt::format("${}/hour", _value)); break;
    case eStats::ReactionRate: ui::SetText(_value_text, fmt::format("+{}%", _value)); break;
    case eStats::Health: ui::SetText(_value_text, fmt::format("+{}", _value)); break;
    default: break;
  }
  ui::SetText(_cost_text, fmt::format("{}", _cost));
  ui::SetText(_level_text, fmt::format("Lv{}", _level));
}

void Item_StatsButton::SetAds(bool is_ads) {
  _is_ads = is_ads;
  UpdateInfo();
  DispUpdate();
  // UpdateInfo skips the badge when there is no table row; this call brings up the advert badge in
  // that case too.
  UpdateButtonState();
}

Routine Item_StatsButton::PlayAds(std::function<void(bool)> callback) {
  co_yield ProgressionServices::PlayRewardedVideo();
  const bool gained = ProgressionServices::IsGainReward();
  if (gained) ProgressionServices::SendRewardEvent(ProgressionServices::eReward::SkinGain);
  if (callback) callback(gained);
}

Routine Item_StatsButton::LevelUp() {
  if (IsLevelMax()) co_return;
  SystemSaveData& data = SaveDataHolder::instance()->system_data;
  if (_is_ads) {
    bool watched = false;
    // The flag is captured by reference: it lives in this routine's frame, which stays in place
    // while the routine waits for PlayAds.
    std::function<void(bool)> heard = [&watched](bool gained) { watched = gained; };
    co_yield PlayAds(heard);
    if (!watched) co_return;
  } else {
    // The state may be from before another purchase: the price is checked
    // against the coins held now, so a level is never sold below its price.
    if (!_is_level_up || data.coinNum() < _cost) co_return;
    data.coinNum(int64_t(data.coinNum()) - _cost);
  }
  // Cleared before UpdateInfo below, which would otherwise pick the advert badge again.
  _is_ads = false;
  int32_t* level = LevelSlot(data, _parameter_type);
  const ParameterLevelTable* table = _Table();
  if (level && table && *level < table->MaxLevel()) ++*level;
  _level = level ? *level : _level;
  // Between taking the coins and this save there is no wait, so no other routine sees the price
  // paid without the level gained.
  SaveDataHolder::instance()->SystemSave();
  if (Menu_Coin* coin = ui::Find<Menu_Coin>(Menu_Coin::kCanvasName); coin && coin->isOpen())
    coin->SetCoinNum(data.coinNum());
  UpdateInfo();
  TextUpdate();
  transform()->SetAsLastSibling();
  co_yield TweenUtility::PlayWhileEnd(_tweens, "level_up", false);
  // Left until the animation has ended, so the "enable" pulse and the usability change only after
  // it.
  DispUpdate();
}

}  // namespace Orvane
