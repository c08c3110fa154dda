#pragma once
// Shared by the progression tests: a world with the two menu cameras, the
// resource pack the screens find each other in, the real designer tables,
// messages and atlas, a progress record that saves into a scratch folder,
// and an advert service whose answers a test chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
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

namespace Orvane::progtest {

constexpr float kFrame = 1.0f / 60.0f;

using eng::test::ScratchDir;

// The advert service as a test sees it: each video takes `frames` frames and
// pays when `reward` is set.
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

class ProgressionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Frames(int n, float dt = kFrame);
  // Starts the routine and runs frames until it ends; false when it still
  // runs after `max_frames`.
  bool RunToEnd(Routine routine, int max_frames = 900);
  // Frames until `done` holds; false when it does not within `max_frames`.
  bool FramesUntil(const std::function<bool()>& done, int max_frames = 900);

  // The menu of a canvas name from its document, through the resource pack
  // as the game takes it, initialised and closed.
  template <class T>
  T* Menu(const std::string& canvas_name) {
    MenuBase* base = _RentMenu(canvas_name);
    return base ? dynamic_cast<T*>(base) : nullptr;
  }
  // Loads the table of the real content into the master data.
  void LoadTable(const MasterTableInfo& info);
  template <class T>
  void LoadTable() {
    LoadTable(MasterTableOf<T>());
  }
  template <class T>
  T* Table() {
    return MasterDataManager::instance()->Get<T>();
  }
  // Replaces a table by rows given in the test.
  template <class T>
  T* SetTable(std::unique_ptr<T> table) {
    T* t = table.get();
    MasterDataManager::instance()->Set(std::move(table));
    return t;
  }

  // Shows the interface in that language, with the real message table of
  // the content (the set-up starts in English).
  void UseLanguage(MessageManager::eLanguage language);

  SystemSaveData& data();
  // The progress record as the save file holds it now.
  SystemSaveData Saved();

  eng::World world;
  ScratchDir dir;
  FakeAds ads;
  ResourcePack* pack = nullptr;
  int64_t now_ticks = 0;  // what the clock reads; set by the test

 private:
  MenuBase* _RentMenu(const std::string& canvas_name);
};

}  // namespace Orvane::progtest
