// Content with something missing or broken: a template, a table row, a
// sprite, a clip, a prefab document. The game names what is missing in the
// log, gives the empty result and carries on; it never stops or crashes.
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/system_save_data.h"
#include "game/frame/pool/resource_pack.h"
#include "game/progression/ui_atlas.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

using eng::GameObject;
using eng::Json;

constexpr float kFrame = 1.0f / 60.0f;

// A resources tree of the test's own, as the game's asset layer reads it.
class BadContent : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::AssetSettings s;
    s.resourcesRoot = dir.path();
    s.streamingAssetsPath = dir.path() / "no-bundles";
    eng::Assets::current().Configure(s);
    eng::Log::ResetCounts();
  }
  void Put(const std::string& logical, std::string_view text) { WriteFile(dir.path() / logical, text); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }

  ScratchDir dir;
  eng::World world;
};

TEST_F(BadContent, AMissingTemplateIsNamedAndGivesNothing) {
  // The tree is listed on first use, so every file goes in before it.
  Put("Prefabs/Pack.prefab.json", R"({"name": "Pack", "components": [{"$type": "Orvane.ResourcePack",
      "_resource_table": [{"prefab": {"prefab": "Prefabs/NoSuchBullet"}}]}]})");
  eng::ScopedLogCapture log;
  // The asset layer answers nothing; each caller names the template it wanted.
  EXPECT_EQ(eng::Assets::current().LoadPrefab("Prefabs/NoSuchTemplate"), nullptr);

  GameObject* holder = GameObject::Create("ResourcePack");
  auto* pack = holder->AddComponent<ResourcePack>();
  EXPECT_EQ(pack->Rent("Canvas_NoSuchMenu"), nullptr);
  EXPECT_EQ(pack->Rent<eng::Image>("Canvas_NoSuchMenu"), nullptr);
  EXPECT_TRUE(log.contains("Canvas_NoSuchMenu")) << log.text();
  EXPECT_FALSE(pack->Return(GameObject::Create("Stray")));

  // A template that names a missing template keeps the reference empty.
  GameObject* templ = eng::Assets::current().LoadPrefab("Prefabs/Pack");
  ASSERT_NE(templ, nullptr);
  EXPECT_TRUE(log.contains("NoSuchBullet")) << log.text();
  GameObject* copy = eng::Instantiate(templ);
  ASSERT_NE(copy, nullptr);
  copy->SetActive(true);
  auto* loaded = copy->GetComponent<ResourcePack>();
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->_resource_table.size(), 1u);
  EXPECT_FALSE(loaded->_resource_table[0].prefab);
  EXPECT_EQ(loaded->Rent("NoSuchBullet"), nullptr);
  Frames(3);
  EXPECT_EQ(eng::Log::errorCount(), 0);
}

TEST_F(BadContent, AMissingSpriteOrClipLeavesItsFieldEmptyAndThePrefabLoads) {
  Put("Controllers/Sword.controller.json", R"({"layers": [{"name": "Base Layer", "defaultState": "Idle",
      "states": [{"name": "Idle", "number": 0, "clip": "Clips/NoSuchSwing"}]}]})");
  Put("Prefabs/Sword.prefab.json", R"({"name": "Sword",
      "components": [
        {"$type": "eng.Animator", "controller": "Controllers/Sword"},
        {"$type": "eng.Animation", "clip": "NoSuchLegacyClip"},
        {"$type": "eng.AudioSource", "clip": "SE_9999", "playOnAwake": true}],
      "children": [{"name": "Icon", "transform": {"$type": "eng.RectTransform"},
                    "components": [{"$type": "eng.Image", "sprite": "NoSuchSprite"}]}]})");
  eng::ScopedLogCapture log;
  GameObject* templ = eng::Assets::current().LoadPrefab("Prefabs/Sword");
  ASSERT_NE(templ, nullptr);
  GameObject* sword = eng::Instantiate(templ);
  ASSERT_NE(sword, nullptr);
  sword->SetActive(true);
  auto* image = sword->transform()->Find("Icon")->gameObject()->GetComponent<eng::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->sprite, nullptr);
  auto* legacy = sword->GetComponent<eng::Animation>();
  ASSERT_NE(legacy, nullptr);
  EXPECT_FALSE(legacy->Play()) << "nothing to play";
  EXPECT_FALSE(legacy->Play("NoSuchLegacyClip"));
  auto* animator = sword->GetComponent<eng::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->Play("Idle");
  animator->Play("NoSuchState");
  sword->GetComponent<eng::AudioSource>()->Play();
  Frames(10);
  for (const char* name : {"NoSuchSwing", "NoSuchLegacyClip", "SE_9999", "NoSuchSprite"})
    EXPECT_TRUE(log.contains(name)) << "the log names " << name << "\n" << log.text();
  EXPECT_TRUE(log.contains("Sword")) << "and the document it was named in\n" << log.text();

  // Sprites the screens ask for by name, with no atlas and with one lacking it.
  EXPECT_EQ(UIAtlas::GetSprite("weaponIcon99"), nullptr);
  EXPECT_TRUE(log.contains("weaponIcon99")) << log.text();
  EXPECT_EQ(eng::Log::errorCount(), 0);
}

