// Bullets and guns as a player sees them, drawn offscreen and written as PNG
// files (in the system's temporary folder): a generated stage's wave with
// its enemies firing, and every kind of bullet of each world side by side.
// The checks look for what must be visible.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "engine/core/prefab.h"
#include "engine/render/light.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_system.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/world_bullet_table.h"
#include "game/stage/stage.h"
#include "game/stage/stage_wave.h"
#include "tests/game/opponents/bullets/bullets_world.h"

namespace Orvane::bullettest {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;

class BulletFrames : public BulletsWorld {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(ORVANE_GENERATED_ASSETS) / "AssetBundles/InApp/Part/Bullet/Kind/Bullet001.prefab.json"))
      GTEST_SKIP() << "the generated content was not built";
    std::string why;
    if (!eng::OffscreenContext::Shared(&why)) GTEST_SKIP() << "no EGL device for offscreen rendering: " << why;
    renderer = &eng::RenderSystem::Install(world);
    target = std::make_unique<eng::OffscreenTarget>(kWidth, kHeight, 4);
    ASSERT_TRUE(target->ok());
    renderer->SetTarget(target->framebuffer(), kWidth, kHeight);
    camera->fieldOfView = 60;
    eng::GameObject::Create("Sun")->AddComponent<eng::Light>()->transform()->setEulerAngles({50, -30, 0});
    auto table = std::make_unique<MasterData_WorldBulletTable>();
    std::ifstream f(fs::path(ORVANE_SOURCE_DIR) / "assets/AssetBundles/InApp/Parameter/world_bullet_table.json");
    eng::LoadContext ctx("world_bullet_table");
    eng::FromJson(*table, eng::Json::parse(f), ctx);
    MasterDataManager::instance()->Set(std::move(table));
  }
  std::shared_ptr<eng::Texture> Save(const std::string& file) {
    const std::string png = (fs::temp_directory_path() / file).string();
    target->SavePNG(png);
    std::fprintf(stderr, "frame written to %s\n", png.c_str());
    return target->ReadPixels();
  }
  // Pixels that are not the clear colour of an empty scene.
  static int Drawn(const eng::Texture& px, int x0, int y0, int x1, int y1) {
    const eng::Color32 bg = px.GetPixel32(2, 2);
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) {
        const eng::Color32 c = px.GetPixel32(x, y);
        n += (std::abs(int(c.r) - bg.r) + std::abs(int(c.g) - bg.g) + std::abs(int(c.b) - bg.b)) > 40 ? 1 : 0;
      }
    return n;
  }
  eng::Vector2 Pixel(eng::Vector3 p) const {
    const eng::Vector3 s = camera->WorldToViewportPoint(p);
    return {s.x * kWidth, s.y * kHeight};
  }

  eng::RenderSystem* renderer = nullptr;
  std::unique_ptr<eng::OffscreenTarget> target;
};

TEST_F(BulletFrames, EveryKindOfBulletOfEachWorld) {
  // Bullet ids in rows: plain, bomb, paint, angle, counter / shuriken,
  // barrier, key, heavy.
  const int ids[] = {1, 2, 4, 5, 6, 7, 8, 9, 44};
  for (int w = 0; w < int(eWorldId::Max); ++w) {
    SCOPED_TRACE(fmt::format("world {}", w));
    BulletResourcesHolder::instance()->ResisterWorldBullet(w);
    std::vector<eng::Ref<eng::GameObject>> shown;
    for (size_t i = 0; i < std::size(ids); ++i) {
      const BulletBase* t = BulletResourcesHolder::instance()->GetBullet(ids[i]);
      ASSERT_NE(t, nullptr) << ids[i];
      const eng::Vector3 at(-1.3f + 1.3f * float(i % 3), 3.2f - 1.3f * float(i / 3), 6.5f);
      eng::GameObject* g = eng::Instantiate(t->gameObject(), at, eng::Quat::Euler(0, 180, 0));
      g->SetActive(true);
      shown.emplace_back(g);
    }
    Frames(2);
    auto px = Save(fmt::format("orvane_bullets_world{}.png", w));
    for (size_t i = 0; i < std::size(ids); ++i) {
      const eng::Vector2 c = Pixel(shown[i]->transform()->position());
      EXPECT_GT(Drawn(*px, int(c.x) - 25, int(c.y) - 25, int(c.x) + 25, int(c.y) + 25), 600) << "bullet id " << ids[i];
    }
    for (auto& g : shown)
      if (g) eng::Destroy(g.get());
    Frames(1);
  }
}

TEST_F(BulletFrames, AWaveOfAGeneratedStageFiresAtTheRunner) {
  eng::GameObject* t = eng::Assets::current().LoadPrefab("Stage14");
  ASSERT_NE(t, nullptr);
  eng::GameObject* g = eng::Instantiate(t);
  g->SetActive(true);
  auto* stage = g->GetComponent<Stage>();
  ASSERT_NE(stage, nullptr);
  BulletResourcesHolder::instance()->ResisterWorldBullet(2);
  StageWave* wave = stage->_stage_waves[1].get();
  ASSERT_NE(wave, nullptr);
  const eng::Transform* trigger = wave->_wave_info.passingTrans.get();
  camera->transform()->setPosition({0, 1.6f, trigger->position().z + 3.0f});
  for (const auto& gun : wave->_wave_info.guns) Co::Run(gun->Shoot(0));
  Frames(50);
  auto px = Save("orvane_wave_guns.png");
  int bullets = 0;
  for (const auto& gun : wave->_wave_info.guns)
    if (eng::GameObject* b = gun->bullet()) {
      ++bullets;
      EXPECT_LT(b->transform()->forward().z, -0.9f) << "fired back along the path";
    }
  EXPECT_EQ(bullets, int(wave->_wave_info.guns.size()));
  EXPECT_GT(Drawn(*px, 0, 0, kWidth, kHeight), kWidth * kHeight / 50) << "enemies and bullets in view";
}

}  // namespace
}  // namespace Orvane::bullettest
