/*
 * Applies group operations of TweenUtility to the tweens listed in _tweens. OnEnable runs the
 * configured action over the configured groups, and the named methods do the same on request for
 * one group. PlayPingPong also remembers a direction per group, which OnEnable sets back to
 * forward.
 */
#include "game/ui/tween/tween_controller.h"

#include "engine/core/random.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(TweenController)

void TweenController::OnEnable() {
  switch (_on_enabled_action) {
    case eOnEnabledAction::RandomPlay:
      // Every listed group goes to its start pose and stops first, so the groups not picked rest
      // there.
      for (const std::string& g : _on_enabled_action_group_names) {
        TweenUtility::Reset(_tweens, g, false);
        TweenUtility::Pause(_tweens, g);
      }
      if (!_on_enabled_action_group_names.empty()) {
        // The pick is an index and must stay below the number of names.
        const int pick = eng::Random::Range(0, int(_on_enabled_action_group_names.size()));
        TweenUtility::PlayForward(_tweens, _on_enabled_action_group_names[size_t(pick)]);
      }
      break;
    case eOnEnabledAction::PlayForward:
      // The empty name pauses the unlisted groups too.
      TweenUtility::Pause(_tweens, "");
      for (const std::string& g : _on_enabled_action_group_names) TweenUtility::PlayForward(_tweens, g);
      break;
    case eOnEnabledAction::ResetAndPause:
      for (const std::string& g : _on_enabled_action_group_names) {
        TweenUtility::Reset(_tweens, g, false);
        TweenUtility::Pause(_tweens, g);
      }
      break;
    case eOnEnabledAction::NoAction:
    default:
      break;
  }
  // Runs after any action, NoAction included.
  for (auto& [group, forward] : _is_play_forward_dict) forward = true;
}

void TweenController::PlayForward(const std::string& group_name) { TweenUtility::PlayForward(_tweens, group_name); }
void TweenController::PlayReverse(const std::string& group_name) { TweenUtility::PlayReverse(_tweens, group_name); }
void TweenController::Pause(const std::string& group_name) { TweenUtility::Pause(_tweens, group_name); }
void TweenController::Resume(const std::string& group_name) { TweenUtility::Resume(_tweens, group_name, false); }
void TweenController::ResetForward(const std::string& group_name) { TweenUtility::Reset(_tweens, group_name, false); }
void TweenController::ResetReverse(const std::string& group_name) { TweenUtility::Reset(_tweens, group_name, true); }

void TweenController::PlayPingPong(const std::string& group_name) {
  // An existing entry is left alone. A new group reads true, plays forward and stores false, so
  // the second call plays in reverse; PlayForward and PlayReverse do not touch this entry.
  auto [it, first] = _is_play_forward_dict.try_emplace(group_name, true);
  if (it->second) TweenUtility::PlayForward(_tweens, group_name);
  else TweenUtility::PlayReverse(_tweens, group_name);
  it->second = !it->second;
  (void)first;
}

}  // namespace Orvane
