/*
 * Checks the event log, which keeps one JSON object per line with a time, a name and fields. The
 * EventLogLine tests build lines from a given time and touch no file. The EventLogTest ones go
 * through Write to the file at the current path and read it back, covering damaged, oversized and
 * unwritable logs. That path is static state which SetPath changes.
 */
#include "game/services/event_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/assets/data_folder.h"
#include "engine/core/log.h"
#include "tests/game/services/services_test_util.h"

namespace Orvane::servicetest {
namespace {

TEST(EventLogLine, IsTimeNameAndFieldsOnOneLine) {
  // The time is in milliseconds since 1970: the last three digits, 250, become the fraction and
  // 1714564800 seconds give noon on 1 May 2024, in UTC.
  const std::string line = EventLog::Line("level_started", {{"level", "3"}}, 1714564800250);
  EXPECT_EQ(line, R"({"time":"2024-05-01T12:00:00.250Z","name":"level_started","fields":{"level":"3"}})");
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // Fields given as a default Json are written as an empty object, so a reader can count on
  // finding one.
  EXPECT_EQ(EventLog::Line("app_activation", eng::Json(), 0),
            R"({"time":"1970-01-01T00:00:00.000Z","name":"app_activation","fields":{}})");
}

TEST(EventLogLine, SecretLookingFieldsAreRedacted) {
  struct Case {
    const char* field;
    bool secret;
  } cases[] = {
      {"devKey", true},   {"AttributionCustomKey", true}, {"api_key", true}, {"session_token", true},
      {"Password", true}, {"client_secret", true},       {"level", false},  {"keyboard", false},
      {"has_developer_key", true},
  };
  // Upper and lower case are treated alike, and "key" counts at the end of a name but not inside
  // "keyboard", so a plain search for "key" would redact too much.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    eng::Json j = eng::Json::parse(EventLog::Line("e", {{c.field, "hunter2"}}, 0));
    EXPECT_EQ(j["fields"][c.field] == "[redacted]", c.secret);
  }
}

class EventLogTest : public ServicesTest {};

TEST_F(EventLogTest, EventsAreAppendedAndReadBackInOrder) {
  ASSERT_TRUE(EventLog::Write("first"));
  ASSERT_TRUE(EventLog::Write("second", {{"n", 2}}));
  auto all = EventLog::ReadAll();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]["name"], "first");
  EXPECT_EQ(all[1]["fields"]["n"], 2);
  EXPECT_TRUE(std::regex_match(all[1]["time"].get<std::string>(),
                               std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
}

TEST_F(EventLogTest, ABrokenLineDoesNotHideTheOthers) {
  EventLog::Write("before");
  // The string is cut before its closing quote, but the newline is there, so the next event starts
  // on a line of its own.
  std::ofstream(EventLog::path(), std::ios::app) << "{\"name\": \"cut sh\n";
  EventLog::Write("after");
  EXPECT_EQ(Events(), (std::vector<std::string>{"before", "after"}));
}

TEST_F(EventLogTest, AFullLogIsSetAsideBeforeTheNextEvent) {
  EventLog::Write("old");
  // Resizing takes the file one byte past the limit without writing thousands of events.
  std::filesystem::resize_file(EventLog::path(), EventLog::kMaxBytes + 1);
  EventLog::Write("new");
  EXPECT_EQ(Events(), (std::vector<std::string>{"new"}));
  std::filesystem::path old = EventLog::path();
  // += joins the text to the file name without a separator, whereas /= would look inside a folder.
  old += ".1";
  EXPECT_TRUE(std::filesystem::exists(old));
}

TEST_F(EventLogTest, AnUnwritableLogIsReportedNotFatal) {
  // A folder where the file should be.
  std::filesystem::create_directories(dir.path() / "blocked.jsonl");
  EventLog::SetPath(dir.path() / "blocked.jsonl");
  eng::ScopedLogCapture capture(eng::LogLevel::Warning);
  EXPECT_FALSE(EventLog::Write("lost"));
  EXPECT_FALSE(EventLog::Write("lost again"));
  const std::string& text = capture.text();
  size_t reports = 0;
  // Each search starts one character past the last hit, so two reports in the captured text would
  // be counted as two.
  for (size_t at = text.find("cannot be written"); at != std::string::npos; at = text.find("cannot be written", at + 1))
    ++reports;
  EXPECT_EQ(reports, 1u) << "reported once, not on every event";
}

TEST_F(EventLogTest, TheDefaultIsInTheUsersDataFolder) {
  // An empty path returns the log to its default place; only the path is examined and nothing is
  // written there.
  EventLog::SetPath({});
  EXPECT_EQ(EventLog::path().filename(), "events.jsonl");
  EXPECT_EQ(EventLog::path().parent_path(), eng::UserDataFolder());
}

}  // namespace
}  // namespace Orvane::servicetest
