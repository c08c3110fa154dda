// The bosses as a player sees them, drawn offscreen and written as PNG files
// (under the build's test-frames/boss): every world's middle boss and boss
// side by side, and a boss faltering under its hit-point bar. The checks
// look for what must be visible.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/prefab.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/stage_table.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_settings.h"
#include "game/opponents/boss/cutin/boss_cutin.h"
#include "game/ui/widgets/camera_holder.h"
#include "tests/game/opponents/boss/boss_world.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::bosstest {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;

class BossFrames : public BossWorld {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Boss/Boss00.prefab.json"))
      GTEST_SKIP() << "the generated content was not built";
    ORVANE_REQUIRE_GL();
    frame.emplace(world, "boss", kWidth, kHeight);
    ASSERT_TRUE(frame->ok());
    world.screen().width = kWidth;
    world.screen().height = kHeight;
    camera = MakeMainCamera({0, 2.4f, -9.0f});
    camera->fieldOfView = 50;
    eng::test::AddSun();
  }
  // Pixels (from the bottom left) that differ from the empty scene's corner.
  static int Drawn(const eng::Texture& px, eng::test::Region r) {
    return eng::test::CountDiffering(px, r, px.GetPixel32(2, 2));
  }
  eng::Vector2 Pixel(eng::Vector3 p) const { return frame->PixelOf(*camera, p); }

  eng::Camera* camera = nullptr;
  std::optional<eng::test::FrameCapture> frame;
};

TEST_F(BossFrames, EveryWorldsMiddleBossAndBossStandSideBySide) {
  camera->transform()->setPosition({0, 2.2f, -14.0f});
  for (int w = 0; w < int(eWorldId::Max); ++w) {
    SCOPED_TRACE(fmt::format("world {}", w));
    std::vector<eng::Ref<eng::GameObject>> shown;
    for (eStageType type : {eStageType::MiddleBoss, eStageType::Boss}) {
      eng::GameObject* t = eng::Assets::current().LoadPrefab(BossModel::TemplateName(w, type));
      ASSERT_NE(t, nullptr);
      const eng::Vector3 at(type == eStageType::Boss ? 1.9f : -1.9f, 0, 0);
      eng::GameObject* g = eng::Instantiate(t, at, eng::Quat::Euler(0, 180, 0));
      g->SetActive(true);
      g->GetComponent<BossModel>()->SetUp();
      // The gun in hand, as the boss stands before the charge.
      if (eng::Transform* gun = g->GetComponent<BossModel>()->GetParts(BossModel::eParts::Gun))
        gun->gameObject()->SetActive(true);
      shown.emplace_back(g);
    }
    Frames(3);
    auto px = frame->Save(fmt::format("bosses_world{}.png", w));
    for (const auto& g : shown) {
      const eng::Vector2 c = Pixel(g->transform()->position() + eng::Vector3(0, 1.6f, 0));
      EXPECT_GT(Drawn(*px, eng::test::Region::Around(c, 40, 60)), 4000) << g->name();
    }
    for (auto& g : shown)
      if (g) eng::Destroy(g.get());
    Frames(1);
  }
}

TEST_F(BossFrames, AFalteringBossUnderItsHitPointBar) {
  PoolContent({BossCore::ControllerName(eBossKind::Normal), BossModel::TemplateName(0, eStageType::Boss),
               BossCore::kGaugePoolName},
              false);
  stageRow().stage_type = eStageType::Boss;
  BossCore* c = MakeCore(eBossKind::Normal);
  c->transform()->setPosition({0, 0, 0});
  c->_data.hpGauge.reset();
  c->_data.tapGauge.reset();
  c->SetUp();
  BossController* boss = Controller();
  ASSERT_NE(boss, nullptr);
  Co::Run(boss->FalterReaction());
  Frames(30);
  // Two cuts taken: the bar shows 12 of 14.
  Co::Run(boss->hpGauge()->SetFrontSliderValue(12.0f / 14.0f, true));
  Frames(2);
  auto px = frame->Save("boss_falter.png");
  EXPECT_GT(Drawn(*px, eng::test::Region::Around(Pixel({0, 1.8f, 0}), 60, 80)), 12000)
      << "the boss fills the middle of the view";
  // The bar's red front near its left end, its yellow back near the right.
  const int y = kHeight - 115;
  const eng::Color32 left = px->GetPixel32(kWidth / 2 - 150, y);
  const eng::Color32 right = px->GetPixel32(kWidth / 2 + 200, y);
  EXPECT_GT(int(left.r), 200);
  EXPECT_LT(int(left.g), 110) << "red front";
  EXPECT_GT(int(right.r), 200);
  EXPECT_GT(int(right.g), 170) << "yellow back where the front has gone";
  c->TearDown();
}

