// The shipped designer tables hold what the game's screens and stages rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/log.h"
#include "game/content/master/master_data_codec.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

// Reads the JSON source of table T from the source tree, not from a bundle. When it does not
// parse, the test is marked failed and an empty T comes back, so callers assert on sizes before
// they index rows.
template <class T>
T Load() {
  const auto& info = MasterTableOf<T>();
  const auto path = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets/AssetBundles/InApp/Parameter" /
                    (std::string(info.file_name) + ".json");
  // The capture has to be in place before the table is decoded, because a mere warning from the
  // decoder also counts as a failure.
  eng::ScopedLogCapture log(eng::LogLevel::Warning);
  auto t = MasterDataCodec::FromJsonText(info, ReadFile(path), path.string());
  // The streamed message is evaluated only when the check fails, so error() is not asked for on a
  // good result.
  EXPECT_TRUE(t) << path << ": " << t.error();
  EXPECT_TRUE(log.text().empty()) << log.text();
  // The decoder hands out the base type. The cast holds because info was looked up for T, and the
  // result is a copy that outlives t.
  return t ? static_cast<T&>(**t) : T();
}

// Works for any table whose rows have an id. insert reports false in second when the id is already
// in the set.
template <class T>
void ExpectUniqueIds(const T& t) {
  std::set<int32_t> ids;
  for (const auto& r : t.rows()) EXPECT_TRUE(ids.insert(r.id).second) << T::kClassName << " repeats id " << r.id;
}

TEST(DesignerData, StagesFormFiveWorldsEachEndingInABoss) {
  const auto t = Load<MasterData_StageTable>();
  ASSERT_GE(t.stageTable.size(), 25u);
  std::map<int32_t, std::vector<const MasterData_StageTable::StageTable*>> worlds;
  std::set<eFinishGameType> finishes;
  for (std::size_t i = 0; i < t.stageTable.size(); ++i) {
    const auto& s = t.stageTable[i];
    EXPECT_EQ(s.id, int32_t(i) + 1) << "rows are read by position and by id = position + 1";
    // Environment skins 16 to 20 stand for worlds 0 to 4, so a row with skin 18 belongs to world
    // 2.
    const int32_t world = s.environment_skin_id - 16;
    ASSERT_GE(world, 0);
    ASSERT_LT(world, 5);
    // Takes the latest row of the highest world so far. Unless that row ends its world, the
    // current row must belong to the same world: after an open row of world 1, a row of world 2
    // fails.
    if (!worlds.empty() && !worlds.rbegin()->second.back()->is_end) {
      EXPECT_EQ(worlds.rbegin()->first, world) << "a world's stages are one run of rows, stage " << s.id;
    }
    // These pointers stay valid because t is const and lives to the end of the test.
    worlds[world].push_back(&s);
    EXPECT_LE(s.min_deco_obj_drop_coin, s.max_deco_obj_drop_coin);
    EXPECT_GT(s.slow_scale, 0.0f);
    EXPECT_LE(s.slow_scale, 1.0f);
    EXPECT_GE(s.difficultylevel, 0);
    const bool boss = s.stage_type == eStageType::Boss || s.stage_type == eStageType::MiddleBoss;
    // Compares two truth values, so it checks both directions: a boss stage has no finish game,
    // and every other stage, bonus stages included, has one.
    EXPECT_EQ(boss, s.finish_game_type == eFinishGameType::None) << "bosses replace the finish game, stage " << s.id;
    if (!boss) finishes.insert(s.finish_game_type);
  }
  EXPECT_EQ(worlds.size(), 5u);
  for (const auto& [world, stages] : worlds) {
    std::set<eStageType> types;
    for (const auto* s : stages) types.insert(s->stage_type);
    // Equality of the sets means that each world has all four kinds at least once and no other
    // kind.
    EXPECT_EQ(types, (std::set<eStageType>{eStageType::Normal, eStageType::Bonus, eStageType::MiddleBoss, eStageType::Boss}))
        << "world " << world;
    EXPECT_TRUE(stages.back()->is_end) << "world " << world;
    EXPECT_EQ(stages.back()->stage_type, eStageType::Boss) << "world " << world;
    int keys = 0;
    for (const auto* s : stages) keys += s->is_exist_key;
    EXPECT_GE(keys, 3) << "a world gives enough keys for a chest room";
  }
  EXPECT_EQ(finishes.size(), 3u) << "all three finish games are played";
}

