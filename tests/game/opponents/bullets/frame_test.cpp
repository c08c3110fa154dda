// Bullets and guns as a player sees them, drawn offscreen and written as PNG
// files (under the build's test-frames/bullets): a generated stage's wave with
// its enemies firing, and every kind of bullet of each world side by side.
// The checks look for what must be visible.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/prefab.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/world_bullet_table.h"
#include "game/stage/stage.h"
#include "game/stage/stage_wave.h"
#include "tests/game/opponents/bullets/bullets_world.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::bullettest {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;

class BulletFrames : public BulletsWorld {
 protected:
  void SetUp() override {
    if (!HasGeneratedBullets()) GTEST_SKIP() << "the generated content was not built";
    ORVANE_REQUIRE_GL();
    frame.emplace(world, "bullets", kWidth, kHeight);
    ASSERT_TRUE(frame->ok());
    camera->fieldOfView = 60;
    eng::test::AddSun();
    MasterDataManager::instance()->Set(stagetest::DesignersTable<MasterData_WorldBulletTable>("world_bullet_table"));
  }
  // Pixels that are not the clear colour of an empty scene.
  static int Drawn(const eng::Texture& px, eng::test::Region r) {
    return eng::test::CountDiffering(px, r, px.GetPixel32(2, 2));
  }
  eng::Vector2 Pixel(eng::Vector3 p) const { return frame->PixelOf(*camera, p); }

  std::optional<eng::test::FrameCapture> frame;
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
    auto px = frame->Save(fmt::format("bullets_world{}.png", w));
    for (size_t i = 0; i < std::size(ids); ++i) {
      const eng::Vector2 c = Pixel(shown[i]->transform()->position());
      EXPECT_GT(Drawn(*px, eng::test::Region::Around(c, 25, 25)), 600) << "bullet id " << ids[i];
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
  auto px = frame->Save("wave_guns.png");
  int bullets = 0;
  for (const auto& gun : wave->_wave_info.guns)
    if (eng::GameObject* b = gun->bullet()) {
      ++bullets;
      EXPECT_LT(b->transform()->forward().z, -0.9f) << "fired back along the path";
    }
  EXPECT_EQ(bullets, int(wave->_wave_info.guns.size()));
  EXPECT_GT(Drawn(*px, frame->whole()), kWidth * kHeight / 50) << "enemies and bullets in view";
}

}  // namespace
}  // namespace Orvane::bullettest
