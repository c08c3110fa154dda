#pragma once
// The key counter "Canvas_ChestKey": the held chest keys as icons that pop
// in and fade out. Its tween groups are "key_get_N" and "key_lost_N" for
// the key number N from 1 to the most keys held.
#include <cstdint>
#include <string>

#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_ChestKey : public MenuBase {
  ENG_COMPONENT(Menu_ChestKey, MenuBase)
 public:
  static constexpr const char* kCanvasName = "Canvas_ChestKey";
  static constexpr float KEY_INTERVAL = 0.2f;

  static std::string KeyGetGroup(int32_t i);
  static std::string KeyLostGroup(int32_t i);

  Routine Initialize() override;
  using MenuBase::Open;
  Routine Open(int32_t rare_coin_num);
  // Animates the icons towards the number (clamped to the most keys held).
  void SetKeyNum(int32_t rare_coin_num);
  int32_t currentKeyNum() const { return _current_key_num; }

 private:
  void _ResetKey(int32_t value);
  void _RemoveKey(int32_t value);
  void _AddKey(int32_t value);
  Routine _PlayAfter(float delay, std::string group);

  int32_t _current_key_num = 0;
};

}  // namespace Orvane
