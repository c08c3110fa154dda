#include "game/frame/routine/co_delegate.h"

#include <algorithm>

#include "game/frame/routine/co.h"

namespace Orvane {

RoutineDelegate::RoutineDelegate(Routine (*function)()) {
  if (!function) return;
  _call = function;
  _kind = Kind::Function;
  std::memcpy(_key, &function, sizeof(function));
}

uint64_t RoutineDelegate::NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

CoDelegate& CoDelegate::operator+=(RoutineDelegate d) {
  _delegates.push_back(std::move(d));
  if (_run_list.capacity() < _delegates.capacity()) _run_list.reserve(_delegates.capacity());
  return *this;
}

CoDelegate& CoDelegate::operator-=(const RoutineDelegate& d) {
  auto it = std::find(_delegates.rbegin(), _delegates.rend(), d);
  if (it != _delegates.rend()) _delegates.erase(std::next(it).base());
  return *this;
}

// Both routines work on a copy of the delegates taken on their first step:
// a delegate may add or remove delegates while they run, and the CoDelegate
// itself may be gone by their later steps.
Routine CoDelegate::Run() {
  const std::vector<RoutineDelegate> delegates = _delegates;
  _run_list.clear();
  for (const RoutineDelegate& d : delegates) {
    Routine r = Co::Run(d());
    _run_list.push_back(r);
  }
  const std::vector<Routine> started = _run_list;
  while (Co::IsRuns(started)) co_yield nullptr;
}

Routine CoDelegate::RunOrder() {
  const std::vector<RoutineDelegate> delegates = _delegates;
  for (const RoutineDelegate& d : delegates) co_yield Co::RunWithWait(d());
}

}  // namespace Orvane
