/*
 * Runs a timed placeholder video from Play to a single callback. The stored callback doubles as
 * the playing flag: Play sets it, Update counts first the video and then the end card, and every
 * way out (time, Close, disable, destroy) goes through Finish, which clears it.
 */
#include "game/services/rewarded_video_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/input.h"
#include "engine/core/time.h"

namespace Orvane {

ENG_REGISTER(RewardedVideoView)

bool RewardedVideoView::Play(float seconds, Finished finished) {
  if (isPlaying() || !finished) return false;
  const bool was_active = gameObject()->activeSelf();
  gameObject()->SetActive(true);
  // An inactive parent still hides the object after SetActive(true), so the check comes after it,
  // and a refusal restores the earlier state.
  if (!gameObject()->activeInHierarchy()) {
    gameObject()->SetActive(was_active);
    return false;
  }
  WireCloseButton();
  _length = std::max(seconds, 0.0f);
  _elapsed = 0;
  _end_elapsed = 0;
  _watched = false;
  _finished = std::move(finished);
  if (_screen) _screen->SetActive(true);
  Refresh();
  return true;
}

void RewardedVideoView::WireCloseButton() {
  // The listener is added once per button, however often Play runs; a changed button loses the old
  // listener first.
  if (_wired_button.get() == _close_button.get()) return;
  if (_wired_button) _wired_button->onClick.RemoveListener(_close_listener);
  _wired_button = _close_button;
  _close_listener = 0;
  if (_close_button) {
    eng::Ref<RewardedVideoView> self(this);
    _close_listener = _close_button->onClick.AddListener([self] {
      if (self) self->Close();
    });
  }
}

void RewardedVideoView::Close() {
  if (isPlaying()) Finish(_watched);
}

float RewardedVideoView::remaining() const { return isPlaying() ? std::max(_length - _elapsed, 0.0f) : 0.0f; }

void RewardedVideoView::Update() {
  if (!isPlaying()) return;
  const float dt = eng::Time::unscaledDeltaTime();
  if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) {
    Close();
    return;
  }
  if (_spinner) {
    eng::Vector3 e = _spinner->localEulerAngles();
    e.z = std::fmod(e.z + _spin_speed * dt, 360.0f);
    _spinner->setLocalEulerAngles(e);
  }
  if (!_watched) {
    _elapsed += dt;
    if (_elapsed >= _length) {
      _elapsed = _length;
      _watched = true;
    }
  } else {
    _end_elapsed += dt;
    if (_end_elapsed >= _end_card_seconds) {
      Finish(true);
      return;
    }
  }
  Refresh();
}

void RewardedVideoView::Refresh() {
  // Rounded up, so 2.7 s left shows 3 and 0 appears only when the time is up.
  if (_countdown_text) _countdown_text->text = fmt::format("{}", int(std::ceil(remaining())));
  if (_countdown) _countdown->SetActive(!_watched);
  if (_progress_fill) _progress_fill->fillAmount = _length > 0 ? std::clamp(_elapsed / _length, 0.0f, 1.0f) : 1.0f;
  if (_reward_notice) _reward_notice->SetActive(_watched);
  if (_hint) _hint->SetActive(!_watched);
}

void RewardedVideoView::Finish(bool is_gain) {
  // The callback is taken out before anything else runs. Hiding the screen can lead to OnDisable,
  // which then finds nothing playing, and the callback itself may start a new video.
  Finished done = std::move(_finished);
  _finished = nullptr;
  if (_screen && _screen.get() != gameObject()) _screen->SetActive(false);
  if (done) done(is_gain);
}

void RewardedVideoView::OnDisable() {
  if (isPlaying()) Finish(_watched);
}

void RewardedVideoView::OnDestroy() {
  if (isPlaying()) Finish(_watched);
  if (_wired_button) _wired_button->onClick.RemoveListener(_close_listener);
}

}  // namespace Orvane
