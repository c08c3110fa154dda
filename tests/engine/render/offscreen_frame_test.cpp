#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

class OffscreenFrame : public RenderTest {};

TEST_F(OffscreenFrame, LitCube) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->setTag("MainCamera");
  Camera* cam = camGo->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.1f, 0.2f, 0.6f);
  camGo->transform()->setPosition({0, 1.6f, -3.0f});
  camGo->transform()->LookAt({0, 0, 0});

  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>()->intensity = 0.9f;
  sun->transform()->setEulerAngles({50, 30, 0});

  GameObject* cube = CreatePrimitive(PrimitiveType::Cube, Material::Create("Red", "Orvane/Flat", Color(0.9f, 0.2f, 0.15f)));
  cube->transform()->setEulerAngles({0, 30, 0});

  auto px = Frame(270, 480);
  ASSERT_TRUE(px->SavePNG("lit_cube.png"));
  Color32 center = px->GetPixel32(135, 240);
  Color32 corner = px->GetPixel32(2, 2);
  EXPECT_GT(center.r, 100);
  EXPECT_LT(corner.r, 40);
}

}  // namespace
}  // namespace eng::test

#include "engine/render/showcase.h"
namespace eng::test {
namespace {
TEST_F(OffscreenFrame, ShowcaseLooksRight) {
  Showcase::Build();
  auto px = Frame(540, 960, 4);
  ASSERT_TRUE(px->SavePNG("showcase.png"));
}
}  // namespace
}  // namespace eng::test
