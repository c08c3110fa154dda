/*
 * Moves a loading bar on a timer, not by measured progress. Open resets the state, opens the base
 * menu and hands over to _Execute, which takes random steps and pauses until LoadCompleate clears
 * the flag both loops test. The bar then fills, and IsLoadCompleted follows 0.2 seconds later.
 */
#include "game/startup/menu_loading.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/frame/routine/wait.h"

namespace Orvane {

ENG_REGISTER(Menu_Loading)

float Menu_Loading::progress() const {
  const eng::Slider* s = _progress_ber.get();
  return s ? s->value() : 0.0f;
}

void Menu_Loading::_SetProgress(float value) {
  if (eng::Slider* s = _progress_ber.get()) s->setValue(value);
}

void Menu_Loading::LoadCompleate() {
  _is_loading = false;
  _load_finished = true;
}

Routine Menu_Loading::Open() {
  IsLoadCompleted = false;
  _is_loading = !_load_finished;
  _SetProgress(0);
  co_yield MenuBase::Open();
  co_yield _Execute();
}

Routine Menu_Loading::_Execute() {
  float pause = 0;
  float duration = eng::Random::Range(1.0f, 3.0f);
  float from = 0;
  float to = eng::Random::Range(std::min(progress() + 0.1f, kMaxWhileLoading), 0.5f);
  float elapsed = 0;
  while (_is_loading) {
    co_yield Wait::Seconds(pause);
    while (_is_loading && elapsed < duration) {
      _SetProgress(from + (to - from) * (elapsed / duration));
      co_yield nullptr;
      elapsed += eng::Time::deltaTime();
    }
    _SetProgress(to);
    from = to;
    // The lower bound is capped too: from 0.95 it would be 1.05, so both bounds become 0.98 and
    // the bar stays below full.
    to = eng::Random::Range(std::min(progress() + 0.1f, kMaxWhileLoading), kMaxWhileLoading);
    pause = eng::Random::Range(0.0f, 1.0f);
    duration = eng::Random::Range(2.0f, 4.0f);
    elapsed = 0;
    co_yield nullptr;
  }
  _SetProgress(1);
  co_yield Wait::Seconds(0.2f);
  IsLoadCompleted = true;
}

}  // namespace Orvane
