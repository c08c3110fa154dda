/*
 * Forwards starts, stops and queries to the one scheduler, and builds waiting routines on top of
 * it. The waiting ones poll: they yield an empty routine on each step until the scheduler no
 * longer finds what they started.
 */
#include "game/frame/routine/co.h"

namespace Orvane {
namespace {

Routine _RunAll(std::vector<Routine> routines) {
  for (const Routine& r : routines) Co::Run(r);
  while (Co::IsRuns(routines)) co_yield nullptr;
}

}  // namespace

CoroutineManager* Co::manager() { return CoroutineManager::instance(); }

Routine Co::Run(Routine routine, eType update_type) { return manager()->Run(std::move(routine), update_type); }

std::span<const Routine> Co::Run(std::span<const Routine> routines) {
  for (const Routine& r : routines) Run(r);
  return routines;
}

Routine Co::Run(std::vector<Routine> routines) { return _RunAll(std::move(routines)); }

Routine Co::RunWithWait(Routine routine) {
  Run(routine);
  while (IsRun(routine)) co_yield nullptr;
}

// Copies the handles because the returned routine starts them only when first advanced, when the
// span's storage may be gone.
Routine Co::RunWithWait(std::span<const Routine> routines) {
  return _RunAll(std::vector<Routine>(routines.begin(), routines.end()));
}

void Co::End(Routine& routine, eType update_type) { manager()->End(routine, update_type); }

bool Co::IsRun(const Routine& routine) { return manager()->IsRun(routine); }

bool Co::IsRuns(std::span<const Routine> routines) {
  for (const Routine& r : routines)
    if (r && IsRun(r)) return true;
  return false;
}

}  // namespace Orvane
