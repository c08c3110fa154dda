#pragma once
// Shared by the gallery tests: a world with the menu cameras, a resource
// pack holding the real gallery room, pedestals, skin models, gallery menu,
// coin counter and confetti, the real designer tables and messages, a
// progress record that saves into a scratch folder, and rewarded videos
// whose answer a test chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/content/master/gallery_lineup_table.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/system_save_data.h"
#include "game/frame/pool/resource_pack.h"
#include "game/frame/routine/routine.h"
#include "game/gallery/gallery_controller.h"
#include "game/progression/progression_services.h"
#include "tests/support/scratch_dir.h"

namespace Orvane::gallerytest {

constexpr float kFrame = 1.0f / 60.0f;

using eng::test::ScratchDir;

struct FakeAds {
  int shown = 0;
  int frames = 3;
  bool reward = true;
  std::vector<ProgressionServices::eReward> events;
  std::vector<eSkinType> setUpSkins;
};

// A lineup row of the given skins with the usual angles and scales.
MasterData_GalleryLineup::GalleryLineup LineupRow(int32_t page, std::vector<int32_t> ids);

class GalleryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Frames(int n, float dt = kFrame);
  bool RunToEnd(Routine routine, int max_frames = 600);
  // A frame with the primary pointer pressed (or released) at a screen point.
  void Press(eng::Vector2 pos);

  // The generated content is there (the build made it).
  static bool HaveContent();
  // Replaces the lineup table by these rows.
  void SetLineup(std::vector<MasterData_GalleryLineup::GalleryLineup> rows);
  // The gallery menu on its own, initialised once and left open.
  Menu_Gallery* Menu();
  // The gallery of the pack, initialised (once) and closed.
  GalleryController* Gallery();
  // Initialises the gallery and opens it on page 1.
  GalleryController* OpenGallery();
  // The screen point of a skin on the current page, seen by the gallery camera.
  eng::Vector2 ScreenPointOf(int32_t skin_master_id);

  SystemSaveData& data();
  SystemSaveData Saved();
  void Own(int32_t skin_master_id, bool upgraded = false);

  eng::World world;
  ScratchDir dir;
  FakeAds ads;
  ResourcePack* pack = nullptr;

 private:
  void _AddPool(const std::string& name, bool multi);
  GalleryController* _gallery = nullptr;
  bool _menu_ready = false;
};

}  // namespace Orvane::gallerytest
