/*
 * Checks the rules SystemSaveData applies in memory: clamped currencies, bit flags, the draw of
 * the next world, skin ownership, shop and gallery queries, and stage events. Most answers join
 * the record with tables held by MasterDataManager and limits from GameConstant, so SetUp installs
 * the skin table and resets the settings before each test. Skin entries come into being on demand
 * through FindSkin, UnLockSkin and OnLoaded, and a skin without an entry is treated differently
 * from one that is known but closed.
 */
#include "game/content/save/system_save_data.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.h"
#include "game/content/master/master_data_manager.h"
#include "game/frame/settings/game_constant.h"

namespace Orvane::test {
namespace {

using Skin = MasterData_Skin::Skin;

// The defaults describe a common skin sold for 100 coins, so a test names only what differs from
// that.
Skin MakeSkin(int id, eSkinType type, int resource, eSkinBuyType buy = eSkinBuyType::Coin, int price = 100,
              eSkinRare rare = eSkinRare::Common) {
  Skin s;
  s.id = id;
  s.type = type;
  s.resource_id = resource;
  s.skin_buy_type = buy;
  s.release_count = price;
  s.rare = rare;
  return s;
}

class SystemSaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameConstant::ResetSettings();
    auto skins = std::make_unique<MasterData_Skin>();
    // The rows are out of resource order on purpose: Character has resources 3, 1 and -5 under ids
    // 1, 2 and 9. OnLoaded sorts this table in place, so look rows up by id and not by position.
    skins->skin = {MakeSkin(1, eSkinType::Character, 3), MakeSkin(2, eSkinType::Character, 1),
                   MakeSkin(3, eSkinType::Weapon, 1),    MakeSkin(4, eSkinType::SlashEffect, 1),
                   MakeSkin(5, eSkinType::SpecialSkill, 1), MakeSkin(6, eSkinType::Environment, 1),
                   MakeSkin(7, eSkinType::Weapon, 2, eSkinBuyType::Coin, 500, eSkinRare::Legend),
                   MakeSkin(8, eSkinType::SlashEffect, 2, eSkinBuyType::Ads, 0),
                   MakeSkin(9, eSkinType::Character, -5)};
    manager()->Set(std::move(skins));
  }
  MasterDataManager* manager() { return MasterDataManager::instance(); }

  eng::World world;
  SystemSaveData d;
};

TEST_F(SystemSaveDataTest, CoinsAndKeysAreClamped) {
  struct Case {
    int64_t set;
    int32_t coins;
  };
  const int32_t max = GameConstant::settings().MaxCoinNum;
  // The setter takes 64 bits and must clamp before narrowing: 1 << 40 cut down to 32 bits would be
  // 0 coins instead of the maximum.
  for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{1234, 1234}, Case{max, max}, Case{int64_t(max) + 1, max},
                       Case{int64_t(1) << 40, max}}) {
    d.coinNum(c.set);
    EXPECT_EQ(d.coinNum(), c.coins) << c.set;
  }
  d.rareCoinNum(99);
  EXPECT_EQ(d.rareCoinNum(), GameConstant::settings().MaxRareCoinNum);
  d.rareCoinNum(-1);
  EXPECT_EQ(d.rareCoinNum(), 0);
}

