#pragma once
// A toggle: a click flips `isOn`, shows or hides its check graphic and fires
// `onValueChanged`. Toggles of one group are exclusive: turning one on turns
// the others off, and unless the group allows it a click cannot turn off the
// one that is on (code can).
#include <vector>

#include "engine/canvas/event.h"
#include "engine/canvas/selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(Toggle, Selectable)
 public:
  Ref<Graphic> graphic;  // shown while on
  Ref<ToggleGroup> group;
  Event<bool> onValueChanged;
  static void Fields(FieldList<Toggle>& f) {
    f.add("graphic", &Toggle::graphic);
    f.add("group", &Toggle::group);
    f.add("isOn", &Toggle::isOn_);
  }

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = true;
};

class ToggleGroup : public Component {
  ENG_COMPONENT(ToggleGroup, Component)
 public:
  bool allowSwitchOff = false;
  ENG_FIELDS(ToggleGroup, allowSwitchOff)
  bool ReceivesUpdates() const override { return false; }

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* t, bool notify = true);
  bool AnyTogglesOn() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
