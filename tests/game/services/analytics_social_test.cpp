// Stage analytics, social and attribution reports as they reach the event log.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/services/analytics_data.h"
#include "game/services/attribution_app.h"
#include "game/services/social_app.h"
#include "game/services/stats_app.h"
#include "tests/game/services/services_test_util.h"

namespace Orvane::servicetest {
namespace {

using eAnalytics = AnalyticsData::eAnalytics;

// The tests that report through AnalyticsData call Load first, because the stages already sent are
// remembered in the system save. The one that calls StatsApp directly bypasses that memory and
// needs no Load.
class AnalyticsTest : public ServicesTest {
 protected:
  // A failed ASSERT_TRUE here returns from Load alone; the calling test is marked failed but runs
  // on.
  void Load() { ASSERT_TRUE(RunToEnd(SaveDataHolder::instance()->SystemLoad())); }
  // (name, level) of every level event so far.
  std::vector<std::pair<std::string, std::string>> LevelEvents() const {
    // rfind with position 0 matches only at the start of a name, so other events in the same log
    // are left out. The level is read as a string, so stage 3 is compared as "3".
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : EventLog::ReadAll())
      if (e["name"].get<std::string>().rfind("level_", 0) == 0)
        out.emplace_back(e["name"], e["fields"]["level"]);
    return out;
  }
  using Levels = std::vector<std::pair<std::string, std::string>>;
};

TEST_F(AnalyticsTest, AStageStartIsReportedOnceEvenAcrossARestart) {
  Load();
  AnalyticsData::instance()->StageInAnalyticsEvent(3);
  AnalyticsData::instance()->StageInAnalyticsEvent(3);
  EXPECT_EQ(LevelEvents(), (Levels{{"level_started", "3"}}));

  // After the restart, the start of stage 3 can only be known from the save, so this fails if the
  // report was remembered in memory alone.
  Restart();
  Load();
  // Start 3 adds nothing, start 4 is new, and the first clear of 3 counts although its start is
  // known; its repeat is dropped. With the event from before the restart that makes three.
  AnalyticsData::instance()->StageInAnalyticsEvent(3);
  AnalyticsData::instance()->StageInAnalyticsEvent(4);
  AnalyticsData::instance()->StageOutAnalyticsEvent(3);
  AnalyticsData::instance()->StageOutAnalyticsEvent(3);
  EXPECT_EQ(LevelEvents(), (Levels{{"level_started", "3"}, {"level_started", "4"}, {"level_passed", "3"}}))
      << "start and clear are remembered apart";
}

TEST_F(AnalyticsTest, AFailureIsReportedEveryTimeAndNotRemembered) {
  Load();
  AnalyticsData::instance()->StageFailedAnalyticsEvent(5);
  AnalyticsData::instance()->StageFailedAnalyticsEvent(5);
  EXPECT_EQ(LevelEvents(), (Levels{{"level_failed", "5"}, {"level_failed", "5"}}));
  // A stage stored in either list by a failure could silence its later start or clear.
  const auto& data = SaveDataHolder::instance()->system_data;
  EXPECT_TRUE(data.analytics_stage_in.empty());
  EXPECT_TRUE(data.analytics_stage_out.empty());
}

TEST_F(AnalyticsTest, StageEventsBecomeLevelEventsWithScoreZero) {
  struct Case {
    eAnalytics type;
    int32_t stage;
    const char* name;  // nullptr: nothing sent
  } cases[] = {
      {eAnalytics::StageIn, 1, "level_started"},
      {eAnalytics::StageOut, 12, "level_passed"},
      {eAnalytics::StageFailed, 30, "level_failed"},
      {eAnalytics::None, 2, nullptr},
      {eAnalytics::Max, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    // The log grows from case to case, so each case is measured against the size just before its
    // own call: one event more, or the same size for None and Max.
    const size_t before = EventLog::ReadAll().size();
    StatsApp::instance()->AnalyticsEvent(c.type, c.stage);
    auto all = EventLog::ReadAll();
    if (!c.name) {
      EXPECT_EQ(all.size(), before);
      continue;
    }
    ASSERT_EQ(all.size(), before + 1);
    EXPECT_EQ(all.back()["name"], c.name);
    EXPECT_EQ(all.back()["fields"]["level"], std::to_string(c.stage));
    // The score is checked on clears and failures only; a start is compared by name and level.
    if (c.type != eAnalytics::StageIn) {
      EXPECT_EQ(all.back()["fields"]["score"], 0);
    }
  }
}

class SocialTest : public ServicesTest {};

// No frame is run between creating the component and reading the log, so both events must be
// written, in this order, by the time instance() returns.
TEST_F(SocialTest, TheAppIsActivatedOnceTheServiceIsReady) {
  SocialApp::instance();
  EXPECT_EQ(Events(), (std::vector<std::string>{"social_initialize", "app_activation"}));
}

TEST_F(SocialTest, EventsAreKnownByTheirNamesAlone) {
  SocialApp* social = SocialApp::instance();
  struct Case {
    std::function<void()> send;
    const char* name;
  } cases[] = {
      {[&] { social->SendGameOverEvent(7, 3); }, "game_over7-3"},
      {[&] { social->SendGainSkinEvent(7, 42); }, "gain_skin_42"},
      {[&] { social->SendRewardEvent(7, SocialApp::eReward::ChestKey); }, "reward_0"},
      {[&] { social->SendRewardEvent(9, SocialApp::eReward::SkinGain); }, "reward_2"},
      {[&] { social->SendRewardEvent(9, SocialApp::eReward::Upgrade); }, "reward_5"},
  };
  // The details are packed into the name and the fields stay empty. Game over carries both
  // arguments (7 and 3 give "game_over7-3"), while skins and rewards drop the first one. A reward
  // is named by its enum number, so reordering eReward would rename the events.
  for (const Case& c : cases) {
    c.send();
    auto last = EventLog::ReadAll().back();
    EXPECT_EQ(last["name"], c.name);
    EXPECT_TRUE(last["fields"].empty()) << c.name;
  }
}

TEST_F(SocialTest, EverySkinTheRecordUnlocksIsReported) {
  auto skins = std::make_unique<MasterData_Skin>();
  for (int id = 1; id <= 3; ++id) {
    MasterData_Skin::Skin s;
    s.id = id;
    s.type = eSkinType::Weapon;
    s.resource_id = id;
    skins->skin.push_back(s);
  }
  MasterDataManager::instance()->Set(std::move(skins));
  // The component has to exist before the unlock, since the report travels through the static
  // onSkinGained hook that is tied to it.
  SocialApp::instance();
  SaveDataHolder::instance()->system_data.UnLockSkin(3);
  EXPECT_EQ(Events().back(), "gain_skin_3");
  // The hook is static and would outlive the component; left set, the next unlock would call into
  // a destroyed object. A frame is run after Destroy before it is checked.
  eng::Destroy(SocialApp::instance()->gameObject());
  Frames(1);
  EXPECT_FALSE(static_cast<bool>(SystemSaveData::onSkinGained)) << "the hook goes with the component";
}

class AttributionTest : public ServicesTest {};

TEST_F(AttributionTest, StartsWithTheScenesKeyAndNeverWritesIt) {
  eng::GameObject* g = eng::GameObject::Create("Orvane.AttributionApp");
  // The settings sit on the same object and are filled in before AttributionApp is added, so the
  // key and debug flag are there when it starts.
  auto* settings = g->AddComponent<AttributionSettings>();
  settings->devKey = "k3y-Secret-9000";
  settings->isDebug = true;
  g->AddComponent<AttributionApp>();
  Frames(1);
  EXPECT_TRUE(VantrySDK::Attribution().isStarted());
  EXPECT_TRUE(VantrySDK::Attribution().hasDevKey());
  EXPECT_TRUE(VantrySDK::Attribution().isDebug());
  EXPECT_EQ(Events(), (std::vector<std::string>{"attribution_init", "attribution_start"}));
  // The log is searched as raw text instead of parsed events, so the key would be found in any
  // name, field or malformed line.
  std::stringstream log;
  log << std::ifstream(EventLog::path()).rdbuf();
  EXPECT_EQ(log.str().find("k3y-Secret-9000"), std::string::npos);
}

}  // namespace
}  // namespace Orvane::servicetest