TEST_F(BossFrames, TheCutInAnnouncesTheBossInSilhouette) {
  // The interface camera draws the cut-in's model, which sits on the
  // interface layer in front of it, over the stage behind.
  eng::GameObject* ui = eng::GameObject::Create("UICamera");
  auto* uiCamera = ui->AddComponent<eng::Camera>();
  uiCamera->depth = 1;
  uiCamera->clearFlags = eng::CameraClearFlags::Depth;
  uiCamera->cullingMask = 1 << int(GameSettings::eLayer::UI);
  CameraHolder::instance()->Register("UICamera", uiCamera);
  // As in the game, the stage's camera leaves the interface layer out.
  camera->cullingMask = ~(1 << int(GameSettings::eLayer::UI));
  auto& rows = MasterDataManager::instance()->Get<MasterData_StageTable>()->stageTable;
  rows.resize(2, rows.front());
  rows[1].id = 2;
  rows[1].stage_type = eStageType::Boss;
  rows[1].boss_cutin_type = eBossCutinType::Sword;
  PoolContent({BossModel::TemplateName(0, eStageType::Boss), BossCutin::kPoolName, Menu_BossCutin::kCanvasName}, false);
  auto* menu = StagePool::Rent<Menu_BossCutin>(Menu_BossCutin::kCanvasName);
  ASSERT_NE(menu, nullptr);
  Co::Run(menu->Initialize());
  auto* cutin = StagePool::Rent<BossCutin>(BossCutin::kPoolName);
  ASSERT_NE(cutin, nullptr);
  BossModelData::ModelInfo info;
  info.stageId = 1;
  info.weaponKind = eBossWeaponKind::Sword;
  cutin->_boss_master_data.modelDatas = {info};
  Routine r = Co::Run(cutin->Open(0));
  Frames(40);
  ASSERT_NE(cutin->shownModel(), nullptr);
  auto px = frame->Save("boss_cutin.png");
  EXPECT_GT(Drawn(*px, {0, 0, kWidth, kHeight / 2}), kWidth * kHeight / 20) << "the banner and the boss";
  // Above the banner the boss is one flat colour, the material's: no shading,
  // no vertex colours, no fog, so no darker or lighter part of the figure.
  ASSERT_NE(cutin->_cutin_material, nullptr);
  const eng::Color32 flat = eng::Color32::From(cutin->_cutin_material->color());
  const eng::test::Region above_banner{0, kHeight * 2 / 5, kWidth, kHeight};
  const int in_flat = eng::test::Count(*px, above_banner, [&](eng::Color32 c) { return eng::test::Near(c, flat, 3); });
  const int dark_other = eng::test::Count(*px, above_banner, [&](eng::Color32 c) {
    return !eng::test::Near(c, flat, 3) && int(c.r) + c.g + c.b < 240;
  });
  EXPECT_GT(in_flat, 30000) << "the silhouette, " << eng::test::Rgb(flat);
  EXPECT_LT(dark_other, in_flat / 50) << "dark pixels of the figure in another colour";
  // The figure stands in front of the cut-in's own interface: its legs cover
  // the band, unshaded by the band or the screen's shade.
  const eng::test::Region band{0, kHeight / 6, kWidth, kHeight * 2 / 5};
  EXPECT_GT(eng::test::Count(*px, band, [&](eng::Color32 c) { return eng::test::Near(c, flat, 3); }), 4000)
      << "the legs over the band";
  const eng::Vector2 chest = frame->PixelOf(*uiCamera, cutin->shownModel()->transform()->position() +
                                                           eng::Vector3(0, 1.6f, 0));
  eng::test::ExpectProbes(*px, {{"the boss's chest", int(chest.x), int(chest.y), flat, 3}});
  ASSERT_TRUE(Until([&] { return !Co::IsRun(r); }, 600));
}

}  // namespace
}  // namespace Orvane::bosstest