TEST_F(BadContent, AMalformedPrefabIsReportedByItsFileAndTheRestLoads) {
  const auto nested = [](int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
    text += "{}";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    bool loads;       // a template comes out (what could be read of it)
    const char* why;  // in the log
  };
  const Case cases[] = {
      {"Truncated", R"({"name": "Truncated", "children": [)", false, "not valid JSON"},
      {"Empty", "", false, "not valid JSON"},
      {"List", "[1, 2, 3]", false, "must be an object"},
      {"WrongTypes",
       R"({"name": 5, "layer": "high", "active": "yes", "transform": {"localPosition": "up"},
           "components": [5, {"$type": 7}, {"$type": "eng.NoSuchComponent"}, {"$type": "eng.Transform"},
                          {"$type": "eng.Image", "sprite": [1], "color": "orange"}],
           "children": "none"})",
       true, "unknown component type \"eng.NoSuchComponent\""},
      {"ChildrenOfEveryShape", R"({"children": [null, 3, [], {"children": [{"name": "Deep"}]}]})", true,
       "expected an object"},
      // Past the object tree's limit: the levels below it are left out.
      {"NestedDeep", nested(300), true, "children nested deeper than 256 levels"},
      // So deep that even copying the document would run the stack out.
      {"NestedTooDeepToRead", nested(5000), false, "nested deeper than 1000 levels"},
  };
  for (const auto& c : cases) Put(std::string("Prefabs/Bad/") + c.name + ".prefab.json", c.text);
  Put("Prefabs/Bad/Good.prefab.json", R"({"name": "Good"})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::ScopedLogCapture log;
    GameObject* g = eng::Assets::current().LoadPrefab(std::string("Prefabs/Bad/") + c.name);
    EXPECT_EQ(g != nullptr, c.loads);
    EXPECT_TRUE(log.contains(c.why)) << log.text();
    EXPECT_TRUE(log.contains(c.name)) << "the message names the file\n" << log.text();
    if (g) {
      EXPECT_NE(eng::Instantiate(g), nullptr) << "what loaded can be copied";
    }
  }
  EXPECT_NE(eng::Assets::current().LoadPrefab("Prefabs/Bad/Good"), nullptr) << "a good file beside bad ones";
  Frames(3);
  EXPECT_EQ(eng::Log::errorCount(), 0);
}

// Table rows the progress record asks for that the designers left out.
TEST_F(BadContent, AMissingTableRowGivesTheQuietDefault) {
  auto* manager = MasterDataManager::instance();
  auto stages = std::make_unique<MasterData_StageTable>();
  stages->stageTable.resize(2);
  stages->stageTable[0].id = 1;
  stages->stageTable[1].id = 2;
  manager->Set(std::move(stages));
  auto skins = std::make_unique<MasterData_Skin>();
  skins->skin.resize(1);
  skins->skin[0].id = 1;
  skins->skin[0].type = eSkinType::Character;
  skins->skin[0].resource_id = 4;
  manager->Set(std::move(skins));

  eng::ScopedLogCapture log;
  SystemSaveData data;
  data.OnLoaded();  // skin types with no row at all own nothing, and nothing breaks
  data.stage = 7;   // past the last row
  EXPECT_EQ(data.GetCurrentStageTable(), nullptr);
  EXPECT_EQ(data.GetCurrentStageType(), eStageType::Normal);
  EXPECT_FALSE(data.IsNowBonusStage());
  data.SetSkinId(eSkinType::Weapon, 42);  // equipped, but not in the table
  EXPECT_EQ(data.GetReourceIdFromMasterData(eSkinType::Weapon), 1);
  EXPECT_EQ(data.GetReourceIdFromMasterData(eSkinType::Character), 4);
  EXPECT_EQ(data.FindSkin(42), nullptr);
  EXPECT_TRUE(log.contains("42")) << log.text();
  data.UnLockSkin(42);
  EXPECT_FALSE(data.IsSkinLockByGallery(42));
  EXPECT_TRUE(data.GetMasterSkinDatas(eSkinType::Weapon).empty());
  // What was made of it still saves and reads back.
  auto encoded = data.Encode();
  ASSERT_TRUE(encoded);
  EXPECT_TRUE(SaveDataBase::Decode<SystemSaveData>(*encoded));

  manager->Clear();  // no tables at all: the same defaults
  data.stage = 0;
  EXPECT_EQ(data.GetCurrentStageTable(), nullptr);
  EXPECT_EQ(data.GetReourceIdFromMasterData(eSkinType::Character), 1);
  EXPECT_EQ(eng::Log::errorCount(), 0);
}

}  // namespace
}  // namespace Orvane::test
