#pragma once
// The coin counter "Canvas_Coin" at the top of the home and reward screens.
// It never reads the progress record by itself: callers tell it what to
// show, and when coins are won they run a count-up that rolls the number
// from the old total to the new one over half a second. Count-ups that
// overlap merge: the new one goes on from the number the counter was heading
// for, with half a second more.
#include <cstdint>

#include "engine/canvas/text.h"
#include "engine/core/math.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Coin : public MenuBase {
  ENG_COMPONENT(Menu_Coin, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_Coin";
  static constexpr float TIMER = 0.5f;

  eng::Ref<eng::Text> _coin_num;
  ENG_FIELDS(Menu_Coin, _coin_num)

  // The number text at "BackGround/Top/CoinNum" and the "SystemCamera".
  void AuthoringDefaults() override;

  Routine Initialize() override;
  using MenuBase::Open;
  Routine Open(int32_t value);

  // Shows `value` at once, ending a count-up under way.
  void SetCoinNum(int32_t value);
  // Counts from `current_num` by `add_num` (down for a negative amount).
  // Without `immediate` it waits until a flying coin arrives
  // (SetImmediatelyCountUp(true)).
  Routine UpdateCoinUI(int32_t current_num, int32_t add_num, bool immediate);
  // The same from the number the counter is heading for.
  Routine UpdateCoinUI(int32_t add_num, bool immediate);

  // The world position of the number: where flying coins go.
  eng::Vector3 GetCoinPosition() const;
  void SetImmediatelyCountUp(bool flag) { _immediately_count_up = flag; }
  bool immediatelyCountUp() const { return _immediately_count_up; }
  int32_t disp_count() const { return _disp_count; }
  const Routine& countUp() const { return _count_up; }
  // The number on screen now.
  int32_t shownCount() const { return _shown; }

 private:
  Routine CountUp(int32_t before_num, int32_t after_num, bool add_timer);
  void _Show(int32_t value);

  Routine _count_up;
  int32_t _disp_count = 0;
  int32_t _shown = 0;
  bool _immediately_count_up = true;
  float _timer = TIMER;
};

}  // namespace Orvane
