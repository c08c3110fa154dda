// Rewarded videos through the advert menu: only a video watched to the end
// pays, and the music is quiet while one plays.
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "game/services/menu_ads.h"
#include "game/sound/sound_manager.h"
#include "tests/game/services/services_test_util.h"

namespace Orvane::servicetest {
namespace {

using eRewarded = ServiceSettings::eRewarded;
using eNetwork = ServiceSettings::eNetwork;

// Every test starts with an initialised, closed menu from the game's own prefab. The order in
// SetUp matters: the assets come before the prefab is loaded, and the menu is active while
// Initialize runs and closed afterwards.
class RewardedAdsTest : public ServicesTest {
 protected:
  void SetUp() override {
    UseGameAssets();
    eng::GameObject* tpl = eng::Assets::current().LoadPrefab("Canvas_Ads");
    ASSERT_NE(tpl, nullptr);
    eng::GameObject* g = eng::Instantiate(tpl);
    g->SetActive(true);
    menu = g->GetComponent<Menu_Ads>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(RunToEnd(menu->Initialize()));
    g->SetActive(false);
    sound = SoundManager::instance();
  }
  RewardedVideoView* video() const { return menu->_video.get(); }
  // activeInHierarchy is false as soon as a parent is inactive, so a closed menu gives false even
  // if the video's own screen is still switched on.
  bool VideoOnScreen() const { return video() && video()->_screen && video()->_screen->activeInHierarchy(); }

