// What makes a launch the first one: no save file that reads back. A real
// player's save keeps its progress whatever its skin list holds (an older
// version wrote none, or every record was lost).
#include <gtest/gtest.h>

#include "game/content/crypto/aes.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/settings/game_constant.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

using Skin = MasterData_Skin::Skin;

// A record as an older version wrote it: progress in every field the first
// launch would reset, the equipped skins, and no skin records at all.
constexpr const char* kRecordWithoutSkins =
    R"({"stage":5,"arrival_max_stage":6,"currentTutorialIndex":3,"coin_num":4321,"rare_coin":2,)"
    R"("skinBuyCount":4,"reward_order":2,"current_chest_num":1,"chest_step_num":3,"chest_continue_step_num":1,)"
    R"("game_startup_count":9,"cpsquare_show_timing":2,"power_level":4,)"
    R"("chara_skinId":11,"weapon_skinId":15,"slash_effect_skinId":1,"special_skill_skinId":5,"environment_skinId":7})";

class ReturningPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveDataBase::SetPersistentDataPath(dir.path());
    GameConstant::ResetSettings();
    // Three skins a type: type t has ids 3t+1 .. 3t+3, the first of them
    // the lowest resource.
    auto skins = std::make_unique<MasterData_Skin>();
    int id = 1;
    for (eSkinType type : {eSkinType::SlashEffect, eSkinType::SpecialSkill, eSkinType::Environment,
                           eSkinType::Character, eSkinType::Weapon})
      for (int resource : {1, 2, 3}) {
        Skin s;
        s.id = id++;
        s.type = type;
        s.resource_id = resource;
        skins->skin.push_back(s);
      }
    MasterDataManager::instance()->Set(std::move(skins));
  }
  void TearDown() override { SaveDataBase::SetPersistentDataPath({}); }

  SaveDataHolder& holder() { return *SaveDataHolder::instance(); }
  std::filesystem::path file() const { return SaveDataBase::GetFilePath("system"); }
  void WriteRecordText(const std::string& json) {
    auto cipher = Aes::Encrypt(json);
    ASSERT_TRUE(cipher) << cipher.error();
    WriteFile(file(), *cipher);
  }
  void Load() { ASSERT_TRUE(RunToEnd(world, holder().SystemLoad())); }
  bool Owns(int32_t id) {
    const SaveData_Skin* s = holder().system_data.PeekSkin(id);
    return s && s->isOpen;
  }

  ScratchDir dir;
  eng::World world;
};

TEST_F(ReturningPlayerTest, ARecordWithoutSkinRecordsKeepsItsProgressAndOwnsWhatItWears) {
  WriteRecordText(kRecordWithoutSkins);
  const std::string before = ReadFile(file());
  Load();
  EXPECT_FALSE(holder().isFirstLaunch());
  const SystemSaveData& d = holder().system_data;
  EXPECT_EQ(d.stage, 5);
  EXPECT_EQ(d.arrival_max_stage, 6);
  EXPECT_EQ(d.currentTutorialIndex, 3) << "the tutorial is not played again";
  EXPECT_EQ(d.coin_num, 4321);
  EXPECT_EQ(d.rare_coin, 2);
  EXPECT_EQ(d.power_level, 4);
  EXPECT_EQ(d.skinBuyCount, 4);
  EXPECT_EQ(d.reward_order, 2);
  EXPECT_EQ(d.current_chest_num, 1);
  EXPECT_EQ(d.chest_step_num, 3) << "the chest room goes on where it was";
  EXPECT_EQ(d.chest_continue_step_num, 1);
  EXPECT_EQ(d.game_startup_count, 9);
  EXPECT_EQ(d.cpsquare_show_timing, 2);
  // Equipped as saved, and owned: nobody wears a skin they never had.
  const std::pair<eSkinType, int32_t> worn[] = {{eSkinType::Character, 11},
                                                {eSkinType::Weapon, 15},
                                                {eSkinType::SlashEffect, 1},
                                                {eSkinType::SpecialSkill, 5},
                                                {eSkinType::Environment, 7}};
  for (const auto& [type, id] : worn) {
    EXPECT_EQ(d.GetSkinId(type), id) << int(type);
    EXPECT_TRUE(Owns(id)) << id;
  }
  for (int32_t first : {1, 4, 7, 10, 13}) EXPECT_TRUE(Owns(first)) << "the first skin of each type, " << first;
  for (int32_t other : {2, 3, 6, 12, 14}) EXPECT_FALSE(Owns(other)) << other;
  EXPECT_EQ(ReadFile(file()), before) << "loading writes nothing over the player's file";
}

// The .NET-written record with its skin list (and most members) missing.
TEST_F(ReturningPlayerTest, TheReferencePartialSaveIsAReturningPlayer) {
  WriteFile(file(), Fixture("save/progress_partial.dat"));
  Load();
  EXPECT_FALSE(holder().isFirstLaunch());
  EXPECT_EQ(holder().system_data.stage, 2);
  EXPECT_EQ(holder().system_data.coin_num, 77);
  EXPECT_EQ(holder().system_data.rare_coin, 1);
}

TEST_F(ReturningPlayerTest, OnlyAMissingOrUnreadableFileIsAFirstLaunch) {
  struct Case {
    const char* name;
    std::optional<std::string> contents;  // nullopt: no file
    bool first_launch;
  };
  const std::string empty_list = *SystemSaveData().Encode();
  const Case cases[] = {
      {"no file", std::nullopt, true},
      {"an unreadable file", std::string("garbage"), true},
      {"the encryption of the empty text", Fixture("save/empty_text.dat"), true},
      {"a default record written by the game", empty_list, false},
      {"the reference full save", Fixture("save/progress_full.dat"), false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(file());
    if (c.contents) WriteFile(file(), *c.contents);
    eng::World fresh;  // a new run: a new holder
    ASSERT_TRUE(RunToEnd(fresh, SaveDataHolder::instance()->SystemLoad())) << c.name;
    EXPECT_EQ(SaveDataHolder::instance()->isFirstLaunch(), c.first_launch) << c.name;
    EXPECT_TRUE(std::filesystem::exists(file())) << c.name;
  }
}

// Slots are kept as saved, whatever they name; only a skin of the slot's
// own type is taken as owned.
TEST_F(ReturningPlayerTest, EquippedSlotsStandAsSavedAndOnlyRealSkinsOfTheirTypeAreOwned) {
  WriteRecordText(R"({"stage":3,"chara_skinId":1,"weapon_skinId":404,"special_skill_skinId":6})");
  Load();
  const SystemSaveData& d = holder().system_data;
  EXPECT_EQ(d.GetSkinId(eSkinType::Character), 1);
  EXPECT_EQ(d.GetSkinId(eSkinType::Weapon), 404);
  EXPECT_EQ(d.GetSkinId(eSkinType::SpecialSkill), 6);
  EXPECT_EQ(d.stage, 3);
  EXPECT_TRUE(Owns(6));
  EXPECT_TRUE(Owns(1)) << "the first slash effect, owned by everyone";
  EXPECT_FALSE(Owns(404));
  EXPECT_EQ(d.PeekSkin(404), nullptr) << "no record of a skin the table lacks";
}

}  // namespace
}  // namespace Orvane::test