TEST_F(SystemSaveDataTest, LotteryNextWorld) {
  GameSettings s;
  // Five worlds give the ids 0 to 4, one bit each in worldSelectFlag.
  s.MaxWorldNum = 5;
  GameConstant::SetSettings(s);
  struct Case {
    int32_t flags;
    int32_t next;
  };
  // The last world is offered first while it is unplayed, and after that the lowest unplayed one.
  // 0b00011 leaves world 4 open and gives 4; 0b10111 leaves only 3; 0b10000 has 4 played and gives
  // 0. A negative value reads as nothing played, so -1 gives 4 again.
  for (const Case c : {Case{0b00011, 4}, Case{0b10111, 3}, Case{0, 4}, Case{0b10000, 0}, Case{-1, 4}}) {
    d.world.worldSelectFlag = c.flags;
    d.world.LotteryNextWorld();
    EXPECT_EQ(d.world.nextCandidateWorldId, c.next) << c.flags;
  }
  // Every world played: any world but the current one, each of them in time.
  d.world.worldSelectFlag = 0b11111;
  d.world.currentWorldId = 2;
  std::set<int32_t> seen;
  // The draw is random. With even chances, 400 draws miss a given world of four with a probability
  // of 0.75 to the power of 400, so a missing id means it cannot come up.
  for (int i = 0; i < 400; ++i) {
    d.world.LotteryNextWorld();
    seen.insert(d.world.nextCandidateWorldId);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 3, 4}));
  d.world.currentWorldId = -1;
  seen.clear();
  for (int i = 0; i < 400; ++i) {
    d.world.LotteryNextWorld();
    seen.insert(d.world.nextCandidateWorldId);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3, 4})) << "with no current world every world can come up";
}

TEST_F(SystemSaveDataTest, BitSetsReadFalseWhenNegative) {
  d.world.worldSelectFlag = -1;
  EXPECT_FALSE(d.world.IsWorldSelectFlag(0));
  // The low bit is set too, but the sign bit makes the whole value negative, and then no option
  // reads as on.
  d.option_flag = int32_t(0x80000001u);
  EXPECT_FALSE(d.isOptionFlag(SystemSaveData::eOptionFlag::BGMOff));
  d.option_flag = 0;
  d.setOptionFlag(SystemSaveData::eOptionFlag::VibrationOff, true);
  EXPECT_EQ(d.option_flag, 2);
  EXPECT_TRUE(d.isOptionFlag(SystemSaveData::eOptionFlag::VibrationOff));
  SaveData_Skin s;
  s.ChangeGold();
  s.OpenLegendarySkill();
  // Gold and the legendary skill are separate bits that add up to 6, so ChangeRegular can clear
  // the one and leave the other.
  EXPECT_EQ(s.skinFlag, 6);
  s.ChangeRegular();
  EXPECT_FALSE(s.isGold());
  EXPECT_TRUE(s.isLegendarySkill());
}

TEST_F(SystemSaveDataTest, AFirstLaunchOwnsAndEquipsTheLowestSkinOfEachType) {
  // A leftover value that first-launch set-up has to put back to 0.
  d.stage = 9;
  d.OnLoaded(true);
  const auto* t = manager()->Get<MasterData_Skin>();
  for (std::size_t i = 1; i < t->skin.size(); ++i)
    EXPECT_LE(t->skin[i - 1].resource_id, t->skin[i].resource_id) << "sorted by resource id";
  EXPECT_EQ(d.GetSkinId(eSkinType::Character), 9) << "resource -5 comes first";
  EXPECT_EQ(d.GetSkinId(eSkinType::Weapon), 3);
  EXPECT_EQ(d.GetSkinId(eSkinType::SlashEffect), 4);
  EXPECT_EQ(d.stage, 0);
  EXPECT_EQ(d.cpsquare_show_timing, GameConstant::settings().ShowCPSquareInterval);
  EXPECT_EQ(d.health_level, 1);
  // One entry for each of the five types, though the table has nine rows.
  ASSERT_EQ(d.skinList.size(), 5u);
  for (const auto& s : d.skinList) {
    EXPECT_TRUE(s.isOpen);
    // Starting skins are not marked as new, unlike those gained through UnLockSkin.
    EXPECT_FALSE(s.isNew);
  }
  EXPECT_EQ(d.GetReourceIdFromMasterData(eSkinType::Character), 1) << "a negative resource id reads as 1";
  // No world is played yet, so the draw offers the last one.
  EXPECT_EQ(d.world.nextCandidateWorldId, GameConstant::settings().MaxWorldNum - 1);
}

