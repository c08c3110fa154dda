#pragma once
// The publisher's service layer as this game has it on a desktop: rewarded
// videos are a placeholder the player watches (RewardedVideoView), and
// analytics, social and attribution reports go to the local event log.
// The screens never call it directly except through the few components of
// the services folder (Menu_Ads, AnalyticsData, StatsApp, SocialApp,
// AttributionApp) and the start-up and result screens' cross-promotion calls.
//
//   VantrySDK::Configure(settings);              // once, or per test world
//   VantrySDK::Analytics().Initialize();
//   VantrySDK::CrossPromo().RequestSquare();
//   VantrySDK::Advertisement().ShowRewardedVideo([](bool gained) { ... });
//
// Its state belongs to the current world, so each test world starts afresh.
// Callbacks arrive on the main thread, each exactly once.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/services/cross_promo_square.h"
#include "game/services/rewarded_video_view.h"
#include "game/services/service_settings.h"

namespace Orvane {

// Settings the service layer reads from the game. The key identifies the
// game to the attribution service; it is never written to the event log.
struct VantryCustomConstants {
  std::string AttributionCustomKey;
};

class VantrySDK {
 public:
  class AdvertisementManager {
   public:
    // True when a rewarded video can be shown now.
    bool IsRewardedVideoAvailable() const;
    // Calls `rewardedFinished` once: true when the reward was earned.
    void ShowRewardedVideo(std::function<void(bool)> rewardedFinished);
    bool isShowing() const { return _showing; }
    // What shows the videos (the advert menu); without one, or when it
    // cannot show, a view without interface counts the video down by itself.
    // `owner` is the object whose life bounds the presenter's.
    void SetPresenter(IRewardedVideoPresenter* presenter, const eng::Object* owner) {
      _presenter = eng::Ref<IRewardedVideoPresenter>(presenter, owner);
    }
    IRewardedVideoPresenter* presenter() const { return _presenter.get(); }

   private:
    RewardedVideoView* Fallback();
    eng::Ref<IRewardedVideoPresenter> _presenter;
    eng::Ref<RewardedVideoView> _fallback;
    bool _showing = false;
  };

  class AnalyticsManager {
   public:
    void Initialize();
    bool isInitialized() const { return _initialized; }
    void LevelStarted(const std::string& levelName);
    void LevelPassed(const std::string& levelName, int score);
    void LevelFailed(const std::string& levelName, int score);

   private:
    bool _initialized = false;
  };

  class CrossPromoManager {
   public:
    // Nothing is shown on a desktop; the request is recorded and
    // `onInterstitialClosed` (may be empty) is called at once.
    void ShowInterstitial(std::function<void()> onInterstitialClosed);
    // Makes the square ready (the "Canvas_CPSquare" template, when the
    // content has it).
    void RequestSquare();
    // Only a requested square is shown; `position` in screen pixels.
    void ShowSquare(eng::Vector2 position);
    void HideSquare();
    bool isSquareRequested() const { return _requested; }
    bool isSquareShown() const { return _shown; }
    eng::Vector2 squarePosition() const { return _position; }
    CrossPromoSquare* square() const { return _square.get(); }
    void SetSquare(CrossPromoSquare* square) { _square = square; }

   private:
    eng::Ref<CrossPromoSquare> _square;
    bool _requested = false;
    bool _shown = false;
    eng::Vector2 _position{0, 0};
  };

  class SocialManager {
   public:
    // `onInitialized` (may be empty) is called once the service is ready: at once here.
    void Initialize(std::function<void()> onInitialized);
    bool isInitialized() const { return _initialized; }
    void ActivateApp();
    // An event known by its name alone.
    void LogEvent(const std::string& name);

   private:
    bool _initialized = false;
  };

  class AttributionManager {
   public:
    // The key is kept for the service and never logged.
    void InitSDK(const std::string& devKey);
    void StartSDK();
    void SetIsDebug(bool is_debug);
    bool isStarted() const { return _started; }
    bool isDebug() const { return _debug; }
    bool hasDevKey() const { return !_dev_key.empty(); }

   private:
    std::string _dev_key;
    bool _started = false;
    bool _debug = false;
  };

  static AdvertisementManager& Advertisement();
  static AnalyticsManager& Analytics();
  static CrossPromoManager& CrossPromo();
  static SocialManager& Social();
  static AttributionManager& Attribution();

  // Applies to the current world; also points the event log at the
  // settings' file when one is given.
  static void Configure(const ServiceSettings& settings);
  static const ServiceSettings& settings();
  static VantryCustomConstants& customConstants();
  // Whether the network counts as up, by the settings or by looking.
  static bool IsNetworkAvailable();
};

}  // namespace Orvane
