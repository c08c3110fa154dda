#pragma once
// Fills the text element on its object with a message from the table each
// time it is enabled, so menus name message ids instead of holding words.
// `Arguments` fill the message's placeholders in order ("[%0000]" the
// first), for labels such as "Day 3" that differ only by a number.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type.h"

namespace Orvane {

class SimpleMessage : public eng::Component {
  ENG_COMPONENT(SimpleMessage, eng::Component)

 public:
  int32_t MessageID = -1;
  std::vector<std::string> Arguments;
  ENG_FIELDS(SimpleMessage, MessageID, Arguments)

  // Sets the text now; nothing when the object has no text element.
  void Refresh();

 protected:
  void Awake() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
