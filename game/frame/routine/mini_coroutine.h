#pragma once
// One list of running routines, advanced one tick at a time.
//
// A routine is, for one list, either listed (in a slot), suspended (a parent
// waiting in the nest table for its child to end), or gone. Slots emptied
// during a tick stay in place until the tick's end, when the survivors are
// moved down in order; `_run_num` counts the slots in use, empty ones included
// until a tick has counted them.
//
// Nothing is caught here: a step that throws leaves the tick at once. The list
// stays usable; what that tick had emptied is counted and compacted by the
// next one, and the routines appended during it are still marked as appended
// then, so they wait one tick longer than usual. The failed routine itself
// reads as finished and drops out on the next tick.
//
// A routine is listed at most once in a list: appending one that already
// holds a slot does nothing, and yielding such a routine makes the yielder wait
// for it where it already runs instead of advancing it a second time.
#include <cstdint>
#include <vector>

#include "game/frame/routine/routine.h"
#include "game/frame/routine/routine_table.h"

namespace Orvane {

class MiniCoroutine {
 public:
  static constexpr int32_t INITIAL_COROUTINE_SIZE = 16;
  using NestTable = RoutineTable<Routine>;
  using RoutineSet = RoutineTable<RoutineSetTag>;

  MiniCoroutine() : MiniCoroutine(INITIAL_COROUTINE_SIZE) {}
  explicit MiniCoroutine(int32_t array_size);
  MiniCoroutine(MiniCoroutine&&) = default;
  MiniCoroutine& operator=(MiniCoroutine&&) = default;

  int32_t runNum() const { return _run_num; }
  const std::vector<Routine>& coroutines() const { return _coroutines; }
  const NestTable& nestTable() const { return _nest_table; }

  // Runs the routine's first step now, descending into the routines it
  // yields, and lists the innermost one still running. Returns `coroutine`.
  Routine Add(Routine coroutine);
  // Ends the whole chain `routine` belongs to; clears `routine` when found.
  bool Stop(Routine& routine);
  // Whether `routine` (or the routine it waits for) runs or waits here.
  bool IsExsits(const Routine& routine) const;
  // One tick.
  void Run();
  // The routine `coroutine` waits for, or an empty handle.
  Routine GetNestCoroutine(const Routine& coroutine) const;

 private:
  void _Append(Routine r);
  void _EmptySlot(int32_t i);
  void _Compact();
  bool _IsOnChain(const Routine& from, const RoutineBase* slot) const;

  std::vector<Routine> _coroutines;
  int32_t _run_num = 0;
  int32_t _end_num = 0;
  NestTable _nest_table;
  RoutineSet _add_coroutine_table;
  RoutineSet _listed_table;  // the routines that hold a slot
};

}  // namespace Orvane
