#pragma once
// Shared by the gallery tests: the menu world (menu cameras, the real
// designer tables and messages, a progress record that saves into a scratch
// folder, rewarded videos whose answer a test chooses) with a resource pack
// holding the real gallery room, pedestals, skin models, gallery menu, coin
// counter and confetti.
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
#include "tests/game/progression/menu_world.h"

namespace Orvane::gallerytest {

using menutest::FakeAds;
using menutest::kFrame;
using menutest::ScratchDir;

// A lineup row of the given skins with the usual angles and scales.
MasterData_GalleryLineup::GalleryLineup LineupRow(int32_t page, std::vector<int32_t> ids);

class GalleryTest : public menutest::MenuWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Each frame lets go of the pointer.
  void Step(float dt) override;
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

  void Own(int32_t skin_master_id, bool upgraded = false);

 private:
  GalleryController* _gallery = nullptr;
  bool _menu_ready = false;
};

}  // namespace Orvane::gallerytest
