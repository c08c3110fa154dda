/*
 * Finds conditions by label or by their active flag and marks them complete. The behaviours are
 * shared with the track's mixer, so a flag set here lets the playhead pass that region at the next
 * PrepareFrame. Searches take the first match in list order, and completing without a match does
 * nothing.
 */
#include "game/ui/timeline/timeline_condition_manager.h"

namespace Orvane {

ENG_REGISTER(TimelineConditionManager)

ConditionBehaviour* TimelineConditionManager::GetConditionWithLabel(std::string_view label) const {
  for (const auto& c : _conditions)
    if (c && c->getLabel() == label) return c.get();
  return nullptr;
}

ConditionBehaviour* TimelineConditionManager::GetConditionWithActive() const {
  for (const auto& c : _conditions)
    if (c && c->active) return c.get();
  return nullptr;
}

bool TimelineConditionManager::IsConditionWithLabel(std::string_view label) const {
  const ConditionBehaviour* c = GetConditionWithLabel(label);
  return c && c->complete;
}

bool TimelineConditionManager::IsConditionWithActive() const {
  // A completed condition stays active until its end event, so this can be true in between.
  const ConditionBehaviour* c = GetConditionWithActive();
  return c && c->complete;
}

void TimelineConditionManager::CompleteWithLabel(std::string_view label) {
  if (ConditionBehaviour* c = GetConditionWithLabel(label)) c->complete = true;
}

void TimelineConditionManager::CompleteWithActive() {
  if (ConditionBehaviour* c = GetConditionWithActive()) c->complete = true;
}

}  // namespace Orvane
