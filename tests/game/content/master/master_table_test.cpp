/*
 * Takes the master data tables through their registry, their codec and their row operations.
 * Sample tables are made from each class's binary schema and carried through JSON, the row class
 * and the binary form, while reference streams are compared with their expected JSON. Foreign and
 * broken input must be refused, or loaded with defaults in the bad cells. The last tests run Find,
 * Remove and Append on small tables made from number pairs, so that an expected result reads as a
 * plain list.
 */
#include "game/content/master/master_data_codec.h"
#include "game/content/master/master_tables.h"
#include "game/content/nrbf/writer.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane {
namespace {

using Json = eng::Json;

// A JSON value of every member of a row, none of them the default, so a
// round trip that drops or mixes up a member shows.
Json SampleRow(const Nrbf::ClassSchema& row, int seed) {
  Json j = Json::object();
  // The counter moves on before each member, so no two members of a row share a k. With seed 0 the
  // first member has k = 1 and the second k = 2.
  int k = seed;
  for (const auto& m : row.members) {
    ++k;
    using K = Nrbf::Member::Kind;
    // Arrays are picked out by kind first, because an array also carries a primitive type and a
    // float array would otherwise match the scalar float branch.
    if (m.kind == K::PrimitiveArray) {
      Json a = Json::array();
      for (int i = 0; i < 3; ++i) {
        // No element comes out as zero: k * 7 would have to be 100 or 200, which 7 does not
        // divide, and the float form would need k + i = 12.5. For k = 2 the integers are 14, -86
        // and -186.
        if (m.primitive == Nrbf::PrimitiveType::Single) a.push_back(eng::FloatToJsonNumber(0.1f * float(k + i) - 1.25f));
        else a.push_back(k * 7 - i * 100);
      }
      j[m.name] = a;
    } else if (m.kind == K::Enum) {
      // Neighbouring enums differ in sign, so one read as unsigned shows: k = 2 gives -1, k = 3
      // gives 1.
      j[m.name] = k % 2 == 0 ? -1 : 1;
    } else if (m.primitive == Nrbf::PrimitiveType::Boolean) {
      j[m.name] = true;
    } else if (m.primitive == Nrbf::PrimitiveType::Single) {
      j[m.name] = eng::FloatToJsonNumber(0.299f * float(k));
    } else {
      // Ids are positive and other integers far below zero: k = 1 gives an id of 1003, k = 2 gives
      // another member 2003 - 2000000 = -1997997.
      j[m.name] = k * 1000 + 3 - (m.name == "id" ? 0 : 2000000);
    }
  }
  return j;
}

Json SampleTable(const MasterTableInfo& info) {
  // The root's first member is the row array and its element is the row's schema. That member has
  // to exist, so the schema test asserts the member count before it asks for a sample.
  const auto& row = *info.schema()->members.front().element;
  Json rows = Json::array();
  // Seeds 0, 40 and 80 give the rows different numbers. The round trip test counts on there being
  // three.
  for (int r = 0; r < 3; ++r) rows.push_back(SampleRow(row, r * 40));
  Json root = Json::object();
  root[std::string(info.array_field())] = rows;
  return root;
}

TEST(MasterTables, SixteenTablesInLoadOrder) {
  const char* const order[] = {"stage_table", "world_bullet_table", "skin", "fill_box_exp", "fill_box_reward",
                               "slash_effect_id", "chest_room_reward", "chest_room", "parameter_health",
                               "parameter_power", "parameter_skill_gauge_speed", "parameter_reaction_rate",
                               "parameter_offline_earning", "gallery_lineup", "firewood_data", "login_bonus"};
  // The sizes must agree before the loop, which indexes both lists with one counter.
  ASSERT_EQ(AllMasterTables().size(), std::size(order));
  for (std::size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(AllMasterTables()[i].file_name, order[i]);
  // A table is found by class name or by file name. Comparing addresses on the next line shows
  // that the typed lookup reaches the same registry entry, not an equal copy.
  EXPECT_EQ(FindMasterTable("MasterData_ParameterLoginBonus")->file_name, "login_bonus");
  EXPECT_EQ(&MasterTableOf<MasterData_Skin>(), FindMasterTable("skin"));
  EXPECT_EQ(FindMasterTable("MasterData_Nothing"), nullptr);
}

// The binary layout and the loading fields are two lists of one row; they
// must name the same members in the same order.
TEST(MasterTables, SchemaAndFieldsListTheSameMembers) {
  for (const auto& info : AllMasterTables()) {
    const auto& schema = *info.schema();
    EXPECT_EQ(schema.name, info.class_name);
    ASSERT_EQ(schema.members.size(), 1u) << info.class_name;
    const auto& row = *schema.members.front().element;
    // The row class must be nested in the table class, as in MasterData_StageTable+StageTable. A
    // name without a plus fails too: npos + 1 wraps to 0, so the whole name is expected once more
    // behind the prefix.
    EXPECT_EQ(row.name, std::string(info.class_name) + "+" + row.name.substr(row.name.find('+') + 1));

    // The loading fields are seen through what they save: the keys of the first saved row are set
    // against the schema's member names.
    auto table = MasterDataCodec::FromJson(info, SampleTable(info), "sample");
    ASSERT_TRUE(table) << table.error();
    const Json saved = info.to_json(**table);
    ASSERT_EQ(saved.size(), 1u);
    const Json& first = saved.at(std::string(info.array_field())).at(0);
    std::vector<std::string> keys;
    for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
    std::vector<std::string> names;
    for (const auto& m : row.members) names.push_back(m.name);
    EXPECT_EQ(keys, names) << info.class_name;
  }
}

TEST(MasterTables, ReferenceStreamsLoadIntoTheirClasses) {
  for (const char* name : {"gallery_lineup", "login_bonus", "parameter_health", "skin", "stage_table", "world_bullet_table"}) {
    const auto* info = FindMasterTable(name);
    ASSERT_NE(info, nullptr) << name;
    const auto table = MasterDataCodec::Decode(*info, test::Fixture("nrbf/" + std::string(name) + ".bytes"), name);
    ASSERT_TRUE(table) << name << ": " << table.error();
    // Compared through the class: floats print differently in the two
    // forms ("0.29900002" and .NET's "0.299000025") but must be the same float.
    const auto expected = MasterDataCodec::FromJsonText(*info, test::Fixture("nrbf/" + std::string(name) + ".expected.json"), name);
    ASSERT_TRUE(expected) << expected.error();
    EXPECT_EQ(info->to_json(**table), info->to_json(**expected)) << name;
    // Two tables that had both lost their rows would compare equal, so the row count is checked as
    // well.
    EXPECT_GT(info->row_count(**table), 1u) << name;
  }
  const auto stages = MasterDataCodec::Decode(MasterTableOf<MasterData_StageTable>(), test::Fixture("nrbf/stage_table.bytes"), "s");
  ASSERT_TRUE(stages);
  // The cast holds because the stage table's own registry entry was passed to Decode. The first
  // star opens the result, the second the table it points to.
  const auto& t = static_cast<const MasterData_StageTable&>(**stages);
  ASSERT_NE(t.Find(2), nullptr);
  EXPECT_FLOAT_EQ(t.Find(2)->slow_scale, 0.299f);
  EXPECT_TRUE(t.Find(2)->is_exist_key);
  EXPECT_EQ(t.Find(2)->boss_cutin_type, eBossCutinType::Sword);
}

// Every class through our writer and back: binary and JSON forms agree value
// for value, and the binary form is exactly what the tool writes from JSON.
TEST(MasterTables, EveryClassRoundTripsThroughItsBinaryForm) {
  for (const auto& info : AllMasterTables()) {
    const Json source = SampleTable(info);
    auto table = MasterDataCodec::FromJson(info, source, "sample");
    ASSERT_TRUE(table) << info.class_name << ": " << table.error();
    EXPECT_EQ(info.to_json(**table), source) << info.class_name;

    const auto bytes = MasterDataCodec::ToBinary(info, **table);
    ASSERT_TRUE(bytes) << info.class_name << ": " << bytes.error();
    // This path goes from JSON to bytes without the class, so equal bytes mean that the class
    // neither adds, drops nor reorders a member.
    const auto direct = Nrbf::Write(source, *info.schema());
    ASSERT_TRUE(direct);
    EXPECT_EQ(*bytes, *direct) << info.class_name;

    const auto back = MasterDataCodec::FromBinary(info, *bytes, "sample");
    ASSERT_TRUE(back) << info.class_name << ": " << back.error();
    EXPECT_EQ(info.to_json(**back), source) << info.class_name;
    EXPECT_EQ(info.row_count(**back), 3u);
  }
}

// The binary refusal names both the class found and the class wanted. For the JSON form the
// message is expected to quote the array key that the skin table looks for.
TEST(MasterTables, AFileOfAnotherClassIsRefused) {
  const auto& skin = MasterTableOf<MasterData_Skin>();
  const auto binary = MasterDataCodec::Decode(skin, test::Fixture("nrbf/stage_table.bytes"), "stage_table");
  ASSERT_FALSE(binary);
  EXPECT_NE(binary.error().find("MasterData_StageTable, not a MasterData_Skin"), std::string::npos) << binary.error();
  const auto json = MasterDataCodec::Decode(skin, test::Fixture("nrbf/stage_table.expected.json"), "stage_table");
  ASSERT_FALSE(json);
  EXPECT_NE(json.error().find("\"skin\""), std::string::npos) << json.error();
}

// A row may leave out some members or all of them: {} still counts as a row, with id 0. A null in
// place of the array loads as a table without rows, whereas a number there is refused.
TEST(MasterTables, AbsentMembersKeepTheirDefaults) {
  const auto t = MasterDataCodec::FromJsonText(MasterTableOf<MasterData_StageTable>(),
                                               R"({"stageTable":[{"id":4,"slow_scale":0.5},{}]})", "t");
  ASSERT_TRUE(t) << t.error();
  const auto& stages = static_cast<const MasterData_StageTable&>(**t);
  ASSERT_EQ(stages.stageTable.size(), 2u);
  EXPECT_EQ(stages.stageTable[0].id, 4);
  EXPECT_EQ(stages.stageTable[0].slow_scale, 0.5f);
  EXPECT_EQ(stages.stageTable[0].prefab_id, 0);
  EXPECT_FALSE(stages.stageTable[0].is_end);
  EXPECT_EQ(stages.stageTable[1].id, 0);
  const auto empty = MasterDataCodec::FromJsonText(MasterTableOf<MasterData_Skin>(), R"({"skin":null})", "t");
  ASSERT_TRUE(empty);
  EXPECT_EQ(MasterTableOf<MasterData_Skin>().row_count(**empty), 0u);
}

// Broken files either fail with a reason or load with the bad cells at their
// defaults; nothing crashes and nothing half-parsed is kept.
TEST(MasterTables, HostileJsonTables) {
  struct Case {
    const char* name;
    std::string text;
    bool loads;
  };
  // Two of the loading cases would look plausible after a careless conversion: 4294967296 is 2^32
  // and would wrap to 0 in 32 bits, and 1.5 would be cut to 1. What the test asks of them is that
  // the table loads and the neighbouring sort survives.
  const std::vector<Case> cases = {
      {"empty file", "", false},
      {"truncated", R"({"skin":[{"id":1,)", false},
      {"array root", "[1,2]", false},
      {"rows not an array", R"({"skin":7})", false},
      {"deep nesting", R"({"skin":[{"id":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}", false},
      {"broken UTF-8", "{\"skin\":[{\"id\":1,\"x\":\"\xc3\x28\"}]}", false},
      {"number too large for a double", R"({"skin":[{"id":1e999}]})", false},
      {"text where a number belongs", R"({"skin":[{"id":"one","sort":3}]})", true},
      {"number out of range", R"({"skin":[{"id":4294967296,"sort":3}]})", true},
      {"fraction for an integer", R"({"skin":[{"id":1.5,"sort":3}]})", true},
      {"row that is not an object", R"({"skin":[5,{"id":2,"sort":3}]})", true},
      {"unknown member", R"({"skin":[{"id":2,"sort":3,"colour":"red"}],"extra":1})", true},
  };
  eng::ScopedLogCapture quiet(eng::LogLevel::None);
  for (const auto& c : cases) {
    const auto t = MasterDataCodec::Decode(MasterTableOf<MasterData_Skin>(), c.text, c.name);
    EXPECT_EQ(t.ok(), c.loads) << c.name << ": " << t.error();
    if (t.ok()) {
      const auto& skins = static_cast<const MasterData_Skin&>(**t).skin;
      ASSERT_FALSE(skins.empty()) << c.name;
      // The last row has sort 3 in every loading case, so it does not matter here whether the bare
      // 5 is dropped or becomes a row of defaults.
      EXPECT_EQ(skins.back().sort, 3) << c.name << ": the good cells are kept";
    } else {
      EXPECT_FALSE(t.error().empty()) << c.name;
    }
  }
}

// Pushes the pairs straight into the vector without looking at ids, so duplicates can be set up on
// purpose.
MasterData_FillBoxReward Rewards(std::vector<std::pair<int, int>> rows) {
  MasterData_FillBoxReward t;
  for (auto [id, skin] : rows) t.fillBoxReward.push_back({id, skin});
  return t;
}
std::vector<std::pair<int, int>> RowsOf(const MasterData_FillBoxReward& t) {
  std::vector<std::pair<int, int>> out;
  for (const auto& r : t.fillBoxReward) out.emplace_back(r.id, r.skin_id);
  return out;
}
using Pairs = std::vector<std::pair<int, int>>;

TEST(MasterTables, FindGivesTheFirstRowWithTheId) {
  // Of the two rows with id 2 the earlier one counts, so 20 is found and 21 stays hidden behind
  // it.
  const auto t = Rewards({{1, 10}, {2, 20}, {2, 21}});
  ASSERT_NE(t.Find(2), nullptr);
  EXPECT_EQ(t.Find(2)->skin_id, 20);
  EXPECT_EQ(t.Find(3), nullptr);
}

TEST(MasterTables, RemoveDropsEveryRowWithTheIdOrNothing) {
  // The rows with id 2 are not adjacent, so removal has to go on past the first hit while the
  // others keep their order.
  auto t = Rewards({{1, 10}, {2, 20}, {3, 30}, {2, 21}});
  EXPECT_FALSE(t.Remove(9));
  EXPECT_EQ(RowsOf(t), (Pairs{{1, 10}, {2, 20}, {3, 30}, {2, 21}}));
  EXPECT_TRUE(t.Remove(2));
  EXPECT_EQ(RowsOf(t), (Pairs{{1, 10}, {3, 30}}));
}

// Rows are matched against the table as it was before the call. Appending 5, 1, 3 to a table
// holding id 1 overwrites that row in its slot and puts 5 and 3 behind it. Two incoming rows with
// the new id 4 both stay, because the second does not match the one just added.
TEST(MasterTables, AppendReplacesByIdInPlaceAndAddsTheRestInOrder) {
  struct Case {
    const char* name;
    Pairs base, incoming, expected;
  };
  const Case cases[] = {
      {"all rows exist", {{1, 10}, {2, 20}}, {{2, 22}, {1, 11}}, {{1, 11}, {2, 22}}},
      {"new rows go last in their order", {{1, 10}}, {{5, 50}, {1, 12}, {3, 30}}, {{1, 12}, {5, 50}, {3, 30}}},
      {"duplicate ids in the table: the first is replaced", {{1, 10}, {1, 11}}, {{1, 99}}, {{1, 99}, {1, 11}}},
      {"duplicate new ids are both added", {}, {{4, 40}, {4, 41}}, {{4, 40}, {4, 41}}},
  };
  for (const auto& c : cases) {
    auto t = Rewards(c.base);
    t.Append(Rewards(c.incoming));
    EXPECT_EQ(RowsOf(t), c.expected) << c.name;
  }
  auto self = Rewards({{1, 10}, {2, 20}});
  // Source and target are one object here, so the merge reads the very vector it writes to.
  self.Append(self);
  EXPECT_EQ(RowsOf(self), (Pairs{{1, 10}, {2, 20}})) << "merging a table into itself changes nothing";

  auto t = Rewards({{1, 10}});
  MasterData_ChestRoomReward other;
  // Id 1 is in both tables, so a merge that overlooked the class would turn 10 into 77.
  other.chestRoomReward.push_back({1, 77});
  t.Append(other);
  EXPECT_EQ(RowsOf(t), (Pairs{{1, 10}})) << "a table of another class is ignored";
}

}  // namespace
}  // namespace Orvane
