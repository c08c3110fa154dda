#include "tests/game/gallery/gallery_test_util.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/preferences.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/master/master_data_codec.h"
#include "game/content/master/master_tables.h"
#include "game/content/message/message_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/ui_atlas.h"
#include "game/stage/stage_object_base.h"
#include "game/ui/menu/menu_base.h"
#include "game/ui/widgets/camera_holder.h"

namespace Orvane::gallerytest {
namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(ORVANE_SOURCE_DIR) / "assets";
const fs::path kGenerated = ORVANE_GENERATED_ASSETS;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

eng::Camera* MakeCamera(const char* name, float depth) {
  auto* cam = eng::GameObject::Create(name)->AddComponent<eng::Camera>();
  cam->depth = depth;
  cam->clearFlags = eng::CameraClearFlags::Depth;
  cam->cullingMask = 0;
  CameraHolder::instance()->Register(name, cam);
  return cam;
}

template <class T>
void LoadTable() {
  const MasterTableInfo& info = MasterTableOf<T>();
  const auto file = kAssets / "AssetBundles/InApp/Parameter" / (std::string(info.file_name) + ".json");
  auto table = MasterDataCodec::FromJsonText(info, ReadText(file), file.string());
  ASSERT_TRUE(table) << table.error();
  MasterDataManager::instance()->Set(info.type, std::move(*table), false);
}

}  // namespace

MasterData_GalleryLineup::GalleryLineup LineupRow(int32_t page, std::vector<int32_t> ids) {
  MasterData_GalleryLineup::GalleryLineup row;
  row.id = page;
  row.page_num = page;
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

bool GalleryTest::HaveContent() {
  return fs::exists(kGenerated / "Prefabs/Gallery/Gallery.prefab.json") &&
         fs::exists(kGenerated / "Prefabs/Skins/Skin01.prefab.json");
}

void GalleryTest::SetUp() {
  AssetBundleLoader::ResetAll();
  SaveDataBase::SetPersistentDataPath(dir.path());
  eng::Preferences::current().SetFile(dir.path() / "prefs.json");
  GameConstant::ResetSettings();
  StageObjectBase::ResetClassState();
  eng::AssetSettings s;
  s.resourcesRoot = kAssets;
  s.extraResourceRoots = {kGenerated};
  eng::Assets::current().Configure(s);
  static std::shared_ptr<eng::SpriteAtlas> atlas = UIAtlas::Load();
  UIAtlas::SetCurrent(atlas);

  MakeCamera("UICamera", 1);
  MakeCamera("SystemCamera", 2);
  pack = eng::GameObject::Create("ResourcePack")->AddComponent<ResourcePack>();

  MessageManager::instance()->language(MessageManager::eLanguage::US);
  MessageManager::instance()->AddTable(ReadText(kAssets / "AssetBundles/InApp/Message/US_msg_text.txt"));
  LoadTable<MasterData_Skin>();
  LoadTable<MasterData_GalleryLineup>();
  ASSERT_TRUE(RunToEnd(SaveDataHolder::instance()->SystemLoad()));

  ProgressionServices& hooks = ProgressionServices::current();
  hooks.playRewardedVideo = [this]() -> Routine {
    ++ads.shown;
    int frames = ads.frames;
    return Wait::While([frames]() mutable { return frames-- > 0; });
  };
  hooks.isGainReward = [this] { return ads.reward; };
  hooks.sendRewardEvent = [this](int32_t, ProgressionServices::eReward r) { ads.events.push_back(r); };
  hooks.setUpSkin = [this](eSkinType t) { ads.setUpSkins.push_back(t); };

  // The menus come from the resources tree; the room and the models are made by the build.
  _AddPool("Canvas_Gallery", false);
  for (const char* menu : {"Canvas_Coin", "Canvas_Confetti"}) {
    _AddPool(menu, false);
    if (auto* m = pack->Rent<MenuBase>(menu)) {
      m->gameObject()->SetActive(true);
      ASSERT_TRUE(RunToEnd(m->Initialize(), 10));
      m->gameObject()->SetActive(false);
    }
  }
  if (!HaveContent()) return;
  for (int i = 1; i <= 29; ++i) _AddPool(fmt::format("Skin{:02}", i), true);
  for (int i = 1; i <= 23; ++i) _AddPool(fmt::format("SkinWeapon{:02}", i), true);
  _AddPool("Gallery", false);
  _AddPool("GallerySkin", true);
  _AddPool("EffectGalleryBright", true);
}

void GalleryTest::TearDown() {
  UIAtlas::SetCurrent(nullptr);
  SaveDataBase::SetPersistentDataPath({});
  GameConstant::ResetSettings();
  AssetBundleLoader::ResetAll();
  StageObjectBase::ResetClassState();
}

void GalleryTest::_AddPool(const std::string& name, bool multi) {
  eng::GameObject* prefab = eng::Assets::current().LoadPrefab(name);
  ASSERT_NE(prefab, nullptr) << "no document for " << name;
  ResourcePack::ObjectPool pool;
  pool.prefab = prefab;
  pool.parent = pack->transform();
  pool.is_enable_multi_instance = multi;
  pack->_resource_table.push_back(pool);
}

void GalleryTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    world.input().BeginFrame();
    world.input().SetPointer(false, world.input().mousePosition);
    world.Frame(dt);
  }
}

bool GalleryTest::RunToEnd(Routine routine, int max_frames) {
  Co::Run(routine);
  for (int i = 0; i < max_frames && Co::IsRun(routine); ++i) Frames(1);
  return !Co::IsRun(routine);
}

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
  _menu_ready = true;
  menu->gameObject()->SetActive(true);
  EXPECT_TRUE(RunToEnd(menu->Initialize(), 10));
  return menu;
}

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

eng::Vector2 GalleryTest::ScreenPointOf(int32_t skin_master_id) {
  Gallery_Model* model = Gallery()->galleryModel();
  GallerySkin* skin = model->GetSkin(skin_master_id);
  eng::Camera* cam = model->galleryCamera()->camera();
  const eng::Vector3 p = cam->WorldToScreenPoint(skin->transform()->position() + eng::Vector3(0, 1.2f, 0));
  return {p.x, p.y};
}

SystemSaveData& GalleryTest::data() { return SaveDataHolder::instance()->system_data; }

SystemSaveData GalleryTest::Saved() {
  Frames(2);
  auto d = SaveDataBase::Decode<SystemSaveData>(ReadText(SaveDataBase::GetFilePath("system")));
  EXPECT_TRUE(d) << d.error();
  return d ? *d : SystemSaveData();
}

void GalleryTest::Own(int32_t skin_master_id, bool upgraded) {
  SaveData_Skin* s = data().FindSkin(skin_master_id);
  ASSERT_NE(s, nullptr);
  s->isOpen = true;
  if (upgraded) s->UpGrade();
}

}  // namespace Orvane::gallerytest
