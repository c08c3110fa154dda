#pragma once
// The come-back bonus "Canvas_ComeBack": on the first title screen of a run
// it pays the coins the offline earning stat made while the game was closed
// (from level 2, for whole hours, at most a day's worth), and offers to
// triple them for a rewarded advert.
#include <cstdint>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_ComeBack : public MenuBase {
  ENG_COMPONENT(Menu_ComeBack, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_ComeBack";
  static constexpr int32_t RECOVERYRATE_LEVEL_MIN = 2;
  static constexpr int32_t STOCK_HOURS_MIN = 1;
  static constexpr int32_t STOCK_HOURS_MAX = 24;
  static constexpr int32_t REWARD_BONUS_RATIO = 3;
  // The stored time up to which away hours have been paid.
  static constexpr const char* PAID_UNTIL_KEY = "Orvane.ComeBack.PaidUntil";

  std::vector<eng::Ref<eng::Button>> _button;  // 0 the advert bonus, 1 next
  eng::Ref<eng::Text> _get_coin_text;
  eng::Ref<eng::Text> _bonus_coin_text;
  ENG_FIELDS(Menu_ComeBack, _button, _get_coin_text, _bonus_coin_text)

  Routine Initialize() override;
  using MenuBase::Open;
  Routine Open(bool is_check);
  Routine Close() override;

  // Coins per hour of the level's row times min(hours, 24), truncated; 0
  // when no row has that level.
  static int32_t GetCoinCount(int32_t level, int32_t hours);
  void GetCoinAddSave(int32_t coin_num);
  // Whole hours away, counted from the later of the stored time and the
  // last payment, so that no hour is paid twice.
  static int32_t AwayHours(int64_t now);
  void OnClickBonus();
  void OnClickNext();

  int32_t getCoin() const { return _get_coin; }
  const Routine& bonus() const { return _bonus; }

 private:
  Routine GetBonus();
  int32_t _get_coin = 0;
  Routine _bonus;
};

}  // namespace Orvane
