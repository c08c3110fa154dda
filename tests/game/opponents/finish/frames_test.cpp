// The generated finish games as a player sees them, drawn offscreen and
// written as PNG files under the build's test-frames folder: the first
// bamboo group from where the character stands, the firewood stack from the
// start of the ride, and the first door with its circles. The checks look
// for what must be visible where the player looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/assets/assets.h"
#include "game/content/master/firewood_data_table.h"
#include "game/content/master/master_data_manager.h"
#include "tests/game/opponents/finish/finish_world.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::finishtest {
namespace {

namespace fs = std::filesystem;

// DrawnAround takes its background sample relative to this height, so the two stay in step when
// the size changes.
constexpr int kWidth = 540, kHeight = 960;

class FinishFrames : public FinishWorld {
 protected:
  // The skips come first, so a run without generated content or a GL context builds neither frame
  // nor pools. The games must be pooled here because Rent looks them up by name.
  void SetUp() override {
    if (!HasGeneratedContent()) GTEST_SKIP() << "no generated finish-game content";
    ORVANE_REQUIRE_GL();
    frame.emplace(world, "finish", kWidth, kHeight);
    ASSERT_TRUE(frame->ok());
    eng::test::AddSun();
    camera = MakeMainCamera();
    PoolGeneratedFinishGames([this](eng::GameObject* t, bool multi) { AddPool(t, multi); });
  }
  // A name the pool cannot supply comes back as null, which each test asserts before using the
  // game.
  template <class T>
  T* Rent(const char* name) {
    T* game = StagePool::Rent<T>(name);
    if (game) game->gameObject()->SetActive(true);
    return game;
  }
  // The rotation is built from the direction at - eye, so the two points must differ.
  void LookFrom(eng::Vector3 eye, eng::Vector3 at) {
    camera->transform()->setPosition(eye);
    camera->transform()->setRotation(eng::Quat::LookRotation(at - eye, eng::Vec3::up));
  }
  // Pixels around a world point that differ from the empty sky corner.
  int DrawnAround(const eng::Texture& px, eng::Vector3 p, int half) const {
    // The corner sample must stay free of scenery, or plain sky would count as drawn. With half =
    // 60 the square is about 120 pixels wide, some 14400 pixels, so a test's bound of 60 * 60 asks
    // for roughly a quarter of them.
    return eng::test::CountDiffering(px, eng::test::Region::Around(frame->PixelOf(*camera, p), half, half),
                                     px.GetPixel32(2, kHeight - 3));
  }

  // Stays empty until SetUp has passed its skips.
  std::optional<eng::test::FrameCapture> frame;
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
  // The look is chosen in SetUp, so the name is read after it; each look gets its own picture.
  auto px = frame->Save(fmt::format("bamboo_{}.png", BambooSlashGame::_variants[size_t(game->currentVariant())]));
  EXPECT_GT(DrawnAround(*px, group, 60), 60 * 60) << "the stalks fill the middle of the view";
  game->TearDown();
}

TEST_F(FinishFrames, TheFirewoodStackHangsBeforeTheRide) {
  auto table = std::make_unique<MasterData_FirewoodData>();
  // The only row, so SetUp can lay no other stack; it uses each pattern from 1 to 6. The table has
  // to be in place before SetUp, which lays nothing without one.
  table->firewoodData.push_back({1, {1, 4, 6, 5, 3, 2, 1}});
  MasterDataManager::instance()->Set(std::move(table));
  auto* game = Rent<FirewoodSlashGame>("FirewoodSlashGame");
  ASSERT_NE(game, nullptr);
  game->SetUp(movable);
  const eng::Vector3 top = game->_firewood_root->position();
  // SetUp puts the floor under the last level, so this is half the stack's height: a floor 3.96
  // below the top gives a point 1.98 down.
  const eng::Vector3 middle = (top + game->_floor->position()) * 0.5f;
  LookFrom(game->_start_point->position() + eng::Vector3(0, 0.6f, -3.5f), middle);
  Frames(2);
  auto px = frame->Save(fmt::format("firewood_{}.png", FirewoodSlashGame::_variants[size_t(game->currentVariant())]));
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
  // Execute is not run here, so the test itself shows the door and then the circles, once the cut
  // ahead of time is done.
  door->ShowDoorModel();
  const eng::Vector3 stand = game->_wave_points[0].playerPoint->position();
  const eng::Vector3 centre = door->_canvas->transform()->position();
  LookFrom(stand + eng::Vector3(0, 1.6f, -0.5f), centre);
  Frames(2);
  // Taken with the same camera just before the circles appear, so a later difference at a circle
  // comes from the circle. Comparing with the sky would not do, as the door behind already differs
  // from it.
  auto bare = frame->Pixels();
  door->ShowTargets();
  Frames(2);
  auto px = frame->Save(fmt::format("door_{}.png", ConnectSlashGame::_variants[size_t(game->currentVariant())]));
  EXPECT_GT(DrawnAround(*px, centre, 60), 60 * 60) << "the door fills the middle of the view";
  for (const auto& t : door->targets()) {
    const eng::test::Region circle = eng::test::Region::Around(frame->PixelOf(*camera, t->position()), 10, 10);
    EXPECT_GT(eng::test::CountChanged(*bare, *px, circle, 60), 100) << "the circle shows over the door";
  }
  game->TearDown();
}

}  // namespace
}  // namespace Orvane::finishtest