  Menu_Ads* menu = nullptr;
  SoundManager* sound = nullptr;
};

TEST_F(RewardedAdsTest, TheMenuDocumentIsWiredUp) {
  RewardedVideoView* v = video();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->_screen && v->_countdown && v->_countdown_text && v->_progress_fill && v->_close_button &&
              v->_reward_notice && v->_hint && v->_spinner);
  EXPECT_TRUE(menu->_input_mask);
  // The menu is the service's presenter after Initialize; that link is how a video asked of the
  // service comes to be drawn by the menu.
  EXPECT_EQ(VantrySDK::Advertisement().presenter(), static_cast<IRewardedVideoPresenter*>(menu));
  EXPECT_FALSE(menu->gameObject()->activeSelf()) << "closed until an advert plays";
}

TEST_F(RewardedAdsTest, OnlyAVideoWatchedToTheEndGivesTheReward) {
  enum class Do { Nothing, Watch, CloseEarly, CloseOnEndCard };
  struct Case {
    const char* what;
    eNetwork network;
    eRewarded rewarded;
    Do action;
    bool gain;
    bool music_muted;  // the music was muted and then given back
  } cases[] = {
      {"granted at once", eNetwork::Online, eRewarded::Grant, Do::Nothing, true, true},
      {"offline", eNetwork::Offline, eRewarded::Grant, Do::Nothing, false, false},
      {"no video ready", eNetwork::Online, eRewarded::Unavailable, Do::Nothing, false, true},
      {"refused by the service", eNetwork::Online, eRewarded::Refuse, Do::Nothing, false, true},
      {"watched to the end", eNetwork::Online, eRewarded::Play, Do::Watch, true, true},
      {"closed early", eNetwork::Online, eRewarded::Play, Do::CloseEarly, false, true},
      {"closed on the end card", eNetwork::Online, eRewarded::Play, Do::CloseOnEndCard, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Configure(c.rewarded, c.network, 1.0f);
    // Starting from 0.6 tells the two outcomes apart: a volume that was muted and given back ends
    // at 1, an untouched one stays at 0.6. Offline is the one case that ends before the music is
    // touched.
    sound->SetVolume(eAudioClipType::BGM, 0.6f);
    Routine open = Co::Run(menu->Open(Menu_Ads::eAdsType::RewardedMovie));
    if (c.action != Do::Nothing) {
      Frames(12);  // the menu is in, the video a third of the way
      ASSERT_TRUE(VideoOnScreen());
      EXPECT_TRUE(menu->isPlayingAds());
      EXPECT_FLOAT_EQ(sound->GetVolume(eAudioClipType::BGM), 0.0f) << "music muted while the video plays";
      if (c.action == Do::CloseEarly) video()->_close_button->Press();
      if (c.action == Do::CloseOnEndCard) {
        // A frame is a thirtieth of a second, so 12 + 30 frames are 1.4 s. Less 0.3 s of opening,
        // the 1 s video is over and the end card is up.
        Frames(30);
        EXPECT_TRUE(video()->isWatched());
        EXPECT_TRUE(video()->_reward_notice->activeSelf());
        video()->_close_button->Press();
      }
    }
    // The limit of 200 frames turns a menu that never closes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 200 && Co::IsRun(open); ++i) Frames(1);
    ASSERT_FALSE(Co::IsRun(open));
    EXPECT_EQ(menu->IsGainReward(), c.gain);
    EXPECT_FALSE(menu->isPlayingAds());
    EXPECT_FALSE(menu->gameObject()->activeSelf()) << "the menu is closed afterwards";
    EXPECT_FLOAT_EQ(sound->GetVolume(eAudioClipType::BGM), c.music_muted ? 1.0f : 0.6f);
    // The service must be free again, or the next case would be refused as a second video.
    EXPECT_FALSE(VantrySDK::Advertisement().isShowing());
  }
}

TEST_F(RewardedAdsTest, TheVideoCountsDownAndFillsItsBar) {
  Configure(eRewarded::Play, eNetwork::Online, 3.0f);
  Routine open = Co::Run(menu->Open(Menu_Ads::eAdsType::RewardedMovie));
  Frames(12);  // 0.3 s of opening, then 0.1 s of video
  ASSERT_TRUE(video()->isPlaying());
  // 0.1 s into a 3 s video 2.9 s are left, shown as 3: the countdown rounds up.
  EXPECT_EQ(video()->_countdown_text->text, "3");
  // 45 frames add 1.5 s. At 1.6 s there are 1.4 s left, shown as 2, and the bar stands at 1.6 / 3
  // = 0.53.
  Frames(45);
  EXPECT_EQ(video()->_countdown_text->text, "2");
  EXPECT_NEAR(video()->_progress_fill->fillAmount, 0.53f, 0.05f);
  EXPECT_TRUE(video()->_hint->activeSelf());
  EXPECT_FALSE(video()->_reward_notice->activeSelf());
  world->time().timeScale = 0;  // a paused game does not hold the video
  // Two more seconds take the video to 3.6 s, past its end, although the game's time stands still.
  Frames(60);
  EXPECT_TRUE(video()->isWatched());
  EXPECT_FALSE(video()->_countdown->activeSelf());
  for (int i = 0; i < 200 && Co::IsRun(open); ++i) Frames(1);
  EXPECT_TRUE(menu->IsGainReward()) << "the end card closes by itself";
  EXPECT_EQ(Count("rewarded_video_shown"), 1u);
  auto all = EventLog::ReadAll();
  EXPECT_EQ(all.back()["name"], "rewarded_video_finished");
  EXPECT_EQ(all.back()["fields"]["rewarded"], true);
}

TEST_F(RewardedAdsTest, OtherAdvertKindsEndAtOnceAndShowNothing) {
  // With Grant set, a request that reached the service would be paid at once and logged, so the
  // zero count below shows that these kinds do not get there.
  Configure(eRewarded::Grant, eNetwork::Online);
  for (int kind : {0, 1, 2, 4}) {
    Routine open = Co::Run(menu->Open(Menu_Ads::eAdsType(kind)));
    // No frame has run since Open, so the routine must have finished within its first step.
    EXPECT_FALSE(Co::IsRun(open)) << kind;
    EXPECT_FALSE(menu->gameObject()->activeSelf());
  }
  EXPECT_EQ(Count("rewarded_video_shown"), 0u);
  // Closing a menu that is already closed also ends at once.
  EXPECT_FALSE(Co::IsRun(Co::Run(menu->Close())));
}

TEST_F(RewardedAdsTest, AMenuTornDownMidVideoDoesNotStopTheNextOne) {
  Configure(eRewarded::Play, eNetwork::Online, 2.0f);
  Co::Run(menu->Open(Menu_Ads::eAdsType::RewardedMovie));
  Frames(12);
  ASSERT_TRUE(VantrySDK::Advertisement().isShowing());
  eng::Destroy(menu->gameObject());
  Frames(1);
  // If the service still thought a video was showing, it would turn down every later request.
  EXPECT_FALSE(VantrySDK::Advertisement().isShowing());
  // Without the menu the service counts a video down on its own.
  bool gained = false;
  VantrySDK::Advertisement().ShowRewardedVideo([&](bool g) { gained = g; });
  // 70 frames are about 2.3 s, enough for the 2 s video. The callback writes to a local by
  // reference, so it has to fire before the test ends.
  Frames(70);
  EXPECT_TRUE(gained);
}

TEST_F(RewardedAdsTest, OneVideoAtATime) {
  Configure(eRewarded::Play, eNetwork::Online, 1.0f);
  // -1 means not answered yet, 0 refused and 1 rewarded, so a callback that did not run differs
  // from one that said no.
  int first = -1, second = -1;
  VantrySDK::Advertisement().ShowRewardedVideo([&](bool g) { first = g; });
  EXPECT_FALSE(VantrySDK::Advertisement().IsRewardedVideoAvailable());
  VantrySDK::Advertisement().ShowRewardedVideo([&](bool g) { second = g; });
  EXPECT_EQ(second, 0) << "told no at once";
  // Refusing the second request must leave the first one running and unanswered.
  EXPECT_EQ(first, -1);
  // Stops as soon as the first video answers, or after 4 s without an answer.
  for (int i = 0; i < 120 && first < 0; ++i) Frames(1);
  EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace Orvane::servicetest
