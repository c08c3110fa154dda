// The variant memory of the pooled finish games: a bamboo or firewood game
// never shows either of the two looks it showed last, a connect game never
// the door it showed last, and a fresh game never the first ones of its list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "tests/game/opponents/finish/finish_world.h"

namespace Orvane::finishtest {
namespace {

class Variants : public FinishWorld {
 protected:
  // The looks a game shows over `games` set-ups and tear-downs.
  template <class Game>
  std::vector<int32_t> Played(Game* game, int games) {
    std::vector<int32_t> out;
    for (int i = 0; i < games; ++i) {
      game->SetUp(movable);
      out.push_back(game->currentVariant());
      game->TearDown();
    }
    return out;
  }
  MovableStandIn* movable = MakeMovable();
};

// Each look of `looks` differs from the `memory` looks before it; the first
// game never shows one of `fresh_excluded`; every allowed look comes up.
void ExpectMemory(const std::vector<int32_t>& looks, size_t memory, const std::set<int32_t>& fresh_excluded,
                  int32_t variant_count) {
  ASSERT_FALSE(looks.empty());
  EXPECT_EQ(fresh_excluded.count(looks[0]), 0u) << "a fresh game showed " << looks[0];
  std::set<int32_t> seen;
  for (size_t i = 0; i < looks.size(); ++i) {
    ASSERT_GE(looks[i], 0);
    ASSERT_LT(looks[i], variant_count);
    seen.insert(looks[i]);
    for (size_t back = 1; back <= memory && back <= i; ++back)
      EXPECT_NE(looks[i], looks[i - back]) << "game " << i << " repeats the look of game " << i - back;
  }
  EXPECT_EQ(seen.size(), size_t(variant_count)) << "every look comes up in time";
}

TEST_F(Variants, ABambooGameNeverRepeatsEitherOfItsLastTwoLooks) {
  for (uint32_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    eng::Random::InitState(seed);
    BambooSlashGame* game = MakeBambooGame(2);
    ExpectMemory(Played(game, 60), 2, {0, 1}, 6);
  }
}

TEST_F(Variants, AFirewoodGameNeverRepeatsEitherOfItsLastTwoLooks) {
  for (uint32_t seed : {3u, 11u}) {
    SCOPED_TRACE(seed);
    eng::Random::InitState(seed);
    FirewoodSlashGame* game = MakeFirewoodGame();
    ExpectMemory(Played(game, 60), 2, {0, 1}, 6);
  }
}

TEST_F(Variants, AConnectGameNeverRepeatsTheDoorOfTheGameBefore) {
  for (uint32_t seed : {5u, 13u}) {
    SCOPED_TRACE(seed);
    eng::Random::InitState(seed);
    ConnectSlashGame* game = MakeConnectGame(1);
    ExpectMemory(Played(game, 40), 1, {0}, 3);
  }
}

// Three games in a row of the same pooled object: the third shows a look
// that neither of the first two showed.
TEST_F(Variants, TheMemoryLivesOnThePooledGameAcrossThreeGames) {
  BambooSlashGame* game = MakeBambooGame(1);
  for (int run = 0; run < 30; ++run) {
    const std::vector<int32_t> looks = Played(game, 3);
    EXPECT_NE(looks[2], looks[1]);
    EXPECT_NE(looks[2], looks[0]);
    EXPECT_NE(looks[1], looks[0]);
  }
  // A second game object has its own memory: fresh again.
  BambooSlashGame* other = MakeBambooGame(1);
  other->SetUp(movable);
  EXPECT_GE(other->currentVariant(), 2);
  other->TearDown();
}

// Content may give a shorter list than the six looks; the choice still
// avoids what it can and never reads past the list.
TEST_F(Variants, ShortListsAvoidWhatTheyCan) {
  struct Case {
    std::vector<int32_t> ids;
    bool avoidTwo;
    std::set<int32_t> allowed;
  };
  const Case cases[] = {
      {{}, true, {0}},
      {{4}, true, {4}},
      {{4}, false, {4}},
      {{0, 1}, true, {1}},
      {{0, 1}, false, {1}},
      {{0, 1, 2}, true, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.ids));
    for (int i = 0; i < 10; ++i) {
      std::vector<int32_t> ids = c.ids;
      const int32_t v = c.avoidTwo ? FinishGameBase::ChooseVariantAvoidingTwo(ids)
                                   : FinishGameBase::ChooseVariantAvoidingOne(ids);
      EXPECT_EQ(c.allowed.count(v), 1u) << v;
      EXPECT_EQ(ids.size(), c.ids.size()) << "the list keeps its entries";
    }
  }
}

}  // namespace
}  // namespace Orvane::finishtest
