// A lit scene and the interface over it in one frame: the canvas layer's
// geometry reaches the screen through the renderer's overlay hook, over the
// camera's scene for a screen-space canvas and depth tested inside it for a
// world-space one.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/primitives.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

GameObject* UiObject(const char* name, Transform* parent) {
  GameObject* g = World::current().CreateObject(name, nullptr, &RectTransform::StaticType());
  if (parent) g->transform()->SetParent(parent, false);
  return g;
}

Image* Panel(Transform* parent, Vector2 anchor, Vector2 size, Color color) {
  GameObject* g = UiObject("Panel", parent);
  auto* rt = dynamic_cast<RectTransform*>(g->transform());
  rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
  rt->anchoredPosition = {0, 0};
  rt->sizeDelta = size;
  Image* img = g->AddComponent<Image>();
  img->color = color;
  return img;
}

class SceneAndCanvas : public RenderTest {};

TEST_F(SceneAndCanvas, CubeUnderAScreenCanvasAndBehindAWorldCanvas) {
  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->setTag("MainCamera");
  Camera* cam = camGo->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.1f, 0.2f, 0.6f);
  camGo->transform()->setPosition({0, 0, -4});
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform()->setEulerAngles({30, 20, 0});
  GameObject* cube = CreatePrimitive(PrimitiveType::Cube, Material::Create("Red", "Orvane/Flat", Color(0.9f, 0.2f, 0.1f)));
  cube->transform()->localScale = Vector3(1.5f);

  // A bar across the top of the screen on a camera canvas.
  GameObject* hudGo = UiObject("Canvas_HUD", nullptr);
  Canvas* hud = hudGo->AddComponent<Canvas>();
  hud->renderMode = RenderMode::ScreenSpaceCamera;
  hud->worldCamera = Ref<Camera>(cam);
  hud->planeDistance = 1;
  Panel(hudGo->transform(), {0.5f, 1}, {200, 40}, Color(1, 1, 0));
  // A green board in the scene, half of it behind the cube.
  GameObject* boardGo = UiObject("Canvas_Board", nullptr);
  Canvas* board = boardGo->AddComponent<Canvas>();
  board->renderMode = RenderMode::WorldSpace;
  auto* boardRect = dynamic_cast<RectTransform*>(boardGo->transform());
  boardRect->localPosition = {0, 0, 2};
  boardRect->anchoredPosition = {1.0f, 0};  // a root rectangle's place in the world
  boardRect->localScale = Vector3(0.01f);
  boardRect->sizeDelta = {300, 300};
  Panel(boardGo->transform(), {0.5f, 0.5f}, {300, 300}, Color(0, 1, 0));

  auto px = Frame(200, 200);
  ASSERT_TRUE(px->SavePNG(FramePath("render_scene_and_canvas.png")));
  Color32 bar = px->GetPixel32(100, 190);
  EXPECT_GT(bar.r, 240);
  EXPECT_GT(bar.g, 240);
  EXPECT_LT(bar.b, 15);
  Color32 centre = px->GetPixel32(100, 100);
  EXPECT_GT(centre.r, centre.g + 80) << "the cube, in front of the board";
  Vector3 boardEdge = cam->WorldToScreenPoint({2.2f, 0, 2});
  Color32 visible = px->GetPixel32(int(boardEdge.x), int(boardEdge.y));
  EXPECT_GT(visible.g, 200) << "the board beside the cube";
  EXPECT_LT(visible.r, 30);
  Color32 corner = px->GetPixel32(5, 5);
  EXPECT_GT(corner.b, corner.r + 60) << "background where nothing is";
}

}  // namespace
}  // namespace eng::test
