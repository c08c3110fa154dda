#pragma once
// What the menu tests' worlds (progression, play-cycle screens, gallery)
// set up alike: the game's assets, the atlas and the two interface cameras,
// the resource pack, the real designer tables and messages, a progress
// record that saves into a scratch folder, rewarded videos whose answers a
// test chooses, and the frames that drive it all.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/master_tables.h"
#include "game/content/message/message_manager.h"
#include "game/content/save/system_save_data.h"
#include "game/frame/pool/resource_pack.h"
#include "game/frame/routine/routine.h"
#include "game/progression/progression_services.h"
#include "game/ui/menu/menu_base.h"
#include "tests/support/scratch_dir.h"

namespace Orvane::menutest {

constexpr float kFrame = 1.0f / 60.0f;

using eng::test::ScratchDir;

// The game's own resources folder.
const std::filesystem::path& SourceAssets();

// The advert service as a test sees it: each video takes `frames` frames and
// pays when `reward` is set; the rest records what the screens asked for.
struct FakeAds {
  int shown = 0;
  int frames = 3;
  bool reward = true;
  bool network = true;
  int closed = 0;
  std::vector<ProgressionServices::eReward> events;
  std::vector<eSkinType> setUpSkins;
  int titleRefreshes = 0;
  std::vector<std::string> opened;
};

class MenuWorld : public ::testing::Test {
 protected:
  // The assets read from the resources folder and `extra_roots`, a fresh
  // save folder, the atlas, the cameras "UICamera" and "SystemCamera", the
  // resource pack, the English messages and the rewarded-video hooks
  // (playing, paying, reporting and re-dressing go to `ads`).
  void SetUpMenuWorld(const std::vector<std::filesystem::path>& extra_roots);
  // Loads the progress record (after the tables it reads).
  void LoadRecord();
  void TearDown() override;

  // One frame; the gallery lets go of the pointer in each.
  virtual void Step(float dt);
  void Frames(int n, float dt = kFrame);
  // Starts the routine and runs frames until it ends; false when it still
  // runs after `max_frames` (or the world's `frameBudget`).
  bool RunToEnd(Routine routine, int max_frames);
  bool RunToEnd(Routine routine) { return RunToEnd(std::move(routine), frameBudget); }
  // Frames until `done` holds; false when it does not within `max_frames`.
  bool FramesUntil(const std::function<bool()>& done, int max_frames);
  bool FramesUntil(const std::function<bool()>& done) { return FramesUntil(done, frameBudget); }

  // Registers a pool for a document of the content (once; under the pack
  // unless `parent` is given).
  void AddPool(const std::string& name, bool multi = false, eng::Transform* parent = nullptr);
  // A menu made ready the way the start-up does it: switched on,
  // Initialize, switched off.
  void InitializeMenu(MenuBase* menu);

  // Loads the table of the real content into the master data.
  void LoadTable(const MasterTableInfo& info);
  template <class T>
  void LoadTable() {
    LoadTable(MasterTableOf<T>());
  }
  // Shows the interface in that language, with the real message table.
  void UseLanguage(MessageManager::eLanguage language);

  SystemSaveData& data();
  // The progress record as the save file holds it once the pending writes
  // have run.
  SystemSaveData Saved();

  eng::World world;
  ScratchDir dir;
  FakeAds ads;
  ResourcePack* pack = nullptr;
  // How many frames a routine or a condition is given by default.
  int frameBudget = 900;
};

}  // namespace Orvane::menutest
