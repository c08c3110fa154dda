#pragma once
// The conditions of a director's condition track, for outside code (buttons,
// gameplay events bound in content) to complete by label or while active.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "game/ui/timeline/condition_clip.h"

namespace Orvane {

class TimelineConditionManager : public eng::Component {
  ENG_COMPONENT(TimelineConditionManager, eng::Component)
 public:
  bool ReceivesUpdates() const override { return false; }

  void Setup(std::vector<std::shared_ptr<ConditionBehaviour>> list) { _conditions = std::move(list); }
  const std::vector<std::shared_ptr<ConditionBehaviour>>& getConditionsData() const { return _conditions; }

  // The first condition whose label matches, or nullptr.
  ConditionBehaviour* GetConditionWithLabel(std::string_view label) const;
  // The first active condition, or nullptr.
  ConditionBehaviour* GetConditionWithActive() const;
  // Whether that condition exists and is complete.
  bool IsConditionWithLabel(std::string_view label) const;
  bool IsConditionWithActive() const;
  void CompleteWithLabel(std::string_view label);
  void CompleteWithActive();

 private:
  std::vector<std::shared_ptr<ConditionBehaviour>> _conditions;
};

}  // namespace Orvane
