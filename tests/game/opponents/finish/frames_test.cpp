// The generated finish games as a player sees them, drawn offscreen and
// written as PNG files under the build's test-frames folder: the first
// bamboo group from where the character stands, the firewood stack from the
// start of the ride, and the first door with its circles. The checks look
// for what must be visible where the player looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/render/light.h"
#include "engine/render/offscreen.h"
#include "engine/render/render_system.h"
#include "game/content/master/firewood_data_table.h"
#include "game/content/master/master_data_manager.h"
#include "tests/game/opponents/finish/finish_world.h"

namespace Orvane::finishtest {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;

class FinishFrames : public FinishWorld {
 protected:
  void SetUp() override {
    if (!HasGeneratedContent()) GTEST_SKIP() << "no generated finish-game content";
    std::string why;
    if (!eng::OffscreenContext::Shared(&why)) GTEST_SKIP() << "no EGL device for offscreen rendering: " << why;
    renderer = &eng::RenderSystem::Install(world);
    target = std::make_unique<eng::OffscreenTarget>(kWidth, kHeight, 4);
    ASSERT_TRUE(target->ok());
    renderer->SetTarget(target->framebuffer(), kWidth, kHeight);
    eng::GameObject::Create("Sun")->AddComponent<eng::Light>()->transform()->setEulerAngles({50, -30, 0});
    camera = MakeMainCamera();
    std::ifstream f(fs::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Finish/FinishPools.json");
    const eng::Json pools = eng::Json::parse(f, nullptr, false)["pools"];
    for (const auto& p : pools) {
      eng::GameObject* t = eng::Assets::current().LoadPrefab(p["prefab"].get<std::string>());
      ASSERT_NE(t, nullptr);
      AddPool(t, p["is_enable_multi_instance"].get<bool>());
    }
  }
  template <class T>
  T* Rent(const char* name) {
    T* game = StagePool::Rent<T>(name);
    if (game) game->gameObject()->SetActive(true);
    return game;
  }
  void LookFrom(eng::Vector3 eye, eng::Vector3 at) {
    camera->transform()->setPosition(eye);
    camera->transform()->setRotation(eng::Quat::LookRotation(at - eye, eng::Vec3::up));
  }
  std::shared_ptr<eng::Texture> Save(const std::string& file) {
    const fs::path dir = fs::path(ORVANE_FRAMES_DIR) / "finish";
    fs::create_directories(dir);
    target->SavePNG((dir / file).string());
    std::fprintf(stderr, "frame written to %s\n", (dir / file).string().c_str());
    return target->ReadPixels();
  }
  // Pixels around a world point that differ from the empty sky corner.
  int DrawnAround(const eng::Texture& px, eng::Vector3 p, int half) const {
    const eng::Vector3 s = camera->WorldToViewportPoint(p);
    const int cx = int(s.x * kWidth), cy = int(s.y * kHeight);
    const eng::Color32 bg = px.GetPixel32(2, kHeight - 3);
    int n = 0;
    for (int y = std::max(cy - half, 0); y < std::min(cy + half, kHeight); ++y)
      for (int x = std::max(cx - half, 0); x < std::min(cx + half, kWidth); ++x) {
        const eng::Color32 c = px.GetPixel32(x, y);
        n += (std::abs(int(c.r) - bg.r) + std::abs(int(c.g) - bg.g) + std::abs(int(c.b) - bg.b)) > 40 ? 1 : 0;
      }
    return n;
  }

  eng::RenderSystem* renderer = nullptr;
  std::unique_ptr<eng::OffscreenTarget> target;
  eng::Camera* camera = nullptr;
  MovableStandIn* movable = MakeMovable({0, 0, -3});
};

TEST_F(FinishFrames, TheFirstBambooGroupStandsBeforeTheCharacter) {
  auto* game = Rent<BambooSlashGame>("BambooSlashGame");
  ASSERT_NE(game, nullptr);
  game->SetUp(movable);
  const eng::Vector3 stand = game->_wave_points[0].playerPoint->position();
  const eng::Vector3 group = game->_wave_points[0].objectRoot->position() + eng::Vector3(0, 1.0f, 0);
  LookFrom(stand + eng::Vector3(0, 1.8f, -1.5f), group);
  Frames(2);
  auto px = Save(fmt::format("bamboo_{}.png", BambooSlashGame::_variants[size_t(game->currentVariant())]));
  EXPECT_GT(DrawnAround(*px, group, 60), 60 * 60) << "the stalks fill the middle of the view";
  game->TearDown();
}

TEST_F(FinishFrames, TheFirewoodStackHangsBeforeTheRide) {
  auto table = std::make_unique<MasterData_FirewoodData>();
  table->firewoodData.push_back({1, {1, 4, 6, 5, 3, 2, 1}});
  MasterDataManager::instance()->Set(std::move(table));
  auto* game = Rent<FirewoodSlashGame>("FirewoodSlashGame");
  ASSERT_NE(game, nullptr);
  game->SetUp(movable);
  const eng::Vector3 top = game->_firewood_root->position();
  const eng::Vector3 middle = (top + game->_floor->position()) * 0.5f;
  LookFrom(game->_start_point->position() + eng::Vector3(0, 0.6f, -3.5f), middle);
  Frames(2);
  auto px = Save(fmt::format("firewood_{}.png", FirewoodSlashGame::_variants[size_t(game->currentVariant())]));
  EXPECT_GT(DrawnAround(*px, middle, 60), 60 * 60) << "the stack fills the middle of the view";
  game->TearDown();
}

TEST_F(FinishFrames, TheFirstDoorShowsItsCircles) {
  auto* game = Rent<ConnectSlashGame>("ConnectSlashGame");
  ASSERT_NE(game, nullptr);
  game->SetUp(movable);
  ConnectSlashDoor* door = game->door(0);
  ASSERT_NE(door, nullptr);
  ASSERT_TRUE(FramesUntil([door] { return door->IsPreCutDone(); }));
  door->ShowDoorModel();
  const eng::Vector3 stand = game->_wave_points[0].playerPoint->position();
  const eng::Vector3 centre = door->_canvas->transform()->position();
  LookFrom(stand + eng::Vector3(0, 1.6f, -0.5f), centre);
  Frames(2);
  auto bare = target->ReadPixels();
  door->ShowTargets();
  Frames(2);
  auto px = Save(fmt::format("door_{}.png", ConnectSlashGame::_variants[size_t(game->currentVariant())]));
  EXPECT_GT(DrawnAround(*px, centre, 60), 60 * 60) << "the door fills the middle of the view";
  for (const auto& t : door->targets()) {
    const eng::Vector3 s = camera->WorldToViewportPoint(t->position());
    const int cx = int(s.x * kWidth), cy = int(s.y * kHeight);
    int changed = 0;
    for (int y = cy - 10; y < cy + 10; ++y)
      for (int x = cx - 10; x < cx + 10; ++x) {
        const eng::Color32 a = bare->GetPixel32(x, y), b = px->GetPixel32(x, y);
        changed += std::abs(int(a.r) - b.r) + std::abs(int(a.g) - b.g) + std::abs(int(a.b) - b.b) > 60 ? 1 : 0;
      }
    EXPECT_GT(changed, 100) << "the circle shows over the door";
  }
  game->TearDown();
}

}  // namespace
}  // namespace Orvane::finishtest
