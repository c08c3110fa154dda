/*
 * Prepares the world for tests that play a whole stage, and turns a stage plan into a live stage
 * with real guns. SetUp fills the pools, makes the character and registers the city's bullets.
 * BuildStage then edits the plan's JSON document, instantiates it and keeps the result in the
 * stage member. StartRun plays that member, so it needs a BuildStage that succeeded before it.
 */
#include "tests/game/opponents/bullets/real_guns_world.h"

#include "engine/core/prefab.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/world_bullet_table.h"
#include "game/opponents/bullets/bullet_resources_holder.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_object_base.h"
#include "tests/game/opponents/bullets/bullets_world.h"
#include "tests/game/stage/stage_test_util.h"

namespace Orvane::bullettest {

void RealGunsWorld::SetUp() {
  // GTEST_SKIP returns from SetUp at once, so none of the pools or tables below are filled when
  // the content is absent.
  if (!HasGeneratedBullets()) GTEST_SKIP() << "the generated content was not built";
  const stagetest::CameraRig made = stagetest::MakeCameraRig();
  camera = made.camera;
  rig = made.rig;
  PoolContent({"EffectSlash00", "EffectSlash01", "EffectSlash02", "EffectSlash03", "EffectSlash04"});
  PoolContent({"EffectMiss00", "SlashSword"}, false);
  PoolContent({"EffectExplosion00"});
  PoolTestWeapon();
  PlayerTemplate("Orvane.Player", "Orvane.Slasher");

  // The table has to be in place before the next call, which builds the city's bullets from it.
  MasterDataManager::instance()->Set(stagetest::DesignersTable<MasterData_WorldBulletTable>("world_bullet_table"));
  BulletResourcesHolder::instance()->ResisterWorldBullet(eWorldId::City);
}

Stage* RealGunsWorld::BuildStage(const std::string& name, const stagetest::StagePlan& plan,
                                 const std::vector<std::vector<Shot>>& shots) {
  eng::Json doc = stagetest::StageDocument(plan);
  for (size_t w = 0; w < shots.size(); ++w) {
    eng::Json& wave = doc["children"][2]["children"][w];
    // The references in the wave's gun list name a component type, so they must change together
    // with the components replaced below.
    for (auto& ref : wave["components"][0]["_wave_info"]["guns"]) ref["component"] = "Orvane.Gun";
    for (size_t g = 0; g < shots[w].size(); ++g)
      wave["children"][g + 1]["components"] = eng::Json::array({{{"$type", "Orvane.Gun"},
                                                                 {"_bullet_id", shots[w][g].bulletId},
                                                                 {"_speed", 3.0f},
                                                                 {"_shoot_delay", shots[w][g].delay}}});
  }
  eng::GameObject* g = eng::Instantiate(TemplateFromJson(name, doc));
  g->SetActive(true);
  stage = g->GetComponent<Stage>();
  // The ASSERT macros need a void function, so a missing stage is only recorded here and the
  // caller gets null.
  EXPECT_NE(stage, nullptr);
  if (stage) stage->SetUp();
  return stage;
}

Routine RealGunsWorld::StartRun() {
  // This scale is static and outlives a test, so each run sets it back to full speed.
  StageObjectBase::WholeSlowScale = 1.0f;
  co_yield stage->StartGame();
  co_yield stage->Run(PlayData::System().stage == 0);
}

}  // namespace Orvane::bullettest
