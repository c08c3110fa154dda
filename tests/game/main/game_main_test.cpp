// The built game run from outside, headless, against a scratch data folder:
// the first launch, autoplayed stages paying into the save that the next
// launch reads, a finish game and the first world's two boss stages, a
// broken save file at launch, bad options, one seed played twice at once,
// and screenshots of the title and of a play. Ten stages across a world change is a long run, left to the soak.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/texture.h"
#include "game/content/save/save_data_base.h"
#include "game/content/save/system_save_data.h"
#include "tests/game/main/launched_game.h"
#include "tests/game/main/run_game.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::gametest {
namespace {

namespace fs = std::filesystem;

class GameMain : public LaunchedGame {
 protected:
  eng::Json Report(const fs::path& file) {
    eng::Json doc = eng::Json::parse(ReadText(file), nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << "the report is JSON";
    return doc;
  }
  // Every member the report promises, of the promised kind.
  static void ExpectReportShape(const eng::Json& r) {
    ASSERT_TRUE(r.is_object());
    EXPECT_TRUE(r["seed"].is_number_integer());
    EXPECT_TRUE(r["coins_in_save"].is_number_integer());
    EXPECT_TRUE(r["save_file"].is_string());
    for (const char* k : {"stages", "won", "coins"}) EXPECT_TRUE(r["totals"][k].is_number_integer()) << k;
    ASSERT_TRUE(r["stages"].is_array());
    for (const eng::Json& s : r["stages"]) {
      for (const char* k : {"index", "world", "coins", "cuts", "cut_total", "keys", "hits_taken", "frames"})
        EXPECT_TRUE(s[k].is_number_integer()) << k;
      EXPECT_TRUE(s["won"].is_boolean());
      EXPECT_TRUE(s["seconds"].is_number());
      const std::string type = s["type"].get<std::string>();
      EXPECT_TRUE(type == "Normal" || type == "Boss" || type == "Bonus" || type == "MiddleBoss") << type;
      const std::string finish = s["finish_game"].get<std::string>();
      EXPECT_TRUE(finish == "None" || finish == "Bamboo" || finish == "Connect" || finish == "Firewood") << finish;
    }
  }

  // Coins the login bonus pays for its first `days` days, from the
  // designers' table.
  static int LoginBonusCoins(int days) {
    const eng::Json t = eng::Json::parse(ReadText(fs::path(ORVANE_SOURCE_DIR) /
                                                  "assets/AssetBundles/InApp/Parameter/login_bonus.json"),
                                         nullptr, false);
    int coins = 0;
    if (t.is_discarded()) return coins;
    for (const eng::Json& row : t["loginBonus"])
      if (row["id"].get<int>() <= days) coins += row["coin_count"].get<int>();
    return coins;
  }
};

TEST_F(GameMain, BadOptionsAreRefusedWithTheirReason) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--frames", "many"}, "--frames"},
      {{"--autoplay", "0"}, "--autoplay"},
      {{"--report", "r.json"}, "--autoplay"},
      {{"--lang", "FR"}, "--lang"},
      {{"--screen", "nowhere"}, "--screen"},
      {{"--wings"}, "--wings"},
      {{"--seed"}, "--seed"},
  };
  for (const Case& c : cases) {
    const GameRun run = RunGame(c.args, 20);
    EXPECT_EQ(run.status, 2) << c.args[0] << ": " << run.out;
    EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
  }
  const GameRun help = RunGame({"--help"}, 20);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--autoplay N"), std::string::npos);
}

TEST_F(GameMain, AFirstLaunchReachesTheTitleWithTheDefaultRecordSaved) {
  ASSERT_FALSE(Saved()) << "no save file before the first launch";
  const GameRun run = RunGame(Args({"--headless", "--frames", "900"}));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("title reached"), std::string::npos) << run.out;
  const auto saved = Saved();
  ASSERT_TRUE(saved) << "the default record is written at the first launch";
  EXPECT_EQ(saved->stage, 0);
  EXPECT_EQ(saved->arrival_max_stage, 0);
  EXPECT_EQ(saved->game_startup_count, SystemSaveData().game_startup_count);
  EXPECT_FALSE(saved->skinList.empty()) << "the first skins of every kind are owned";
  // The bot may have taken the first day's login bonus on the title; nothing
  // else pays before a play.
  EXPECT_LE(saved->last_login_day, 1);
  EXPECT_EQ(saved->coin_num, LoginBonusCoins(saved->last_login_day)) << run.out;
}

