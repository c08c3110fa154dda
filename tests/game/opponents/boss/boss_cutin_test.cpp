// The boss cut-in on the title screen: which boss it announces, the pose of
// each type with its gun or its sword, the silhouette material and what the
// model looks like once it is back in the pool.
#include <gtest/gtest.h>

#include "game/content/master/master_data_manager.h"
#include "game/content/master/stage_table.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_settings.h"
#include "game/opponents/boss/cutin/boss_cutin.h"
#include "tests/game/opponents/boss/boss_world.h"

namespace Orvane::bosstest {
namespace {

// Drives BossCutin against a four-row stage table and a hand-made pool, with no generated content.
// The constructor rewrites the table, pools one model for the middle boss and one for the boss,
// and fills the cut-in's own fields directly. Tests that need a model on show go through Play(),
// which steps frames and hands the shown model to a callback, so pose checks run during the cut-in
// and clean-up checks after it. Stage arguments are zero-based row indices.
class BossCutinTest : public BossWorld {
 protected:
  BossCutinTest() {
    // Rows: a plain stage, a middle boss with its gun, the boss with its sword, a plain stage.
    auto& rows = MasterDataManager::instance()->Get<MasterData_StageTable>()->stageTable;
    // The new rows are copies of the first, so the columns not set below keep its values. The
    // table must already hold at least one row, since front() is read.
    rows.resize(4, rows.front());
    const eStageType types[] = {eStageType::Normal, eStageType::MiddleBoss, eStageType::Boss, eStageType::Normal};
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i].id = int32_t(i) + 1;
      rows[i].stage_type = types[i];
      rows[i].boss_cutin_type = i == 2 ? eBossCutinType::Sword : eBossCutinType::Gun;
    }
    middle = PoolModel(0, false, 1)->GetComponent<BossModel>();
    boss = PoolModel(0, true, 1)->GetComponent<BossModel>();
    eng::GameObject* menu = eng::GameObject::Create(Menu_BossCutin::kCanvasName);
    menu->SetActive(false);
    menu->AddComponent<Menu_BossCutin>();
    AddPool(menu, false);

    eng::GameObject* g = eng::GameObject::Create("BossCutin");
    for (const char* path : {"ModelRoot00", "ModelRoot01"}) {
      eng::GameObject* r = eng::GameObject::Create(path);
      r->transform()->SetParent(g->transform(), false);
      eng::GameObject::Create("Root")->transform()->SetParent(r->transform(), false);
    }
    g->SetActive(false);
    cutin = g->AddComponent<BossCutin>();
    cutin->AuthoringDefaults();
    // Set after AuthoringDefaults(), so this value and the material below are the ones left in
    // place.
    cutin->_show_time = 0.3f;
    silhouette = eng::Material::Create("Silhouette", "Orvane/Unlit", eng::Color(0.1f, 0.05f, 0.2f, 1));
    cutin->_cutin_material = silhouette;
    BossModelData::ModelInfo gun, sword;
    // stageId is matched with the boss row's index, not its id column. Playing from stage 0 leads
    // to row 1, whose id is 2, and uses the entry with stageId 1.
    gun.stageId = 1;
    gun.weaponKind = eBossWeaponKind::Sword;
    sword.stageId = 2;
    sword.weaponKind = eBossWeaponKind::Hammer;
    cutin->_boss_master_data.modelDatas = {gun, sword};
  }

  // Runs the cut-in, calling `during` once the model is on show.
  void Play(int32_t stage_id, const std::function<void(BossModel*)>& during) {
    Routine r = Co::Run(cutin->OpenCutin(stage_id));
    bool seen = false;
    // The cap of 600 frames turns a cut-in that never ends into a failed check instead of a hang.
    // The model is looked for before each step, so one shown as soon as the routine starts is
    // caught too.
    for (int i = 0; i < 600 && Co::IsRun(r); ++i) {
      if (!seen && cutin->shownModel()) {
        seen = true;
        if (during) during(cutin->shownModel());
      }
      Frames(1);
    }
    EXPECT_FALSE(Co::IsRun(r)) << "the cut-in ends";
    if (during) {
      EXPECT_TRUE(seen) << "a model was shown";
    }
  }

  BossCutin* cutin = nullptr;
  BossModel* middle = nullptr;
  BossModel* boss = nullptr;
  std::shared_ptr<eng::Material> silhouette;
};

