/*
 * Checks the helpers that read, search and reorder lists, arrays and dictionaries, run here on
 * standard containers passed by reference or by pointer. A read that finds nothing is expected to
 * give a value-initialised element, such as 0, nullptr or an empty string, or else the caller's
 * own default. The search test carries one list through sorting, reversing and removal, so each
 * expectation there depends on the steps before it.
 */
#include "game/frame/util/collection_extension.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <unordered_map>

namespace {

namespace A = Orvane::CollectionExtension_Array;
namespace L = Orvane::CollectionExtension_List;
namespace D = Orvane::CollectionExtension_Dictionary;

TEST(CollectionExtension, MissingOrEmpty) {
  std::vector<int>* none = nullptr;
  std::vector<int> empty;
  std::vector<int> one{1};
  std::array<int, 0> zero{};
  std::map<int, int>* noMap = nullptr;
  std::unordered_map<std::string, int> map{{"a", 1}};
  EXPECT_TRUE(L::IsNullOrEmpty(none));
  EXPECT_TRUE(L::IsNullOrEmpty(empty));
  EXPECT_TRUE(L::IsNullOrEmpty(&empty));
  EXPECT_FALSE(L::IsNullOrEmpty(one));
  EXPECT_FALSE(L::IsNullOrEmpty(&one));
  EXPECT_TRUE(A::IsNullOrEmpty(zero));
  EXPECT_TRUE(D::IsNullOrEmpty(noMap));
  EXPECT_FALSE(D::IsNullOrEmpty(map));
}

TEST(CollectionExtension, ElementsByPlaceGiveTheDefaultWhenAbsent) {
  std::vector<int> v{4, 5, 6};
  std::vector<int> empty;
  std::array<const char*, 2> names{"a", "b"};
  EXPECT_EQ(L::Last(v), 6);
  EXPECT_EQ(L::Top(v), 4);
  EXPECT_EQ(L::At(v, 1), 5);
  EXPECT_EQ(L::Last(empty), 0);
  EXPECT_EQ(L::Top(empty), 0);
  struct Case {
    std::ptrdiff_t index;
    int expected;
  };
  // Index 3 equals the size and -1 lies below the range. Both must give 0, so the index has to
  // stay signed.
  for (const Case& c : {Case{0, 4}, Case{2, 6}, Case{3, 0}, Case{-1, 0}}) EXPECT_EQ(L::At(v, c.index), c.expected) << c.index;
  EXPECT_STREQ(A::Last(names), "b");
  EXPECT_EQ(A::At(names, 5), nullptr);
}

TEST(CollectionExtension, SearchAndReorder) {
  std::array<int, 5> a{5, 3, 8, 1, 3};
  std::vector<int> list = A::ToList(a);
  EXPECT_EQ(list, (std::vector<int>{5, 3, 8, 1, 3}));
  EXPECT_TRUE(A::Contains(a, 8));
  EXPECT_FALSE(L::Contains(list, 7));
  auto even = [](int x) { return x % 2 == 0; };
  auto big = [](int x) { return x > 100; };
  EXPECT_EQ(L::Find(list, even), 8);
  // A 0 from Find could also be a stored 0. FindIndex tells the two apart, since its -1 can't be a
  // position.
  EXPECT_EQ(L::Find(list, big), 0);
  EXPECT_EQ(L::FindIndex(list, [](int x) { return x == 3; }), 1);
  EXPECT_EQ(L::FindIndex(list, big), -1);
  EXPECT_EQ(L::FindAll(list, [](int x) { return x == 3; }).size(), 2u);
  EXPECT_TRUE(L::FindAll(list, big).empty());

  L::Sort(list, [](int x, int y) { return x < y; });
  EXPECT_EQ(list, (std::vector<int>{1, 3, 3, 5, 8}));
  // For 8 and 5 this gives 5 - 8 = -3, and a negative result puts 8 first. Read as a bool, any
  // nonzero difference would mean "less" in both directions and break the sort.
  L::Sort(list, [](int x, int y) { return y - x; });  // int comparison, descending
  EXPECT_EQ(list, (std::vector<int>{8, 5, 3, 3, 1}));
  A::Sort(a, [](int x, int y) { return x < y; });
  EXPECT_EQ(a, (std::array<int, 5>{1, 3, 3, 5, 8}));
  L::Reverse(list);
  EXPECT_EQ(list, (std::vector<int>{1, 3, 3, 5, 8}));

  L::RemoveLast(list);
  EXPECT_EQ(list, (std::vector<int>{1, 3, 3, 5}));
  std::vector<int> empty;
  L::RemoveLast(empty);
  // The cast is needed because a bare nullptr gives a template no element type to deduce.
  L::RemoveLast(static_cast<std::vector<int>*>(nullptr));
  EXPECT_TRUE(empty.empty());
}

TEST(CollectionExtension, DictionaryGet) {
  std::map<std::string, int> coins{{"stage", 30}};
  std::unordered_map<int, std::string> names{{1, "Japan"}};
  EXPECT_EQ(D::Get(coins, "stage"), 30);
  EXPECT_EQ(D::Get(coins, "boss"), 0);
  // The third argument replaces the 0 that the line above gets for the same missing key.
  EXPECT_EQ(D::Get(coins, "boss", -1), -1);
  EXPECT_EQ(D::Get(names, 1), "Japan");
  EXPECT_EQ(D::Get(names, 2), "");
  EXPECT_EQ(D::Get(static_cast<const std::map<std::string, int>*>(nullptr), "stage", 7), 7);
  EXPECT_TRUE(D::Contains(names, 1));
  EXPECT_FALSE(D::Contains(names, 3));
}

}  // namespace
