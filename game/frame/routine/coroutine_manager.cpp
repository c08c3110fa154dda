/*
 * Keeps one routine list per frame pass and sends each start, stop and query to the list of the
 * given type. The lists are made together, on awakening or on first use, whichever comes first.
 * Each pass then ticks its own list unless the pause flag is set.
 */
#include "game/frame/routine/coroutine_manager.h"

namespace Orvane {

ENG_REGISTER(CoroutineManager)

void CoroutineManager::_Create() {
  // Starting sizes, not limits: a full list doubles its slots.
  _coroutines = std::make_unique<std::array<MiniCoroutine, size_t(eType::Max)>>(
      std::array<MiniCoroutine, size_t(eType::Max)>{MiniCoroutine(512), MiniCoroutine(8), MiniCoroutine(8)});
}

void CoroutineManager::OnAwake() {
  if (!_coroutines) _Create();
}

// An out-of-range type falls back to the per-frame list: -1 converts to a huge size_t, fails the
// bound check and selects index 0.
MiniCoroutine& CoroutineManager::coroutines(eType type) {
  if (!_coroutines) _Create();
  auto i = size_t(type);
  return (*_coroutines)[i < size_t(eType::Max) ? i : 0];
}

Routine CoroutineManager::Run(Routine routine, eType type) { return coroutines(type).Add(std::move(routine)); }

bool CoroutineManager::End(Routine& routine, eType type) { return coroutines(type).Stop(routine); }

bool CoroutineManager::IsRun(const Routine& routine) {
  return IsRun(routine, eType::Update) || IsRun(routine, eType::LateUpdate) || IsRun(routine, eType::FixedUpdate);
}

bool CoroutineManager::IsRun(const Routine& routine, eType type) { return coroutines(type).IsExsits(routine); }

int32_t CoroutineManager::totalRunNum() {
  return coroutines(eType::Update).runNum() + coroutines(eType::LateUpdate).runNum() +
         coroutines(eType::FixedUpdate).runNum();
}

void CoroutineManager::FixedUpdate() {
  if (!isPause) coroutines(eType::FixedUpdate).Run();
}

void CoroutineManager::Update() {
  if (!isPause) coroutines(eType::Update).Run();
}

void CoroutineManager::LateUpdate() {
  if (!isPause) coroutines(eType::LateUpdate).Run();
}

}  // namespace Orvane
