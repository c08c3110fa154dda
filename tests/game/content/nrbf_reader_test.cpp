/*
 * Feeds hand-built NRBF streams, put together record by record with StreamBuilder, to Read and
 * ToJson, so the reader is tested without the writer. Decode runs a stream through both steps, and
 * the tests compare its result with expected JSON. Where a test asks about something the JSON does
 * not show, such as shared layouts, libraries or array bounds, it reads the stream again and looks
 * into the object graph. The last test needs no stream and calls FloatToJson directly. Json is an
 * ordered type, so key order counts in these comparisons.
 */
#include "game/content/nrbf/reader.h"
#include "game/content/nrbf/to_json.h"
#include "tests/game/content/nrbf_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Orvane::Nrbf {
namespace {

using Json = nlohmann::ordered_json;
using testing::StreamBuilder;

// Uses EXPECT with an early return because gtest's ASSERT macros only work in functions returning
// void. A stream that fails in either step yields a JSON null, so the caller's comparison fails
// too and the rest of its test still runs.
Json Decode(const std::string& stream) {
  const auto graph = Read(stream);
  EXPECT_TRUE(graph) << graph.error();
  if (!graph) return nullptr;
  const auto json = ToJson(*graph);
  EXPECT_TRUE(json) << json.error();
  return json ? *json : Json();
}

struct PrimitiveCase {
  PrimitiveType type;
  std::string bytes;  // as stored
  Json expected;
};

// The position in this list matters: each case becomes member "m" plus its index, and the test
// below picks out the Char by index 11. New cases belong at the end, or that index has to move. A
// literal holding a zero byte would be cut short on its way into std::string, so such values need
// the builder.
std::vector<PrimitiveCase> PrimitiveCases() {
  const auto b = [](auto value) { return StreamBuilder().Int(value).str(); };
  return {
      {PrimitiveType::Boolean, "\x01", true},
      {PrimitiveType::Byte, "\xff", 255},
      {PrimitiveType::SByte, "\x80", -128},
      {PrimitiveType::Int16, b(std::int16_t{-2}), -2},
      {PrimitiveType::UInt16, b(std::uint16_t{65535}), 65535},
      {PrimitiveType::Int32, b(std::int32_t{-123456}), -123456},
      {PrimitiveType::UInt32, b(std::uint32_t{4000000000u}), 4000000000u},
      {PrimitiveType::Int64, b(std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min()},
      {PrimitiveType::UInt64, b(std::numeric_limits<std::uint64_t>::max()), std::numeric_limits<std::uint64_t>::max()},
      {PrimitiveType::Single, StreamBuilder().F32(0.1f).str(), 0.1},
      {PrimitiveType::Double, StreamBuilder().F64(-2.5e-300).str(), -2.5e-300},
      {PrimitiveType::Char, "\xc3\xa9", "\xc3\xa9"},
      {PrimitiveType::Decimal, StreamBuilder().Str("-12.50").str(), "-12.50"},
      {PrimitiveType::TimeSpan, b(std::int64_t{-36000000000}), -36000000000},
      {PrimitiveType::DateTime, b(std::uint64_t{0x48D0F0A9B1C2D3E4}), 0x48D0F0A9B1C2D3E4ull},
  };
}

// One class with a member of every primitive type, described once with member
// types (values written bare) and once without (each value a typed record).
TEST(NrbfReader, ReadsEveryPrimitiveTypedAndUntyped) {
  const auto cases = PrimitiveCases();
  Json expected = Json::object();
  for (std::size_t i = 0; i < cases.size(); ++i) expected["m" + std::to_string(i)] = cases[i].expected;

  // The typed form groups its parts by kind, not by member: all names, then all binary types, then
  // all primitive types, then the bare values. Merging these loops would produce a different
  // stream.
  StreamBuilder typed;
  typed.Header().Record(RecordType::SystemClassWithMembersAndTypes).I32(1).Str("Sample").I32(static_cast<std::int32_t>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) typed.Str("m" + std::to_string(i));
  for (std::size_t i = 0; i < cases.size(); ++i) typed.Type(BinaryType::Primitive);
  for (const auto& c : cases) typed.Prim(c.type);
  for (const auto& c : cases) typed.Raw(c.bytes);
  EXPECT_EQ(Decode(typed.End().str()), expected);

  StreamBuilder untyped;
  untyped.Header().Library(2).Record(RecordType::ClassWithMembers).I32(1).Str("Sample").I32(static_cast<std::int32_t>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) untyped.Str("m" + std::to_string(i));
  // The id of the library announced as 2 above. ClassWithMembers carries it after the member
  // names, while the system class record in the first half has none.
  untyped.I32(2);
  for (const auto& c : cases) untyped.Record(RecordType::MemberPrimitiveTyped).Prim(c.type).Raw(c.bytes);
  EXPECT_EQ(Decode(untyped.End().str()), expected);

  // End() has already appended the closing record to the builder, so str() is a complete stream
  // here.
  const auto graph = Read(untyped.str());
  ASSERT_TRUE(graph);
  const auto* root = graph->Root()->AsClass();
  EXPECT_EQ(root->info->library, "Lib");
  // This record form stores no member types, so each value's type came from its own
  // MemberPrimitiveTyped record.
  EXPECT_TRUE(root->info->member_types.empty());
  EXPECT_EQ(std::get<Char>(root->members[11]).code_point, U'\u00e9');
}

TEST(NrbfReader, ResolvesStringsReferencesAndReusedLayouts) {
  // Root (1) -> members: an inline string, the same string by reference, a
  // null, and a forward reference to object 5, written afterwards with the
  // root's layout reused through ClassWithId.
  StreamBuilder s;
  // After the four binary types comes the extra detail that only the Class member needs, its class
  // name "Node" and library 2; the second 2 is the library of the root class itself. In the
  // ClassWithId record, 5 is the new object's id and 1 the object whose layout it borrows, so its
  // four values follow at once with no names or types.
  s.Header().Library(2, "Game")
      .Record(RecordType::ClassWithMembersAndTypes).ClassInfo(1, "Node", {"name", "alias", "nothing", "next"})
      .Type(BinaryType::String).Type(BinaryType::String).Type(BinaryType::Object).Type(BinaryType::Class)
      .Str("Node").I32(2).I32(2)
      .String(3, "first").Ref(3).Record(RecordType::ObjectNull).Ref(5)
      .Record(RecordType::ClassWithId).I32(5).I32(1)
      .String(6, "second").Record(RecordType::ObjectNull).Record(RecordType::ObjectNull).Record(RecordType::ObjectNull)
      .End();
  EXPECT_EQ(Decode(s.str()), Json::parse(R"({"name":"first","alias":"first","nothing":null,
      "next":{"name":"second","alias":null,"nothing":null,"next":null}})"));
  const auto graph = Read(s.str());
  ASSERT_TRUE(graph);
  // Both nodes must point to one layout; the JSON would look the same if the layout had been
  // copied.
  EXPECT_EQ(graph->Find(5)->AsClass()->info, graph->Find(1)->AsClass()->info);
}

TEST(NrbfReader, ReadsEveryArrayForm) {
  StreamBuilder s;
  // The root holds nothing but forward references, 2 to 8, and the arrays follow as records of
  // their own. Element counts include folded nulls: the object array's 6 is 1 boxed value, 1
  // string, 3 nulls and 1 reference, and the string array's 302 is 1 + 300 + 1. A BinaryArray
  // gives id, shape, rank and one length per dimension, then lower bounds only for the offset
  // shapes, then the element type. Array 12 comes last, so the jagged array also refers forward.
  s.Header().Record(RecordType::SystemClassWithMembers).ClassInfo(1, "Arrays", {"ints", "objects", "strings", "jagged", "grid", "offset", "names"})
      .Ref(2).Ref(3).Ref(4).Ref(5).Ref(6).Ref(7).Ref(8)
      // int[] {7, -7}
      .Record(RecordType::ArraySinglePrimitive).I32(2).I32(2).Prim(PrimitiveType::Int32).I32(7).I32(-7)
      // object[] {3 (boxed), "x", null, null, null, int[] (by reference)}
      .Record(RecordType::ArraySingleObject).I32(3).I32(6)
      .Record(RecordType::MemberPrimitiveTyped).Prim(PrimitiveType::Int16).Int(std::int16_t{3})
      .String(9, "x").Record(RecordType::ObjectNullMultiple256).U8(3).Ref(2)
      // string[] {"a", 300 nulls, "b"}
      .Record(RecordType::ArraySingleString).I32(4).I32(302)
      .String(10, "a").Record(RecordType::ObjectNullMultiple).I32(300).String(11, "b")
      // int[][] {int[] {1}, null}
      .Record(RecordType::BinaryArray).I32(5).U8(1).I32(1).I32(2).Type(BinaryType::PrimitiveArray).Prim(PrimitiveType::Int32)
      .Ref(12).Record(RecordType::ObjectNull)
      // int[2,3]
      .Record(RecordType::BinaryArray).I32(6).U8(2).I32(2).I32(2).I32(3).Type(BinaryType::Primitive).Prim(PrimitiveType::Int32)
      .I32(1).I32(2).I32(3).I32(4).I32(5).I32(6)
      // double[] with lower bound 5
      .Record(RecordType::BinaryArray).I32(7).U8(3).I32(1).I32(1).I32(5).Type(BinaryType::Primitive).Prim(PrimitiveType::Double).F64(0.5)
      // string[] written as a BinaryArray
      .Record(RecordType::BinaryArray).I32(8).U8(0).I32(1).I32(2).Type(BinaryType::String)
      .String(13, "p").Ref(13)
      .Record(RecordType::ArraySinglePrimitive).I32(12).I32(1).Prim(PrimitiveType::Int32).I32(1)
      .End();
  Json strings = Json::array({"a"});
  for (int i = 0; i < 300; ++i) strings.push_back(nullptr);
  strings.push_back("b");
  // The null under "strings" holds the key's place. Assigning to an existing key keeps its
  // position, whereas adding it afterwards would put it last and break the ordered comparison.
  Json expected = Json::parse(R"({"ints":[7,-7],"objects":[3,"x",null,null,null,[7,-7]],"strings":null,
      "jagged":[[1],null],"grid":[[1,2,3],[4,5,6]],"offset":[0.5],"names":["p","p"]})");
  expected["strings"] = strings;
  EXPECT_EQ(Decode(s.str()), expected);

  const auto graph = Read(s.str());
  ASSERT_TRUE(graph);
  // The JSON for this array is plain [0.5], so its lower bound of 5 can only be checked in the
  // graph.
  const auto* offset = graph->Find(7)->AsArray();
  EXPECT_EQ(offset->shape, BinaryArrayType::SingleOffset);
  EXPECT_EQ(offset->lower_bounds, std::vector<std::int32_t>{5});
  EXPECT_EQ(graph->Find(6)->AsArray()->lengths, (std::vector<std::int32_t>{2, 3}));
}

// Value types of another library are written in place, their library record
// just before them among the members; ids of value types are negative.
TEST(NrbfReader, ReadsLibrariesAnnouncedBetweenMembers) {
  StreamBuilder s;
  // The member table names library 2 for "b", but the value's own record names library 4,
  // announced just before it. The library record sits between the two values and must not be
  // counted as the value of "b".
  s.Header().Library(2, "Game")
      .Record(RecordType::ClassWithMembersAndTypes).ClassInfo(1, "Holder", {"a", "b"})
      .Type(BinaryType::Class).Type(BinaryType::Class).Str("Point").I32(2).Str("Other.eKind").I32(2).I32(2)
      .Record(RecordType::ClassWithMembersAndTypes).ClassInfo(-3, "Point", {"x", "y"})
      .Type(BinaryType::Primitive).Type(BinaryType::Primitive).Prim(PrimitiveType::Single).Prim(PrimitiveType::Single).I32(2)
      .F32(1.5f).F32(-0.25f)
      .Library(4, "Other")
      .Record(RecordType::ClassWithMembersAndTypes).ClassInfo(-5, "Other.eKind", {"value__"})
      .Type(BinaryType::Primitive).Prim(PrimitiveType::Byte).I32(4).U8(9)
      .End();
  // The enum object, whose one member is value__, comes out as the bare number 9, while Point
  // stays an object.
  EXPECT_EQ(Decode(s.str()), Json::parse(R"({"a":{"x":1.5,"y":-0.25},"b":9})"));
  const auto graph = Read(s.str());
  ASSERT_TRUE(graph);
  EXPECT_EQ(graph->libraries.at(4), "Other");
  EXPECT_EQ(graph->Find(-5)->AsClass()->info->library, "Other");
}

TEST(NrbfReader, ConvertsAListToTheArrayOfItsUsedItems) {
  StreamBuilder s;
  // The backing array has room for 4 items and _size says 2 are in use, so the two trailing zeros
  // are spare room and must not appear. The array is written after the list, so the conversion
  // needs the reference resolved first.
  s.Header().Record(RecordType::SystemClassWithMembersAndTypes)
      .ClassInfo(1, "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]",
                 {"_items", "_size", "_version"})
      .Type(BinaryType::PrimitiveArray).Type(BinaryType::Primitive).Type(BinaryType::Primitive)
      .Prim(PrimitiveType::Int32).Prim(PrimitiveType::Int32).Prim(PrimitiveType::Int32)
      .Ref(2).I32(2).I32(5)
      .Record(RecordType::ArraySinglePrimitive).I32(2).I32(4).Prim(PrimitiveType::Int32).I32(10).I32(20).I32(0).I32(0)
      .End();
  EXPECT_EQ(Decode(s.str()), Json::parse("[10,20]"));
}

TEST(NrbfReader, WritesFloatsAsTheirShortRoundTripText) {
  const struct {
    float value;
    Json expected;
  } cases[] = {
      {0.3f, 0.3},
      {0.299000025f, 0.299000025},  // 0.299 reads back as a neighbouring float
      {1.0f, 1.0},
      {-0.0f, -0.0},
      {1e10f, 1e10},
      {16777216.0f, 16777216.0},
      {3.40282347e38f, 3.40282347e38},
      {1.17549435e-38f, 1.17549435e-38},
      {1e-45f, 1.401298e-45},  // the smallest denormal: seven digits already read back
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) {
    const Json json = FloatToJson(c.value);
    // Compares as doubles, so simply widening the float would fail: 0.3f widened is about
    // 0.30000001192, not 0.3. The sign of -0.0 is not tested, because -0.0 equals 0.0.
    EXPECT_EQ(json, c.expected) << c.value;
    // NaN and the infinities are written as text and have no number to convert back.
    if (json.is_number()) {
      EXPECT_EQ(static_cast<float>(json.get<double>()), c.value);
    }
  }
}

}  // namespace
}  // namespace Orvane::Nrbf
