#pragma once
// Plays the tweens of its object by group, for buttons and animation events
// bound in content, and decides what they do each time the object comes on.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class TweenController : public eng::Component {
  ENG_COMPONENT(TweenController, eng::Component)
 public:
  enum class eOnEnabledAction : int32_t { NoAction = 0, ResetAndPause = 1, PlayForward = 2, RandomPlay = 3 };

  TweenArray _tweens;
  eOnEnabledAction _on_enabled_action = eOnEnabledAction::ResetAndPause;
  // An empty name stands for every tween.
  std::vector<std::string> _on_enabled_action_group_names{""};
  ENG_FIELDS(TweenController, _tweens, _on_enabled_action, _on_enabled_action_group_names)

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;

  void PlayForward(const std::string& group_name);
  void PlayReverse(const std::string& group_name);
  void Pause(const std::string& group_name);
  void Resume(const std::string& group_name);
  void ResetForward(const std::string& group_name);
  void ResetReverse(const std::string& group_name);
  // Forward the first time for a group, then the other way each call.
  void PlayPingPong(const std::string& group_name);

 private:
  // Next direction of PlayPingPong per group: true plays forward.
  std::map<std::string, bool> _is_play_forward_dict;
};

}  // namespace Orvane
