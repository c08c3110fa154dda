#pragma once
// The whole persistent state of a player. Screens change it in place, then
// call SaveDataHolder::SystemSave(). The field order below is the order of
// the save file's members; do not reorder.
#include <cstdint>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "game/content/master/gallery_lineup_table.h"
#include "game/content/master/skin_table.h"
#include "game/content/master/stage_table.h"
#include "game/content/save/save_data_records.h"
#include "game/frame/settings/enums.h"

namespace Orvane {

class SystemSaveData : public SaveDataBase {
 public:
  using Skin = MasterData_Skin::Skin;

  enum class eOptionFlag : int32_t { BGMOff = 0, VibrationOff = 1 };

  struct StageAnalytics {
    int32_t stage_id = 0;
    bool is_send = false;
    ENG_FIELDS(StageAnalytics, stage_id, is_send)
  };

  std::string username = "Player1";
  int32_t play_count = 0;
  int32_t last_login_day = 0;  // login-bonus days collected, 0 to 7
  int32_t option_flag = 0;     // options switched off, bits by eOptionFlag
  int64_t end_game_time = 0;   // local time in 100 ns ticks since 1 January of year 1
  int32_t game_startup_count = 1;
  int32_t stage = 0;  // current stage: a row position in the stage table
  SaveData_World world;
  int32_t arrival_max_stage = 0;
  int32_t currentTutorialIndex = 0;
  std::vector<bool> tutorialSuccessfulList;
  float feverGaugeAmount = 0;
  int32_t bombDefeatNum = 0;
  int32_t bossDefeatNum = 0;
  bool isAppReview = false;
  int32_t skinBuyCount = 0;
  int32_t coin_num = 0;   // written only through coinNum()
  int32_t rare_coin = 0;  // chest keys; written only through rareCoinNum()
  int32_t chara_skinId = 1;
  int32_t weapon_skinId = 1;
  int32_t slash_effect_skinId = 1;
  int32_t special_skill_skinId = 1;
  int32_t environment_skinId = 1;
  int32_t ad_play_timing = 0;
  int32_t cpsquare_show_timing = 0;
  int32_t fill_box_progress = 0;  // 0 to 100
  int32_t fill_box_open_num = 0;
  int32_t reward_order = 0;
  int32_t prev_fill_box_skin_id = 0;
  int32_t current_chest_num = 0;
  int32_t chest_step_num = 0;  // a row position in the chest-room table
  int32_t chest_continue_step_num = 0;
  std::vector<SaveData_Skin> skinList;  // every skin met so far, in the order first met
  std::vector<StageAnalytics> analytics_stage_in;
  std::vector<StageAnalytics> analytics_stage_out;
  // GetMasterSkinDatas' cache; not saved.
  std::map<eSkinType, std::vector<Skin>> master_skin_dic;
  int32_t health_level = 1;
  int32_t power_level = 1;
  int32_t skill_gauge_speed_level = 1;
  int32_t reaction_rate_level = 1;
  int32_t offline_earning_level = 1;

  ENG_FIELDS(SystemSaveData, username, play_count, last_login_day, option_flag, end_game_time, game_startup_count,
             stage, world, arrival_max_stage, currentTutorialIndex, tutorialSuccessfulList, feverGaugeAmount,
             bombDefeatNum, bossDefeatNum, isAppReview, skinBuyCount, coin_num, rare_coin, chara_skinId,
             weapon_skinId, slash_effect_skinId, special_skill_skinId, environment_skinId, ad_play_timing,
             cpsquare_show_timing, fill_box_progress, fill_box_open_num, reward_order, prev_fill_box_skin_id,
             current_chest_num, chest_step_num, chest_continue_step_num, skinList, analytics_stage_in,
             analytics_stage_out, health_level, power_level, skill_gauge_speed_level, reaction_rate_level,
             offline_earning_level)

  eng::Json ToJson() const override { return eng::ToJson(*this); }

  // Called with the current stage and the skin id whenever a skin is
  // unlocked; the analytics layer sets it.
  static inline std::function<void(int32_t stage, int32_t skin_master_id)> onSkinGained;

