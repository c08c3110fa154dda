// Cuts as a player sees them, drawn offscreen and written as PNG files
// (under the build's test-frames/cutting): a crate split by a stroke with its slash
// effect and the flying weapon, the fever slash's sweep, a paint splat on a
// tilted floor, the miss effect. The checks look for what must be visible.
#include <filesystem>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/render/default_assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/cutting/enemy_base.h"
#include "game/cutting/fever_slash.h"
#include "game/cutting/splat_effect.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/slasher_base.h"
#include "tests/game/cutting/slasher_world.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::cuttingtest {
namespace {

namespace fs = std::filesystem;

// The height also bounds the pixel column that the crate test scans.
constexpr int kWidth = 540, kHeight = 960;

class CutFrames : public SlasherWorld {
 protected:
  void SetUp() override {
    ORVANE_REQUIRE_GL();
    frame.emplace(world, "cutting", kWidth, kHeight);
    ASSERT_TRUE(frame->ok());
    camera->fieldOfView = 60;
    eng::test::AddSun();
    // The real weapon model is used only where the generated content holds it; otherwise the pool
    // keeps the prefab it already has. The swap happens here, before a test body can rent a
    // weapon.
    if (fs::exists(fs::path(ORVANE_GENERATED_ASSETS) / "Prefabs/Skins/SkinWeapon01.prefab.json")) {
      pack->FindPool("SkinWeapon01")->prefab = eng::Assets::current().LoadPrefab("SkinWeapon01");
    }
    floorObject = eng::CreatePrimitive(eng::PrimitiveType::Plane,
                                       eng::Material::Create("Grass", "Orvane/Flat", eng::Color(0.42f, 0.74f, 0.38f, 1)));
    floorObject->transform()->setPosition({0, 0, 8});
    SplatEffect::floor = floorObject->transform();
  }
  // The floor is a static member and would carry over into the next test, still naming this test's
  // plane, if it were not reset.
  void TearDown() override { SplatEffect::floor.reset(); }

  // The wood material replaces the blue one MakeCuttable gives, so that IsWood can pick the crate
  // out by colour. The crate is marked as not pooled before the cleaner sets it up, in the same
  // order as the defeat tests.
  eng::GameObject* Crate(eng::Vector3 at) {
    auto mesh = eng::Primitives::RoundedBox({0.9f, 0.9f, 0.9f}, 0.12f, 2);
    eng::GameObject* g = MakeCuttable("Crate", at, mesh, eng::Assets::current().Find<eng::Material>("Materials/Cutting/CutFace"));
    g->GetComponent<eng::MeshRenderer>()->sharedMaterials = {
        eng::Material::Create("Wood", "Orvane/Flat", eng::Color(0.86f, 0.52f, 0.26f, 1))};
    auto* enemy = g->AddComponent<EnemyBase>();
    enemy->setResourcePack(false);
    Cleaner::instance()->SetUp(enemy);
    return g;
  }
  // Projects with the camera as it stands at the call, so a test that moves the camera must do so
  // before asking for a pixel.
  eng::Vector2 Pixel(eng::Vector3 world) const { return frame->PixelOf(*camera, world); }

