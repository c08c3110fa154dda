#pragma once
// Operations on a routine, composing it with others. Each returns a new
// routine that does nothing until it is advanced (usually by `Co::Run`).
//
//   Co::Run(Co_Extension::Delay(_FadeOut(), 0.5f));
#include <functional>
#include <span>
#include <vector>

#include "game/frame/routine/co.h"

namespace Orvane::Co_Extension {

// Same as Co::Run.
Routine Run(Routine routine, CoroutineManager::eType type = CoroutineManager::eType::Update);
// Waits for Co::RunWithWait(routine).
Routine RunWithWait(Routine routine);
// Waits for `routine`, then for `next`.
Routine Next(Routine routine, Routine next);
// Waits for `routine`, then calls `action` when it is set.
Routine Exe(Routine routine, std::function<void()> action);
// Waits for `routine`, then `duration` seconds of scaled game time.
Routine Delay(Routine routine, float duration);
// Ends on the first step on which the routine (every element) no longer runs
// in any list; a routine that has already ended is not waited for at all.
Routine Wait(Routine routine);
Routine Wait(std::vector<Routine> routines);
Routine Wait(std::span<const Routine> routines);
bool IsRun(const Routine& routine);
bool IsRun(std::span<const Routine> routines);

}  // namespace Orvane::Co_Extension
