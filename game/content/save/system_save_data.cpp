/*
 * Joins the player's saved skin entries with the master tables to tell what is owned, equipped,
 * locked or affordable, and keeps the record's numbers in range. Saved entries hold the player's
 * state by skin id, while price, rarity and resource come from the master row. OnLoaded has to run
 * once the record is read and the tables are in: it clamps the values, sorts the skin table in
 * place and fills in owned skins, and later searches for a first match depend on that order.
 */
#include "game/content/save/system_save_data.h"

#include <algorithm>
#include <cmath>

#include "game/content/master/master_data_manager.h"
#include "game/frame/settings/game_constant.h"

namespace Orvane {
namespace {

using Skin = SystemSaveData::Skin;

// Not const, because OnLoaded sorts the rows in place. Callers check for null.
MasterData_Skin* SkinTable() { return MasterDataManager::Table<MasterData_Skin>(); }
const Skin* SkinRow(int32_t id) {
  const auto* t = SkinTable();
  return t ? t->Find(id) : nullptr;
}

// The types that have an equipped slot. A new one also needs its case in GetSkinId and SetSkinId.
// OnLoaded walks this order, so it also decides the order in which starting skins enter skinList.
constexpr eSkinType kSkinTypes[] = {eSkinType::SlashEffect, eSkinType::SpecialSkill, eSkinType::Environment,
                                    eSkinType::Character, eSkinType::Weapon};

}  // namespace

void SystemSaveData::coinNum(int64_t value) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
  // limit of 1000, a value of 1200 is stored as 1000 and -5 as 0.
  coin_num = int32_t(std::clamp<int64_t>(value, 0, std::max(0, GameConstant::settings().MaxCoinNum)));
}

void SystemSaveData::rareCoinNum(int64_t value) {
  rare_coin = int32_t(std::clamp<int64_t>(value, 0, std::max(0, GameConstant::settings().MaxRareCoinNum)));
}

const MasterData_StageTable::StageTable* SystemSaveData::GetCurrentStageTable() const {
  const auto* t = MasterDataManager::Table<MasterData_StageTable>();
  if (!t || stage < 0 || std::size_t(stage) >= t->stageTable.size()) return nullptr;
  return &t->stageTable[std::size_t(stage)];
}

// A stage position without a row counts as Normal, so IsNowBonusStage is false there.
eStageType SystemSaveData::GetCurrentStageType() const {
  const auto* row = GetCurrentStageTable();
  return row ? row->stage_type : eStageType::Normal;
}

bool SystemSaveData::IsNowBonusStage() const { return GetCurrentStageType() == eStageType::Bonus; }

// Lets the const queries look without adding entries to the save. The pointer goes stale when
// skinList grows.
const SaveData_Skin* SystemSaveData::PeekSkin(int32_t skin_master_id) const {
  for (const auto& s : skinList)
    if (s.id == skin_master_id) return &s;
  return nullptr;
}

SaveData_Skin* SystemSaveData::FindSkin(int32_t skin_master_id) {
  for (auto& s : skinList)
    if (s.id == skin_master_id) return &s;
  // An id the skin table does not know would put a bogus entry in the save.
  const Skin* row = SkinRow(skin_master_id);
  // Checked only after the search above, so an entry already saved is still returned when its
  // master row is gone.
  if (!row) {
    eng::Log::Debug("progress record: no skin {} in the skin table", skin_master_id);
    return nullptr;
  }
  SaveData_Skin entry;
  entry.id = skin_master_id;
  entry.isNew = false;
  entry.type = int32_t(row->type);
  skinList.push_back(entry);
  return &skinList.back();
}

int32_t SystemSaveData::GetSkinId(eSkinType type) const {
  switch (type) {
    case eSkinType::Character: return chara_skinId;
    case eSkinType::Weapon: return weapon_skinId;
    case eSkinType::SlashEffect: return slash_effect_skinId;
    case eSkinType::SpecialSkill: return special_skill_skinId;
    case eSkinType::Environment: return environment_skinId;
    default: return -1;
  }
}

// Stores the id unchecked: neither its type nor whether the player owns it is tested here.
void SystemSaveData::SetSkinId(eSkinType type, int32_t id) {
  switch (type) {
    case eSkinType::Character: chara_skinId = id; break;
    case eSkinType::Weapon: weapon_skinId = id; break;
    case eSkinType::SlashEffect: slash_effect_skinId = id; break;
    case eSkinType::SpecialSkill: special_skill_skinId = id; break;
    case eSkinType::Environment: environment_skinId = id; break;
    default: break;
  }
}

int32_t SystemSaveData::GetReourceIdFromMasterData(eSkinType type) const {
  const Skin* row = SkinRow(GetSkinId(type));
  // Reads as (row && resource_id >= 0) ? resource_id : 1, so a resource_id of 0 is accepted and a
  // negative one becomes 1.
  return row && row->resource_id >= 0 ? row->resource_id : 1;
}

