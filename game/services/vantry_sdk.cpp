/*
 * Carries out the game's service calls locally: most of them end as a line in the event log, and a
 * rewarded video is passed to a view that plays it. The static accessors all fetch one VantryState
 * from the current world, so the managers and the settings live and end together. Configure should
 * come before the calls that depend on it, since the network check and the videos read the
 * settings anew each time they run.
 */
#include "game/services/vantry_sdk.h"

#include <memory>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "game/services/connectivity.h"
#include "game/services/event_log.h"

namespace Orvane {

namespace {

// One service object holds everything, so a new world brings default settings, no video showing
// and no square requested.
struct VantryState {
  ServiceSettings settings;
  VantryCustomConstants constants;
  VantrySDK::AdvertisementManager advertisement;
  VantrySDK::AnalyticsManager analytics;
  VantrySDK::CrossPromoManager cross_promo;
  VantrySDK::SocialManager social;
  VantrySDK::AttributionManager attribution;
};

VantryState& VantryStateOfWorld() { return eng::World::current().service<VantryState>(); }

constexpr const char* kSquareTemplate = "Canvas_CPSquare";

}  // namespace

VantrySDK::AdvertisementManager& VantrySDK::Advertisement() { return VantryStateOfWorld().advertisement; }
VantrySDK::AnalyticsManager& VantrySDK::Analytics() { return VantryStateOfWorld().analytics; }
VantrySDK::CrossPromoManager& VantrySDK::CrossPromo() { return VantryStateOfWorld().cross_promo; }
VantrySDK::SocialManager& VantrySDK::Social() { return VantryStateOfWorld().social; }
VantrySDK::AttributionManager& VantrySDK::Attribution() { return VantryStateOfWorld().attribution; }
const ServiceSettings& VantrySDK::settings() { return VantryStateOfWorld().settings; }
VantryCustomConstants& VantrySDK::customConstants() { return VantryStateOfWorld().constants; }

void VantrySDK::Configure(const ServiceSettings& settings) {
  VantryStateOfWorld().settings = settings;
  // An empty path leaves the log where it already points; configuring again without a path does
  // not undo an earlier one.
  if (!settings.event_log.empty()) EventLog::SetPath(settings.event_log);
}

bool VantrySDK::IsNetworkAvailable() {
  // Online and Offline answer without looking at the machine; only Detect goes on to ask
  // Connectivity.
  switch (settings().network) {
    case ServiceSettings::eNetwork::Online: return true;
    case ServiceSettings::eNetwork::Offline: return false;
    case ServiceSettings::eNetwork::Detect: break;
  }
  return Connectivity::HasActiveNetwork();
}

// --- Advertisement ---

bool VantrySDK::AdvertisementManager::IsRewardedVideoAvailable() const {
  // Refuse and Grant count as available, because a request in those modes is still accepted and
  // finished with an answer.
  return !_showing && settings().rewarded != ServiceSettings::eRewarded::Unavailable;
}

// The view is made when first needed and kept in _fallback, so later videos reuse the same object
// instead of adding one each time.
RewardedVideoView* VantrySDK::AdvertisementManager::Fallback() {
  if (!_fallback) {
    eng::GameObject* g = eng::GameObject::Create("Vantry.RewardedVideo");
    auto* view = g->AddComponent<RewardedVideoView>();
    view->_end_card_seconds = 0;
    _fallback = view;
  }
  return _fallback.get();
}

// A request passes three gates in order: a video already showing, the Unavailable mode, then the
// modes that answer at once. Only Play reaches a view. The first gate must not use `finished`,
// which would clear the flag of the video still on screen.
void VantrySDK::AdvertisementManager::ShowRewardedVideo(std::function<void(bool)> rewardedFinished) {
  if (_showing) {
    // One video at a time: the one on screen goes on, this caller is told no.
    EventLog::Write("rewarded_video_refused", {{"reason", "already showing"}});
    if (rewardedFinished) rewardedFinished(false);
    return;
  }
  // However the video ends, the caller hears of it once. The manager lives
  // in a world service, which outlasts every object that may end a video.
  auto finished = std::make_shared<std::function<void(bool)>>(
      [self = this, callback = std::move(rewardedFinished)](bool is_gain) {
        // The flag is cleared before the callback runs, so the callback may itself ask for the
        // next video without being refused.
        self->_showing = false;
        EventLog::Write("rewarded_video_finished", {{"rewarded", is_gain}});
        if (callback) callback(is_gain);
      });
  const ServiceSettings::eRewarded mode = settings().rewarded;
  if (mode == ServiceSettings::eRewarded::Unavailable) {
    EventLog::Write("rewarded_video_refused", {{"reason", "unavailable"}});
    (*finished)(false);
    return;
  }
  // Set before anything can end the video. If it were set after Present, a presenter that finished
  // within that call would leave the flag stuck on true.
  _showing = true;
  EventLog::Write("rewarded_video_shown", {{"mode", std::string(ServiceSettings::Name(mode))},
                                           {"seconds", eng::FloatToJsonNumber(settings().rewarded_seconds)}});
  // With Grant the log gets the shown and finished lines and the caller hears true, all before
  // this method returns; with Refuse it hears false.
  if (mode == ServiceSettings::eRewarded::Refuse || mode == ServiceSettings::eRewarded::Grant) {
    (*finished)(mode == ServiceSettings::eRewarded::Grant);
    return;
  }
  auto call = [finished](bool is_gain) { (*finished)(is_gain); };
  // A presenter that returns false hands the video on to the fallback with the same callback. If
  // that cannot play either, the request ends unrewarded, which also clears _showing.
  if (IRewardedVideoPresenter* p = _presenter.get(); p && p->Present(settings().rewarded_seconds, call)) return;
  if (!Fallback()->Play(settings().rewarded_seconds, call)) (*finished)(false);
}

// --- Analytics ---

void VantrySDK::AnalyticsManager::Initialize() {
  // Repeated calls are harmless: only the first one writes a line.
  if (_initialized) return;
  _initialized = true;
  EventLog::Write("analytics_initialize");
}

void VantrySDK::AnalyticsManager::LevelStarted(const std::string& levelName) {
  EventLog::Write("level_started", {{"level", levelName}});
}

void VantrySDK::AnalyticsManager::LevelPassed(const std::string& levelName, int score) {
  EventLog::Write("level_passed", {{"level", levelName}, {"score", score}});
}

void VantrySDK::AnalyticsManager::LevelFailed(const std::string& levelName, int score) {
  EventLog::Write("level_failed", {{"level", levelName}, {"score", score}});
}

// --- Cross promotion ---

void VantrySDK::CrossPromoManager::ShowInterstitial(std::function<void()> onInterstitialClosed) {
  EventLog::Write("cross_promo_interstitial");
  if (onInterstitialClosed) onInterstitialClosed();
}

void VantrySDK::CrossPromoManager::RequestSquare() {
  _requested = true;
  // A square that is already there is kept, so a second request only writes another log line.
  if (!_square) {
    if (eng::GameObject* tpl = eng::Assets::current().LoadPrefab(kSquareTemplate)) {
      eng::GameObject* g = eng::Instantiate(tpl);
      // The new square stays inactive until ShowSquare. An instance without the component is
      // destroyed, so that it does not linger in the world.
      if (auto* square = g ? g->GetComponent<CrossPromoSquare>() : nullptr) {
        g->SetActive(false);
        _square = square;
      } else if (g) {
        eng::Log::Debug("\"{}\" has no CrossPromoSquare; the square is not drawn", kSquareTemplate);
        eng::Destroy(g);
      }
    }
  }
  EventLog::Write("cross_promo_square_request");
}

void VantrySDK::CrossPromoManager::ShowSquare(eng::Vector2 position) {
  // Showing before a request does nothing. After one, the shown state, position and log line are
  // kept even when there is no _square to draw.
  if (!_requested) return;
  _shown = true;
  _position = position;
  if (_square) _square->ShowAt(position);
  EventLog::Write("cross_promo_square_show",
                  {{"x", eng::FloatToJsonNumber(position.x)}, {"y", eng::FloatToJsonNumber(position.y)}});
}

void VantrySDK::CrossPromoManager::HideSquare() {
  // The square is told to hide in any case, but the log line is written only if it counted as
  // shown, so a second hide adds none.
  if (_square) _square->Hide();
  if (!_shown) return;
  _shown = false;
  EventLog::Write("cross_promo_square_hide");
}

// --- Social ---

void VantrySDK::SocialManager::Initialize(std::function<void()> onInitialized) {
  // The log line is written once, yet each caller's callback runs, and it does so before
  // Initialize returns.
  if (!_initialized) {
    _initialized = true;
    EventLog::Write("social_initialize");
  }
  if (onInitialized) onInitialized();
}

void VantrySDK::SocialManager::ActivateApp() { EventLog::Write("app_activation"); }

void VantrySDK::SocialManager::LogEvent(const std::string& name) { EventLog::Write(name); }

// --- Attribution ---

void VantrySDK::AttributionManager::InitSDK(const std::string& devKey) {
  _dev_key = devKey;
  EventLog::Write("attribution_init", {{"has_developer_key", !devKey.empty()}});
}

void VantrySDK::AttributionManager::StartSDK() {
  _started = true;
  EventLog::Write("attribution_start");
}

void VantrySDK::AttributionManager::SetIsDebug(bool is_debug) { _debug = is_debug; }

}  // namespace Orvane
