/*
 * Tests Write by reading its bytes back with Read and, for whole-table checks, turning them into
 * JSON again with ToJson. RoundTrip joins these three steps and RichSchema supplies a table with
 * many kinds of members. Other tests look closer: one checks ids and record order in the graph,
 * one compares the raw bytes of null runs, and one checks the error text for values the schema
 * does not allow.
 */
#include "game/content/nrbf/reader.h"
#include "game/content/nrbf/to_json.h"
#include "game/content/nrbf/writer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Orvane::Nrbf {
namespace {

using Json = nlohmann::ordered_json;
using M = Member;

// The braces pick string's iterator-range constructor, so zero bytes inside the stream are kept.
std::string Bytes(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

// Read is given no schema, so what comes back rests on the names and types in the stream alone. A
// failure in any step returns a JSON null, which then fails the caller's comparison.
Json RoundTrip(const Json& table, const ClassSchema& schema) {
  const auto bytes = Write(table, schema);
  EXPECT_TRUE(bytes) << bytes.error();
  if (!bytes) return nullptr;
  const auto graph = Read(Bytes(*bytes));
  EXPECT_TRUE(graph) << graph.error();
  if (!graph) return nullptr;
  const auto json = ToJson(*graph);
  EXPECT_TRUE(json) << json.error();
  return json ? *json : Json();
}

// Every kind of member the writer knows, nested twice over.
ClassSchemaPtr RichSchema() {
  // One Point schema serves both the single member "at" and the array "path". The row's members
  // are listed in the same order as the keys of the expected JSON in the round-trip test; the
  // ordered comparison depends on that.
  const auto point = std::make_shared<ClassSchema>(ClassSchema{"Game.Point", {M::Float("x"), M::Float("y")}});
  const auto row = std::make_shared<ClassSchema>(ClassSchema{
      "Table+Row",
      {M::Int32("id"), M::Bool("flag"), M::Of("byte", PrimitiveType::Byte), M::Of("sbyte", PrimitiveType::SByte),
       M::Of("short", PrimitiveType::Int16), M::Of("ushort", PrimitiveType::UInt16), M::Of("uint", PrimitiveType::UInt32),
       M::Int64("long"), M::Of("ulong", PrimitiveType::UInt64), M::Float("single"), M::Double("double"),
       M::Of("letter", PrimitiveType::Char), M::Of("price", PrimitiveType::Decimal), M::Of("span", PrimitiveType::TimeSpan),
       M::Of("when", PrimitiveType::DateTime), M::String("label"), M::Enum("kind", "eKind"),
       M::Enum("small", "Other.eSmall", PrimitiveType::Int16, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"),
       M::Class("at", point), M::For<std::vector<double>>("weights"), M::For<std::vector<bool>>("switches"),
       M::For<std::vector<std::string>>("tags"), M::ClassArray("path", point)}});
  return std::make_shared<ClassSchema>(ClassSchema{"Table", {M::ClassArray("rows", row), M::String("title")}});
}

TEST(NrbfWriter, RoundTripsEveryMemberKind) {
  // Gives two runs of nulls: a single one between "a" and "b", then 2 + 300 = 302 before the last
  // string, more than a one-byte count can hold.
  Json tags = Json::array({"a", nullptr, "b", nullptr, nullptr});
  for (int i = 0; i < 300; ++i) tags.push_back(nullptr);
  tags.push_back("\xe6\x97\xa5\xe6\x9c\xac");
  const Json full = Json::parse(R"({"id":1,"flag":true,"byte":255,"sbyte":-128,"short":-32768,"ushort":65535,
      "uint":4294967295,"long":-9223372036854775808,"ulong":18446744073709551615,"single":0.299000025,
      "double":1e-300,"letter":"\u00e9","price":"-12.50","span":-10,"when":5249258809062400000,"label":"first",
      "kind":3,"small":-2,"at":{"x":1.5,"y":-2},"weights":[0.5,"NaN","Infinity"],"switches":[true,false],
      "tags":null,"path":[{"x":0,"y":0},null,{"x":1,"y":1}]})");
  Json row = full;
  // Replaces the null placeholder in the parsed text, so "tags" stays between "switches" and
  // "path".
  row["tags"] = tags;
  // An empty object is a row with nothing filled in and comes back with defaults, while null is no
  // row at all and stays null.
  Json table = {{"rows", Json::array({row, Json::object(), nullptr, nullptr})}, {"title", "T"}};

  // Absent members come back as their defaults.
  Json defaults = Json::parse(R"({"id":0,"flag":false,"byte":0,"sbyte":0,"short":0,"ushort":0,"uint":0,"long":0,
      "ulong":0,"single":0,"double":0,"letter":"\u0000","price":"0","span":0,"when":0,"label":"","kind":0,"small":0,
      "at":null,"weights":[],"switches":[],"tags":[],"path":[]})");
  Json expected = {{"rows", Json::array({row, defaults, nullptr, nullptr})}, {"title", "T"}};
  EXPECT_EQ(RoundTrip(table, *RichSchema()), expected);
}

TEST(NrbfWriter, LaysOutRecordsAsDotNetDoes) {
  const auto schema = MakeTableSchema("T", "R", "rows", {M::Int32("id"), M::Enum("kind", "eKind"), M::StringArray("names")});
  Json rows = Json::array();
  for (int i = 0; i < 3; ++i) rows.push_back({{"id", i}, {"kind", i}, {"names", Json::array({"n"})}});
  // The null row takes a place in the array but no object id, which is why there are 4 items while
  // the rows stop at id 6.
  rows.push_back(nullptr);
  const auto bytes = Write({{"rows", rows}}, *schema);
  ASSERT_TRUE(bytes);
  const auto graph = Read(Bytes(*bytes));
  ASSERT_TRUE(graph) << graph.error();

  // Root 1, the library 2, the row array 3, rows 4 to 6; the rows' enums
  // count down from there, interleaved with the ids of what the rows refer to.
  EXPECT_EQ(graph->root_id, 1);
  EXPECT_EQ(graph->libraries.at(2), kGameLibrary);
  const auto* array = graph->Find(3)->AsArray();
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->items.size(), 4u);
  EXPECT_EQ(std::get<ObjectRef>(array->items[0]).id, 4);
  EXPECT_EQ(std::get<ObjectRef>(array->items[2]).id, 6);
  const auto* first = graph->Find(4)->AsClass();
  // Enums and referenced objects draw on one counter: the enum takes 7 with its sign turned, so
  // the names array gets 8.
  EXPECT_EQ(std::get<ObjectRef>(*first->Member("kind")).id, -7);
  EXPECT_EQ(std::get<ObjectRef>(*first->Member("names")).id, 8);
  // Later rows and enums reuse the first layout.
  EXPECT_EQ(graph->Find(6)->AsClass()->info, first->info);
  // Follows the row's reference instead of naming an id, as the number depends on how many ids the
  // earlier rows used.
  const auto* third_kind = graph->Find(std::get<ObjectRef>(*graph->Find(6)->AsClass()->Member("kind")).id)->AsClass();
  EXPECT_EQ(third_kind->info, graph->Find(-7)->AsClass()->info);
  // Objects referred to come after every row, in the order referred to.
  std::vector<ObjectId> order;
  for (const auto& object : graph->objects()) order.push_back(object.id);
  // An id that is not found gets the position past the end, greater than that of any object
  // present.
  const auto pos = [&](ObjectId id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
  EXPECT_LT(pos(6), pos(8));
  EXPECT_LT(pos(8), pos(std::get<ObjectRef>(*graph->Find(5)->AsClass()->Member("names")).id));
}

TEST(NrbfWriter, FoldsRunsOfNullElements) {
  const ClassSchema schema{"T", {M::StringArray("a")}};
  const struct {
    int nulls;
    // The lengths are given explicitly because a plain literal would stop at the first zero byte.
    // One null has a record without a count, 2 to 255 use a one-byte count, and from 256 on the
    // count is four bytes, lowest first: 70000 is 0x00011170, hence 70 11 01 00.
    std::string record;
  } cases[] = {
      {1, "\x0a"},
      {2, std::string("\x0d\x02", 2)},
      {255, std::string("\x0d\xff", 2)},
      {256, std::string("\x0e\x00\x01\x00\x00", 5)},
      {70000, std::string("\x0e\x70\x11\x01\x00", 5)},
  };
  for (const auto& c : cases) {
    Json a = Json::array({"x"});
    for (int i = 0; i < c.nulls; ++i) a.push_back(nullptr);
    a.push_back("y");
    const auto bytes = Write({{"a", a}}, schema);
    ASSERT_TRUE(bytes);
    const std::string text = Bytes(*bytes);
    // "x", the run, then "y": the run is one record between the strings.
    const std::string between = text.substr(text.find("\x01x") + 2);
    EXPECT_EQ(between.substr(0, c.record.size()), c.record) << c.nulls;
    // EXPECT_TRUE keeps a failure short; EXPECT_EQ would print both arrays, up to 70002 elements
    // each.
    EXPECT_TRUE(RoundTrip({{"a", a}}, schema) == Json({{"a", a}})) << c.nulls;
  }
}

TEST(NrbfWriter, RefusesValuesThatDoNotFitTheSchema) {
  const auto schema = RichSchema();
  // In these braces, a list made up only of pairs that start with a string becomes an object, and
  // other lists become arrays: {{"a", 1}} is an object, {1, "x"} an array. The four-byte letter is
  // a single code point, but it lies above U+FFFF and needs two UTF-16 units, so it does not count
  // as one character.
  const struct {
    Json row;
    std::string reason;
  } cases[] = {
      {{{"idd", 1}}, "rows[0].idd: Table+Row has no member"},
      {{{"id", 1.5}}, "rows[0].id: expected an integer"},
      {{{"id", 3000000000u}}, "rows[0].id: 3000000000 does not fit"},
      {{{"id", "7"}}, "rows[0].id: expected an integer"},
      {{{"byte", 256}}, "rows[0].byte: 256 does not fit"},
      {{{"byte", -1}}, "rows[0].byte: -1 does not fit"},
      {{{"flag", 1}}, "rows[0].flag: expected true or false"},
      {{{"single", 1e39}}, "too large for a 32-bit float"},
      {{{"double", "fast"}}, "rows[0].double: expected a number"},
      {{{"letter", "ab"}}, "rows[0].letter: expected one character"},
      {{{"letter", "\xf0\x9f\x98\x80"}}, "rows[0].letter: expected one character"},
      {{{"price", "1e5"}}, "is not a decimal number"},
      {{{"label", 5}}, "rows[0].label: expected a string"},
      {{{"weights", {{"a", 1}}}}, "rows[0].weights: expected an array"},
      {{{"weights", {1, "x"}}}, "rows[0].weights[1]: expected a number"},
      {{{"at", 5}}, "rows[0].at: expected an object"},
      {{{"at", {{"z", 1}}}}, "rows[0].at.z: Game.Point has no member"},
      {{{"path", {7}}}, "rows[0].path[0]: expected an object"},
      {{{"tags", {1}}}, "rows[0].tags[0]: expected a string"},
  };
  for (const auto& c : cases) {
    // Each case is the only row of its table, which is why the expected paths start with rows[0].
    const auto bytes = Write({{"rows", Json::array({c.row})}}, *schema);
    ASSERT_FALSE(bytes) << c.row.dump();
    // The reason only has to occur somewhere in the message, so some cases leave out the path or
    // the offending value.
    EXPECT_NE(bytes.error().find(c.reason), std::string::npos) << c.row.dump() << ": " << bytes.error();
  }
  EXPECT_FALSE(Write(Json::array(), *schema));
  // The accepted side of two limits: 3.0 is whole and passes as an integer, unlike 1.5 above.
  // 3.4028235e38 lies slightly above the largest float but rounds to it, so a plain comparison
  // with that maximum would wrongly refuse it.
  EXPECT_TRUE(Write({{"rows", Json::array({{{"id", 3.0}, {"single", 3.4028235e38}}})}}, *schema));
}

}  // namespace
}  // namespace Orvane::Nrbf
