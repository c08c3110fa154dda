#pragma once
// Group operations on tweens, the way menus and screens animate: collect the
// tweens under an object once, then play, pause, reset or wait for the ones
// of a group ("in", "out", "any", "CountUp", ...). An empty group name means
// every tween of the array; an empty array does nothing; entries whose
// object is gone are skipped.
//
//   _tweens = TweenUtility::GetTweens(transform());
//   co_yield TweenUtility::PlayWhileEnd(_tweens, "in");
#include <span>
#include <string_view>

#include "game/frame/routine/routine.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

struct TweenUtility {
  // Every tween on the object and its descendants that are active in the
  // hierarchy, or only those of the group; a new array.
  static TweenArray GetTweens(const eng::Transform* transform, std::string_view group_name = "");
  // The live tweens of the group (all with an empty name), as a new array.
  static TweenArray Select(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name);

  static void PlayForward(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "");
  static void PlayReverse(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "");
  static void Reset(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name, bool is_reverse);
  static void Pause(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "");
  // Enables each and sets its direction, without touching its time.
  static void Resume(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name, bool is_reverse);
  // With a group: some tween of it is enabled on an active object. Without:
  // some tween is enabled.
  static bool IsPlaying(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name = "");
  // Plays the group from its start and waits until none of it is running:
  // a one-shot group ends at the first step after its last tween finished, a
  // looping one never ends by itself, and switching the object off ends the
  // wait. A group with no tweens ends in its first step.
  static Routine PlayWhileEnd(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name,
                              bool is_reverse);
  // With a group name a duration ≤ 0 is stored as 0.01; without, as given
  // (a duration ≤ 0 becomes 1 at the next reset).
  static void SetDuration(std::span<const eng::Ref<Tween>> tweens, float duration, std::string_view group_name = "");
};

namespace tween_detail {
// The wait behind both PlayWhileEnd forms; `needs_active` is what tells them apart.
Routine PlayWhileEnd(std::span<const eng::Ref<Tween>> tweens, std::string_view group_name, bool is_reverse,
                     bool needs_active);
}  // namespace tween_detail

}  // namespace Orvane
