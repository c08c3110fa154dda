/*
 * Feeds the reader and the JSON converter input that is broken, damaged or made to grow out of
 * bounds, and asks for a failure with a reason instead of a crash. Hand-made streams cover single
 * faults, while the reference tables are cut short or damaged at random. Reading and converting
 * are checked apart, because cycles and heavily shared objects read without trouble and are
 * refused by ToJson. Streams just inside the limits must still pass.
 */
#include "game/content/nrbf/reader.h"
#include "game/content/nrbf/to_json.h"
#include "tests/game/content/nrbf_builder.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/game/content/content_test_util.h"

namespace Orvane::Nrbf {
namespace {

using testing::StreamBuilder;
using RT = RecordType;

const char* const kTables[] = {"gallery_lineup", "login_bonus", "parameter_health", "skin", "stage_table", "world_bullet_table"};

// A stream whose root is one system class with one untyped member; the
// member's record follows.
StreamBuilder OneMember() {
  // The stream is left open: the caller appends the member's record and then End, unless the
  // missing end is the point of the case.
  StreamBuilder s;
  s.Header().Record(RT::SystemClassWithMembers).ClassInfo(1, "Root", {"m"});
  return s;
}

StreamBuilder NestedInline(int levels) {
  StreamBuilder s;
  s.Header();
  // Each box stands where the member of the box before it belongs, so the records nest in the
  // stream itself and not through references. With 2 levels, box 1 holds box 2, which holds the
  // null.
  for (int i = 0; i < levels; ++i) s.Record(RT::SystemClassWithMembers).ClassInfo(i + 1, "Box", {"inner"});
  s.Record(RT::ObjectNull);
  return s.End();
}

struct HostileCase {
  std::string name;
  std::string stream;
  // Matching the reason keeps a case from passing because the stream failed for some other cause.
  std::string reason;  // a part of the expected failure
};

std::vector<HostileCase> ReadCases() {
  // Writes one member type and the byte that follows it. For primitives and primitive arrays that
  // byte is the primitive type. In the unknown library case it is 1, the length of the class name,
  // and the caller goes on with the name C and library id 9.
  const auto class_with_member_type = [](BinaryType type, std::uint8_t detail) {
    return StreamBuilder().Header().Record(RT::SystemClassWithMembersAndTypes).ClassInfo(1, "Root", {"m"}).Type(type).U8(detail);
  };
  // String lengths carry seven bits a byte: ff ff ff ff 07 is 2^31 - 1, in range but with three
  // bytes behind it, while ff ff ff ff 0f is 2^32 - 1 and out of range. The bytes ed a0 80 would
  // spell U+D800, a surrogate. Dimensions of 65536 by 65536 make 2^32 elements. The nested object
  // that repeats id 1 clashes although its parent's record is still open.
  return {
      {"empty stream", "", "ends inside"},
      {"no header", StreamBuilder().Library(1).End().str(), "serialization header"},
      {"unknown version", StreamBuilder().Record(RT::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0).End().str(), "version 2.0"},
      {"no root", StreamBuilder().Header(0).End().str(), "no root"},
      {"no message end", StreamBuilder().Header().String(1, "x").str(), "ends inside"},
      {"unknown record type", StreamBuilder().Header().U8(0x63).str(), "unknown record type 99"},
      {"record type 19", StreamBuilder().Header().U8(19).str(), "unknown record type 19"},
      {"remoting call", StreamBuilder().Header().Record(RT::MethodCall).I32(0).str(), "top level"},
      {"null at the top level", StreamBuilder().Header().Record(RT::ObjectNull).End().str(), "top level"},
      {"string longer than the stream", StreamBuilder().Header().Record(RT::BinaryObjectString).I32(1).Raw("\xff\xff\xff\xff\x07").Raw("abc").str(), "ends inside"},
      {"string length of six bytes", StreamBuilder().Header().Record(RT::BinaryObjectString).I32(1).Raw("\xff\xff\xff\xff\xff\x01").str(), "longer than five bytes"},
      {"string length past 2^31", StreamBuilder().Header().Record(RT::BinaryObjectString).I32(1).Raw("\xff\xff\xff\xff\x0f").str(), "out of range"},
      {"string not UTF-8", StreamBuilder().Header().String(1, "caf\xe9").End().str(), "not valid UTF-8"},
      {"surrogate in a string", StreamBuilder().Header().String(1, "\xed\xa0\x80").End().str(), "not valid UTF-8"},
      {"huge member count", StreamBuilder().Header().Record(RT::SystemClassWithMembers).I32(1).Str("C").I32(0x7fffffff).End().str(), "ends inside"},
      {"negative member count", StreamBuilder().Header().Record(RT::SystemClassWithMembers).I32(1).Str("C").I32(-1).End().str(), "negative"},
      {"huge primitive array", StreamBuilder().Header().Record(RT::ArraySinglePrimitive).I32(1).I32(0x7fffffff).Prim(PrimitiveType::Int64).End().str(), "ends inside"},
      {"negative array length", StreamBuilder().Header().Record(RT::ArraySingleObject).I32(1).I32(-5).End().str(), "negative"},
      {"a few bytes declaring billions of nulls",
       StreamBuilder().Header().Record(RT::ArraySingleObject).I32(1).I32(0x7fffffff).Record(RT::ObjectNullMultiple).I32(0x7fffffff).End().str(), "limit"},
      {"null run past its array", StreamBuilder().Header().Record(RT::ArraySingleString).I32(1).I32(2).Record(RT::ObjectNullMultiple256).U8(3).End().str(), "past the end"},
      {"negative null run", StreamBuilder().Header().Record(RT::ArraySingleObject).I32(1).I32(2).Record(RT::ObjectNullMultiple).I32(-1).End().str(), "negative"},
      {"null run as a member", OneMember().Record(RT::ObjectNullMultiple256).U8(1).End().str(), "cannot stand for a value"},
      {"message end as a member", OneMember().End().str(), "cannot stand for a value"},
      {"rank 0", StreamBuilder().Header().Record(RT::BinaryArray).I32(1).U8(2).I32(0).End().str(), "rank 0"},
      {"rank 33", StreamBuilder().Header().Record(RT::BinaryArray).I32(1).U8(2).I32(33).End().str(), "rank 33"},
      {"single array of rank 2", StreamBuilder().Header().Record(RT::BinaryArray).I32(1).U8(0).I32(2).I32(1).I32(1).End().str(), "rank 2"},
      {"unknown array shape", StreamBuilder().Header().Record(RT::BinaryArray).I32(1).U8(6).End().str(), "array shape 6"},
      {"dimensions overflowing 2^31", StreamBuilder().Header().Record(RT::BinaryArray).I32(1).U8(2).I32(2).I32(65536).I32(65536).End().str(), "2^31"},
      {"primitive type 4", class_with_member_type(BinaryType::Primitive, 4).End().str(), "primitive type 4"},
      {"primitive type Null", class_with_member_type(BinaryType::Primitive, 17).End().str(), "primitive type 17"},
      {"primitive type String", class_with_member_type(BinaryType::PrimitiveArray, 18).End().str(), "primitive type 18"},
      {"member type 8", StreamBuilder().Header().Record(RT::SystemClassWithMembersAndTypes).ClassInfo(1, "Root", {"m"}).U8(8).End().str(), "member type 8"},
      {"class of an unknown library", class_with_member_type(BinaryType::Class, 1).Raw("C").I32(9).End().str(), "library 9"},
      {"object of an unknown library", StreamBuilder().Header().Record(RT::ClassWithMembers).ClassInfo(1, "C", {}).I32(2).End().str(), "library 2"},
      {"library defined twice", StreamBuilder().Header().Library(2).Library(2).End().str(), "twice"},
      {"layout reused before it exists", StreamBuilder().Header().Record(RT::ClassWithId).I32(1).I32(7).End().str(), "object 7"},
      {"object id defined twice", StreamBuilder().Header().String(1, "a").String(1, "b").End().str(), "defined twice"},
      {"nested object reusing its parent's id", OneMember().String(1, "x").End().str(), "defined twice"},
      {"object id 0", StreamBuilder().Header().String(0, "a").End().str(), "object id 0"},
      {"reference to nothing", OneMember().Ref(42).End().str(), "object 42"},
      {"root never defined", StreamBuilder().Header(5).String(1, "a").End().str(), "root object 5"},
      {"char that is not UTF-8", OneMember().Record(RT::MemberPrimitiveTyped).Prim(PrimitiveType::Char).U8(0xff).End().str(), "char"},
      {"char cut short", OneMember().Record(RT::MemberPrimitiveTyped).Prim(PrimitiveType::Char).U8(0xe3).U8(0x81).str(), "ends inside"},
      {"nesting past the limit", NestedInline(66).str(), "deeper than 64"},
      {"nesting a hundred thousand deep", NestedInline(100000).str(), "deeper than 64"},
  };
}

TEST(NrbfHostile, BrokenStreamsFailWithAReason) {
  for (const auto& c : ReadCases()) {
    const auto graph = Read(c.stream);
    ASSERT_FALSE(graph) << c.name;
    EXPECT_NE(graph.error().find(c.reason), std::string::npos) << c.name << ": " << graph.error();
  }
}

TEST(NrbfHostile, NestingWithinTheLimitIsRead) {
  // 65 boxes are the root and 64 below it; one more is among the failing cases above.
  EXPECT_TRUE(Read(NestedInline(65).str()));
  ReadLimits tight;
  // The depth limit is the caller's to set: five boxes pass under the default but not under 3.
  tight.max_depth = 3;
  EXPECT_FALSE(Read(NestedInline(5).str(), tight));
}

TEST(NrbfHostile, EveryTruncationOfEveryTableFails) {
  for (const std::string name : kTables) {
    const std::string stream = test::Fixture("nrbf/" + name + ".bytes");
    ASSERT_FALSE(stream.empty()) << name;
    // The cuts run from an empty stream to one that is a single byte short. Even the longest must
    // fail, because the end record is one byte and is then gone.
    for (std::size_t n = 0; n < stream.size(); ++n) {
      const auto graph = Read(std::string_view(stream).substr(0, n));
      ASSERT_FALSE(graph) << name << " cut at " << n;
      EXPECT_FALSE(graph.error().empty());
    }
  }
}

// Damaged tables must never crash the reader or the converter: each either
// reads or fails with a reason. (Run under the sanitizer preset for the full
// value of this test.)
TEST(NrbfHostile, RandomDamageNeverCrashes) {
  // The seed is fixed, so each run does the same damage and a failing round can be repeated.
  std::mt19937 rng(20240611);
  for (const std::string name : kTables) {
    const std::string stream = test::Fixture("nrbf/" + name + ".bytes");
    for (int round = 0; round < 3000; ++round) {
      std::string damaged = stream;
      // One to four bytes are hit. Positions may repeat and a new byte may equal the old one, so a
      // round can leave the table as it was, and a successful read is no failure here.
      const int flips = 1 + static_cast<int>(rng() % 4);
      for (int i = 0; i < flips; ++i) {
        const std::size_t at = rng() % damaged.size();
        // About one hit in three writes ff, which sets the continuation bit in a string length and
        // turns an integer negative when it lands in its top byte. The rest write an arbitrary
        // byte.
        damaged[at] = rng() % 3 == 0 ? static_cast<char>(0xff) : static_cast<char>(rng());
      }
      const auto graph = Read(damaged);
      if (!graph) {
        EXPECT_FALSE(graph.error().empty());
        continue;
      }
      const auto json = ToJson(*graph);
      if (json) {
        // The text is thrown away, but dump throws on a string that is not valid UTF-8, so a bad
        // string that got past the reader fails the test here.
        json->dump();
      } else {
        EXPECT_FALSE(json.error().empty());
      }
    }
  }
}

// A top-level chain of objects, each of class "Link" with one reference.
Graph Chain(const std::vector<std::pair<ObjectId, ObjectId>>& links) {
  StreamBuilder s;
  // The first link is both the root and the owner of the class layout, so the list must not be
  // empty.
  s.Header(links.front().first);
  bool first = true;
  for (const auto& [id, next] : links) {
    if (first) {
      s.Record(RT::SystemClassWithMembers).ClassInfo(id, "Link", {"next"});
    } else {
      // A later link gives its own id and then the id of the first link, whose name and member
      // list it reuses.
      s.Record(RT::ClassWithId).I32(id).I32(links.front().first);
    }
    first = false;
    // The link is a reference, not a nested record, so the reader sees a flat list however long
    // the chain is. Depth arises only when ToJson follows the references.
    s.Ref(next);
  }
  auto graph = Read(s.End().str());
  EXPECT_TRUE(graph) << graph.error();
  return std::move(graph).value();
}

TEST(NrbfHostile, ConversionRefusesCyclesAndRunawayGraphs) {
  // An object that refers to itself is the shortest cycle; the next check closes one over three
  // objects.
  EXPECT_NE(ToJson(Chain({{1, 1}})).error().find("refers back"), std::string::npos);
  EXPECT_NE(ToJson(Chain({{1, 2}, {2, 3}, {3, 1}})).error().find("refers back"), std::string::npos);

  std::vector<std::pair<ObjectId, ObjectId>> long_chain;
  // Each link points to the one after it. The last points to itself because a reference to an
  // undefined object would already fail in Read, before the conversion is tried.
  for (ObjectId i = 1; i <= 10000; ++i) long_chain.emplace_back(i, i + 1);
  long_chain.emplace_back(10001, 10001);  // ends in a cycle it never reaches
  EXPECT_NE(ToJson(Chain(long_chain)).error().find("deeper than 256"), std::string::npos);

  // Forty objects, each referring twice to the next: 2^40 values once
  // expanded, from a few hundred bytes.
  StreamBuilder s;
  s.Header().Record(RT::SystemClassWithMembers).ClassInfo(1, "Pair", {"a", "b"}).Ref(2).Ref(2);
  // The chain is about 40 levels deep, well under 256, so the depth limit does not step in. The
  // paths double at each level, 2 to object 2, 4 to object 3 and so on, which leaves the limit on
  // size to stop the conversion.
  for (ObjectId i = 2; i <= 40; ++i) s.Record(RT::ClassWithId).I32(i).I32(1).Ref(i + 1).Ref(i + 1);
  s.String(41, "leaf").End();
  const auto graph = Read(s.str());
  // Reading succeeds because each object is stored once under its id; the growth comes when each
  // reference is written out in full.
  ASSERT_TRUE(graph) << graph.error();
  const auto json = ToJson(*graph);
  ASSERT_FALSE(json);
  EXPECT_NE(json.error().find("limit"), std::string::npos) << json.error();
}

TEST(NrbfHostile, SharedObjectsWithinTheLimitsConvert) {
  // A diamond is not a cycle: both members show the same object.
  StreamBuilder s;
  // Both references stand before the string they name, so an object may be referred to before its
  // record has been read.
  s.Header().Record(RT::SystemClassWithMembers).ClassInfo(1, "Pair", {"a", "b"}).Ref(2).Ref(2).String(2, "same").End();
  const auto graph = Read(s.str());
  ASSERT_TRUE(graph);
  EXPECT_EQ(*ToJson(*graph), nlohmann::ordered_json::parse(R"({"a":"same","b":"same"})"));
}

}  // namespace
}  // namespace Orvane::Nrbf
