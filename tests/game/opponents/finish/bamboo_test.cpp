// The bamboo finish game played headless: a group of stalks per wave point,
// no (direction, kind) pair twice in one game, a random number of stalks
// standing, the character walking on once a wave is down, a bonus rate for
// every stalk cut, and everything back in the pool at the tear-down.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "game/frame/routine/co.h"
#include "tests/game/opponents/finish/finish_world.h"

namespace Orvane::finishtest {
namespace {

class Bamboo : public FinishWorld {
 protected:
  // A game of `waves` wave points that always shows the first look, with
  // `kinds` groups of five stalks to choose from (direction 0 only).
  BambooSlashGame* PinnedGame(int waves, int kinds) {
    // The templates carry exactly the names the game will ask for with look 0 and direction 0, one
    // for each kind.
    for (int k = 0; k < kinds; ++k)
      BambooGroupTemplate(BambooSlashGame::GroupName(0, {0, k}), 5);
    BambooSlashGame* game = MakeBambooGame(waves);
    // Every slot holds look 0, so whichever slot the game draws, the groups made above fit.
    game->_variant_ids = {0, 0, 0, 0, 0, 0};
    // With one direction there are only `kinds` different pairs. Callers pass at least as many
    // kinds as waves so that no pair has to come twice.
    game->_max_bamboo_dir_num = 1;
    game->_max_bamboo_kind_num = kinds;
    game->gameObject()->SetActive(true);
    return game;
  }
  static void CutWave(BambooSlashGame* game, size_t wave) {
    // The list holds the standing stalks only, so hidden ones are not touched. A stalk may consist
    // of several pieces, and those already defeated are passed over so that none is defeated
    // twice.
    for (const auto& ref : game->_wave_points[wave].bamboos)
      for (MeshCombineChildObject* piece : ref->gameObject()->GetComponentsInChildren<MeshCombineChildObject>())
        if (!piece->IsDefeated()) piece->Defeat(DefeatObjectInfo{});
  }
  static bool RootShown(const BambooSlashGame* game, size_t wave) {
    return game->_wave_points[wave].objectRoot->gameObject()->activeSelf();
  }
  // A member initializer runs after the base class is constructed, so the world that MakeMovable
  // needs is already there.
  MovableStandIn* movable = MakeMovable({0, 0, -3});
};

TEST_F(Bamboo, GroupNamesJoinTheLookDirectionAndKind) {
  const std::pair<std::pair<int32_t, BambooSlashGame::BambooIndexData>, const char*> cases[] = {
      {{0, {0, 0}}, "BambooPattern05_00_00"},
      {{2, {2, 1}}, "CarrotPattern05_02_01"},
      {{5, {3, 3}}, "NoodlePattern05_03_03"},
      {{9, {1, 0}}, "BambooPattern05_01_00"},  // an unknown look falls back to the first
  };
  for (const auto& [in, name] : cases) EXPECT_EQ(BambooSlashGame::GroupName(in.first, in.second), name);
}

TEST_F(Bamboo, SixteenWavesUseEverySixteenPairsOnce) {
  // Fixed seeds keep the draws repeatable, and three of them keep the result from resting on one
  // lucky order.
  for (uint32_t seed : {2u, 9u, 31u}) {
    eng::Random::InitState(seed);
    BambooSlashGame* game = MakeBambooGame(16);
    game->SetUp(movable);
    const auto& pairs = game->chosenPairs();
    // Four directions by four kinds make 16 pairs. With 16 waves, 16 different pairs inside the
    // ranges mean that each pair was used exactly once.
    ASSERT_EQ(pairs.size(), 16u);
    std::set<std::pair<int32_t, int32_t>> unique;
    for (const auto& p : pairs) {
      EXPECT_GE(p.dirIndex, 0);
      EXPECT_LT(p.dirIndex, 4);
      EXPECT_GE(p.kindIndex, 0);
      EXPECT_LT(p.kindIndex, 4);
      unique.insert({p.dirIndex, p.kindIndex});
    }
    EXPECT_EQ(unique.size(), 16u) << "seed " << seed << ": a pair came twice";
    // Gives the groups back before the next seed's game sets up and draws all sixteen again.
    game->TearDown();
  }
}

// More wave points than pairs: each run through the pairs is without
// repeats, and no wave is left without a group.
TEST_F(Bamboo, MoreWavesThanPairsStartThePairsAgain) {
  // Two directions by two kinds give 4 pairs for 6 waves: waves 0 to 3 use up the first pass, and
  // waves 4 and 5 start the second.
  BambooSlashGame* game = MakeBambooGame(6);
  game->_max_bamboo_dir_num = 2;
  game->_max_bamboo_kind_num = 2;
  game->SetUp(movable);
  const auto& pairs = game->chosenPairs();
  ASSERT_EQ(pairs.size(), 6u);
  std::set<std::pair<int32_t, int32_t>> first;
  for (size_t i = 0; i < 4; ++i) first.insert({pairs[i].dirIndex, pairs[i].kindIndex});
  EXPECT_EQ(first.size(), 4u);
  // Only the two pairs of the second pass are compared with each other; either may repeat one from
  // the first pass.
  EXPECT_NE(pairs[4], pairs[5]);
}

TEST_F(Bamboo, AGroupShowsItsCountWithTheHiddenStalksTakenFromTheEnds) {
  struct Case {
    int children;
    int32_t count;
    std::string shown;  // 1: standing
  };
  // The hidden stalks are split between the two ends, and an odd one goes to the front. For 7
  // children and 4 standing, 3 are hidden: two in front and one at the back, "0011110". A count
  // above the number of children hides nothing, and a count of 0 hides all.
  const Case cases[] = {
      {5, 5, "11111"}, {5, 4, "01111"}, {5, 3, "01110"}, {7, 4, "0011110"}, {7, 3, "0011100"},
      {3, 5, "111"},   {5, 0, "00000"},
  };
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.children << " children, " << c.count << " standing");
    // The running number gives each template a name of its own, as several cases have the same
    // number of children.
    eng::GameObject* t = BambooGroupTemplate("Group" + std::to_string(made++), c.children);
    eng::GameObject* g = eng::Instantiate(t);
    g->SetActive(true);
    auto* group = g->GetComponent<BambooGroup>();
    group->ShowStalks(c.count);
    std::string shown;
    for (eng::Transform* child : g->transform()->children()) shown += child->gameObject()->activeSelf() ? '1' : '0';
    EXPECT_EQ(shown, c.shown);
  }
}

