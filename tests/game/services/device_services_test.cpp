// Vibration and the background reminder.
#include <gtest/gtest.h>

#include "game/content/save/save_data_holder.h"
#include "game/services/local_notification.h"
#include "tests/game/services/services_test_util.h"

namespace Orvane::servicetest {
namespace {

// Stands in for the device: the public fields choose what it claims to support, and both Vibrate
// overloads append to one list, so a test sees the order of the calls and which overload was used.
class RecordingVibrator : public DeviceVibrator {
 public:
  bool device = true;
  bool amplitude_control = true;
  int32_t default_amplitude = 120;
  std::vector<std::pair<int64_t, int32_t>> calls;  // amplitude -1: the device's own

  bool hasVibrator() const override { return device; }
  bool hasAmplitudeControl() const override { return amplitude_control; }
  int32_t defaultAmplitude() const override { return default_amplitude; }
  void Vibrate(int64_t ms) override { calls.emplace_back(ms, -1); }
  void Vibrate(int64_t ms, int32_t amplitude) override { calls.emplace_back(ms, amplitude); }
};

using Calls = std::vector<std::pair<int64_t, int32_t>>;

class VibrationTest : public ServicesTest {
 protected:
  // The test shares ownership of the vibrator with the one installed, so it can read the calls
  // afterwards. A new one each time starts with an empty list.
  std::shared_ptr<RecordingVibrator> Install(bool device = true, bool amplitude_control = true) {
    auto v = std::make_shared<RecordingVibrator>();
    v->device = device;
    v->amplitude_control = amplitude_control;
    DeviceVibrator::SetCurrent(v);
    return v;
  }
  // The flag is stored inverted: true means that vibration is off.
  void SetVibrationOff(bool off) {
    SaveDataHolder::instance()->system_data.setOptionFlag(SystemSaveData::eOptionFlag::VibrationOff, off);
  }
};

TEST_F(VibrationTest, StrengthsAndLengthsOfTheThreeKinds) {
  struct Case {
    const char* what;
    bool amplitude_control;
    Calls expect;
  } cases[] = {
      {"with strengths", true, {{30, 85}, {50, 120}, {70, 255}}},
      {"a device without strengths uses its own for the time given", false, {{30, -1}, {50, -1}, {70, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case installs its own device before Initialize, so the initialisation meets the
    // abilities that the case is about.
    auto v = Install(true, c.amplitude_control);
    AndroidVibration::Initialize();
    Vibration::VibrateLight();
    Vibration::VibrateMedium();
    Vibration::VibrateHeavy();
    // This call must leave no trace: the expected lists hold three entries, one for each of the
    // three calls above.
    Vibration::Vibrate(3);
    EXPECT_EQ(v->calls, c.expect);
  }
}

TEST_F(VibrationTest, WithTheOptionOffNothingReachesTheDevice) {
  auto v = Install();
  SetVibrationOff(true);
  Vibration::VibrateLight();
  Vibration::VibrateMedium();
  Vibration::VibrateHeavy();
  // Not even past the game's own entry points.
  AndroidVibration::LightVibrate();
  AndroidVibration::HeavyVibrate();
  AndroidVibration::Vibrate(200, 255);
  EXPECT_TRUE(v->calls.empty());
  // Turning the option back on shows that the same device does record, so the empty list above was
  // due to the option.
  SetVibrationOff(false);
  Vibration::VibrateLight();
  EXPECT_EQ(v->calls.size(), 1u);
}

TEST_F(VibrationTest, NoDeviceNoVibration) {
  auto v = Install(false);
  EXPECT_FALSE(Vibration::IsOnMobile());
  Vibration::VibrateHeavy();
  AndroidVibration::HeavyVibrate();
  EXPECT_TRUE(v->calls.empty());
  // First a device that says it has no vibrator, now no device at all; IsOnMobile must answer
  // false for both.
  DeviceVibrator::SetCurrent(nullptr);
  EXPECT_FALSE(Vibration::IsOnMobile());
  Vibration::VibrateHeavy();  // the silent default: nothing, no crash
}

class ReminderTest : public ServicesTest {
 protected:
  // The centre is installed before Make creates the component, so the channel, the permission and
  // the reminders all go through the one the test inspects.
  void SetUp() override {
    center = std::make_shared<DesktopNotificationCenter>();
    NotificationCenter::SetCurrent(center);
  }
  // The texts and the delay are set before the first frame, in which the component starts.
  LocalNotification* Make() {
    auto* n = eng::GameObject::Create("LocalNotification")->AddComponent<LocalNotification>();
    n->title = "Come back!";
    n->content = "Your sword is waiting.";
    n->delaySeconds = 3600;
    Frames(1);  // starts in front
    return n;
  }
  // "pause" / "resume" come from the platform's pause, "blur" / "focus" from focus.
  void Send(const std::string& what) {
    if (what == "pause") world->SendApplicationPause(true);
    if (what == "resume") world->SendApplicationPause(false);
    if (what == "blur") world->SendApplicationFocus(false);
    if (what == "focus") world->SendApplicationFocus(true);
  }
  std::shared_ptr<DesktopNotificationCenter> center;
};

// Going away schedules one reminder and coming back cancels it. Blur and pause may both arrive for
// one departure and must not add up to two; pause, resume, pause ends with one again.
TEST_F(ReminderTest, OneReminderWhileAwayNoneOnceBack) {
  struct Case {
    std::vector<std::string> events;
    size_t scheduled;
  } cases[] = {
      {{"pause"}, 1},
      {{"pause", "pause"}, 1},
      {{"blur", "pause"}, 1},
      {{"pause", "resume"}, 0},
      {{"pause", "resume", "pause"}, 1},
      {{"resume", "focus"}, 0},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& e : c.events) trace += e + " ";
    SCOPED_TRACE(trace);
    // The centre is shared by the cases, so reminders of the previous case are dropped before
    // counting.
    center->CancelAllScheduled();
    LocalNotification* n = Make();
    for (const auto& e : c.events) Send(e);
    EXPECT_EQ(center->scheduled().size(), c.scheduled);
    // A component left alive would answer the next case's events too and could schedule a second
    // reminder.
    eng::Destroy(n->gameObject());
    Frames(1);
  }
}

TEST_F(ReminderTest, TheReminderCarriesTheScenesTextsOnItsChannel) {
  Make();
  // The channel is registered by the start of the component, before any reminder is scheduled.
  ASSERT_EQ(center->channels().size(), 1u);
  EXPECT_EQ(center->channels()[0].id, "channel_id");
  EXPECT_EQ(center->channels()[0].name, "Default Channel");
  EXPECT_EQ(center->channels()[0].description, "Generic notifications");
  EXPECT_EQ(center->channels()[0].importance, 3);
  Send("pause");
  ASSERT_EQ(center->scheduled().size(), 1u);
  const auto& r = center->scheduled()[0];
  EXPECT_EQ(r.channel_id, "channel_id");
  EXPECT_EQ(r.title, "Come back!");
  EXPECT_EQ(r.text, "Your sword is waiting.");
  EXPECT_EQ(r.delay_seconds, 3600);
  EXPECT_EQ(Count("local_notification_scheduled"), 1u) << "logged on a desktop";
}

TEST_F(ReminderTest, NoReminderAfterTheSeventhLoginDay) {
  struct Case {
    int32_t last_login_day;
    size_t scheduled;
  } cases[] = {{0, 1}, {6, 1}, {7, 0}};
  // Day 6 is the last value here that still gets a reminder and day 7 the first that does not. The
  // day is written to the save before Make, so the component sees it from its start.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last_login_day);
    center->CancelAllScheduled();
    SaveDataHolder::instance()->system_data.last_login_day = c.last_login_day;
    LocalNotification* n = Make();
    Send("pause");
    EXPECT_EQ(center->scheduled().size(), c.scheduled);
    eng::Destroy(n->gameObject());
    Frames(1);
  }
}

// Refuses permission and only counts Schedule calls, so a reminder sent in spite of the refusal
// would show up as a number above zero.
class NoPermissionCenter : public NotificationCenter {
 public:
  int scheduled = 0;
  void RegisterChannel(const Channel&) override {}
  bool RequestPermission() override { return false; }
  void Schedule(const Notification&) override { ++scheduled; }
  void CancelAllScheduled() override {}
};

TEST_F(ReminderTest, WithoutPermissionNothingIsScheduled) {
  auto denied = std::make_shared<NoPermissionCenter>();
  // This replaces the centre from SetUp and has to come before Make, as hasPermission is already
  // settled after the first frame.
  NotificationCenter::SetCurrent(denied);
  LocalNotification* n = Make();
  EXPECT_FALSE(n->hasPermission);
  Send("pause");
  EXPECT_EQ(denied->scheduled, 0);
}

}  // namespace
}  // namespace Orvane::servicetest
