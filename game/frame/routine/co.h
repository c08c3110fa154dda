#pragma once
// The game's entry to the routine scheduler.
//
//   _open_routine = Co::Run(_Open());          // first step runs here
//   if (Co::IsRun(_open_routine)) ...
//   Co::End(_open_routine);                    // stops it and clears the field
//
// A `std::vector` of routines is a list (started later, by the returned
// routine); a fixed array or span of routines is started at once.
#include <span>
#include <vector>

#include "game/frame/routine/coroutine_manager.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

struct Co {
  using eType = CoroutineManager::eType;

  // The manager, made on first use.
  static CoroutineManager* manager();

  // Starts `routine` on the list of `update_type`; its first step runs now.
  static Routine Run(Routine routine, eType update_type = eType::Update);
  // Starts each element on the per-frame list, in order.
  static std::span<const Routine> Run(std::span<const Routine> routines);
  // A routine that starts every element on the per-frame list, then waits
  // until none of them runs.
  static Routine Run(std::vector<Routine> routines);
  // A routine that starts `routine` on the per-frame list, then waits until it
  // no longer runs.
  static Routine RunWithWait(Routine routine);
  static Routine RunWithWait(std::span<const Routine> routines);

  // Stops `routine`'s chain in the list of `update_type`; clears `routine`
  // when it was found there.
  static void End(Routine& routine, eType update_type = eType::Update);
  static bool IsRun(const Routine& routine);
  // True when any non-empty element runs.
  static bool IsRuns(std::span<const Routine> routines);
};

}  // namespace Orvane
