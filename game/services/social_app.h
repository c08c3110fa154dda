#pragma once
// What the game tells the social service: an app activation once the service
// is ready, and game-over, skin and reward events known by their names alone.
// While it exists it also reports every skin the progress record unlocks.
#include <cstdint>
#include <string>

#include "engine/core/type.h"
#include "game/frame/singleton_component.h"

namespace Orvane {

class SocialApp : public SingletonComponent<SocialApp> {
  ENG_COMPONENT(SocialApp, SingletonComponent<SocialApp>)
 public:
  // Reward kinds, by their numbers in the event names.
  enum class eReward : int32_t { ChestKey = 0, CoinBonus = 1, SkinGain = 2, FillBox = 3, Skip = 4, Upgrade = 5 };

  bool ReceivesUpdates() const override { return false; }

  // "game_over" + stage id + "-" + wave count.
  void SendGameOverEvent(int32_t stage_id, int32_t wave_count);
  // "gain_skin_" + skin id.
  void SendGainSkinEvent(int32_t stage_id, int32_t skin_id);
  // "reward_" + the reward's number.
  void SendRewardEvent(int32_t stage_id, eReward reward_type);

  static std::string GameOverEventName(int32_t stage_id, int32_t wave_count);
  static std::string GainSkinEventName(int32_t skin_id);
  static std::string RewardEventName(eReward reward_type);

  void OnDestroy() override;

 protected:
  void OnAwake() override;
};

}  // namespace Orvane