TEST_F(SystemSaveDataTest, AReturningPlayerKeepsSlotsAndStillGetsTheFirstSkins) {
  SaveData_Skin owned;
  owned.id = 1;
  owned.isOpen = true;
  owned.type = int32_t(eSkinType::Character);
  d.skinList.push_back(owned);
  d.chara_skinId = 1;
  // Skin 7 has no entry in skinList, and still the slot is kept as it was saved.
  d.weapon_skinId = 7;
  d.stage = 4;
  d.OnLoaded();
  EXPECT_EQ(d.chara_skinId, 1);
  EXPECT_EQ(d.weapon_skinId, 7);
  EXPECT_EQ(d.stage, 4);
  // Skins 9 and 3 are the lowest Character and Weapon resources. They are added and opened, but
  // not put on.
  ASSERT_NE(d.PeekSkin(9), nullptr);
  EXPECT_TRUE(d.PeekSkin(9)->isOpen);
  EXPECT_TRUE(d.PeekSkin(3)->isOpen);
}

TEST_F(SystemSaveDataTest, SkinEntriesAndTypes) {
  EXPECT_TRUE(d.IsSkinTypeOpen(eSkinType::Weapon)) << "no entries of the type";
  // FindSkin makes a closed entry for an id that the table knows. That entry turns IsSkinTypeOpen
  // from true, its answer for a type without entries, to false until a skin of the type is
  // unlocked.
  SaveData_Skin* s = d.FindSkin(7);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->isOpen);
  EXPECT_FALSE(s->isNew);
  EXPECT_EQ(s->type, int32_t(eSkinType::Weapon));
  EXPECT_EQ(d.FindSkin(7), s) << "found, not made again";
  EXPECT_EQ(d.FindSkin(404), nullptr) << "an id the table does not know adds nothing";
  EXPECT_EQ(d.skinList.size(), 1u);
  EXPECT_FALSE(d.IsSkinTypeOpen(eSkinType::Weapon));
  EXPECT_EQ(d.GetSkinTypeCount(eSkinType::Weapon), 0);

  std::vector<std::pair<int32_t, int32_t>> events;
  SystemSaveData::onSkinGained = [&](int32_t stage, int32_t id) { events.emplace_back(stage, id); };
  d.stage = 6;
  d.UnLockSkin(7);
  // The hook is static and its lambda refers to the local list, so it must be cleared before the
  // list goes out of scope.
  SystemSaveData::onSkinGained = nullptr;
  EXPECT_TRUE(d.PeekSkin(7)->isOpen);
  EXPECT_TRUE(d.PeekSkin(7)->isNew);
  // Unlocking a skin also equips it.
  EXPECT_EQ(d.weapon_skinId, 7);
  EXPECT_EQ(events, (std::vector<std::pair<int32_t, int32_t>>{{6, 7}}));
  EXPECT_TRUE(d.IsSkinTypeOpen(eSkinType::Weapon));
  EXPECT_EQ(d.GetSkinTypeCount(eSkinType::Weapon), 1);
  EXPECT_EQ(d.GetSkinId(eSkinType::Max), -1);

  const auto& characters = d.GetMasterSkinDatas(eSkinType::Character);
  ASSERT_EQ(characters.size(), 3u);
  // OnLoaded has not sorted the table here, so the rows keep their SetUp order and id 1 leads with
  // resource 3.
  EXPECT_EQ(characters[0].id, 1);
}

