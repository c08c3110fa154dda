#pragma once
// The rewarded video as the player sees it on a desktop: a full-screen
// placeholder that plays for a few seconds with a countdown and a progress
// bar, and a close button. Closing before the end forfeits the reward; once
// the countdown has run out the reward is earned, a notice says so, and the
// video closes by itself after a moment (or at once with the close button or
// Escape). Runs on real time, so a paused or slowed game does not hold it.
//
// Without any interface fields set (a headless run) it simply counts down
// and grants at the end.
#include <functional>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/services/rewarded_video_presenter.h"

namespace Orvane {

class RewardedVideoView : public eng::Component, public IRewardedVideoPresenter {
  ENG_COMPONENT(RewardedVideoView, eng::Component)
 public:
  // Shown while a video plays.
  eng::Ref<eng::GameObject> _screen;
  // The countdown badge and the number of seconds left in it.
  eng::Ref<eng::GameObject> _countdown;
  eng::Ref<eng::Text> _countdown_text;
  eng::Ref<eng::Image> _progress_fill;
  eng::Ref<eng::Button> _close_button;
  // Shown once the reward is earned, in place of the hint.
  eng::Ref<eng::GameObject> _reward_notice;
  eng::Ref<eng::GameObject> _hint;
  // Turns while the video plays, so a frozen screen is never mistaken for one.
  eng::Ref<eng::Transform> _spinner;
  float _spin_speed = -120.0f;  // degrees a second
  float _end_card_seconds = 2.0f;
  ENG_FIELDS(RewardedVideoView, _screen, _countdown, _countdown_text, _progress_fill, _close_button, _reward_notice, _hint,
             _spinner, _spin_speed, _end_card_seconds)

  // Starts a video of `seconds`; `finished` is called exactly once. False,
  // without calling it, when a video is already playing or the view cannot
  // be seen (its parents are inactive).
  bool Play(float seconds, Finished finished);
  bool Present(float seconds, Finished finished) override { return Play(seconds, std::move(finished)); }
  // The close button: the reward only when the video was watched to the end.
  void Close();

  bool isPlaying() const { return static_cast<bool>(_finished); }
  bool isWatched() const { return _watched; }
  float remaining() const;

  void Update() override;
  // Taken off screen by something else: the video ends as it stands.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Finish(bool is_gain);
  void Refresh();
  void WireCloseButton();

  Finished _finished;
  float _length = 0;
  float _elapsed = 0;
  float _end_elapsed = 0;
  bool _watched = false;
  eng::Ref<eng::Button> _wired_button;
  int _close_listener = 0;
};

}  // namespace Orvane
