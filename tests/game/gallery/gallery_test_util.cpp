/*
 * Builds the world the gallery tests run in and gives them the means to drive it. SetUp loads the
 * tables and a record, then registers the pools that Menu and Gallery later rent from. Those two
 * fetch their object on first use and keep track of having initialised it, so tests can call them
 * freely. Pointer input is fed in by Step, which releases it, and by Press, which makes a whole
 * tap.
 */
#include "tests/game/gallery/gallery_test_util.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/stage/stage_object_base.h"
#include "game/ui/menu/menu_base.h"

namespace Orvane::gallerytest {
namespace fs = std::filesystem;

namespace {

const fs::path kGenerated = ORVANE_GENERATED_ASSETS;

}  // namespace

// The arrays run parallel to the ids, one entry per skin. Page 2 with ids {22, 32} gives id and
// page_num 2, angle_y {180, 180} and scale {1, 1}.
MasterData_GalleryLineup::GalleryLineup LineupRow(int32_t page, std::vector<int32_t> ids) {
  MasterData_GalleryLineup::GalleryLineup row;
  row.id = page;
  row.page_num = page;
  // Taken before the move below, after which the size of ids can't be relied on.
  const size_t n = ids.size();
  row.array_skin_master_id = std::move(ids);
  row.array_position_x.assign(n, 0);
  row.array_position_y.assign(n, 0);
  row.array_position_z.assign(n, 0);
  row.array_angle_x.assign(n, 0);
  row.array_angle_y.assign(n, 180);
  row.array_angle_z.assign(n, 0);
  row.array_scale.assign(n, 1);
  return row;
}

// Two files stand in for the whole generated set, one for the room and one for the models.
bool GalleryTest::HaveContent() {
  return fs::exists(kGenerated / "Prefabs/Gallery/Gallery.prefab.json") &&
         fs::exists(kGenerated / "Prefabs/Skins/Skin01.prefab.json");
}

void GalleryTest::SetUp() {
  frameBudget = 600;
  GameConstant::ResetSettings();
  StageObjectBase::ResetClassState();
  SetUpMenuWorld({kGenerated});
  LoadTable<MasterData_Skin>();
  LoadTable<MasterData_GalleryLineup>();
  LoadRecord();

  // The menus come from the resources tree; the room and the models are made by the build.
  AddPool("Canvas_Gallery", false);
  // These menus are initialised here, while Canvas_Gallery waits for the first call of Menu.
  for (const char* menu : {"Canvas_Coin", "Canvas_Confetti"}) {
    AddPool(menu, false);
    if (auto* m = pack->Rent<MenuBase>(menu)) InitializeMenu(m);
  }
  // Without generated content the menu pools above still exist, so tests of the menu alone can
  // run. Tests that need the room assert HaveContent first.
  if (!HaveContent()) return;
  // The number is padded to two digits, so 1 gives Skin01 and 29 gives Skin29.
  for (int i = 1; i <= 29; ++i) AddPool(fmt::format("Skin{:02}", i), true);
  for (int i = 1; i <= 23; ++i) AddPool(fmt::format("SkinWeapon{:02}", i), true);
  AddPool("Gallery", false);
  AddPool("GallerySkin", true);
  AddPool("EffectGalleryBright", true);
}

void GalleryTest::TearDown() {
  MenuWorld::TearDown();
  StageObjectBase::ResetClassState();
}

void GalleryTest::Step(float dt) {
  world.input().BeginFrame();
  world.input().SetPointer(false, world.input().mousePosition);
  world.Frame(dt);
}

// A tap takes two frames, down and then up at the same point. It calls world.Frame itself because
// Step would release the pointer before the press was seen.
void GalleryTest::Press(eng::Vector2 pos) {
  world.input().BeginFrame();
  world.input().SetPointer(true, pos);
  world.Frame(kFrame);
  world.input().BeginFrame();
  world.input().SetPointer(false, pos);
  world.Frame(kFrame);
}

void GalleryTest::SetLineup(std::vector<MasterData_GalleryLineup::GalleryLineup> rows) {
  auto table = std::make_unique<MasterData_GalleryLineup>();
  table->galleryLineup = std::move(rows);
  MasterDataManager::instance()->Set(std::move(table));
}

Menu_Gallery* GalleryTest::Menu() {
  auto* menu = pack->Rent<Menu_Gallery>(Menu_Gallery::kCanvasName);
  EXPECT_NE(menu, nullptr);
  if (!menu || _menu_ready) return menu;
  // Set before Initialize runs, so a failed initialisation is reported once and not tried again.
  _menu_ready = true;
  menu->gameObject()->SetActive(true);
  EXPECT_TRUE(RunToEnd(menu->Initialize(), 10));
  return menu;
}

// The pointer is kept as soon as the rent succeeds; a failed rent returns null and the next call
// tries again.
GalleryController* GalleryTest::Gallery() {
  if (_gallery) return _gallery;
  _gallery = pack->Rent<GalleryController>(GalleryController::kPoolName);
  EXPECT_NE(_gallery, nullptr);
  if (!_gallery) return nullptr;
  EXPECT_TRUE(RunToEnd(_gallery->Initialize(), 60));
  return _gallery;
}

GalleryController* GalleryTest::OpenGallery() {
  GalleryController* g = Gallery();
  if (!g) return nullptr;
  EXPECT_TRUE(RunToEnd(g->Open(), 120));
  // The menu's opening and the first frame of the woken objects.
  Frames(30);
  return g;
}

// Aims 1.2 units above the skin's own position. The point holds only for the camera as it stands
// now, so take it after the view has settled.
eng::Vector2 GalleryTest::ScreenPointOf(int32_t skin_master_id) {
  Gallery_Model* model = Gallery()->galleryModel();
  GallerySkin* skin = model->GetSkin(skin_master_id);
  eng::Camera* cam = model->galleryCamera()->camera();
  const eng::Vector3 p = cam->WorldToScreenPoint(skin->transform()->position() + eng::Vector3(0, 1.2f, 0));
  return {p.x, p.y};
}

// A failed assertion here leaves only this function, and the caller runs on. Passing false for
// upgraded does not undo an earlier upgrade.
void GalleryTest::Own(int32_t skin_master_id, bool upgraded) {
  SaveData_Skin* s = data().FindSkin(skin_master_id);
  ASSERT_NE(s, nullptr);
  s->isOpen = true;
  if (upgraded) s->UpGrade();
}

}  // namespace Orvane::gallerytest