  int32_t coinNum() const { return coin_num; }
  // Clamped to 0 .. GameSettings::MaxCoinNum.
  void coinNum(int64_t value);
  int32_t rareCoinNum() const { return rare_coin; }
  // Clamped to 0 .. GameSettings::MaxRareCoinNum.
  void rareCoinNum(int64_t value);

  bool isOptionFlag(eOptionFlag flag) const { return SaveBits::Test(option_flag, int32_t(flag)); }
  void setOptionFlag(eOptionFlag flag, bool is_enable) { SaveBits::Set(option_flag, int32_t(flag), is_enable); }

  // The stage table row at position `stage`; nullptr when there is none.
  const MasterData_StageTable::StageTable* GetCurrentStageTable() const;
  eStageType GetCurrentStageType() const;
  bool IsNowBonusStage() const;

  // The entry of a skin, made (not owned, not new) when missing. nullptr
  // only for an id the skin table does not have. The pointer is valid until
  // the list next grows.
  SaveData_Skin* FindSkin(int32_t skin_master_id);
  // The entry without making one.
  const SaveData_Skin* PeekSkin(int32_t skin_master_id) const;

  int32_t GetSkinId(eSkinType type) const;
  void SetSkinId(eSkinType type, int32_t id);
  // resource_id of the equipped skin of that type; 1 when it cannot be found.
  int32_t GetReourceIdFromMasterData(eSkinType type) const;
  // The master rows of that type in table order; cached for the run.
  const std::vector<Skin>& GetMasterSkinDatas(eSkinType type);
  int32_t GetSkinTypeCount(eSkinType type) const;
  bool IsSkinTypeOpen(eSkinType type) const;
  void UnLockSkin(int32_t skin_master_id);

  bool IsSkinLockByGallery(int32_t skin_master_id) const;
  bool IsLockSkinInGalleryPage(const MasterData_GalleryLineup::GalleryLineup& page) const;
  bool IsThereCanBreakLock() const;

  const Skin* SerachForSkinMasterData(const std::function<bool(const Skin&)>& condition) const;
  bool CanBuyCoin(const Skin* skin) const;
  static bool IsCharacterWeaponShopSkin(const Skin* skin);
  bool CanBuyCharacterWeaponShopSkin(const Skin* skin) const;
  bool IsThereCanBuyCharacterWeaponShopSkin() const;
  static bool IsEffectShopSkin(const Skin* skin);
  bool CanBuyEffectShopSkin(const Skin* skin) const;
  bool IsThereCanBuyEffectShopSkin() const;

  // `type` is an AnalyticsData::eAnalytics number: 0 start events, 1 end events.
  bool CheckSendStageAnalytics(int32_t type, int32_t stage_id);
  void SetSendStageAnalytics(int32_t type, int32_t stage_id);
  template <class E>
    requires std::is_enum_v<E>
  bool CheckSendStageAnalytics(E type, int32_t stage_id) {
    return CheckSendStageAnalytics(static_cast<int32_t>(type), stage_id);
  }
  template <class E>
    requires std::is_enum_v<E>
  void SetSendStageAnalytics(E type, int32_t stage_id) {
    SetSendStageAnalytics(static_cast<int32_t>(type), stage_id);
  }

  // Brings loaded values into their ranges (coins, keys, fill box, login
  // days, fever gauge, levels), so a hand-edited or damaged file cannot put
  // the game outside what its screens handle.
  void ClampToLimits();
  // Once after loading: sorts the skin table, sets up a first launch, gives
  // the first skin of every type, picks the next world. Only a run that
  // found no save file to read back is a first launch: a record read from a
  // file keeps its stage, tutorial, chest progress and equipped slots
  // whatever it holds (an empty skin list included), and owns the skins it
  // has equipped when its skin records are missing.
  void OnLoaded(bool is_first_launch = false);

 private:
  std::vector<StageAnalytics>* AnalyticsList(int32_t type);
};

}  // namespace Orvane
