#pragma once
// Building blocks for canvas tests: a world with a portrait screen, canvases
// and elements made in code, and frames driven with a scripted pointer.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/world.h"

namespace canvas_test {

inline eng::RectTransform* RT(eng::GameObject* g) { return dynamic_cast<eng::RectTransform*>(g->transform()); }

// An element under a parent, anchored at the parent's centre.
inline eng::GameObject* Element(const std::string& name, eng::GameObject* parent, eng::Vector2 position,
                                eng::Vector2 size) {
  eng::GameObject* g = eng::World::current().CreateObject(name, nullptr, &eng::RectTransform::StaticType());
  if (parent) g->transform()->SetParent(parent->transform(), false);
  eng::RectTransform* rt = RT(g);
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return g;
}

// An element that fills its parent.
inline eng::GameObject* Stretched(const std::string& name, eng::GameObject* parent) {
  eng::GameObject* g = Element(name, parent, {0, 0}, {0, 0});
  RT(g)->anchorMin = {0, 0};
  RT(g)->anchorMax = {1, 1};
  return g;
}

inline eng::Canvas* MakeCanvas(const std::string& name, eng::RenderMode mode = eng::RenderMode::ScreenSpaceOverlay,
                               int sortingOrder = 0, eng::Camera* camera = nullptr) {
  eng::GameObject* g = eng::World::current().CreateObject(name, nullptr, &eng::RectTransform::StaticType());
  auto* c = g->AddComponent<eng::Canvas>();
  c->renderMode = mode;
  c->sortingOrder = sortingOrder;
  c->worldCamera = eng::Ref<eng::Camera>(camera);
  return c;
}

inline eng::Image* AddImage(eng::GameObject* g, eng::Color color = eng::Color::white()) {
  auto* img = g->AddComponent<eng::Image>();
  img->color = color;
  return img;
}

// A world with a 1080 x 1920 screen.
class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() {
    world.screen().width = 1080;
    world.screen().height = 1920;
  }
  // One frame with the primary pointer down or up at a screen point.
  void Frame(bool down, eng::Vector2 at, float dt = 1.0f / 60.0f) {
    world.input().BeginFrame();
    world.input().SetPointer(down, at);
    world.Frame(dt);
  }
  void Tap(eng::Vector2 at) {
    Frame(true, at);
    Frame(false, at);
  }
  eng::World world;
};

}  // namespace canvas_test
