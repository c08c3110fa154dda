// The stage content made at build time: every template the stage play rents
// exists for every id the tables use, loads without a problem, and holds
// what stage play needs of it; a stage built from it runs with the real
// character.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "game/content/master/stage_table.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/player.h"
#include "game/stage/stage.h"
#include "game/stage/stage_atmosphere.h"
#include "tests/game/stage/generated_content.h"
#include "tests/game/stage/stage_test_util.h"
#include "tests/support/read_file.h"

namespace Orvane::stagetest {
namespace {

// Template names are built here from ids in the source tables, so a new skin or stage row is
// checked without touching the tests, and fails until its template is generated.
class Content : public StageWorld {
 protected:
  // UseGeneratedStageContent also points the assets at the generated folder, so it has to run
  // before the first Load. A skip raised in SetUp keeps the test body from running.
  void SetUp() override {
    if (!UseGeneratedStageContent()) GTEST_SKIP() << "no generated stage content at " << kGeneratedAssets;
  }
  // The template of a prefab name, loaded with warnings captured.
  eng::GameObject* Load(const std::string& name, std::string* problems = nullptr) {
    // The capture lives for this one load, so `problems` never mixes in warnings from another
    // template. A missing prefab comes back as null for the caller to check.
    eng::ScopedLogCapture capture(eng::LogLevel::Warning);
    eng::GameObject* t = eng::Assets::current().LoadPrefab(name);
    if (problems) *problems = capture.text();
    return t;
  }
  // A set, because several skins may share one resource id and each template needs checking only
  // once. The callers pass 3 for characters, 4 for weapons and 0 for slash effects.
  std::set<int> ResourceIds(int type) {
    std::set<int> ids;
    // The ids come from the checked-in table and not from the generated output, so a template the
    // generator left out still shows up as a failure.
    const eng::Json table = eng::test::ReadJson(kSourceAssets / "AssetBundles/InApp/Parameter/skin.json");
    for (const auto& r : table["skin"])
      if (r["type"] == type) ids.insert(r["resource_id"].get<int>());
    return ids;
  }
  // Returned by value: the element belongs to a parsed document that is gone when this statement
  // ends.
  eng::Json StageRows() { return eng::test::ReadJson(kSourceAssets / "AssetBundles/InApp/Parameter/stage_table.json")["stageTable"]; }
};

TEST_F(Content, EveryPooledTemplateLoadsWithoutAProblem) {
  const eng::Json pools = eng::test::ReadJson(kGeneratedAssets / "Prefabs/Stage/StagePools.json")["pools"];
  // Without a lower bound an empty or cut-off pool list would pass, since the loop would have
  // nothing to check.
  ASSERT_GT(pools.size(), 90u);
  for (const auto& p : pools) {
    const std::string name = p["prefab"];
    std::string problems;
    eng::GameObject* t = Load(name, &problems);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(problems, "") << name;
    // The object has to carry the very name it is listed and loaded under.
    EXPECT_EQ(t->name(), name);
  }
}

TEST_F(Content, ACharacterModelForEveryCharacterSkinWithItsBonesAndAnimation) {
  for (int id : ResourceIds(3)) {
    SCOPED_TRACE(id);
    // The id is padded to two digits: 3 gives "Skin03", 12 gives "Skin12".
    eng::GameObject* t = Load(fmt::format("Skin{:02}", id));
    ASSERT_NE(t, nullptr);
    auto* model = t->GetComponent<SkinCharacterModel>();
    ASSERT_NE(model, nullptr);
    // These are ASSERTs because each pointer is followed a few lines later; an EXPECT would carry
    // on into a null dereference.
    ASSERT_NE(model->_attachment.get(), nullptr);
    ASSERT_NE(model->_anim.get(), nullptr);
    auto* animator = model->_anim->_animator.get();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->controller, nullptr) << "the controller is found by name";
    // States are looked up on layer 0 by the hash of their full path, so the "Base Layer." prefix
    // is part of the name.
    for (const char* state : {"Base Layer.SwordReady", "Base Layer.Pose00", "Base Layer.Idle00", "Base Layer.Idle01"})
      EXPECT_TRUE(animator->HasState(0, eng::Animator::StringToHash(state))) << state;
    for (int type = 0; type < 5; ++type) {
      // Getting the template's own transform counts as a missing bone: an item attached there
      // would sit at the model's root and not follow the animation.
      eng::Transform* bone = model->_attachment->_GetAttachmentRoot(eAttachmentType(type));
      EXPECT_NE(bone, t->transform()) << "bone " << model->_attachment->_settings.boneNames[size_t(type)];
    }
  }
}

// The held item and the bone must agree: the weapon's attachment type picks the hand it goes to,
// so a wrong type would load without complaint and end up on another bone.
TEST_F(Content, AWeaponForEveryWeaponSkinHeldInTheRightHand) {
  for (int id : ResourceIds(4)) {
    SCOPED_TRACE(id);
    eng::GameObject* t = Load(fmt::format("SkinWeapon{:02}", id));
    ASSERT_NE(t, nullptr);
    auto* weapon = t->GetComponent<SkinWeapon>();
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(weapon->ItemAttachment(), nullptr);
    EXPECT_EQ(weapon->ItemAttachment()->AttachmentType(), eAttachmentType::RightHand);
    EXPECT_NE(t->GetComponentInChildren<eng::Renderer>(true), nullptr);
  }
}

TEST_F(Content, ATrailForEverySlashEffectSkin) {
  for (int id : ResourceIds(0)) {
    eng::GameObject* t = Load(fmt::format("Trail{:02}", id));
    // Ends the whole test at the first missing trail, since the following lines use the pointer.
    // The id is printed because there is no SCOPED_TRACE here.
    ASSERT_NE(t, nullptr) << id;
    ASSERT_NE(t->GetComponent<eng::TrailRenderer>(), nullptr) << id;
    EXPECT_FALSE(t->GetComponent<eng::TrailRenderer>()->sharedMaterials.empty());
  }
}

TEST_F(Content, SceneryForEveryWorldAndEnvironmentTheStagesUse) {
  for (const auto& r : StageRows()) {
    // The world number is the environment skin id less 16. Skin id 17 with environment 2 gives
    // world 1 and "MapObject01_02"; on a bonus stage the world is left out and the same row gives
    // "BonusMapObject_02".
    const int world = r["environment_skin_id"].get<int>() - 16, env = r["environment_id"].get<int>();
    const std::string name = r["stage_type"] == int(eStageType::Bonus) ? fmt::format("BonusMapObject_{:02}", env)
                                                                      : fmt::format("MapObject{:02}_{:02}", world, env);
    eng::GameObject* t = Load(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_NE(t->GetComponent<StageAtmosphere>(), nullptr) << name;
  }
}

TEST_F(Content, ALayoutForEveryStageWithWavesPathGoalAndLocator) {
  for (const auto& r : StageRows()) {
    // The layout is chosen by prefab_id and not by the row's position, so rows may share one and
    // it is then simply checked again.
    const std::string name = fmt::format("Stage{:02}", r["prefab_id"].get<int>());
    SCOPED_TRACE(name);
    std::string problems;
    eng::GameObject* t = Load(name, &problems);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(problems, "");
    // Boss stages carry the boss stage's class, the others the plain one.
    auto* stage = t->GetComponent<StageBase>();
    ASSERT_NE(stage, nullptr);
    ASSERT_GE(stage->_stage_waves.size(), 3u);
    // Starts below zero so that a first trigger at z = 0 still passes. The comparison is strict,
    // so two waves at the same z fail.
    float lastTrigger = -1;
    for (const auto& w : stage->_stage_waves) {
      ASSERT_NE(w.get(), nullptr);
      EXPECT_GT(w->_max_defeat_num, 0);
      ASSERT_NE(w->_wave_info.passingTrans.get(), nullptr);
      EXPECT_GT(w->_wave_info.passingTrans->position().z, lastTrigger) << "triggers come in play order";
      lastTrigger = w->_wave_info.passingTrans->position().z;
    }
    bool straight = false, parabola = false;
    // The first path point must lie beyond z = 0, and after the loop this holds the z of the last
    // point.
    float z = 0;
    for (const auto& p : stage->_player_movement_points) {
      ASSERT_NE(p.point.get(), nullptr);
      EXPECT_GT(p.point->position().z, z) << "the path runs forward";
      z = p.point->position().z;
      straight |= p.moveType == PlayableMovement::eMoveType::Lerp;
      parabola |= p.moveType == PlayableMovement::eMoveType::Parabola;
    }
    EXPECT_TRUE(straight && parabola) << "straight stretches and hops";
    ASSERT_NE(stage->_goal_point.get(), nullptr);
    // The tag and the collider belong together: the character recognises the goal by touching
    // something tagged "GoalArea".
    EXPECT_TRUE(stage->_goal_point->gameObject()->CompareTag("GoalArea"));
    EXPECT_NE(stage->_goal_point->GetComponent<eng::Collider>(), nullptr);
    EXPECT_NE(stage->_finish_game_locator.get(), nullptr);
    EXPECT_GT(lastTrigger, 0);
    // The last wave has to trigger before the path ends, or the character would never reach it. If
    // the path ends at z = 200, a trigger at 200 already fails.
    EXPECT_LT(lastTrigger, z);
  }
}

TEST_F(Content, TheRealCharacterRunsAGeneratedStage) {
  // The pools of the generated list, as the resource scene holds them.
  pack->_resource_table.clear();
  const eng::Json list = eng::test::ReadJson(kGeneratedAssets / "Prefabs/Stage/StagePools.json");
  for (const auto& p : list["pools"]) {
    ResourcePack::ObjectPool pool;
    pool.prefab = Load(p["prefab"]);
    pool.parent = poolRoot;
    pool.is_enable_multi_instance = p["is_enable_multi_instance"];
    pack->_resource_table.push_back(std::move(pool));
  }
  // The HUD is a test double and has to be added after the clear above, or it would be dropped
  // with the rest.
  eng::GameObject* hud = MakeTemplate(IInGameHud::kPoolName);
  hud->AddComponent<TestHud>();
  AddPool(hud, false);
  eng::GameObject* rigObject = eng::Instantiate(Load("MainCameraController"));
  rigObject->SetActive(true);
  auto* rig = rigObject->GetComponent<MainCameraController>();
  // The rig is not part of the stage, so it is set up by hand. This also enters it in the Cleaner,
  // and the AllTearDown at the end covers it.
  Cleaner::instance()->SetUp(rig);

  // Set before the stage's SetUp, after which the scenery is expected to be there.
  stageRow().environment_id = 1;
  eng::GameObject* stageTemplate = Load("Stage01");
  // Opened after the templates are loaded, so it collects what instantiating, setting up and
  // running the stage log.
  eng::ScopedLogCapture capture(eng::LogLevel::Warning);
  eng::GameObject* g = eng::Instantiate(stageTemplate);
  g->SetActive(true);
  auto* stage = g->GetComponent<Stage>();
  stage->SetUp();
  Player* p = stage->player();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->characterModel(), nullptr) << "the equipped character is rented";
  EXPECT_NE(stage->mapObject(), nullptr) << "and the world's scenery";
  rig->FixedCamera({p->CameraPoint()->position(), {0, 0, 0}, {1, 1, 1}});
  // The stage is passed as a parameter and not captured. The lambda object dies at the end of this
  // statement while its coroutine lives on, so a capture would dangle; parameters are kept in the
  // coroutine's own frame.
  Routine run = Co::Run([](Stage* s) -> Routine {
    co_yield s->StartGame();
    co_yield s->Run(false);
  }(stage));
  Frames(300);
  // The run must still be going, so the position and camera checks below look at a character on
  // its way and not at one that has stopped.
  EXPECT_TRUE(Co::IsRun(run));
  EXPECT_GT(p->transform()->position().z, 10.0f) << "running the path";
  EXPECT_NEAR(rig->mainCamera()->transform()->position().y, p->CameraPoint()->position().y, 0.3f)
      << "the camera rides at the runner's eyes";
  EXPECT_EQ(capture.text(), "");
  // The tear-down happens in the middle of the run, with the routine unfinished.
  stage->TearDown();
  Cleaner::instance()->AllTearDown();
}

}  // namespace
}  // namespace Orvane::stagetest