// The list holds copies of the rows. Adding another type does not move it, as std::map keeps its
// nodes in place, but OnLoaded clears the cache and ends any reference taken before.
const std::vector<Skin>& SystemSaveData::GetMasterSkinDatas(eSkinType type) {
  auto it = master_skin_dic.find(type);
  if (it != master_skin_dic.end()) return it->second;
  std::vector<Skin> rows;
  if (const auto* t = SkinTable())
    for (const auto& row : t->skin)
      if (row.type == type) rows.push_back(row);
  // Only a filled list is kept: asked before the tables are in, the next
  // request looks again.
  if (rows.empty()) {
    static const std::vector<Skin> none;
    return none;
  }
  return master_skin_dic.emplace(type, std::move(rows)).first->second;
}

namespace {
// The type of an entry: its master row's, or the one it was saved with.
int32_t EntryType(const SaveData_Skin& s) {
  const Skin* row = SkinRow(s.id);
  return row ? int32_t(row->type) : s.type;
}
}  // namespace

int32_t SystemSaveData::GetSkinTypeCount(eSkinType type) const {
  int32_t n = 0;
  for (const auto& s : skinList)
    if (s.isOpen && EntryType(s) == int32_t(type)) ++n;
  return n;
}

// Judges only skins that have an entry in skinList; with none of the type, all_of gives true.
bool SystemSaveData::IsSkinTypeOpen(eSkinType type) const {
  return std::all_of(skinList.begin(), skinList.end(),
                     [type](const SaveData_Skin& s) { return EntryType(s) != int32_t(type) || s.isOpen; });
}

// Gains and equips the skin in one step. The callback comes last so that it sees the finished
// record. A skin already owned goes through the same steps, becoming new again and being reported
// again. Saving is left to the caller.
void SystemSaveData::UnLockSkin(int32_t skin_master_id) {
  SaveData_Skin* s = FindSkin(skin_master_id);
  if (!s) return;
  s->isOpen = true;
  s->isNew = true;
  SetSkinId(eSkinType(EntryType(*s)), skin_master_id);
  if (onSkinGained) onSkinGained(stage, skin_master_id);
}

// Only the skin at position 0 of a page can be locked this way; the first page that leads with the
// id decides.
bool SystemSaveData::IsSkinLockByGallery(int32_t skin_master_id) const {
  if (!SkinRow(skin_master_id)) return false;
  const auto* gallery = MasterDataManager::Table<MasterData_GalleryLineup>();
  if (!gallery) return false;
  for (const auto& page : gallery->galleryLineup)
    if (!page.array_skin_master_id.empty() && page.array_skin_master_id[0] == skin_master_id)
      return IsLockSkinInGalleryPage(page);
  return false;
}

// Starts at 1 because position 0 is the skin being guarded. For a page of {7, 3, 0, 4}, the 0 is
// skipped, and the page is locked while 3 or 4 has an entry that is not owned. An id without an
// entry does not lock it.
bool SystemSaveData::IsLockSkinInGalleryPage(const MasterData_GalleryLineup::GalleryLineup& page) const {
  for (std::size_t i = 1; i < page.array_skin_master_id.size(); ++i) {
    const int32_t id = page.array_skin_master_id[i];
    if (id <= 0) continue;
    if (const auto* s = PeekSkin(id); s && !s->isOpen) return true;
  }
  return false;
}

bool SystemSaveData::IsThereCanBreakLock() const {
  const auto* gallery = MasterDataManager::Table<MasterData_GalleryLineup>();
  if (!gallery) return false;
  for (const auto& page : gallery->galleryLineup) {
    if (page.array_skin_master_id.empty()) continue;
    const auto* lead = PeekSkin(page.array_skin_master_id[0]);
    // A lead skin without an entry counts as not owned, so its page can qualify.
    if (!(lead && lead->isOpen) && !IsLockSkinInGalleryPage(page)) return true;
  }
  return false;
}

// Returns the first match in table order, pointing into the table itself. An empty condition is
// refused because calling an empty std::function throws.
const Skin* SystemSaveData::SerachForSkinMasterData(const std::function<bool(const Skin&)>& condition) const {
  const auto* t = SkinTable();
  if (!t || !condition) return nullptr;
  for (const auto& row : t->skin)
    if (condition(row)) return &row;
  return nullptr;
}

bool SystemSaveData::CanBuyCoin(const Skin* skin) const {
  if (!skin || skin->skin_buy_type != eSkinBuyType::Coin) return false;
  const auto* s = PeekSkin(skin->id);
  // release_count is the price here, and having exactly that many coins is enough. No entry means
  // not owned. Nothing is deducted.
  return !(s && s->isOpen) && coin_num >= skin->release_count;
}

bool SystemSaveData::IsCharacterWeaponShopSkin(const Skin* skin) {
  return skin && (skin->type == eSkinType::Character || skin->type == eSkinType::Weapon) &&
         ToInt(skin->rare) < ToInt(eSkinRare::Legend);
}

bool SystemSaveData::CanBuyCharacterWeaponShopSkin(const Skin* skin) const {
  return IsCharacterWeaponShopSkin(skin) && CanBuyCoin(skin);
}