// Five stalks and the minimum of three: 3, 4 or 5 stand, never fewer, and
// every count comes up.
TEST_F(Bamboo, SetUpStandsFromTheMinimumToAllStalks) {
  eng::GameObject* g = eng::Instantiate(BambooGroupTemplate("Group", 5));
  g->SetActive(true);
  auto* group = g->GetComponent<BambooGroup>();
  std::set<int32_t> counts;
  // If the three counts are equally likely, 200 draws miss one of them with a chance of about 3 *
  // (2/3)^200, which is practically nil. The loop also shows that SetUp may be called again on the
  // same group.
  for (int i = 0; i < 200; ++i) {
    group->SetUp();
    counts.insert(group->shownCount());
  }
  EXPECT_EQ(counts, (std::set<int32_t>{3, 4, 5}));

  eng::GameObject* small = eng::Instantiate(BambooGroupTemplate("Small", 2));
  small->SetActive(true);
  small->GetComponent<BambooGroup>()->SetUp();
  EXPECT_EQ(small->GetComponent<BambooGroup>()->shownCount(), 2) << "fewer than the minimum: all stand";
}

TEST_F(Bamboo, SetUpShowsTheFirstTwoWavesAndCollectsOnlyStandingStalks) {
  BambooSlashGame* game = PinnedGame(3, 3);
  game->SetUp(movable);
  EXPECT_EQ(game->currentVariant(), 0);
  EXPECT_TRUE(RootShown(game, 0));
  EXPECT_TRUE(RootShown(game, 1));
  EXPECT_FALSE(RootShown(game, 2)) << "only two waves are shown ahead";
  for (size_t w = 0; w < 3; ++w) {
    SCOPED_TRACE(w);
    BambooGroup* group = game->group(w);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->transform()->parent(), game->_wave_points[w].objectRoot.get());
    // The wave's list must match the number the group says is standing; a hidden stalk in it could
    // never be cut, and the wave would never end.
    EXPECT_EQ(int32_t(game->_wave_points[w].bamboos.size()), group->shownCount());
    for (const auto& stalk : game->_wave_points[w].bamboos) EXPECT_TRUE(stalk->gameObject()->activeSelf());
  }
}

