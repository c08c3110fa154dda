/*
 * Checks the open-addressing table keyed by routine identity, both as a map holding a Routine
 * value and as a set. Handles go in through insert, while lookups and removals take the raw
 * pointer from get(), so an entry can be found without making a new handle. The tests cover
 * refused duplicates, empty keys, growth, and the ownership that entries hold.
 */
#include "game/frame/routine/routine_table.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace Orvane {
namespace {

// Serves as a distinct key or value; its destruction adds one to gone when that is given, which
// shows when the last handle was dropped.
struct Idle final : RoutineBase {
  explicit Idle(int* gone = nullptr) : gone(gone) {}
  ~Idle() override {
    if (gone) ++*gone;
  }
  bool Advance() override { return false; }
  int* gone;
};

std::vector<Routine> MakeRoutines(size_t n) {
  std::vector<Routine> out;
  for (size_t i = 0; i < n; ++i) out.push_back(Routine::Make<Idle>());
  return out;
}

// Random inserts and removals checked against a reference set: removal moves
// later entries of a probe run back, which is where open addressing breaks.
TEST(RoutineTable, AgreesWithAReferenceSetUnderChurn) {
  // With two inserts for each removal on average, about 200 of the 300 keys settle in the table,
  // so it must outgrow its initial 16 while repeated inserts and removals of absent keys keep
  // occurring.
  std::vector<Routine> pool = MakeRoutines(300);
  RoutineTable<Routine> table(16);
  std::set<RoutineBase*> reference;
  std::mt19937 rng(7);
  for (int round = 0; round < 20000; ++round) {
    const Routine& k = pool[rng() % pool.size()];
    if (rng() % 3 == 0) {
      EXPECT_EQ(table.erase(k.get()), reference.erase(k.get()) == 1);
    } else {
      EXPECT_EQ(table.insert(k, k), reference.insert(k.get()).second);
    }
    ASSERT_EQ(table.size(), reference.size());
  }
  for (const Routine& k : pool) {
    ASSERT_EQ(table.contains(k.get()), reference.count(k.get()) == 1);
    if (const Routine* v = table.find(k.get())) {
      EXPECT_EQ(v->get(), k.get());
    }
  }
}

TEST(RoutineTable, InsertKeepsTheFirstValueAndTakeHandsItOver) {
  std::vector<Routine> r = MakeRoutines(3);
  RoutineTable<Routine> table(4);
  EXPECT_TRUE(table.insert(r[0], r[1]));
  EXPECT_FALSE(table.insert(r[0], r[2]));
  Routine out;
  EXPECT_TRUE(table.take(r[0].get(), out));
  EXPECT_EQ(out, r[1]);
  EXPECT_FALSE(table.take(r[0].get(), out));
  EXPECT_TRUE(table.empty());
}

TEST(RoutineTable, EmptyKeysAreNeverStored) {
  RoutineTable<RoutineSetTag> set(4);
  EXPECT_FALSE(set.insert(Routine()));
  EXPECT_FALSE(set.contains(nullptr));
  EXPECT_FALSE(set.erase(nullptr));
}

TEST(RoutineTable, HoldsItsSizeWithoutGrowingAndGrowsBeyondIt) {
  std::vector<Routine> r = MakeRoutines(600);
  RoutineTable<RoutineSetTag> set(512);
  const size_t buckets = set.bucketCount();
  for (size_t i = 0; i < 512; ++i) set.insert(r[i]);
  EXPECT_EQ(set.bucketCount(), buckets) << "a full list's worth must fit as made";
  for (size_t i = 512; i < 600; ++i) set.insert(r[i]);
  EXPECT_EQ(set.size(), 600u);
  for (const Routine& k : r) EXPECT_TRUE(set.contains(k.get()));
}

TEST(RoutineTable, EntriesKeepTheirRoutinesAliveUntilRemoved) {
  int gone = 0;
  RoutineTable<Routine> table(4);
  Routine key = Routine::Make<Idle>(&gone), value = Routine::Make<Idle>(&gone);
  table.insert(key, value);
  key.reset();
  value.reset();
  EXPECT_EQ(gone, 0);
  // After both resets the table entry holds the only handles, so clear() must release key and
  // value alike, giving 2.
  table.clear();
  EXPECT_EQ(gone, 2);
}

}  // namespace
}  // namespace Orvane
