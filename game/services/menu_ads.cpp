#include "game/services/menu_ads.h"

#include <memory>

#include "game/frame/routine/co.h"
#include "game/services/vantry_sdk.h"
#include "game/sound/sound_manager.h"

namespace Orvane {

ENG_REGISTER(Menu_Ads)

namespace {

// Calls the service back with no reward unless the video was handed on, so
// that a menu torn down half way through opening never leaves the service
// waiting for a video that will not come.
class PendingVideo {
 public:
  explicit PendingVideo(IRewardedVideoPresenter::Finished finished) : _finished(std::move(finished)) {}
  PendingVideo(const PendingVideo&) = delete;
  PendingVideo& operator=(const PendingVideo&) = delete;
  ~PendingVideo() {
    if (_finished) _finished(false);
  }
  IRewardedVideoPresenter::Finished Take() { return std::exchange(_finished, nullptr); }

 private:
  IRewardedVideoPresenter::Finished _finished;
};

}  // namespace

void Menu_Ads::AuthoringDefaults() {
  MenuBase::AuthoringDefaults();
  eng::Transform* video = transform()->Find("Video");
  _video = video ? video->gameObject()->GetComponent<RewardedVideoView>() : nullptr;
}

Routine Menu_Ads::Initialize() {
  co_yield MenuBase::Initialize();
  VantrySDK::Advertisement().SetPresenter(this, this);
}

Routine Menu_Ads::Open() { co_return; }

Routine Menu_Ads::Close() { co_return; }

Routine Menu_Ads::_WaitMovie() { co_return; }

bool Menu_Ads::CheckNetworkEnable() { return VantrySDK::IsNetworkAvailable(); }

Routine Menu_Ads::Open(eAdsType ads_type) {
  if (ads_type != eAdsType::RewardedMovie) co_return;
  // One advert at a time; a second request waits for the first to end.
  while (_is_playing_ads) co_yield nullptr;
  _is_gain_reward = false;
  if (!CheckNetworkEnable()) co_return;
  SoundManager::instance()->SetVolume(eAudioClipType::BGM, 0);
  auto& ads = VantrySDK::Advertisement();
  if (!ads.IsRewardedVideoAvailable()) {
    AdsFinish(false);
    co_return;
  }
  _is_playing_ads = true;
  eng::Ref<Menu_Ads> self(this);
  ads.ShowRewardedVideo([self](bool is_gain) {
    if (self) self->AdsFinish(is_gain);
  });
  while (_is_playing_ads) co_yield nullptr;
  co_yield MenuBase::Close();
}

void Menu_Ads::AdsFinish(bool is_gain) {
  _is_gain_reward = is_gain;
  SoundManager::instance()->SetVolumeDefaultBGM();
  _is_playing_ads = false;
}

bool Menu_Ads::Present(float seconds, Finished finished) {
  if (!_video) return false;
  Co::End(_present_routine);
  _present_routine = Co::Run(_Present(seconds, std::move(finished)));
  return true;
}

Routine Menu_Ads::_Present(float seconds, Finished finished) {
  PendingVideo pending(std::move(finished));
  co_yield MenuBase::Open();
  if (RewardedVideoView* video = _video.get()) {
    Finished handed = pending.Take();
    // Play refuses only when it cannot be seen; then there is no reward.
    auto shared = std::make_shared<Finished>(std::move(handed));
    if (!video->Play(seconds, [shared](bool is_gain) { (*shared)(is_gain); })) (*shared)(false);
  }
}

}  // namespace Orvane
