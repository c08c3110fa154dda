/*
 * Ages and extends every enabled trail once a frame, after late update, and turns its points into
 * a ribbon when a camera collects it. Enabling puts a trail on a list kept by the world, and
 * disabling takes it off. Advancing alone adds and expires points; collecting only reads them, so
 * it can run for several cameras.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/default_assets.h"
#include "engine/render/ribbon.h"

namespace eng {

ENG_REGISTER(TrailRenderer)

namespace {
struct TrailPass {
  std::vector<TrailRenderer*> trails;
  int systemId = 0;
  void Tick() {
    float now = Time::time();
    // A trail may destroy its object when it empties; destruction is deferred,
    // so the list stays as it is during the loop.
    for (TrailRenderer* t : trails) t->Advance(now);
  }
};
}  // namespace

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  World& w = World::current();
  TrailPass& pass = w.service<TrailPass>();
  // The first trail enabled adds the system and later ones find its id set. The lambda keeps a
  // reference to the pass, which therefore has to stay where it is.
  if (!pass.systemId) pass.systemId = w.AddSystem(FramePhase::AfterLateUpdate, [&pass] { pass.Tick(); });
  pass.trails.push_back(this);
  points_.clear();
  hadPoints_ = false;
  now_ = Time::time();
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  // The world may already be gone at shutdown, and then there is no list to leave.
  if (World* w = World::currentOrNull())
    if (TrailPass* pass = w->findService<TrailPass>()) std::erase(pass->trails, this);
}

Vector3 TrailRenderer::GetPosition(int i) const {
  return (i >= 0 && i < int(points_.size())) ? points_[size_t(i)].position : Vector3(0.0f);
}

void TrailRenderer::setStartColor(const Color& c) { colorGradient = Gradient(c, endColor()); }
// The gradient is rebuilt from two colours, so whatever it held between its ends is lost.
void TrailRenderer::setEndColor(const Color& c) { colorGradient = Gradient(startColor(), c); }

void TrailRenderer::Advance(float now) {
  now_ = now;
  if (time <= 0) points_.clear();
  else std::erase_if(points_, [&](const Point& p) { return now - p.time > time; });
  if (emitting && time > 0) {
    Vector3 pos = transform()->position();
    // Distance is measured from the last kept point, so slow movement adds up until it counts. The
    // floor of 1e-4 stops a resting object from adding a point each frame when `minVertexDistance`
    // is 0.
    if (points_.empty() || Vec3::Distance(points_.back().position, pos) >= std::max(1e-4f, minVertexDistance))
      points_.push_back({pos, now});
  }
  if (!points_.empty()) hadPoints_ = true;
  else if (autodestruct && hadPoints_ && !emitting) Destroy(gameObject());
}

Bounds TrailRenderer::bounds() const {
  // Starting at the object takes in the head that `Collect` adds.
  Bounds b(transform()->position(), Vector3(0.0f));
  for (const Point& p : points_) b.Encapsulate(p.position);
  b.Expand(std::max(startWidth, endWidth) * widthMultiplier);
  return b;
}

void TrailRenderer::Collect(const Camera& camera, DrawList& out) {
  if (points_.empty() || time <= 0) return;
  const Material* mat = sharedMaterial() ? sharedMaterial().get() : DefaultAssets::LineMaterial();
  // Newest first: the head sits on the object, so the trail never lags a frame behind.
  std::vector<RibbonPoint> strip;
  strip.reserve(points_.size() + 1);
  Vector3 head = transform()->position();
  if (emitting) strip.push_back({head, 0, {}, 0});
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    if (strip.empty() || Vec3::Distance(strip.back().position, it->position) > 1e-5f)
      strip.push_back({it->position, 0, {}, 0});
  // Also keeps the division by size - 1 below from being by zero.
  if (strip.size() < 2) return;
  for (size_t i = 0; i < strip.size(); ++i) {
    // Spaced by index, not by age or length: five points get 0, 0.25, 0.5, 0.75 and 1.
    float t = float(i) / float(strip.size() - 1);
    strip[i].width = Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier;
    strip[i].color = Color32::From(colorGradient.Evaluate(t));
    strip[i].u = t;
  }
  out.BeginDynamic();
  AddRibbon(out, camera.transform()->position(), strip);
  out.EndDynamic(mat, bounds().center, sortingOrder);
}

}  // namespace eng
