#pragma once
// The advert menu ("Canvas_Ads"): every rewarded video goes through it.
//
//   co_yield ads->Open(Menu_Ads::eAdsType::RewardedMovie);
//   if (ads->IsGainReward()) { ...grant, then SocialApp::SendRewardEvent... }
//
// Offline, or with no video ready, it ends at once without a reward. While a
// video plays the music is muted and the menu shows the video placeholder
// over everything; it slides away once the video has ended.
#include <cstdint>

#include "engine/core/type.h"
#include "game/frame/routine/routine.h"
#include "game/services/rewarded_video_presenter.h"
#include "game/services/rewarded_video_view.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane {

class Menu_Ads : public MenuBase, public IRewardedVideoPresenter {
  ENG_COMPONENT(Menu_Ads, MenuBase)
 public:
  // The kinds 0 to 2 end at once without showing anything.
  enum class eAdsType : int32_t { RewardedMovie = 3, Max = 4 };

  // Where the videos play.
  eng::Ref<RewardedVideoView> _video;
  ENG_FIELDS(Menu_Ads, _video)

  void AuthoringDefaults() override;
  // The base initialisation; then this menu shows the service's videos.
  Routine Initialize() override;
  Routine Open(eAdsType ads_type);
  // The advert menu opens only for an advert: these end at once.
  Routine Open() override;
  Routine Close() override;

  // The service's answer: whether the reward was earned.
  void AdsFinish(bool is_gain);
  bool IsGainReward() const { return _is_gain_reward; }
  bool isPlayingAds() const { return _is_playing_ads; }

  // Whether a network is there to fetch an advert over.
  static bool CheckNetworkEnable();

  bool Present(float seconds, Finished finished) override;

 private:
  Routine _WaitMovie();
  Routine _Present(float seconds, Finished finished);

  bool _is_gain_reward = false;
  bool _is_playing_ads = false;
  Routine _present_routine;
};

}  // namespace Orvane
