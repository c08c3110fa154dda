/*
 * Small records that turn themselves into JSON through ToJson. The states named by the flag enums
 * are packed as bits into int32_t fields, which SaveBits reads and changes. SaveData_World also
 * queues rewards in worldRewardList until ClearWorldReward empties it, and SetWorldId leaves the
 * mark in worldSelectFlag that LotteryNextWorld reads when it chooses a candidate.
 */
#pragma once
// The small saved records inside the progress record: one skin's progress,
// the world progress and a world-clear reward waiting to be handed out.
// Bit tests on every bit set here are false when the whole value is negative.
#include <cstdint>
#include <vector>

#include "game/content/save/save_data_base.h"

namespace Orvane {

namespace SaveBits {
// The range check stands before the shift because shifting a 32-bit value by 32 or more is
// undefined. With bits = 5, bit 2 gives 5 >> 2 = 1, so true; bit 1 gives 2, whose lowest bit is 0,
// so false.
inline bool Test(int32_t bits, int32_t bit) {
  return bits >= 0 && bit >= 0 && bit < 32 && (uint32_t(bits) >> bit & 1u) != 0;
}
// A position outside 0 to 31 leaves the value as it was. Setting bit 31 makes the value negative,
// after which Test answers false for every position. From 5, switching bit 1 on gives 7, and
// switching bit 0 off gives 4.
inline void Set(int32_t& bits, int32_t bit, bool on) {
  if (bit < 0 || bit >= 32) return;
  const uint32_t mask = 1u << bit;
  bits = int32_t(on ? uint32_t(bits) | mask : uint32_t(bits) & ~mask);
}
}  // namespace SaveBits

class SaveData_Skin : public SaveDataBase {
 public:
  // Bit positions in skinFlag, not masks: an upgraded skin with its legendary skill holds 1 + 4 =
  // 5. The bits are saved, so renumbering changes what an existing save says.
  enum class eSkinFlag : int32_t { UpGrade = 0, Gold = 1, LegendarySkill = 2 };

  int32_t id = 0;  // skin master id
  int32_t openCount = 0;
  bool isOpen = false;  // owned
  // Starts true, but FindSkin clears it on the entries it makes and UnLockSkin sets it again.
  bool isNew = true;
  int32_t type = -1;  // eSkinType, -1 when made without one
  int32_t skinFlag = 0;
  ENG_FIELDS(SaveData_Skin, id, openCount, isOpen, isNew, type, skinFlag)

  eng::Json ToJson() const override { return eng::ToJson(*this); }

  bool isUpgrade() const { return isSkinFlag(eSkinFlag::UpGrade); }
  bool isGold() const { return isSkinFlag(eSkinFlag::Gold); }
  bool isLegendarySkill() const { return isSkinFlag(eSkinFlag::LegendarySkill); }
  void UpGrade() { setSkinFlag(eSkinFlag::UpGrade, true); }
  void ChangeGold() { setSkinFlag(eSkinFlag::Gold, true); }
  void ChangeRegular() { setSkinFlag(eSkinFlag::Gold, false); }
  void OpenLegendarySkill() { setSkinFlag(eSkinFlag::LegendarySkill, true); }
  void setSkinFlag(eSkinFlag flag, bool is_enable) { SaveBits::Set(skinFlag, int32_t(flag), is_enable); }
  bool isSkinFlag(eSkinFlag flag) const { return SaveBits::Test(skinFlag, int32_t(flag)); }
};

class SaveData_WorldReward : public SaveDataBase {
 public:
  enum class eWorldRewardType : int32_t { Coin = 0, Skin = 1, Max = 2 };

  SaveData_WorldReward() = default;
  SaveData_WorldReward(eWorldRewardType type, int32_t value) : rewardType(type), rewardValue(value) {}

  eWorldRewardType rewardType = eWorldRewardType::Coin;
  int32_t rewardValue = 0;  // coins, or a skin master id
  ENG_FIELDS(SaveData_WorldReward, rewardType, rewardValue)

  eng::Json ToJson() const override { return eng::ToJson(*this); }
};

class SaveData_World : public SaveDataBase {
 public:
  enum class eWorldFlag : int32_t { GorgeousReward = 0 };

  int32_t currentWorldId = -1;
  int32_t nextCandidateWorldId = -1;
  int32_t worldSelectFlag = 0;  // bit w: world w has been played
  int32_t worldFlag = 0;
  std::vector<SaveData_WorldReward> worldRewardList;
  ENG_FIELDS(SaveData_World, currentWorldId, nextCandidateWorldId, worldSelectFlag, worldFlag, worldRewardList)

  eng::Json ToJson() const override { return eng::ToJson(*this); }

  // Also marks the world as played: SetWorldId(3) on an empty set makes worldSelectFlag 8. An id
  // outside 0 to 31 is stored but marks nothing.
  void SetWorldId(int32_t world_id) {
    currentWorldId = world_id;
    SetWorldSelectFlag(world_id, true);
  }
  void SetNextWorldId(int32_t next_world_id) { nextCandidateWorldId = next_world_id; }
  void SetWorldSelectFlag(int32_t world, bool is_enable) { SaveBits::Set(worldSelectFlag, world, is_enable); }
  bool IsWorldSelectFlag(int32_t world) const { return SaveBits::Test(worldSelectFlag, world); }

  void SetGorgeousReward() { SetWorldFlag(eWorldFlag::GorgeousReward, true); }
  void SetNormalReward() { SetWorldFlag(eWorldFlag::GorgeousReward, false); }
  bool IsGorgeousReward() const { return IsWorldFlag(eWorldFlag::GorgeousReward); }
  void SetWorldFlag(eWorldFlag flag, bool is_enable) { SaveBits::Set(worldFlag, int32_t(flag), is_enable); }
  bool IsWorldFlag(eWorldFlag flag) const { return SaveBits::Test(worldFlag, int32_t(flag)); }

  void ClearWorldReward() { worldRewardList.clear(); }
  // A missing reward is ignored.
  void AddReward(const SaveData_WorldReward* reward) {
    if (reward) worldRewardList.push_back(*reward);
  }
  void AddReward(const SaveData_WorldReward& reward) { worldRewardList.push_back(reward); }
  // The list must not be this record's own worldRewardList, since push_back may reallocate it
  // while the loop still holds its iterators.
  void AddRewards(const std::vector<SaveData_WorldReward>* reward_list) {
    if (!reward_list) return;
    for (const auto& r : *reward_list) AddReward(r);
  }
  void AddRewards(const std::vector<SaveData_WorldReward>& reward_list) { AddRewards(&reward_list); }
  void AddReward(SaveData_WorldReward::eWorldRewardType type, int32_t value) { AddReward(SaveData_WorldReward(type, value)); }
  void AddCoinReward(int32_t coin_num) { AddReward(SaveData_WorldReward::eWorldRewardType::Coin, coin_num); }
  void AddSkinReward(int32_t skin_master_id) { AddReward(SaveData_WorldReward::eWorldRewardType::Skin, skin_master_id); }
  bool isExistsReward() const { return !worldRewardList.empty(); }

  // Picks the next world to offer; see the .cpp for the rule.
  void LotteryNextWorld();
};

}  // namespace Orvane
