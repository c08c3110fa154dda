#pragma once
// The fixture of the tests that run the built game: a scratch data folder the
// game and the test's own save reads share, the game's arguments against it,
// and a record moved on to a chosen stage as a player who has launched once
// has it.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "game/content/save/save_data_base.h"
#include "game/content/save/system_save_data.h"
#include "tests/game/main/run_game.h"

namespace Orvane::gametest {

class LaunchedGame : public ::testing::Test {
 protected:
  void SetUp() override { SaveDataBase::SetPersistentDataPath(data.path()); }
  void TearDown() override { SaveDataBase::SetPersistentDataPath({}); }

  std::vector<std::string> Args(std::initializer_list<std::string> more) {
    std::vector<std::string> a{"--data-dir", data.str()};
    a.insert(a.end(), more);
    return a;
  }
  // The record the save file holds; nothing when it is missing or unreadable.
  std::optional<SystemSaveData> Saved() {
    auto d = SaveDataBase::ReadFile<SystemSaveData>("system");
    return d && SaveDataBase::isSuccess() ? d : std::nullopt;
  }
  // A first launch, then its record moved on to `stage` (and to `world`
  // when one is given).
  void StartAt(int32_t stage, std::optional<int32_t> world = std::nullopt) {
    const GameRun first = RunGame(Args({"--headless", "--frames", "600"}));
    ASSERT_EQ(first.status, 0) << first.out;
    auto record = Saved();
    ASSERT_TRUE(record) << "the first launch saved";
    // The first launch gave the player their starting skins.
    ASSERT_FALSE(record->skinList.empty()) << first.out;
    record->stage = stage;
    record->arrival_max_stage = stage;
    if (world) record->world.currentWorldId = *world;
    record->isAppReview = true;
    ASSERT_EQ(record->WriteFile("system"), SaveDataBase::eResult::Success);
  }

  ScratchDir data;
  ScratchDir work;
};

}  // namespace Orvane::gametest