TEST(DesignerData, SkinsCoverEveryKindAndTheSkinsWithPowers) {
  const auto t = Load<MasterData_Skin>();
  ExpectUniqueIds(t);
  EXPECT_GE(t.skin.size(), 75u);
  EXPECT_LE(t.skin.size(), 90u);
  const std::pair<int32_t, eSkinType> powers[] = {{23, eSkinType::Character}, {26, eSkinType::Character},
                                                  {32, eSkinType::Character}, {74, eSkinType::Character},
                                                  {57, eSkinType::Weapon},    {59, eSkinType::Weapon},
                                                  {60, eSkinType::Weapon}};
  for (auto [id, type] : powers) {
    const auto* s = t.Find(id);
    ASSERT_NE(s, nullptr) << id;
    EXPECT_EQ(s->type, type) << id;
    EXPECT_EQ(s->rare, eSkinRare::Legend) << id;
  }
  // Uses the same offset of 16 that the stage test subtracts, so the two must change together.
  for (int32_t w = 0; w < 5; ++w) {
    const auto* env = t.Find(16 + w);
    ASSERT_NE(env, nullptr) << "the environment of world " << w;
    EXPECT_EQ(env->type, eSkinType::Environment);
  }
  // Resource ids are unique within a kind of skin, but two kinds may use the same number.
  std::map<eSkinType, std::set<int32_t>> resources;
  std::map<eSkinType, const MasterData_Skin::Skin*> first;
  for (const auto& s : t.skin) {
    EXPECT_TRUE(resources[s.type].insert(s.resource_id).second) << "resource " << s.resource_id << " twice, skin " << s.id;
    // operator[] puts in a null pointer the first time a kind is seen. The null check must come
    // first, as the comparison after it reads through that pointer. What remains is the skin with
    // the lowest resource id of its kind.
    if (!first[s.type] || s.resource_id < first[s.type]->resource_id) first[s.type] = &s;
    EXPECT_GE(s.release_count, 0);
    // Legendary skins are exempt: their release count may be 0 even when they are sold for coins.
    if (s.skin_buy_type == eSkinBuyType::Coin && s.rare != eSkinRare::Legend) {
      EXPECT_GT(s.release_count, 0) << s.id;
    }
    for (int32_t stat : {s.power, s.charge, s.earnings}) {
      EXPECT_GE(stat, 0);
      EXPECT_LE(stat, 5) << "the stat bars hold 0 to 5, skin " << s.id;
    }
  }
  EXPECT_EQ(first.size(), 5u);
  for (const auto& [type, s] : first) {
    EXPECT_EQ(s->skin_buy_type, eSkinBuyType::None) << "every player starts with the first skin of a kind for free";
    EXPECT_NE(s->rare, eSkinRare::Legend);
  }
}

// Every skin a table hands out exists, and every skin that cannot be bought
// can be won somewhere.
TEST(DesignerData, RewardsNameRealSkinsAndEverySkinCanBeHad) {
  const auto skins = Load<MasterData_Skin>();
  std::set<int32_t> given;
  // Looping over a member of the returned table is fine, because binding to the member keeps the
  // whole temporary alive. A call such as rows() on the temporary would not do so before C++23.
  for (const auto& r : Load<MasterData_ChestRoomReward>().chestRoomReward) given.insert(r.skin_id);
  for (const auto& r : Load<MasterData_FillBoxReward>().fillBoxReward) given.insert(r.skin_id);
  const auto login = Load<MasterData_ParameterLoginBonus>();
  ASSERT_EQ(login.loginBonus.size(), 7u);
  for (const auto& d : login.loginBonus) {
    // A negative bonus type marks a day that pays coins. On the other days only the first skin of
    // the array counts as given.
    if (d.bonus_type >= 0) {
      ASSERT_FALSE(d.array_skin_master_id.empty());
      given.insert(d.array_skin_master_id[0]);
    } else {
      EXPECT_GT(d.coin_count, 0);
    }
  }
  for (int32_t id : given) EXPECT_NE(skins.Find(id), nullptr) << "reward skin " << id;
  std::set<int32_t> gallery;
  for (const auto& p : Load<MasterData_GalleryLineup>().galleryLineup) {
    // The arrays of a page run in parallel: entry i of each one places skin i, so all seven must
    // be as long as the list of skins.
    const std::size_t n = p.array_skin_master_id.size();
    for (const auto* a : {&p.array_position_x, &p.array_position_y, &p.array_position_z, &p.array_angle_x,
                          &p.array_angle_y, &p.array_angle_z, &p.array_scale})
      EXPECT_EQ(a->size(), n) << "page " << p.page_num;
    // Ids of 0 or less name no skin and are skipped, though they still take up a place in the
    // parallel arrays.
    for (int32_t id : p.array_skin_master_id)
      if (id > 0) {
        EXPECT_NE(skins.Find(id), nullptr) << "gallery skin " << id;
        // The set is shared by all pages, so a skin may stand in the gallery only once in total.
        EXPECT_TRUE(gallery.insert(id).second) << "skin " << id << " stands on two pages";
      }
    ASSERT_FALSE(p.array_skin_master_id.empty());
    EXPECT_EQ(skins.Find(p.array_skin_master_id[0])->rare, eSkinRare::Legend) << "a page leads with a legendary skin";
  }
  for (const auto& s : skins.skin) {
    // Skins on sale and environments need no reward. Of the rest, only common ones may be absent
    // from the tables gathered above.
    if (s.skin_buy_type != eSkinBuyType::None || s.type == eSkinType::Environment) continue;
    if (s.rare == eSkinRare::Common) continue;  // the free first skins
    EXPECT_TRUE(given.count(s.id)) << "skin " << s.id << " can be neither bought nor won";
  }
}