TEST_F(BossCutinTest, AGunCutInShowsTheGunInSilhouetteAndHidesTheSword) {
  Play(0, [&](BossModel* m) {
    EXPECT_EQ(m, middle) << "a middle boss is the _00 model";
    EXPECT_EQ(m->transform()->parent(), cutin->_model_roots[0].get());
    EXPECT_TRUE(m->GetParts(BossModel::eParts::Gun)->gameObject()->activeSelf());
    // The entry for this boss lists Sword, yet the swords must stay hidden: the row's cut-in type
    // decides, not the listed weapon.
    for (const auto& w : m->GetWeapon(eBossWeaponKind::Sword)) EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(m->Anim()->State(), int32_t(BossAnimation::eState::Cutin01));
    EXPECT_EQ(m->gameObject()->layer(), int(GameSettings::eLayer::UI));
    // Passing true takes in inactive children, so the hidden sword's renderers must carry the
    // silhouette as well.
    for (eng::Renderer* r : m->gameObject()->GetComponentsInChildren<eng::Renderer>(true))
      for (const auto& mat : r->sharedMaterials) EXPECT_EQ(mat, silhouette) << r->gameObject()->name();
    EXPECT_TRUE(cutin->gameObject()->activeSelf());
  });
  EXPECT_FALSE(cutin->gameObject()->activeSelf());
}

TEST_F(BossCutinTest, ASwordCutInShowsTheListedWeaponAndHidesTheGun) {
  Play(1, [&](BossModel* m) {
    EXPECT_EQ(m, boss);
    EXPECT_EQ(m->transform()->parent(), cutin->_model_roots[1].get());
    EXPECT_FALSE(m->GetParts(BossModel::eParts::Gun)->gameObject()->activeSelf());
    // Hammer differs from the cut-in type's name on purpose, which shows that the weapon comes
    // from the model entry.
    for (const auto& w : m->GetWeapon(eBossWeaponKind::Hammer)) EXPECT_TRUE(w->gameObject()->activeSelf());
    for (const auto& w : m->GetWeapon(eBossWeaponKind::Sword)) EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(m->Anim()->State(), int32_t(BossAnimation::eState::Cutin00));
  });
}

TEST_F(BossCutinTest, AfterTheCutInTheModelIsBackInThePoolWithItsOwnMaterials) {
  // Copies each material list before the cut-in replaces it; own[i] belongs to renderers[i].
  std::vector<std::vector<std::shared_ptr<eng::Material>>> own;
  auto renderers = boss->gameObject()->GetComponentsInChildren<eng::Renderer>(true);
  for (eng::Renderer* r : renderers) own.push_back(r->sharedMaterials);
  Play(1, nullptr);
  for (size_t i = 0; i < renderers.size(); ++i) EXPECT_EQ(renderers[i]->sharedMaterials, own[i]);
  EXPECT_FALSE(boss->gameObject()->activeSelf());
  EXPECT_EQ(boss->transform()->parent(), poolRoot);
  EXPECT_EQ(boss->gameObject()->layer(), int(GameSettings::eLayer::Char));
  EXPECT_EQ(boss->transform()->localPosition, eng::Vec3::zero);
  EXPECT_EQ(cutin->shownModel(), nullptr);
}

TEST_F(BossCutinTest, NothingIsShownWithoutAModelForTheBossOrBeforeAPlainStage) {
  struct Case {
    const char* what;
    int32_t stage_id;
    std::vector<int32_t> listed;
  };
  // In the first case row 1 is the next boss but only index 2 has an entry. In the others both
  // entries exist, but no boss row follows the stage.
  for (const Case& k : {Case{"no model for the boss", 0, {2}}, Case{"a plain stage next", 2, {1, 2}},
                        Case{"past the table", 9, {1, 2}}}) {
    SCOPED_TRACE(k.what);
    cutin->_boss_master_data.modelDatas.clear();
    for (int32_t id : k.listed) {
      BossModelData::ModelInfo m;
      m.stageId = id;
      cutin->_boss_master_data.modelDatas.push_back(m);
    }
    Routine r = Co::Run(cutin->OpenCutin(k.stage_id));
    Frames(2);
    EXPECT_FALSE(Co::IsRun(r));
    EXPECT_FALSE(middle->gameObject()->activeSelf());
    EXPECT_FALSE(cutin->gameObject()->activeSelf());
  }
}

TEST_F(BossCutinTest, TheNextBossIsTheFirstBossRowAfterTheStage) {
  EXPECT_EQ(BossCutin::NextBossIndex(0), 1);
  // Row 1 is itself a boss, so the search has to start after the given stage. Index 0 can mean
  // none because no row after a stage has that index.
  EXPECT_EQ(BossCutin::NextBossIndex(1), 2);
  EXPECT_EQ(BossCutin::NextBossIndex(2), 0) << "none after the last boss";
}

}  // namespace
}  // namespace Orvane::bosstest
