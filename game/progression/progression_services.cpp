/*
 * The forwarding calls look up the current world's hook afresh, so one filled in later takes
 * effect at the next call. A filled hook replaces the default entirely. A rewarded video is a
 * sequence: PlayRewardedVideo, then IsGainReward once that routine has ended, with CloseAdsMenu to
 * shut the menu. Store addresses pass a character and scheme check before a hook or SDL gets them.
 */
#include "game/progression/progression_services.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/pool/resource_pack.h"
#include "game/progression/local_date_time.h"
#include "game/services/menu_ads.h"
#include "game/services/vibration.h"

namespace Orvane {

ProgressionServices& ProgressionServices::current() { return eng::World::current().service<ProgressionServices>(); }

namespace {

Menu_Ads* AdsMenu() {
  ResourcePack* pack = ResourcePack::instance();
  return pack ? pack->Rent<Menu_Ads>("Canvas_Ads") : nullptr;
}

}  // namespace

Routine ProgressionServices::PlayRewardedVideo() {
  // The condition binds the hook and tests it at once; calling an empty std::function would throw.
  if (auto& f = current().playRewardedVideo) return f();
  if (Menu_Ads* ads = AdsMenu()) return ads->Open(Menu_Ads::eAdsType::RewardedMovie);
  eng::Log::Debug("progression: no advert menu; the video pays nothing");
  return Routine();
}

bool ProgressionServices::IsGainReward() {
  if (auto& f = current().isGainReward) return f();
  const Menu_Ads* ads = AdsMenu();
  return ads && ads->IsGainReward();
}

Routine ProgressionServices::CloseAdsMenu() {
  if (auto& f = current().closeAdsMenu) return f();
  if (Menu_Ads* ads = AdsMenu()) return ads->Close();
  return Routine();
}

bool ProgressionServices::CheckNetworkEnable() {
  if (auto& f = current().checkNetworkEnable) return f();
  return Menu_Ads::CheckNetworkEnable();
}

void ProgressionServices::SendRewardEvent(eReward reward) {
  // Stage index 0 is reported as 1, which leaves 0 to mean that no save data was available.
  const int32_t stage = SaveDataHolder::IsAvailable() ? SaveDataHolder::instance()->system_data.stage + 1 : 0;
  if (auto& f = current().sendRewardEvent) f(stage, reward);
  else SocialApp::instance()->SendRewardEvent(stage, reward);
}

void ProgressionServices::SkipNextInterstitial() {
  if (auto& f = current().skipNextInterstitial) f();
}

void ProgressionServices::VibrateLight() {
  if (auto& f = current().vibrateLight) f();
  else Vibration::VibrateLight();
}

void ProgressionServices::SetUpSkin(eSkinType type) {
  if (auto& f = current().setUpSkin) f(type);
}

void ProgressionServices::UpdateTitleAfterComeBack() {
  if (auto& f = current().updateTitleAfterComeBack) f();
}

int64_t ProgressionServices::NowTicks() {
  if (auto& f = current().nowTicks) return f();
  return LocalDateTime::Now();
}

bool ProgressionServices::IsSafeStoreAddress(const std::string& address) {
  if (address.empty() || address.size() > 2048) return false;
  const bool printable = std::all_of(address.begin(), address.end(), [](char c) {
    // The cast makes bytes from 0x80 up compare as large values whether char is signed or not.
    // Non-ASCII text is refused, so it has to come percent-encoded.
    const unsigned char u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '`' && c != '<' && c != '>';
  });
  if (!printable) return false;
  for (const char* scheme : {"https://", "http://", "market://"}) {
    const std::string s(scheme);
    if (address.size() > s.size() && address.compare(0, s.size(), s) == 0) return true;
  }
  return false;
}

bool ProgressionServices::OpenStoreAddress(const std::string& address) {
  if (!IsSafeStoreAddress(address)) {
    // The logged text is cut to 200 characters, since a refused address can be of any length.
    eng::Log::Warning("store address \"{}\" is not a plain http(s) or market address; not opened",
                      address.substr(0, 200));
    return false;
  }
  if (auto& f = current().openAddress) return f(address);
  // SDL hands the address to the desktop's opener as one argument of its own.
  if (SDL_OpenURL(address.c_str()) != 0) {
    eng::Log::Warning("store address could not be opened: {}", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace Orvane
