/*
 * Composes routines by yielding them: the scheduler runs a yielded routine to its end before
 * resuming the yielder, so the step after each yield starts only then.
 */
#include "game/frame/routine/co_extension.h"

#include "game/frame/routine/wait.h"

namespace Orvane::Co_Extension {

Routine Run(Routine routine, CoroutineManager::eType type) { return Co::Run(std::move(routine), type); }

Routine RunWithWait(Routine routine) { co_yield Co::RunWithWait(std::move(routine)); }

Routine Next(Routine routine, Routine next) {
  co_yield routine;
  co_yield next;
}

Routine Exe(Routine routine, std::function<void()> action) {
  co_yield routine;
  if (action) action();
}

Routine Delay(Routine routine, float duration) {
  co_yield routine;
  co_yield Orvane::Wait::Seconds(duration);
}

// Polls instead of yielding `routine`, since yielding one that is not running would start it.
Routine Wait(Routine routine) {
  while (Co::IsRun(routine)) co_yield nullptr;
}

Routine Wait(std::vector<Routine> routines) {
  while (Co::IsRuns(routines)) co_yield nullptr;
}

// The copy lets the waiting routine own its handles across steps.
Routine Wait(std::span<const Routine> routines) { return Wait(std::vector<Routine>(routines.begin(), routines.end())); }

bool IsRun(const Routine& routine) { return Co::IsRun(routine); }

bool IsRun(std::span<const Routine> routines) { return Co::IsRuns(routines); }

}  // namespace Orvane::Co_Extension