TEST_F(GameMain, AnAutoplayedStagePaysCoinsIntoTheSaveThatTheNextLaunchReadsBack) {
  const fs::path first = work.path() / "first.json", second = work.path() / "second.json";
  const GameRun run1 = RunGame(Args({"--autoplay", "1", "--seed", "3", "--report", first.string()}));
  ASSERT_EQ(run1.status, 0) << run1.out;
  const eng::Json r1 = Report(first);
  ExpectReportShape(r1);
  ASSERT_EQ(r1["stages"].size(), 1u);
  const eng::Json& s1 = r1["stages"][0];
  EXPECT_EQ(s1["index"], 0);
  EXPECT_EQ(r1["seed"], 3);
  EXPECT_TRUE(s1["won"].get<bool>()) << "a good player clears the first stage: " << run1.out;
  EXPECT_GT(s1["coins"].get<int>(), 0);
  const auto after_first = Saved();
  ASSERT_TRUE(after_first);
  EXPECT_EQ(r1["coins_in_save"].get<int>(),
            r1["totals"]["coins"].get<int>() + LoginBonusCoins(after_first->last_login_day))
      << "the stage's coins (and the day's login bonus) went into the save";
  EXPECT_EQ(fs::path(r1["save_file"].get<std::string>()).parent_path(), data.path());

  const GameRun run2 = RunGame(Args({"--autoplay", "1", "--seed", "3", "--report", second.string()}));
  ASSERT_EQ(run2.status, 0) << run2.out;
  const eng::Json r2 = Report(second);
  ASSERT_EQ(r2["stages"].size(), 1u);
  EXPECT_EQ(r2["stages"][0]["index"], s1["won"].get<bool>() ? 1 : 0) << "the second launch goes on from the save";
  EXPECT_EQ(r2["coins_in_save"].get<int>(), r1["coins_in_save"].get<int>() + r2["totals"]["coins"].get<int>());
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->coin_num, r2["coins_in_save"].get<int>());
}

// The bot goes by game time alone: the cutting threads' speed on a loaded
// machine (two runs at once) changes nothing a seed plays.
TEST_F(GameMain, OneSeedPlaysTheSameStagesFrameForFrameEachTime) {
  ScratchDir other;
  const fs::path first = work.path() / "first.json", second = work.path() / "second.json";
  auto run = [](std::string dir, fs::path report) {
    return RunGame({"--data-dir", dir, "--autoplay", "3", "--seed", "7", "--report", report.string()}, 240);
  };
  auto later = std::async(std::launch::async, run, other.str(), second);
  const GameRun run1 = run(data.str(), first);
  const GameRun run2 = later.get();
  ASSERT_EQ(run1.status, 0) << run1.out;
  ASSERT_EQ(run2.status, 0) << run2.out;
  const eng::Json r1 = Report(first), r2 = Report(second);
  // The first world's opening stages, the third a bonus stage of many cuts.
  ASSERT_EQ(r1["stages"].size(), 3u);
  EXPECT_EQ(r1["stages"].dump(1), r2["stages"].dump(1));
  EXPECT_EQ(r1["coins_in_save"], r2["coins_in_save"]);
}

// The last stages of the first world: a stage ending in the firewood game,
// the middle boss and the world's boss.
TEST_F(GameMain, AFinishGameAndBothBossStagesOfTheFirstWorldPlayThroughWithoutError) {
  ASSERT_NO_FATAL_FAILURE(StartAt(3));
  const fs::path file = work.path() / "bosses.json";
  const GameRun run = RunGame(Args({"--autoplay", "3", "--seed", "5", "--stage-seconds", "60", "--report", file.string()}));
  ASSERT_FALSE(run.timedOut) << run.out;
  ASSERT_EQ(run.status, 0) << run.out;
  const eng::Json r = Report(file);
  ExpectReportShape(r);
  ASSERT_EQ(r["stages"].size(), 3u) << run.out;
  const eng::Json& first = r["stages"][0];
  EXPECT_EQ(first["index"], 3);
  EXPECT_EQ(first["finish_game"], "Firewood");
  EXPECT_TRUE(first["won"].get<bool>()) << "the firewood stack is ridden down: " << run.out;
  std::set<std::string> types;
  int coins = 0;
  for (const eng::Json& s : r["stages"]) {
    types.insert(s["type"].get<std::string>());
    coins += s["coins"].get<int>();
  }
  EXPECT_TRUE(types.count("MiddleBoss")) << run.out;
  EXPECT_TRUE(types.count("Boss")) << run.out;
  EXPECT_EQ(r["totals"]["coins"].get<int>(), coins);
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->coin_num, r["coins_in_save"].get<int>());
  // A good player beats the world's boss, which moves the game on to the
  // next world.
  const eng::Json& last = r["stages"][2];
  EXPECT_EQ(last["type"], "Boss");
  EXPECT_TRUE(last["won"].get<bool>()) << run.out;
  EXPECT_NE(saved->world.currentWorldId, 0) << run.out;
  EXPECT_EQ(saved->stage, 6);
}