TEST_F(SystemSaveDataTest, ShopQueries) {
  const auto* t = manager()->Get<MasterData_Skin>();
  d.coinNum(120);
  EXPECT_TRUE(d.CanBuyCoin(t->Find(1)));
  EXPECT_FALSE(d.CanBuyCoin(t->Find(8))) << "an advert skin";
  EXPECT_FALSE(d.CanBuyCoin(t->Find(7))) << "too dear";
  EXPECT_FALSE(d.CanBuyCoin(nullptr));
  EXPECT_FALSE(SystemSaveData::IsCharacterWeaponShopSkin(t->Find(7))) << "legendary skins are not in the shop";
  EXPECT_TRUE(d.IsThereCanBuyCharacterWeaponShopSkin());
  EXPECT_TRUE(d.IsThereCanBuyEffectShopSkin());
  // These are all the common Character and Weapon rows. What remains is skin 7, which is legendary
  // and so no shop skin.
  d.UnLockSkin(1);
  d.UnLockSkin(2);
  d.UnLockSkin(3);
  d.UnLockSkin(9);
  EXPECT_FALSE(d.IsThereCanBuyCharacterWeaponShopSkin());
}

TEST_F(SystemSaveDataTest, GalleryLocks) {
  auto gallery = std::make_unique<MasterData_GalleryLineup>();
  MasterData_GalleryLineup::GalleryLineup page;
  page.id = 1;
  // The first id is the skin being locked and the others are its conditions. 0 and -1 match no
  // row, and the lock opens in spite of them.
  page.array_skin_master_id = {7, 1, 2, 0, -1};
  gallery->galleryLineup.push_back(page);
  manager()->Set(std::move(gallery));

  EXPECT_FALSE(d.IsSkinLockByGallery(7)) << "skins never met do not lock";
  // Makes a closed entry, so skin 1 now counts as met but not owned, which locks skin 7.
  d.FindSkin(1);
  EXPECT_TRUE(d.IsSkinLockByGallery(7));
  EXPECT_FALSE(d.IsThereCanBreakLock());
  // Skin 2 still has no entry and does not hold the lock, so owning skin 1 is enough.
  d.UnLockSkin(1);
  EXPECT_FALSE(d.IsSkinLockByGallery(7));
  EXPECT_TRUE(d.IsThereCanBreakLock()) << "all others owned, the lead skin not yet";
  d.UnLockSkin(7);
  EXPECT_FALSE(d.IsThereCanBreakLock());
  EXPECT_FALSE(d.IsSkinLockByGallery(404));
}

TEST_F(SystemSaveDataTest, StageAnalyticsAreRecordedOncePerStage) {
  // Asking adds an unsent entry for the stage, and asking again finds it. Only
  // SetSendStageAnalytics turns the answer to true. The first argument picks the list: 0 for stage
  // starts, 1 for ends.
  EXPECT_FALSE(d.CheckSendStageAnalytics(0, 3));
  ASSERT_EQ(d.analytics_stage_in.size(), 1u);
  EXPECT_FALSE(d.CheckSendStageAnalytics(0, 3));
  EXPECT_EQ(d.analytics_stage_in.size(), 1u);
  d.SetSendStageAnalytics(0, 3);
  EXPECT_TRUE(d.CheckSendStageAnalytics(0, 3));
  EXPECT_FALSE(d.CheckSendStageAnalytics(1, 3)) << "end events are a list of their own";
  EXPECT_FALSE(d.CheckSendStageAnalytics(2, 3)) << "failure events are not recorded";
  EXPECT_TRUE(d.analytics_stage_out.size() == 1u);
}

TEST_F(SystemSaveDataTest, TheCurrentStageRow) {
  EXPECT_EQ(d.GetCurrentStageTable(), nullptr);
  auto stages = std::make_unique<MasterData_StageTable>();
  stages->stageTable.resize(2);
  stages->stageTable[1].stage_type = eStageType::Bonus;
  manager()->Set(std::move(stages));
  // The stage number is a zero-based row index, so 1 is the bonus row and 2 is past the end of the
  // two rows. Past the end there is no row and the type falls back to Normal.
  d.stage = 1;
  EXPECT_TRUE(d.IsNowBonusStage());
  d.stage = 2;
  EXPECT_EQ(d.GetCurrentStageTable(), nullptr);
  EXPECT_EQ(d.GetCurrentStageType(), eStageType::Normal);
}

}  // namespace
}  // namespace Orvane::test
