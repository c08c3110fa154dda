// Stages that once never ended, played by the built game's bot from a record
// moved on to them: the first world's bonus stage, whose rows of bullets
// fly in from beside the path (those that went by uncut kept the wave
// waiting for good); the third world's first stage, whose slash-angle
// bullets want a stroke along their arrow (the bot struck them at random
// angles, never cut one, and the wave waited on the one that went by); and
// its second, whose shielded bullet wants a stroke beneath the shield (the
// bot struck the shield, and the bullet went by).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/content/save/save_data_base.h"
#include "game/content/save/system_save_data.h"
#include "tests/game/main/launched_game.h"
#include "tests/game/main/run_game.h"

namespace Orvane::gametest {
namespace {

using StageEnds = LaunchedGame;

struct StageCase {
  const char* name;
  int32_t stage, world;
  const char* seed;
  const char* type;
  bool everyCut;
};

// One test each, so that their launches run side by side.
class StageEndsCase : public StageEnds, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageEndsCase, TheBotClearsTheStage) {
  const StageCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartAt(c.stage, c.world));
  const std::filesystem::path file = work.path() / "report.json";
  const GameRun run =
      RunGame(Args({"--autoplay", "1", "--seed", c.seed, "--stage-seconds", "60", "--report", file.string()}));
  ASSERT_FALSE(run.timedOut) << run.out;
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find("gave up"), std::string::npos) << "the stage ended by itself: " << run.out;
  const eng::Json r = eng::Json::parse(ReadText(file), nullptr, false);
  ASSERT_FALSE(r.is_discarded());
  ASSERT_EQ(r["stages"].size(), 1u) << run.out;
  const eng::Json& s = r["stages"][0];
  EXPECT_EQ(s["index"], c.stage);
  EXPECT_EQ(s["type"], c.type);
  EXPECT_TRUE(s["won"].get<bool>()) << run.out;
  EXPECT_GT(s["cuts"].get<int>(), 0);
  if (c.everyCut) {
    EXPECT_EQ(s["cuts"], s["cut_total"]) << run.out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    OnceStuck, StageEndsCase,
    ::testing::Values(StageCase{"BonusStageOfTheFirstWorld", 8, 1, "3", "Bonus", false},
                      StageCase{"SlashAngleBulletsInTheThirdWorld", 12, 2, "1", "Normal", false},
                      StageCase{"AShieldedBulletInTheThirdWorld", 13, 2, "1", "Normal", true}),
    [](const ::testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane::gametest
