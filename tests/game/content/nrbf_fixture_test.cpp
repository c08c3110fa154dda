/*
 * Holds the reader, the JSON converter and the writer against reference streams. One test reads
 * each stream and compares its JSON with the expected form, one writes that form and compares the
 * bytes, and the last looks into the decoded graph of the stage table.
 */
#include "game/content/nrbf/reader.h"
#include "game/content/nrbf/to_json.h"
#include "game/content/nrbf/writer.h"
#include "tests/game/content/fixture_schemas.h"

#include <gtest/gtest.h>
#include "tests/game/content/content_test_util.h"

namespace Orvane::Nrbf {
namespace {

const char* const kTables[] = {"gallery_lineup", "login_bonus", "parameter_health", "skin", "stage_table", "world_bullet_table"};

TEST(NrbfFixtures, EveryTableDecodesToItsJsonForm) {
  for (const std::string name : kTables) {
    const auto graph = Read(test::Fixture("nrbf/" + name + ".bytes"));
    ASSERT_TRUE(graph) << name << ": " << graph.error();
    const auto json = ToJson(*graph);
    ASSERT_TRUE(json) << name << ": " << json.error();
    EXPECT_EQ(*json, nlohmann::ordered_json::parse(test::Fixture("nrbf/" + name + ".expected.json"))) << name << "\n" << json->dump();
  }
}

// Our writer lays a table out as .NET does, so the reference streams come
// back byte for byte from their JSON form.
TEST(NrbfFixtures, WritingTheJsonFormGivesTheReferenceBytes) {
  for (const auto& [name, schema] : testing::FixtureSchemas()) {
    const auto json = nlohmann::ordered_json::parse(test::Fixture("nrbf/" + name + ".expected.json"));
    const auto bytes = Write(json, *schema);
    ASSERT_TRUE(bytes) << name << ": " << bytes.error();
    const std::string reference = test::Fixture("nrbf/" + name + ".bytes");
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), reference) << name;
  }
}

TEST(NrbfFixtures, RecordsClassNamesLibraryAndValueTypeIdsAsWritten) {
  const auto graph = Read(test::Fixture("nrbf/stage_table.bytes"));
  ASSERT_TRUE(graph) << graph.error();
  EXPECT_EQ(graph->RootClassName(), "MasterData_StageTable");
  // Ids are kept as the stream gives them: the library is 2, the row array 3 and the first row 4.
  EXPECT_EQ(graph->libraries.at(2), kGameLibrary);

  const auto* rows = graph->Find(3)->AsArray();
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->element.kind, BinaryType::Class);
  EXPECT_EQ(rows->element.class_name, "MasterData_StageTable+StageTable");
  // Asserted, not just expected, because the second item is taken right after.
  ASSERT_EQ(rows->items.size(), 6u);

  // The second row reuses the first row's layout; its enums are in-place
  // value types with negative ids.
  const auto* second = graph->Find(std::get<ObjectRef>(rows->items[1]).id)->AsClass();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->info->name, "MasterData_StageTable+StageTable");
  // This compares pointers, not contents: both rows must share one layout object.
  EXPECT_EQ(second->info, graph->Find(4)->AsClass()->info);
  const auto enum_id = std::get<ObjectRef>(*second->Member("stage_type")).id;
  EXPECT_LT(enum_id, 0);
  // Find takes negative ids too, so an in-place enum is looked up like any other object, and its
  // number is the first member.
  const auto* stage_type = graph->Find(enum_id)->AsClass();
  EXPECT_EQ(stage_type->info->name, "eStageType");
  EXPECT_EQ(std::get<std::int32_t>(stage_type->members.at(0)), 0);
}

}  // namespace
}  // namespace Orvane::Nrbf
