#include "tests/game/progression/progression_test_util.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/assets/preferences.h"
#include "engine/canvas/canvas.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/master/master_data_codec.h"
#include "game/content/message/message_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/local_date_time.h"
#include "game/progression/ui_atlas.h"
#include "game/ui/widgets/camera_holder.h"

namespace Orvane::progtest {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::filesystem::path kAssets = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";

eng::Camera* MakeCamera(const char* name, float depth) {
  auto* cam = eng::GameObject::Create(name)->AddComponent<eng::Camera>();
  cam->depth = depth;
  cam->clearFlags = depth > 0 ? eng::CameraClearFlags::Depth : eng::CameraClearFlags::SolidColor;
  cam->cullingMask = 0;
  CameraHolder::instance()->Register(name, cam);
  return cam;
}

}  // namespace

void ProgressionTest::SetUp() {
  AssetBundleLoader::ResetAll();
  SaveDataBase::SetPersistentDataPath(dir.path());
  eng::Preferences::current().SetFile(dir.path() / "prefs.json");
  GameConstant::ResetSettings();
  eng::AssetSettings s;
  s.resourcesRoot = kAssets;
  s.extraResourceRoots = {std::filesystem::path(ORVANE_GENERATED_ASSETS)};
  eng::Assets::current().Configure(s);
  // Read once for the whole program: decoding the atlas dominates a test.
  static std::shared_ptr<eng::SpriteAtlas> atlas = UIAtlas::Load();
  UIAtlas::SetCurrent(atlas);

  MakeCamera("UICamera", 1);
  MakeCamera("SystemCamera", 2);
  pack = eng::GameObject::Create("ResourcePack")->AddComponent<ResourcePack>();

  UseLanguage(MessageManager::eLanguage::US);

  LoadTable<MasterData_Skin>();
  ASSERT_TRUE(RunToEnd(SaveDataHolder::instance()->SystemLoad()));

  now_ticks = LocalDateTime::ToTicks(2024, 5, 10, 12, 0, 0);
  ProgressionServices& hooks = ProgressionServices::current();
  hooks.playRewardedVideo = [this]() -> Routine {
    ++ads.shown;
    int frames = ads.frames;
    return Wait::While([frames]() mutable { return frames-- > 0; });
  };
  hooks.isGainReward = [this] { return ads.reward; };
  hooks.checkNetworkEnable = [this] { return ads.network; };
  hooks.closeAdsMenu = [this]() -> Routine {
    ++ads.closed;
    return Routine();
  };
  hooks.sendRewardEvent = [this](int32_t, ProgressionServices::eReward r) { ads.events.push_back(r); };
  hooks.setUpSkin = [this](eSkinType t) { ads.setUpSkins.push_back(t); };
  hooks.updateTitleAfterComeBack = [this] { ++ads.titleRefreshes; };
  hooks.openAddress = [this](const std::string& a) {
    ads.opened.push_back(a);
    return true;
  };
  hooks.nowTicks = [this] { return now_ticks; };
}

void ProgressionTest::TearDown() {
  UIAtlas::SetCurrent(nullptr);
  SaveDataBase::SetPersistentDataPath({});
  GameConstant::ResetSettings();
  AssetBundleLoader::ResetAll();
}

void ProgressionTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) world.Frame(dt);
}

bool ProgressionTest::RunToEnd(Routine routine, int max_frames) {
  Co::Run(routine);
  for (int i = 0; i < max_frames && Co::IsRun(routine); ++i) world.Frame(kFrame);
  return !Co::IsRun(routine);
}

bool ProgressionTest::FramesUntil(const std::function<bool()>& done, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    world.Frame(kFrame);
  }
  return done();
}

void ProgressionTest::LoadTable(const MasterTableInfo& info) {
  const auto file = kAssets / "AssetBundles/InApp/Parameter" / (std::string(info.file_name) + ".json");
  auto table = MasterDataCodec::FromJsonText(info, ReadText(file), file.string());
  ASSERT_TRUE(table) << table.error();
  MasterDataManager::instance()->Set(info.type, std::move(*table), false);
}

void ProgressionTest::UseLanguage(MessageManager::eLanguage language) {
  MessageManager* messages = MessageManager::instance();
  messages->language(language);
  messages->Clear();
  messages->AddTable(ReadText(kAssets / "AssetBundles/InApp/Message" /
                              (std::string(MessageManager::GetLanguageCode(language)) + "_msg_text.txt")));
}

SystemSaveData& ProgressionTest::data() { return SaveDataHolder::instance()->system_data; }

SystemSaveData ProgressionTest::Saved() {
  // Writes run on the per-frame list; let them finish.
  Frames(2);
  auto d = SaveDataBase::Decode<SystemSaveData>(ReadText(SaveDataBase::GetFilePath("system")));
  EXPECT_TRUE(d) << d.error();
  return d ? *d : SystemSaveData();
}

MenuBase* ProgressionTest::_RentMenu(const std::string& canvas_name) {
  if (!pack->FindPool(canvas_name)) {
    eng::GameObject* prefab = eng::Assets::current().LoadPrefab(canvas_name);
    EXPECT_NE(prefab, nullptr) << "no document for " << canvas_name;
    if (!prefab) return nullptr;
    ResourcePack::ObjectPool pool;
    pool.prefab = prefab;
    pool.parent = pack->transform();
    pack->_resource_table.push_back(pool);
    MenuBase* menu = pack->Rent<MenuBase>(canvas_name);
    EXPECT_NE(menu, nullptr) << canvas_name << " has no menu";
    if (!menu) return nullptr;
    menu->gameObject()->SetActive(true);
    Routine init = Co::Run(menu->Initialize());
    for (int i = 0; i < 10 && Co::IsRun(init); ++i) world.Frame(kFrame);
    EXPECT_FALSE(Co::IsRun(init));
    menu->gameObject()->SetActive(false);
    return menu;
  }
  return pack->Rent<MenuBase>(canvas_name);
}

}  // namespace Orvane::progtest