  std::optional<eng::test::FrameCapture> frame;
  eng::GameObject* floorObject = nullptr;
};

// The wood colour is about (219, 133, 66) in bytes, well inside these limits, which leaves room
// for shading. The grass, about (107, 189, 97), fails on red.
bool IsWood(eng::Color32 c) { return c.r > 150 && c.g > 70 && c.g < 160 && c.b < 90; }
bool IsGlow(eng::Color32 c) { return c.b > 200 && c.g > 150; }

// Looks at two moments of one stroke: after 6 frames the slash effect must glow over the crate,
// and after 18 the halves must have parted.
TEST_F(CutFrames, ACrateSplitByAStroke) {
  eng::GameObject* crate = Crate({0, 1.5f, 4});
  const eng::Vector2 centre = Pixel({0, 1.5f, 4});
  Slash(crate, eng::Vec3::Normalized(eng::Vector3(1, 0.35f, 0)));
  Frames(6);
  auto px = frame->Save("cut_in_progress.png");
  const int cx = int(centre.x);
  EXPECT_GT(eng::test::Count(*px, eng::test::Region::Around(centre, 40, 40), IsGlow), 150)
      << "the slash glows across the crate";
  Frames(12);
  px = frame->Save("cut_pieces.png");
  // Up the crate's middle column: two runs of wood with sky between them.
  int runs = 0;
  // A new run of wood counts only after more than six other pixels. A break of 4 pixels, such as a
  // shaded edge, leaves the count at 1, while a break of 7 makes it 2.
  bool in_wood = false;
  int gap = 0;
  for (int y = 0; y < kHeight; ++y) {
    const bool wood = IsWood(px->GetPixel32(cx, y));
    if (wood && !in_wood && (runs == 0 || gap > 6)) ++runs;
    // Updated after the test above, which needs the length of the gap that has just ended.
    gap = wood ? 0 : gap + 1;
    in_wood = wood;
  }
  EXPECT_EQ(runs, 2) << "the two halves fly apart";
}

TEST_F(CutFrames, TheFeverSlashSweeps) {
  PoolContent({"FeverSlash03"}, false);
  auto* fever = StagePool::Rent<FeverSlash>("FeverSlash03");
  ASSERT_NE(fever, nullptr);
  // The handle is kept so that the end of the play can be asked for later. After 12 frames and 60
  // more the routine must have finished by itself.
  Routine play = Co::Run(fever->Play(nullptr));
  Frames(12);
  auto px = frame->Save("fever_slash.png");
  // The sweeping blade and its arc are right in front of the camera.
  EXPECT_GT(eng::test::Count(*px, frame->whole(), [](eng::Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; }),
            500);
  Frames(60);
  EXPECT_FALSE(Co::IsRun(play));
}

TEST_F(CutFrames, APaintSplatOnATiltedFloor) {
  // The tilt is set before the splat is spawned, because Spawn is handed the floor's angles as
  // they are at that moment. The camera is raised and pitched down 45 degrees to look onto the
  // surface.
  floorObject->transform()->setEulerAngles({0, 0, 12});
  camera->transform()->setPosition({0, 2.6f, 5});
  camera->transform()->setEulerAngles({45, 0, 0});
  // This paint is about (242, 51, 140) in bytes, so it passes the colour test below, while the
  // grass fails it on red and on green.
  SplatEffect::Spawn({0.6f, 1, 8}, floorObject->transform()->eulerAngles(), eng::Color(0.95f, 0.2f, 0.55f, 1));
  Frames(2);
  auto px = frame->Save("splat.png");
  EXPECT_GT(eng::test::Count(*px, frame->whole(), [](eng::Color32 c) { return c.r > 180 && c.g < 110 && c.b > 90; }),
            800)
      << "a pink splat lies on the grass";
}

// The object is an enemy whose gimmick refuses the stroke, so a red mark is expected at its place
// instead of a cut. The count is confined to a region around the object's projected centre.
TEST_F(CutFrames, TheMissEffect) {
  auto* g = MakeCuttable("Bullet", {0, 1.5f, 4}, eng::Primitives::Sphere(0.15f));
  g->AddComponent<EnemyBase>();
  auto* gimmick = g->AddComponent<ScriptedGimmick>();
  gimmick->kind = eGimmickKind::SlashAngle;
  Slash(g);
  Frames(5);
  auto px = frame->Save("miss.png");
  const eng::Vector2 c = Pixel({0, 1.5f, 4});
  EXPECT_GT(eng::test::Count(*px, eng::test::Region::Around(c, 60, 60),
                             [](eng::Color32 p) { return p.r > 200 && p.g < 120 && p.b < 120; }),
            40)
      << "a red cross where the stroke was refused";
}

}  // namespace
}  // namespace Orvane::cuttingtest
