// The service settings file, and whether the network counts as up.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "game/services/connectivity.h"
#include "game/services/menu_ads.h"
#include "game/services/service_settings.h"
#include "tests/game/services/services_test_util.h"

namespace Orvane::servicetest {
namespace {

using eRewarded = ServiceSettings::eRewarded;
using eNetwork = ServiceSettings::eNetwork;

// The table holds well-formed settings first and faulty ones after. A value of the wrong type, an
// unknown word or a number out of range leaves that field at its default, and the rest of the file
// is still read.
TEST(ServiceSettings, ReadFromJsonOverTheDefaults) {
  struct Case {
    const char* json;
    eRewarded rewarded;
    eNetwork network;
    // Lengths of 0 and 900 both come back as 5.0, so a number out of range is replaced by the
    // default and not clamped to the nearest limit.
    float seconds;
    bool haptics;
    // A misspelt key such as "rewrded" changes no field, so the warning is the one sign that the
    // file was not understood.
    bool warns;
  } cases[] = {
      {"{}", eRewarded::Play, eNetwork::Detect, 5.0f, true, false},
      {R"({"rewarded": "refuse", "network": "offline"})", eRewarded::Refuse, eNetwork::Offline, 5.0f, true, false},
      {R"({"rewarded": "grant", "rewarded_seconds": 2.5, "haptics": false})", eRewarded::Grant, eNetwork::Detect,
       2.5f, false, false},
      {R"({"rewarded": "unavailable", "network": "online"})", eRewarded::Unavailable, eNetwork::Online, 5.0f, true,
       false},
      {R"({"rewarded": "always", "network": 1})", eRewarded::Play, eNetwork::Detect, 5.0f, true, true},
      {R"({"rewarded_seconds": 0, "haptics": "yes"})", eRewarded::Play, eNetwork::Detect, 5.0f, true, true},
      {R"({"rewarded_seconds": 900})", eRewarded::Play, eNetwork::Detect, 5.0f, true, true},
      {R"({"rewrded": "grant"})", eRewarded::Play, eNetwork::Detect, 5.0f, true, true},
      {"[1, 2]", eRewarded::Play, eNetwork::Detect, 5.0f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A fresh capture for each row, set up before the parse, keeps one row's warning from counting
    // for the next.
    eng::ScopedLogCapture capture(eng::LogLevel::Warning);
    ServiceSettings s = ServiceSettings::FromJson(eng::Json::parse(c.json), "services.json");
    EXPECT_EQ(s.rewarded, c.rewarded);
    EXPECT_EQ(s.network, c.network);
    EXPECT_FLOAT_EQ(s.rewarded_seconds, c.seconds);
    EXPECT_EQ(s.haptics, c.haptics);
    // Compared both ways: a faulty file must produce a warning that names it, and a good one must
    // not.
    EXPECT_EQ(capture.contains("services.json"), c.warns) << capture.text();
  }
}

TEST(ServiceSettings, AFileThatIsMissingOrNotJsonGivesNothing) {
  ScratchDir dir;
  EXPECT_FALSE(ServiceSettings::LoadFile(dir.path() / "none.json"));
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before LoadFile opens it.
  std::ofstream(dir.path() / "bad.json") << "{ rewarded: grant";
  EXPECT_FALSE(ServiceSettings::LoadFile(dir.path() / "bad.json"));
  std::ofstream(dir.path() / "good.json") << R"({"rewarded": "grant", "event_log": "/tmp/e.jsonl"})";
  auto s = ServiceSettings::LoadFile(dir.path() / "good.json");
  // This has to be an ASSERT, because the next lines dereference the result.
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rewarded, eRewarded::Grant);
  EXPECT_EQ(s->event_log, "/tmp/e.jsonl");
}

// The four bytes go to the front of the same address field that takes sixteen in V6. The ipv6 flag
// stays at its default.
Connectivity::InterfaceAddress V4(const char* name, std::array<uint8_t, 4> a, bool up = true, bool running = true,
                                  bool loopback = false) {
  Connectivity::InterfaceAddress i;
  i.name = name;
  i.up = up;
  i.running = running;
  i.loopback = loopback;
  std::copy(a.begin(), a.end(), i.address.begin());
  return i;
}

Connectivity::InterfaceAddress V6(const char* name, std::array<uint8_t, 16> a) {
  Connectivity::InterfaceAddress i;
  i.name = name;
  i.up = i.running = true;
  i.ipv6 = true;
  i.address = a;
  return i;
}

// One usable interface is enough. Private ranges such as 192.168.x.x and 10.x.x.x count, while the
// link-local ranges 169.254.x.x and fe80 do not, since they show only that nothing handed out an
// address.
TEST(Connectivity, OnlyALiveInterfaceWithARoutableAddressCounts) {
  // Loopback is given as up and running, so the row with it alone cannot fail for lack of a link.
  const auto lo = V4("lo", {127, 0, 0, 1}, true, true, true);
  struct Case {
    const char* what;
    std::vector<Connectivity::InterfaceAddress> interfaces;
    bool online;
  } cases[] = {
      {"nothing at all", {}, false},
      {"loopback only", {lo}, false},
      {"wired and up", {lo, V4("eth0", {192, 168, 1, 20})}, true},
      {"cable pulled (up, no link)", {lo, V4("eth0", {192, 168, 1, 20}, true, false)}, false},
      {"switched off", {lo, V4("wlan0", {10, 0, 0, 7}, false, false)}, false},
      {"self-assigned address only", {lo, V4("eth0", {169, 254, 3, 9})}, false},
      {"IPv6 link-local only", {lo, V6("eth0", {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8})}, false},
      {"IPv6 global", {lo, V6("eth0", {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})}, true},
      {"a link-local and a real one", {V4("eth0", {169, 254, 3, 9}), V4("wlan0", {10, 0, 0, 7})}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Connectivity::HasActiveNetwork(c.interfaces), c.online) << c.what;
}

class NetworkSettingTest : public ServicesTest {};

TEST_F(NetworkSettingTest, TheAdvertMenusCheckFollowsTheSettingOrTheMachine) {
  Configure(eRewarded::Play, eNetwork::Offline);
  EXPECT_FALSE(Menu_Ads::CheckNetworkEnable());
  Configure(eRewarded::Play, eNetwork::Online);
  EXPECT_TRUE(Menu_Ads::CheckNetworkEnable());
  Configure(eRewarded::Play, eNetwork::Detect);
  // The answer depends on the machine running the test, so both sides ask it and the test holds
  // with or without a network.
  EXPECT_EQ(Menu_Ads::CheckNetworkEnable(), Connectivity::HasActiveNetwork());
  for (const auto& i : Connectivity::List()) EXPECT_FALSE(i.name.empty());
}

}  // namespace
}  // namespace Orvane::servicetest
