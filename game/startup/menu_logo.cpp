/*
 * Plays the logo screen as one routine that goes on frame by frame: lift a fade if one is up,
 * count down or stop at input, fade again and close.
 */
#include "game/startup/menu_logo.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "game/ui/fade/fade_manager.h"

namespace Orvane {

ENG_REGISTER(Menu_Logo)

Routine Menu_Logo::Open() {
  co_yield MenuBase::Open();
  if (FadeManager::instance()->IsFade()) co_yield FadeManager::instance()->FadeEnd(eFadeType::Color);
  while (_wait_time > 0 && !eng::Input::anyKey() && !eng::Input::GetMouseButton(0)) {
    co_yield nullptr;
    // Unscaled time keeps the countdown going even while the game's time scale is 0.
    _wait_time -= eng::Time::unscaledDeltaTime();
  }
  co_yield FadeManager::instance()->FadeStart(eFadeType::Color);
  co_yield Close();
}

void Menu_Logo::_SetEnableLogo(int logo_index) {
  for (int i = 0; i < int(_logo_objects.size()); ++i)
    if (eng::GameObject* g = _logo_objects[size_t(i)].get()) g->SetActive(i == logo_index);
}

}  // namespace Orvane
