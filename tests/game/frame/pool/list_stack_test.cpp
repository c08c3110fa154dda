/*
 * Checks that ListStack hands released vectors out again, emptied but with their memory, and that
 * its counts agree: the total is the lists in use plus the spare ones.
 */
#include "game/frame/pool/list_stack.h"

#include <gtest/gtest.h>

namespace {

using Orvane::ListStack;

// Each test uses its own element type: the stacks are per type and live for
// the whole program.
struct PageItem {
  int id = 0;
};
struct FilterItem {};
struct ForeignItem {};

TEST(ListStack, GetAfterReleaseGivesBackTheSameListEmpty) {
  using S = ListStack<PageItem>;
  auto a = S::Get();
  EXPECT_EQ(S::listCount(), 1);
  EXPECT_EQ(S::activeListCount(), 1);
  a->push_back({1});
  a->push_back({2});
  const size_t capacity = a->capacity();
  // The move below empties the pointer, so the address is kept to recognise the list when it comes
  // back.
  auto* raw = a.get();
  S::Release(std::move(a));
  EXPECT_EQ(S::inactiveListCount(), 1);
  EXPECT_EQ(S::activeListCount(), 0);
  auto again = S::Get();
  EXPECT_EQ(again.get(), raw);
  EXPECT_TRUE(again->empty());
  EXPECT_GE(again->capacity(), capacity) << "kept for reuse";
  EXPECT_EQ(S::listCount(), 1) << "no new list was made";
  S::Release(std::move(again));
}

TEST(ListStack, CountsListsInUseAndSpare) {
  using S = ListStack<FilterItem>;
  auto a = S::Get();
  auto b = S::Get();
  auto c = S::Get();
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(S::listCount(), 3);
  S::Release(std::move(b));
  // Releasing null changes nothing: the counts below show only b as spare.
  S::Release(nullptr);
  EXPECT_EQ(S::inactiveListCount(), 1);
  EXPECT_EQ(S::activeListCount(), 2);
  S::Release(std::move(a));
  S::Release(std::move(c));
  EXPECT_EQ(S::activeListCount(), 0);
  EXPECT_EQ(S::listCount(), 3);
}

TEST(ListStack, AListMadeElsewhereJoinsTheCount) {
  using S = ListStack<ForeignItem>;
  // This list never came from Get, so the total must rise with the spares, or the number in use
  // would be -1.
  S::Release(std::make_unique<std::vector<ForeignItem>>(3));
  EXPECT_EQ(S::inactiveListCount(), 1);
  EXPECT_EQ(S::activeListCount(), 0);
  EXPECT_TRUE(S::Get()->empty());
}

}  // namespace