TEST_F(Bamboo, CuttingEachWaveWalksTheCharacterOnUntilTheGameEnds) {
  BambooSlashGame* game = PinnedGame(3, 3);
  game->SetUp(movable);
  size_t stalks = 0;
  // Added up before the run because the number is random: three groups of 3 to 5 stalks give 9 to
  // 15.
  for (const auto& p : game->_wave_points) stalks += p.bamboos.size();
  Routine run = Co::Run(game->Execute());
  // Long enough for the walk to the first wave to finish, so what still keeps the game running is
  // the uncut wave.
  Frames(90);
  ASSERT_TRUE(Co::IsRun(run)) << "it waits for the stalks";
  ASSERT_EQ(movable->moves.size(), 1u) << "the walk to the first wave";
  EXPECT_EQ(movable->moves[0].to, game->_wave_points[0].playerPoint->position());
  EXPECT_FLOAT_EQ(movable->moves[0].duration, game->_player_move_duration);
  EXPECT_FALSE(game->_wave_points[0].blockingCollider->enabled()) << "the wave is open to strokes";
  EXPECT_TRUE(game->_wave_points[1].blockingCollider->enabled());
  EXPECT_EQ(game->currentWaveIndex(), 0);

  for (size_t w = 0; w < 3; ++w) {
    SCOPED_TRACE(w);
    CutWave(game, w);
    Frames(90);
    // After the last wave there is no next point to walk to, so these checks apply to the first
    // two only. With w = 0 the index must be 1 and the list must hold two moves: the opening walk
    // and this one.
    if (w + 1 < 3) {
      EXPECT_EQ(game->currentWaveIndex(), int32_t(w + 1));
      ASSERT_EQ(movable->moves.size(), w + 2);
      EXPECT_EQ(movable->moves.back().to, game->_wave_points[w + 1].playerPoint->position());
      EXPECT_NEAR(glm::length(movable->transform()->position() - movable->moves.back().to), 0.0f, 1e-4f)
          << "the walk has ended";
      EXPECT_TRUE(RootShown(game, w + 1));
    }
  }
  EXPECT_FALSE(Co::IsRun(run)) << "the last wave is down";
  EXPECT_TRUE(RootShown(game, 2)) << "the third wave was shown on the way";
  // CutWave defeats every piece of a stalk, yet the rate may come only once per stalk, so the
  // rates are compared with the stalks and not with the pieces.
  EXPECT_EQ(hud()->rates.size(), stalks) << "every stalk paid its rate once";
  EXPECT_NEAR(hud()->total(), kStalkRate * float(stalks), 1e-5f);
}

TEST_F(Bamboo, TearDownReturnsTheGroupsAndAFreshSetUpStandsThemAgain) {
  BambooSlashGame* game = PinnedGame(2, 2);
  game->SetUp(movable);
  // Only the first wave is cut, so the pool gets back one group with defeated stalks and one
  // untouched.
  CutWave(game, 0);
  // Taken before the tear-down, while the waves still have their groups. A Ref tests false once
  // its object is destroyed, which tells pooled groups from deleted ones.
  std::vector<eng::Ref<BambooGroup>> groups = {game->group(0), game->group(1)};
  game->TearDown();
  for (const auto& g : groups) {
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_EQ(g->transform()->parent(), poolRoot);
  }
  EXPECT_TRUE(game->_wave_points[0].bamboos.empty());

  game->SetUp(movable);
  // Two waves and two kinds use both groups again, but the draw may swap them between the waves.
  // Both waves are checked so that the group cut before is among them.
  for (size_t w = 0; w < 2; ++w)
    for (const auto& stalk : game->_wave_points[w].bamboos) EXPECT_FALSE(stalk->IsDefeat()) << "standing again";
  EXPECT_FALSE(game->IsWaveDefeated(0));
}

}  // namespace
}  // namespace Orvane::finishtest
