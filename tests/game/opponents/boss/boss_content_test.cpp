// The boss content as the build makes it: a controller template per kind
// with its class and parts, a model per world and stage type with every part
// and weapon the fight uses, the animator's states, the boss data listing a
// model for every boss stage, the boss stages' layouts and the cut-in's
// documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/prefab.h"
#include "game/content/master/stage_table.h"
#include "game/frame/settings/game_settings.h"
#include "game/opponents/boss/cutin/boss_cutin.h"
#include "game/opponents/boss/parring_boss_controller.h"
#include "game/opponents/boss/shield_boss_controller.h"
#include "game/opponents/boss/stab_boss_controller.h"
#include "game/opponents/boss/stage_boss.h"
#include "game/opponents/boss/summons_boss_controller.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/opponents/boss/boss_world.h"

namespace Orvane::bosstest {
namespace {

namespace fs = std::filesystem;

// Checks loaded templates and parameter tables against the names, counts and references the boss
// code relies on. Most tests instantiate a template by the name the game code itself computes, so
// a naming rule and its asset are tested together.
class BossContent : public BossWorld {
 protected:
  // Looks only for the boss prefab folder, not for single templates: with the folder there, one
  // missing template is a failure and not a skip.
  static bool Generated() { return fs::exists(fs::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Boss"); }
  // A missing template records a failure that does not stop the test and gives null, so a caller
  // that goes on to use the object asserts on it first.
  eng::GameObject* Load(const std::string& name) {
    eng::GameObject* t = eng::Assets::current().LoadPrefab(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? eng::Instantiate(t) : nullptr;
  }
  // The rows keep the order of the table. One test below uses a row's position as its stage id,
  // another uses the row's prefab_id to find the layout.
  static eng::Json Stages() {
    std::ifstream f(fs::path(ORVANE_SOURCE_DIR) / "assets/AssetBundles/InApp/Parameter/stage_table.json");
    return eng::Json::parse(f)["stageTable"];
  }
};

TEST_F(BossContent, EachKindHasItsControllerWithBodySendersAndBlow) {
  if (!Generated()) GTEST_SKIP() << "no generated content";
  // Indexed by the number of the eBossKind, so the order must follow the enum, and a new kind
  // needs its entry at the matching place before Max moves on.
  const char* types[] = {"Orvane.BossController", "Orvane.SummonsBossController", "Orvane.ParringBossController",
                         "Orvane.ShieldBossController", "Orvane.StabBossController"};
  for (int kind = 0; kind < int(eBossKind::Max); ++kind) {
    const std::string name = BossCore::ControllerName(eBossKind(kind));
    SCOPED_TRACE(name);
    eng::GameObject* g = Load(name);
    ASSERT_NE(g, nullptr);
    // Asking for the base class also finds the derived controllers; the type name on the next
    // lines then tells which one the template really carries.
    auto* c = g->GetComponent<BossController>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->type()->name, types[kind]);
    EXPECT_TRUE(g->CompareTag("Character"));
    EXPECT_EQ(g->layer(), int(GameSettings::eLayer::CutObject));
    EXPECT_NE(c->_self_rb.get(), nullptr);
    EXPECT_NE(c->_collider.get(), nullptr);
    ASSERT_NE(c->_attack_collider.get(), nullptr);
    EXPECT_TRUE(c->_attack_collider->gameObject()->CompareTag("BossWeapon"));
    ASSERT_NE(c->_move_action_sender.get(), nullptr);
    // The sender must point at the controller of this instance. A reference still leading to the
    // template would send the boss's actions to an object outside the fight.
    EXPECT_EQ(c->_move_action_sender->_boss.get(), c);
    EXPECT_EQ(c->_attack_action_sender->_action_type, BossActionSender::eActionType::Attack);
    EXPECT_NE(c->_falter_effect_obj.get(), nullptr);
    EXPECT_NE(g->GetComponent<CutTarget>()->cutMaterial(), nullptr);
  }
  // Parts that belong to single kinds and so cannot be checked in the loop above.
  auto* stab = Load("Boss04")->GetComponent<StabBossController>();
  EXPECT_EQ(stab->_stab_weapon_locators.size(), 5u);
  EXPECT_EQ(Load("Boss03")->GetComponent<ShieldBossController>()->_shield_origins.size(), 1u);
  EXPECT_GT(Load("Boss01")->GetComponent<SummonsBossController>()->MAX, 1);
}

TEST_F(BossContent, EveryWorldHasBothModelsWithEveryPartAndWeapon) {
  if (!Generated()) GTEST_SKIP() << "no generated content";
  for (int world = 0; world < int(eWorldId::Max); ++world)
    for (eStageType type : {eStageType::MiddleBoss, eStageType::Boss}) {
      // The name is built from world and stage type: world 0 with the type Boss gives
      // BossModel_00_01, the name the fight tests expect too.
      const std::string name = BossModel::TemplateName(world, type);
      SCOPED_TRACE(name);
      eng::GameObject* g = Load(name);
      ASSERT_NE(g, nullptr);
      auto* m = g->GetComponent<BossModel>();
      ASSERT_NE(m, nullptr);
      for (int p = 0; p < BossModel::kPartCount; ++p) {
        ASSERT_NE(m->GetParts(BossModel::eParts(p)), nullptr) << p;
        // Compares each part with the name at the same index of kPartNames, so two parts wired in
        // each other's place fail even though neither is null.
        EXPECT_EQ(m->GetParts(BossModel::eParts(p))->gameObject()->name(), BossModel::kPartNames[p]);
      }
      EXPECT_NE(m->gun(), nullptr) << "the gun of the opening shot";
      ASSERT_NE(m->skinRenderer(), nullptr);
      EXPECT_NE(m->skinRenderer()->sharedMesh, nullptr);
      EXPECT_NE(m->attachment(), nullptr);
      ASSERT_NE(m->Anim(), nullptr);
      ASSERT_NE(m->Anim()->animator(), nullptr);
      ASSERT_NE(m->Anim()->animator()->controller, nullptr);
      // Each weapon kind needs at least one weapon on each model, and each weapon needs both a
      // collider for the stroke to meet and a CutTarget for the slicer.
      for (int k = 0; k < BossModel::kWeaponKindCount; ++k) {
        const auto& weapons = m->GetWeapon(eBossWeaponKind(k));
        EXPECT_FALSE(weapons.empty()) << "kind " << k;
        for (const auto& w : weapons) {
          ASSERT_NE(w.get(), nullptr);
          EXPECT_NE(w->Collider(), nullptr);
          EXPECT_NE(w->GetComponent<CutTarget>(), nullptr);
        }
      }
    }
}

TEST_F(BossContent, TheAnimatorHasEveryNamedStateByNumber) {
  if (!Generated()) GTEST_SKIP() << "no generated content";
  // This one model stands for the rest; the state names are not checked on the other models.
  eng::GameObject* g = Load("BossModel_00_01");
  ASSERT_NE(g, nullptr);
  eng::Animator* a = g->GetComponent<BossModel>()->Anim()->animator();
  const auto& names = BossAnimation::STATE_NAMES();
  // HasState takes the hash of a name on layer 0, so a state renamed in the controller but not in
  // STATE_NAMES fails here with its name.
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_TRUE(a->HasState(0, eng::Animator::StringToHash(names[i]))) << names[i];
}

TEST_F(BossContent, TheBossDataListsAModelForEveryBossStage) {
  if (!Generated()) GTEST_SKIP() << "no generated content";
  const BossModelData data = BossCutin::LoadModelData();
  const eng::Json rows = Stages();
  int bosses = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    // A row without a stage_type reads as 0 instead of throwing.
    const int type = rows[i].value("stage_type", 0);
    if (type != int(eStageType::Boss) && type != int(eStageType::MiddleBoss)) continue;
    ++bosses;
    // stageId is matched with the row's position in the table, counted from 0, so inserting a
    // stage above a boss row means the boss data has to be made again.
    const bool listed = std::any_of(data.modelDatas.begin(), data.modelDatas.end(),
                                    [i](const BossModelData::ModelInfo& m) { return m.stageId == int32_t(i); });
    EXPECT_TRUE(listed) << "stage index " << i;
  }
  // Without this an empty table would pass, as zero bosses would equal zero models.
  EXPECT_GT(bosses, 0);
  // Together with the search in the loop this rules out spare and double entries: with four boss
  // rows, each found, a fifth entry of whatever stage makes the sizes differ.
  EXPECT_EQ(int(data.modelDatas.size()), bosses);
}

TEST_F(BossContent, BossStagesHoldTheBossInTheirLastWave) {
  if (!Generated()) GTEST_SKIP() << "no generated content";
  const eng::Json rows = Stages();
  for (const auto& r : rows) {
    const int type = r.value("stage_type", 0);
    if (type != int(eStageType::Boss) && type != int(eStageType::MiddleBoss)) continue;
    // The id is padded to two digits, so a prefab_id of 7 loads Stage07.
    const std::string name = fmt::format("Stage{:02}", r.value("prefab_id", 0));
    SCOPED_TRACE(name);
    eng::GameObject* g = Load(name);
    ASSERT_NE(g, nullptr);
    auto* stage = g->GetComponent<StageBoss>();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->boss(), nullptr);
    ASSERT_FALSE(stage->_stage_waves.empty());
    StageWave* last = stage->_stage_waves.back().get();
    // The boss has to be a direct child of the last wave; sitting deeper in it, or under an
    // earlier wave, fails.
    EXPECT_EQ(stage->boss()->transform()->parent(), last->transform());
    EXPECT_GT(last->_max_defeat_num, 1) << "the weapons and the body's first cut";
  }
}

TEST_F(BossContent, ABossWithoutGaugesShowsTheSharedOnesAndGivesThemBack) {
  PoolContent({BossCore::kGaugePoolName}, false);
  PoolController(eBossKind::ObstacleSplash, "Orvane.ParringBossController");
  PoolModel(0, false);
  BossCore* c = MakeCore(eBossKind::ObstacleSplash);
  // Both gauges are taken out of the data before SetUp, which leaves the core to find its own in
  // the pool under kGaugePoolName.
  c->_data.hpGauge.reset();
  c->_data.tapGauge.reset();
  c->SetUp();
  BossController* boss = Controller();
  ASSERT_NE(boss, nullptr);
  Item_HPGauge* hp = boss->hpGauge();
  Item_HPGauge* tap = boss->tapGauge();
  ASSERT_NE(hp, nullptr);
  ASSERT_NE(tap, nullptr);
  EXPECT_NE(hp, tap);
  eng::GameObject* canvas = hp->transform()->parent()->gameObject();
  // rfind from position 0 tests for a prefix, so the pooled canvas may carry a suffix after the
  // pool's name.
  EXPECT_EQ(canvas->name().rfind(BossCore::kGaugePoolName, 0), 0u);
  EXPECT_TRUE(canvas->activeSelf());
  EXPECT_FALSE(hp->gameObject()->activeSelf()) << "hidden until the boss falters";
  EXPECT_FALSE(tap->gameObject()->activeSelf()) << "hidden until the duel";
  EXPECT_FLOAT_EQ(tap->_front_gauge->fillAmount, 0.5f);
  // The duel hides the gauge's body (its second child) while the prompt plays.
  ASSERT_GT(tap->transform()->childCount(), 1);
  // The index matters as much as the path: if another child were put before the body, hiding child
  // 1 would hide the wrong object.
  EXPECT_NE(tap->transform()->GetChild(1)->Find("Frame/Back/Front"), nullptr);
  tap->gameObject()->SetActive(true);
  const TweenArray tweens = TweenUtility::GetTweens(tap->transform());
  for (const char* group : {"slash_in", "slash_out"})
    EXPECT_TRUE(std::any_of(tweens.begin(), tweens.end(), [group](const eng::Ref<Tween>& t) {
      return t && t->_group_name == group;
    })) << group;
  // The canvas goes back switched off and the data's fields are empty again, as they were before
  // SetUp, so the data holds no gauge that another user of the pool may be showing.
  c->TearDown();
  EXPECT_FALSE(canvas->activeSelf());
  EXPECT_FALSE(c->_data.hpGauge) << "a lent gauge is not kept in the data";
  EXPECT_FALSE(c->_data.tapGauge);
}

TEST_F(BossContent, TheCutInAndItsMenuLoad) {
  eng::GameObject* g = Load(BossCutin::kPoolName);
  ASSERT_NE(g, nullptr);
  auto* cutin = g->GetComponent<BossCutin>();
  ASSERT_NE(cutin, nullptr);
  ASSERT_EQ(cutin->_model_roots.size(), 2u);
  for (const auto& r : cutin->_model_roots) {
    ASSERT_NE(r.get(), nullptr);
    // The name shows that each entry leads to a root node meant for a model and not to some other
    // object of the cut-in.
    EXPECT_EQ(r->gameObject()->name(), "Root");
  }
  EXPECT_NE(cutin->_cutin_material, nullptr);
  EXPECT_FALSE(cutin->_tweens.empty());
  eng::GameObject* menu = Load(Menu_BossCutin::kCanvasName);
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->GetComponent<Menu_BossCutin>(), nullptr);
}

}  // namespace
}  // namespace Orvane::bosstest