// Checks one stat's table: ids and levels both count up from 1 in row order, and values never fall
// but may stay level.
template <class T>
void ExpectStatLevels() {
  const auto t = Load<T>();
  ASSERT_GE(t.rows().size(), 20u) << T::kClassName;
  for (std::size_t i = 0; i < t.rows().size(); ++i) {
    const auto& r = t.rows()[i];
    EXPECT_EQ(r.id, int32_t(i) + 1) << T::kClassName;
    EXPECT_EQ(r.level, r.id) << T::kClassName;
    if (i > 0) {
      EXPECT_GE(r.value, t.rows()[i - 1].value) << T::kClassName << " level " << r.level;
    }
    // Costs must rise strictly, but the last row is left out. With 20 rows the check runs for i =
    // 1 to 18, so the cost at the top level is free to be anything.
    if (i > 0 && i + 1 < t.rows().size()) {
      EXPECT_GT(r.cost, t.rows()[i - 1].cost) << T::kClassName << " level " << r.level;
    }
  }
  EXPECT_EQ(t.MaxLevel(), int32_t(t.rows().size()));
}

TEST(DesignerData, EveryStatHasTwentyLevelsOrMoreWithRisingCosts) {
  ExpectStatLevels<MasterData_ParameterHealth>();
  ExpectStatLevels<MasterData_ParameterPower>();
  ExpectStatLevels<MasterData_ParameterSkillGaugeSpeed>();
  ExpectStatLevels<MasterData_ParameterReactionRate>();
  ExpectStatLevels<MasterData_ParameterOfflineEarning>();
}

TEST(DesignerData, TheSmallTables) {
  const auto chest = Load<MasterData_ChestRoom>();
  EXPECT_GE(chest.chestRoom.size(), 12u) << "nine prizes are drawn from distinct rows";
  const auto fill = Load<MasterData_FillBoxExp>();
  ASSERT_FALSE(fill.fillBoxExp.empty());
  for (const auto& r : fill.fillBoxExp) {
    EXPECT_GT(r.add_progress, 0);
    EXPECT_LE(r.add_progress, 100);
  }
  const auto skins = Load<MasterData_Skin>();
  // Effects are counted against the highest resource id in use. Ids start at 0, so a highest id of
  // 8 needs at least 9 rows. Starting from 0 also demands one row when there are no slash skins.
  int32_t top_slash = 0;
  for (const auto& s : skins.skin)
    if (s.type == eSkinType::SlashEffect) top_slash = std::max(top_slash, s.resource_id);
  const auto effects = Load<MasterData_SlashEffectId>();
  EXPECT_GT(int32_t(effects.slashEffectId.size()), top_slash) << "a row for every slash-effect resource id";
  for (const auto& e : effects.slashEffectId) {
    EXPECT_GE(e.effect_type, 0);
    EXPECT_LE(e.effect_type, 4) << "one of the five slash colours";
  }
  const auto bullets = Load<MasterData_WorldBulletTable>();
  ASSERT_FALSE(bullets.worldBulletTable.empty());
  for (const auto& r : bullets.worldBulletTable) {
    // The enum's Max serves as the number of worlds. A longer array passes, a shorter one does
    // not.
    EXPECT_GE(r.array_world_bullet.size(), std::size_t(eWorldId::Max)) << "a bullet for every world";
    for (int32_t b : r.array_world_bullet) EXPECT_GT(b, 0);
  }
  const auto wood = Load<MasterData_FirewoodData>();
  EXPECT_GE(wood.firewoodData.size(), 4u);
  for (const auto& p : wood.firewoodData) {
    EXPECT_GE(p.array_pattern.size(), 3u);
    for (int32_t g : p.array_pattern) EXPECT_GT(g, 0);
  }
  ExpectUniqueIds(chest);
  ExpectUniqueIds(wood);
  ExpectUniqueIds(Load<MasterData_GalleryLineup>());
}

}  // namespace
}  // namespace Orvane::test
