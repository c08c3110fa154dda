/*
 * Reports game moments to the social service as bare event names. Waking initializes the service,
 * whose callback logs the activation, and installs a hook on SystemSaveData, so that a gained skin
 * comes back here and goes out as an event.
 */
#include "game/services/social_app.h"

#include <fmt/format.h>

#include "game/content/save/system_save_data.h"
#include "game/services/vantry_sdk.h"

namespace Orvane {

ENG_REGISTER(SocialApp)

namespace {
// Which SocialApp set the progress record's skin hook, so that only it clears it.
eng::ObjectId& HookOwner() {
  static eng::ObjectId id;
  return id;
}
}  // namespace

void SocialApp::OnAwake() {
  // The callbacks hold a Ref and test it rather than using a bare this, because the hook is static
  // and is not tied to this object's life.
  eng::Ref<SocialApp> self(this);
  VantrySDK::Social().Initialize([self] {
    if (self) VantrySDK::Social().ActivateApp();
  });
  SystemSaveData::onSkinGained = [self](int32_t stage, int32_t skin_master_id) {
    if (self) self->SendGainSkinEvent(stage, skin_master_id);
  };
  HookOwner() = id();
}

void SocialApp::OnDestroy() {
  // If another SocialApp woke later, the hook and the owner id are its own, and destroying this
  // one must leave both alone.
  if (HookOwner() == id()) {
    SystemSaveData::onSkinGained = nullptr;
    HookOwner() = eng::ObjectId();
  }
}

std::string SocialApp::GameOverEventName(int32_t stage_id, int32_t wave_count) {
  // Stage 3 and wave 12 give "game_over3-12".
  return fmt::format("game_over{}-{}", stage_id, wave_count);
}

std::string SocialApp::GainSkinEventName(int32_t skin_id) { return fmt::format("gain_skin_{}", skin_id); }

std::string SocialApp::RewardEventName(eReward reward_type) { return fmt::format("reward_{}", int32_t(reward_type)); }

void SocialApp::SendGameOverEvent(int32_t stage_id, int32_t wave_count) {
  VantrySDK::Social().LogEvent(GameOverEventName(stage_id, wave_count));
}

void SocialApp::SendGainSkinEvent(int32_t /*stage_id*/, int32_t skin_id) {
  VantrySDK::Social().LogEvent(GainSkinEventName(skin_id));
}

void SocialApp::SendRewardEvent(int32_t /*stage_id*/, eReward reward_type) {
  VantrySDK::Social().LogEvent(RewardEventName(reward_type));
}

}  // namespace Orvane
