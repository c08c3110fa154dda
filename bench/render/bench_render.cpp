// One offscreen frame at 540 × 960 of a busy stage: 300 lit objects, 200
// live particles, a slash trail and two interface canvases of 50 elements
// each, on whatever GL the machine offers (Mesa's software renderer on a
// server). Reports milliseconds a frame (the benchmark's time: simulation,
// drawing and the GPU finishing it) and draw calls and triangles a frame.
// ORVANE_BENCH_PNG=file.png writes the frame it measured, to look at.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/offscreen.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/showcase.h"

namespace {

eng::OffscreenContext* Context() {
  static std::string why;
  static std::unique_ptr<eng::OffscreenContext> ctx = eng::OffscreenContext::Create(&why);
  if (!ctx) std::fprintf(stderr, "bench_render: no offscreen GL: %s\n", why.c_str());
  return ctx.get();
}

eng::GameObject* Element(const char* name, eng::Transform* parent, eng::Vector2 anchor, eng::Vector2 pos,
                         eng::Vector2 size, eng::Color color) {
  eng::GameObject* g = eng::World::current().CreateObject(name, nullptr, &eng::RectTransform::StaticType());
  g->transform()->SetParent(parent, false);
  auto* rt = dynamic_cast<eng::RectTransform*>(g->transform());
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  g->AddComponent<eng::Image>()->color = color;
  return g;
}

// A heads-up display over the play camera and a menu panel over everything:
// 50 elements each.
void Canvases(eng::Camera* camera) {
  auto make = [](const char* name, eng::RenderMode mode, eng::Camera* cam, int order) {
    eng::GameObject* g = eng::World::current().CreateObject(name, nullptr, &eng::RectTransform::StaticType());
    auto* c = g->AddComponent<eng::Canvas>();
    c->renderMode = mode;
    c->worldCamera = eng::Ref<eng::Camera>(cam);
    c->planeDistance = 1;
    c->sortingOrder = order;
    return g->transform();
  };
  eng::Transform* hud = make("Canvas_HUD", eng::RenderMode::ScreenSpaceCamera, camera, 0);
  for (int i = 0; i < 50; ++i)
    Element("Hud", hud, {0, 1}, {30.0f + float(i % 10) * 48, -40.0f - float(i / 10) * 48}, {40, 40},
            eng::Color(1, 0.8f, 0.2f, 0.9f));
  eng::Transform* menu = make("Canvas_Menu", eng::RenderMode::ScreenSpaceOverlay, nullptr, 10);
  for (int i = 0; i < 50; ++i)
    Element("Menu", menu, {0.5f, 0}, {-225.0f + float(i % 10) * 50, 40.0f + float(i / 10) * 50}, {44, 44},
            eng::Color(0.2f, 0.5f, 0.9f, 0.85f));
}

void BM_RenderFrame(benchmark::State& state) {
  if (!Context()) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  const int samples = int(state.range(0));
  eng::World world;
  eng::OffscreenTarget target(540, 960, samples);
  eng::RenderSystem& renderer = eng::RenderSystem::Install(world);
  renderer.SetTarget(target.framebuffer(), 540, 960);
  eng::ShowcaseOptions options;
  options.litObjects = 300;
  options.particles = 200;
  options.freezeEffects = false;
  eng::Showcase scene = eng::Showcase::Build(options);
  Canvases(scene.camera);
  // Let the sparks reach their steady count before measuring.
  for (int i = 0; i < 90; ++i) world.Frame(1.0f / 60.0f);
  eng::OffscreenTarget::Finish();

  for (auto _ : state) {
    world.Frame(1.0f / 60.0f);
    eng::OffscreenTarget::Finish();
  }
  const eng::RenderStats& s = renderer.stats();
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["triangles"] = s.triangles;
  state.counters["lit_objects"] = scene.meshRenderers;
  state.counters["renderers_drawn"] = s.renderersDrawn;
  state.counters["particles"] = scene.sparks ? scene.sparks->particleCount() : 0;
  state.counters["msaa"] = target.samples();
  if (const char* png = std::getenv("ORVANE_BENCH_PNG")) target.SavePNG(png);
}
BENCHMARK(BM_RenderFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
