#pragma once
// What the progression screens ask of the subsystems around them: rewarded
// videos and their reports, the network check, vibration, opening a store
// page, re-dressing the character for a previewed skin, refreshing the title
// after a bonus and the wall clock. Each world has one set of hooks; tests
// (and the start-up, where it wants something else) fill them in. An empty
// hook takes the game's own road: the advert menu "Canvas_Ads" of the
// resource scene (no menu: no video, so no reward), its network check, the
// social service's reward report, the vibration service, the platform's
// address opener, the device's local clock; nothing to re-dress or refresh.
//
//   co_yield ProgressionServices::PlayRewardedVideo();
//   if (ProgressionServices::IsGainReward()) ...
#include <cstdint>
#include <functional>
#include <string>

#include "game/frame/routine/routine.h"
#include "game/frame/settings/enums.h"
#include "game/services/social_app.h"

namespace Orvane {

struct ProgressionServices {
  // Reward kinds reported after a watched video.
  using eReward = SocialApp::eReward;

  // Opens the advert menu with the rewarded kind; the routine ends when the
  // video is over. Then `isGainReward` says whether it paid.
  std::function<Routine()> playRewardedVideo;
  std::function<bool()> isGainReward;
  std::function<Routine()> closeAdsMenu;
  std::function<bool()> checkNetworkEnable;
  std::function<void(int32_t stage_id, eReward reward)> sendRewardEvent;
  // The next interstitial advert is to be skipped (a refill was just watched).
  std::function<void()> skipNextInterstitial;
  std::function<void()> vibrateLight;
  // Opens an address that has already been checked (OpenStoreAddress).
  std::function<bool(const std::string& address)> openAddress;
  // Re-dresses the character for a type whose equipped id the progress
  // record holds (the previewed one while previewing).
  std::function<void(eSkinType type)> setUpSkin;
  // The title's stat buttons and notice badges after a bonus has paid out.
  std::function<void()> updateTitleAfterComeBack;
  // Local wall-clock time in 100 ns ticks since 1 January of year 1.
  std::function<int64_t()> nowTicks;

  // The current world's hooks.
  static ProgressionServices& current();

  static Routine PlayRewardedVideo();
  static bool IsGainReward();
  static Routine CloseAdsMenu();
  static bool CheckNetworkEnable();
  // With the current stage number (stage index + 1).
  static void SendRewardEvent(eReward reward);
  static void SkipNextInterstitial();
  static void VibrateLight();
  static void SetUpSkin(eSkinType type);
  static void UpdateTitleAfterComeBack();
  static int64_t NowTicks();
  // Opens a store or web page when the address is a plain http(s) or market
  // address; anything else (another scheme, spaces, control characters) is
  // refused and reported. Never goes through a shell.
  static bool OpenStoreAddress(const std::string& address);
  static bool IsSafeStoreAddress(const std::string& address);
};

}  // namespace Orvane