bool SystemSaveData::IsThereCanBuyCharacterWeaponShopSkin() const {
  return SerachForSkinMasterData([this](const Skin& s) { return CanBuyCharacterWeaponShopSkin(&s); }) != nullptr;
}

bool SystemSaveData::IsEffectShopSkin(const Skin* skin) {
  return skin && (skin->type == eSkinType::SlashEffect || skin->type == eSkinType::SpecialSkill);
}

bool SystemSaveData::CanBuyEffectShopSkin(const Skin* skin) const { return IsEffectShopSkin(skin) && CanBuyCoin(skin); }

bool SystemSaveData::IsThereCanBuyEffectShopSkin() const {
  return SerachForSkinMasterData([this](const Skin& s) { return CanBuyEffectShopSkin(&s); }) != nullptr;
}

std::vector<SystemSaveData::StageAnalytics>* SystemSaveData::AnalyticsList(int32_t type) {
  if (type == 0) return &analytics_stage_in;
  if (type == 1) return &analytics_stage_out;
  return nullptr;
}

// The first question about a stage adds an unsent entry, which SetSendStageAnalytics then needs to
// find. For stage 12: this returns false and adds {12, false}, the setter marks it, and the next
// call returns true.
bool SystemSaveData::CheckSendStageAnalytics(int32_t type, int32_t stage_id) {
  auto* list = AnalyticsList(type);
  if (!list) return false;
  for (const auto& e : *list)
    if (e.stage_id == stage_id) return e.is_send;
  list->push_back({stage_id, false});
  return false;
}

void SystemSaveData::SetSendStageAnalytics(int32_t type, int32_t stage_id) {
  if (auto* list = AnalyticsList(type))
    for (auto& e : *list)
      if (e.stage_id == stage_id) {
        e.is_send = true;
        return;
      }
}

// Passes the coins and keys through their own setters, so their limits are kept in one place.
void SystemSaveData::ClampToLimits() {
  coinNum(coin_num);
  rareCoinNum(rare_coin);
  fill_box_progress = std::clamp(fill_box_progress, 0, 100);
  last_login_day = std::clamp(last_login_day, 0, 7);
  // Has to precede the clamp: NaN compares false with both bounds and would pass through. Infinity
  // becomes 0 too, not 1.
  if (!std::isfinite(feverGaugeAmount)) feverGaugeAmount = 0;
  feverGaugeAmount = std::clamp(feverGaugeAmount, 0.0f, 1.0f);
  stage = std::max(stage, 0);
  arrival_max_stage = std::max(arrival_max_stage, 0);
  currentTutorialIndex = std::max(currentTutorialIndex, 0);
  for (int32_t* level : {&health_level, &power_level, &skill_gauge_speed_level, &reaction_rate_level,
                         &offline_earning_level})
    *level = std::max(*level, 1);
}

void SystemSaveData::OnLoaded(bool is_first_launch) {
  ClampToLimits();
  if (auto* t = SkinTable())
    std::stable_sort(t->skin.begin(), t->skin.end(),
                     [](const Skin& a, const Skin& b) { return a.resource_id < b.resource_id; });
  // Anything cached before the sort would be in the old order.
  master_skin_dic.clear();

  if (is_first_launch) {
    // A fallback for types without a master row; the last loop below replaces it with the id of
    // the type's first skin.
    for (eSkinType type : kSkinTypes) SetSkinId(type, 1);
    currentTutorialIndex = 0;
    skinBuyCount = reward_order = current_chest_num = chest_step_num = chest_continue_step_num = 0;
    game_startup_count = 1;
    stage = 0;
    cpsquare_show_timing = GameConstant::settings().ShowCPSquareInterval;
    skinList.clear();
  } else if (skinList.empty()) {
    // A player's record without its skin records (an older version kept
    // none, or they were lost): what the player wears was theirs.
    for (eSkinType type : kSkinTypes) {
      const int32_t id = GetSkinId(type);
      // The type check keeps a slot holding another type's id from granting that skin.
      if (const Skin* row = SkinRow(id); row && row->type == type)
        if (SaveData_Skin* s = FindSkin(id)) s->isOpen = true;
    }
  }
  // Every player owns the first skin of each type, also of types that came
  // with an update.
  for (eSkinType type : kSkinTypes) {
    // Relies on the sort above: the first match is the type's row with the lowest resource_id.
    const Skin* first = SerachForSkinMasterData([type](const Skin& s) { return s.type == type; });
    if (!first) continue;
    const int32_t id = first->id;
    if (SaveData_Skin* s = FindSkin(id)) s->isOpen = true;
    // Later runs gain only the ownership; the equipped slot stays the player's choice.
    if (is_first_launch) SetSkinId(type, id);
  }
  const int32_t last_world = GameConstant::settings().MaxWorldNum - 1;
  // With MaxWorldNum = 5 this tests bit 4. Once that world has been played, the saved candidate is
  // left alone here.
  if (!world.IsWorldSelectFlag(last_world)) world.LotteryNextWorld();
}

}  // namespace Orvane
