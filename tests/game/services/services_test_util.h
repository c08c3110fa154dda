#pragma once
// A world whose event log, save folder and service settings are the test's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/save/save_data_base.h"
#include "game/frame/routine/co.h"
#include "game/services/device_vibrator.h"
#include "game/services/event_log.h"
#include "game/services/notification_center.h"
#include "game/services/vantry_sdk.h"
#include "game/services/vibration.h"
#include "tests/support/scratch_dir.h"

namespace Orvane::servicetest {

using eng::test::ScratchDir;

inline constexpr float kFrame = 1.0f / 30.0f;

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    EventLog::SetPath(dir.path() / "events.jsonl");
    SaveDataBase::SetPersistentDataPath(dir.path());
  }
  ~ServicesTest() override {
    EventLog::SetPath({});
    SaveDataBase::SetPersistentDataPath({});
    DeviceVibrator::SetCurrent(nullptr);
    NotificationCenter::SetCurrent(nullptr);
    AssetBundleLoader::ResetAll();
  }
  void Configure(ServiceSettings::eRewarded rewarded, ServiceSettings::eNetwork network, float seconds = 1.0f) {
    ServiceSettings s;
    s.rewarded = rewarded;
    s.network = network;
    s.rewarded_seconds = seconds;
    VantrySDK::Configure(s);
  }
  // The game's own content, so that templates resolve by name.
  static void UseGameAssets() {
    eng::AssetSettings s;
    s.resourcesRoot = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";
    eng::Assets::current().Configure(s);
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world->Frame(dt);
  }
  bool RunToEnd(Routine r, int max_frames = 600) {
    Co::Run(r);
    for (int i = 0; i < max_frames && Co::IsRun(r); ++i) world->Frame(kFrame);
    return !Co::IsRun(r);
  }
  // Names of the events logged so far, in order.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    for (const auto& e : EventLog::ReadAll()) out.push_back(e.value("name", ""));
    return out;
  }
  size_t Count(const std::string& name) const {
    size_t n = 0;
    for (const auto& e : Events()) n += e == name;
    return n;
  }
  // A new world in place of the old one: what a restart of the game keeps is on disk.
  void Restart() {
    world.reset();
    world = std::make_unique<eng::World>();
  }

  ScratchDir dir;
  std::unique_ptr<eng::World> world = std::make_unique<eng::World>();
};

}  // namespace Orvane::servicetest
