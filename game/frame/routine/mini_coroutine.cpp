#include "game/frame/routine/mini_coroutine.h"

#include <algorithm>

namespace Orvane {

MiniCoroutine::MiniCoroutine(int32_t array_size)
    : _coroutines(size_t(std::max(array_size, 0))),
      _nest_table(size_t(std::max(array_size, 0))),
      _add_coroutine_table(size_t(std::max(array_size, 0))),
      _listed_table(size_t(std::max(array_size, 0))) {}

Routine MiniCoroutine::Add(Routine coroutine) {
  Routine r = coroutine;
  for (;;) {
    if (!r) return coroutine;
    if (_add_coroutine_table.contains(r.get()) || _listed_table.contains(r.get())) return coroutine;
    if (!r.Advance()) {
      // Ended at once: its parent, if it has one, goes on in this same call.
      Routine parent;
      if (!_nest_table.take(r.get(), parent)) return coroutine;
      r = std::move(parent);
      continue;
    }
    const Routine& nested = r.Current();
    if (nested && !_nest_table.contains(nested.get())) {
      Routine child = nested;
      _nest_table.insert(child, r);
      r = std::move(child);
      continue;
    }
    _add_coroutine_table.insert(r);
    _Append(std::move(r));
    return coroutine;
  }
}

void MiniCoroutine::_Append(Routine r) {
  if (_run_num >= int32_t(_coroutines.size())) _coroutines.resize(size_t(std::max(_run_num * 2, 1)));
  _listed_table.insert(r);
  _coroutines[size_t(_run_num)] = std::move(r);
  ++_run_num;
}

void MiniCoroutine::_EmptySlot(int32_t i) {
  Routine gone = std::move(_coroutines[size_t(i)]);
  _listed_table.erase(gone.get());
}

void MiniCoroutine::Run() {
  _end_num = 0;
  // `_run_num` is read again at every slot: routines appended during the tick
  // are visited too, and skipped as appended.
  for (int32_t i = 0; i < _run_num; ++i) {
    if (!_coroutines[size_t(i)]) {
      ++_end_num;
      continue;
    }
    if (_add_coroutine_table.contains(_coroutines[size_t(i)].get())) continue;

    // Held here: the step may stop its own routine and empty the slot.
    Routine r = _coroutines[size_t(i)];
    if (r.Advance()) {
      const Routine& nested = r.Current();
      if (nested && !_nest_table.contains(nested.get())) {
        Routine child = nested;
        _nest_table.insert(child, r);
        // Out of its slot first: a child whose chain ends inside Add resumes
        // the parent there, which must not read as still listed.
        _EmptySlot(i);
        ++_end_num;
        Add(std::move(child));
      }
      continue;
    }
    if (const Routine* found = _nest_table.find(r.get())) {
      Routine parent = *found;
      Add(std::move(parent));
      _nest_table.erase(r.get());
    }
    _EmptySlot(i);
    ++_end_num;
  }
  _Compact();
  _add_coroutine_table.clear();
  _run_num -= _end_num;
}

void MiniCoroutine::_Compact() {
  // Each empty slot takes the first occupied slot after it; the scan for that
  // slot never needs to go back, so survivors keep their order in one pass.
  int32_t k = 0;
  for (int32_t j = 0; j < _run_num; ++j) {
    if (_coroutines[size_t(j)]) continue;
    k = std::max(k, j + 1);
    while (k < _run_num && !_coroutines[size_t(k)]) ++k;
    if (k >= _run_num) break;
    _coroutines[size_t(j)] = std::move(_coroutines[size_t(k)]);
    ++k;
  }
}

bool MiniCoroutine::_IsOnChain(const Routine& from, const RoutineBase* slot) const {
  // Bounded, so that routines yielding each other cannot hang the scan.
  size_t steps = _nest_table.size() + size_t(_run_num) + 2;
  for (const Routine* at = &from; *at && steps > 0; at = &at->Current(), --steps)
    if (at->get() == slot) return true;
  return false;
}

bool MiniCoroutine::Stop(Routine& routine) {
  if (!routine || _run_num == 0) return false;
  Routine target = routine;
  for (int32_t i = 0; i < _run_num; ++i) {
    const RoutineBase* slot = _coroutines[size_t(i)].get();
    if (!slot || !_IsOnChain(target, slot)) continue;
    // The caller's handle goes first: it may live inside a routine dropped
    // below. `target` keeps the routine itself alive until we are done.
    routine = nullptr;
    Routine at = _coroutines[size_t(i)];
    Routine parent;
    while (_nest_table.take(at.get(), parent)) at = std::move(parent);
    _EmptySlot(i);
    return true;
  }
  return false;
}

bool MiniCoroutine::IsExsits(const Routine& routine) const {
  if (!routine) return false;
  const RoutineBase* self = routine.get();
  const RoutineBase* nested = routine.Current().get();
  auto matches = [&](const RoutineBase* r) { return r == self || (nested && r == nested); };
  for (int32_t i = 0; i < _run_num; ++i) {
    const RoutineBase* at = _coroutines[size_t(i)].get();
    if (!at) continue;
    if (matches(at)) return true;
    for (size_t steps = _nest_table.size(); steps > 0; --steps) {
      const Routine* parent = _nest_table.find(at);
      if (!parent) break;
      if (matches(parent->get())) return true;
      at = parent->get();
    }
  }
  return false;
}

Routine MiniCoroutine::GetNestCoroutine(const Routine& coroutine) const { return coroutine.Current(); }

}  // namespace Orvane