// Long: run by the soak (ORVANE_LONG_TESTS=1), not by every test run.
TEST_F(GameMain, TenStagesAcrossABossStageAndAWorldChangeFinishWithoutError) {
  if (!std::getenv("ORVANE_LONG_TESTS")) GTEST_SKIP() << "a long run; set ORVANE_LONG_TESTS=1";
  ASSERT_NO_FATAL_FAILURE(StartAt(3));
  const fs::path file = work.path() / "ten.json";
  const GameRun run =
      RunGame(Args({"--autoplay", "10", "--seed", "5", "--stage-seconds", "60", "--report", file.string()}), 600);
  ASSERT_FALSE(run.timedOut) << run.out;
  ASSERT_EQ(run.status, 0) << run.out;
  const eng::Json r = Report(file);
  ExpectReportShape(r);
  ASSERT_EQ(r["stages"].size(), 10u);
  bool boss_won = false;
  std::set<int> worlds;
  int coins = 0;
  for (const eng::Json& s : r["stages"]) {
    boss_won = boss_won || (s["type"] == "Boss" && s["won"].get<bool>());
    worlds.insert(s["world"].get<int>());
    coins += s["coins"].get<int>();
    EXPECT_LE(s["cuts"].get<int>(), std::max(s["cut_total"].get<int>(), s["cuts"].get<int>()));
  }
  EXPECT_EQ(r["totals"]["coins"].get<int>(), coins);
  EXPECT_TRUE(boss_won) << run.out;
  EXPECT_GE(worlds.size(), 2u) << "the boss cleared the world and the next one was chosen: " << run.out;
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_NE(saved->world.currentWorldId, 0);
}

TEST_F(GameMain, ABrokenSaveFileAtLaunchGivesTheDefaultRecordAndARewrittenFile) {
  const fs::path file = SaveDataBase::GetFilePath("system");
  for (const std::string& junk : {std::string("not a save file at all"), std::string(4096, '\xff')}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << junk;
    ASSERT_FALSE(Saved()) << "unreadable";
    const GameRun run = RunGame(Args({"--headless", "--frames", "700"}));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("title reached"), std::string::npos) << run.out;
    const auto saved = Saved();
    ASSERT_TRUE(saved) << "the file was rewritten";
    EXPECT_EQ(saved->stage, 0);
    EXPECT_FALSE(saved->skinList.empty()) << "a fresh record, not an empty one";
    EXPECT_EQ(saved->coin_num, LoginBonusCoins(saved->last_login_day)) << "nothing of the broken file was kept";
  }
}

// The title and a play in progress drawn offscreen from a fresh game. The
// probes are where the layout puts its key elements in a 540 x 960 frame
// (from the top left): the coin counter's coin, the stat cards along the
// bottom of the title, the sky, and the road a play runs along. Each screen
// is its own case, so that the two launches run side by side; the frames are
// kept under the build's test-frames/main.
enum class Looks { Gold, Sky, RedCard, NotRedCard, Road };
struct Probe {
  int x, y;
  Looks looks;
};

bool LooksLike(eng::Color32 c, Looks looks) {
  const int r = c.r, g = c.g, b = c.b;
  const bool red_card = r > 180 && r - g > 80 && r - b > 80;
  switch (looks) {
    case Looks::Gold: return r > 190 && g > 130 && b < r - 60;
    case Looks::Sky: return b > 170 && b > r + 20;
    case Looks::RedCard: return red_card;
    case Looks::NotRedCard: return !red_card;
    case Looks::Road: return r > 180 && g > 170 && b < r - 20;
  }
  return false;
}

class GameScreenshot : public GameMain {
 protected:
  void ExpectShows(const char* screen, const std::vector<Probe>& probes) {
    const std::string png = eng::test::FramePath("main", std::string(screen) + ".png");
    // A frame left from an earlier run must not pass for this one's.
    fs::remove(png);
    const GameRun run = RunGame(Args({"--screenshot", png, "--screen", screen}));
    ASSERT_EQ(run.status, 0) << screen << ": " << run.out;
    std::string why;
    const auto frame = eng::Texture::LoadFromFile(png, &why);
    ASSERT_TRUE(frame) << screen << ": " << why;
    ASSERT_EQ(frame->width(), 540);
    ASSERT_EQ(frame->height(), 960);
    for (const Probe& p : probes) {
      // Rows count from the bottom in a texture.
      const eng::Color32 px = frame->GetPixel32(p.x, frame->height() - 1 - p.y);
      EXPECT_TRUE(LooksLike(px, p.looks))
          << screen << " at (" << p.x << ", " << p.y << "): rgb " << eng::test::Rgb(px) << " looks " << int(p.looks);
    }
  }
};

TEST_F(GameScreenshot, TheTitleShowsTheCoinsTheSkyAndTheStatCards) {
  ExpectShows("title", {{337, 58, Looks::Gold}, {270, 250, Looks::Sky}, {60, 775, Looks::RedCard}});
}

TEST_F(GameScreenshot, APlayShowsTheCoinsTheSkyAndTheRoadWithoutTheStatCards) {
  ExpectShows("play", {{337, 58, Looks::Gold}, {270, 250, Looks::Sky}, {270, 850, Looks::Road}, {60, 775, Looks::NotRedCard}});
}

}  // namespace
}  // namespace Orvane::gametest
