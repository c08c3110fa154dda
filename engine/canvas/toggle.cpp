/*
 * Keeps a toggle's state, its check graphic and the other toggles of its group in step. Toggles
 * join the group when enabled or set and leave it when disabled. A toggle turning on tells the
 * group, which switches the others off directly.
 */
#include "engine/canvas/toggle.h"

#include <algorithm>

namespace eng {

ENG_REGISTER(Toggle)
ENG_REGISTER(ToggleGroup)

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group.get()) {
    g->RegisterToggle(this);
    // A toggle enabled while on silently turns off the others, so the last one enabled wins.
    if (isOn_) g->NotifyToggleOn(this, false);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  ToggleGroup* g = group.get();
  // The group may have been given after the toggle was switched on.
  if (g && isActiveAndEnabled()) g->RegisterToggle(this);
  if (on == isOn_) return;
  // State and graphic change before any event fires, so listeners see the new value. Listeners of
  // the toggles being switched off run before this one's.
  isOn_ = on;
  ShowGraphic();
  if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // A tap cannot switch off the one toggle that is on in a group that must keep one.
  if (ToggleGroup* g = group.get(); isOn_ && g && !g->allowSwitchOff) return;
  setIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  for (const Ref<Toggle>& r : toggles_)
    if (r.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Listeners may register or unregister toggles, which would invalidate iteration over toggles_,
  // so a copy is walked.
  std::vector<Ref<Toggle>> list = toggles_;
  for (const Ref<Toggle>& r : list) {
    Toggle* t = r.get();
    if (!t || t == on || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Walks a copy for the same reason, and does not consult allowSwitchOff.
  std::vector<Ref<Toggle>> list = toggles_;
  for (const Ref<Toggle>& r : list)
    if (Toggle* t = r.get(); t && t->isOn_) {
      t->isOn_ = false;
      t->ShowGraphic();
      if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace eng
