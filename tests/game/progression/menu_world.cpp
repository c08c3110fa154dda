/*
 * Builds the small world in which menu tests run and steps it frame by frame. SetUpMenuWorld
 * points saves and preferences at the test's own folder, loads the interface atlas, makes the
 * cameras and the resource pack, and replaces the advert and skin hooks with ones that answer from
 * and record into ads. Tests then load the record, tables and menus they need, and drive routines
 * through RunToEnd and FramesUntil, which both advance the world by Step. TearDown clears the
 * shared state again, because the managers used here outlive a single test.
 */
#include "tests/game/progression/menu_world.h"

#include "engine/assets/assets.h"
#include "engine/assets/preferences.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/master/master_data_codec.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/ui_atlas.h"
#include "game/ui/widgets/camera_holder.h"
#include "tests/support/read_file.h"

namespace Orvane::menutest {
namespace {

// An interface camera over the scene: it clears only depth and draws no
// layer of the world.
void AddInterfaceCamera(const char* name, float depth) {
  auto* cam = eng::GameObject::Create(name)->AddComponent<eng::Camera>();
  cam->depth = depth;
  cam->clearFlags = eng::CameraClearFlags::Depth;
  cam->cullingMask = 0;
  CameraHolder::instance()->Register(name, cam);
}

}  // namespace

// The path is built on first use and kept, so the returned reference stays valid for the whole
// run.
const std::filesystem::path& SourceAssets() {
  static const std::filesystem::path assets = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";
  return assets;
}

void MenuWorld::SetUpMenuWorld(const std::vector<std::filesystem::path>& extra_roots) {
  AssetBundleLoader::ResetAll();
  // Set before anything can load or save, so that a test neither reads nor overwrites a real
  // player's files.
  SaveDataBase::SetPersistentDataPath(dir.path());
  eng::Preferences::current().SetFile(dir.path() / "prefs.json");
  eng::AssetSettings s;
  s.resourcesRoot = SourceAssets();
  s.extraResourceRoots = extra_roots;
  eng::Assets::current().Configure(s);
  // Read once for the whole program: decoding the atlas dominates a test.
  static std::shared_ptr<eng::SpriteAtlas> atlas = UIAtlas::Load();
  // Needed for each test, since TearDown clears the current atlas; the static pointer above keeps
  // the atlas itself alive in between.
  UIAtlas::SetCurrent(atlas);

  AddInterfaceCamera("UICamera", 1);
  AddInterfaceCamera("SystemCamera", 2);
  pack = eng::GameObject::Create("ResourcePack")->AddComponent<ResourcePack>();
  UseLanguage(MessageManager::eLanguage::US);

  ProgressionServices& hooks = ProgressionServices::current();
  hooks.playRewardedVideo = [this]() -> Routine {
    ++ads.shown;
    // Copied so that each advert counts down its own frames and ads.frames keeps its value for the
    // next. With 2 the condition is true twice and then false; with 0 the advert is over at the
    // first check.
    int frames = ads.frames;
    return Wait::While([frames]() mutable { return frames-- > 0; });
  };
  hooks.isGainReward = [this] { return ads.reward; };
  hooks.sendRewardEvent = [this](int32_t, ProgressionServices::eReward r) { ads.events.push_back(r); };
  hooks.setUpSkin = [this](eSkinType t) { ads.setUpSkins.push_back(t); };
}

void MenuWorld::LoadRecord() { ASSERT_TRUE(RunToEnd(SaveDataHolder::instance()->SystemLoad(), 900)); }

void MenuWorld::TearDown() {
  UIAtlas::SetCurrent(nullptr);
  SaveDataBase::SetPersistentDataPath({});
  GameConstant::ResetSettings();
  AssetBundleLoader::ResetAll();
}

void MenuWorld::Step(float dt) { world.Frame(dt); }

void MenuWorld::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) Step(dt);
}

// A routine that ends inside Co::Run uses no frame. False means that it was still running after
// max_frames.
bool MenuWorld::RunToEnd(Routine routine, int max_frames) {
  Co::Run(routine);
  for (int i = 0; i < max_frames && Co::IsRun(routine); ++i) Step(kFrame);
  return !Co::IsRun(routine);
}

// The condition is tested before the first step, so one that already holds costs no frame, and
// once more after the last step, so the final frame counts too.
bool MenuWorld::FramesUntil(const std::function<bool()>& done, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    Step(kFrame);
  }
  return done();
}

void MenuWorld::AddPool(const std::string& name, bool multi, eng::Transform* parent) {
  // The first pool of a name wins; a later call with another parent or multi setting changes
  // nothing.
  if (pack->FindPool(name)) return;
  eng::GameObject* prefab = eng::Assets::current().LoadPrefab(name);
  ASSERT_NE(prefab, nullptr) << "no document for " << name;
  ResourcePack::ObjectPool pool;
  pool.prefab = prefab;
  pool.parent = parent ? parent : pack->transform();
  pool.is_enable_multi_instance = multi;
  pack->_resource_table.push_back(pool);
}

void MenuWorld::InitializeMenu(MenuBase* menu) {
  // Active just while it initialises, within ten frames, and then hidden again, so a test begins
  // with the menu closed.
  menu->gameObject()->SetActive(true);
  EXPECT_TRUE(RunToEnd(menu->Initialize(), 10)) << menu->gameObject()->name() << " is still initialising";
  menu->gameObject()->SetActive(false);
}

void MenuWorld::LoadTable(const MasterTableInfo& info) {
  const auto file = SourceAssets() / "AssetBundles/InApp/Parameter" / (std::string(info.file_name) + ".json");
  auto table = MasterDataCodec::FromJsonText(info, eng::test::ReadFile(file), file.string());
  // A table that cannot be read fails here with the decoder's message, before the move below would
  // use it.
  ASSERT_TRUE(table) << table.error();
  MasterDataManager::instance()->Set(info.type, std::move(*table), false);
}

void MenuWorld::UseLanguage(MessageManager::eLanguage language) {
  MessageManager* messages = MessageManager::instance();
  messages->language(language);
  // Without this, texts of the language used before could remain wherever the new table has no
  // entry.
  messages->Clear();
  messages->AddTable(eng::test::ReadFile(SourceAssets() / "AssetBundles/InApp/Message" /
                                         (std::string(MessageManager::GetLanguageCode(language)) + "_msg_text.txt")));
}

SystemSaveData& MenuWorld::data() { return SaveDataHolder::instance()->system_data; }

SystemSaveData MenuWorld::Saved() {
  // Writes run on the per-frame list; let them finish.
  Frames(2);
  auto d = SaveDataBase::Decode<SystemSaveData>(eng::test::ReadFile(SaveDataBase::GetFilePath("system")));
  EXPECT_TRUE(d) << d.error();
  // After a failed decode the caller gets a default record, so its own comparisons can still run.
  return d ? *d : SystemSaveData();
}

}  // namespace Orvane::menutest
