/*
 * Lays out the active root canvases, walks their element trees and turns them either into sorted
 * draw lists or into raycast hits. Both uses share one walk, Collect, switched by Build::geometry,
 * and one ordering, SortLists, so hits are ranked the way canvases are drawn. Layout has to run
 * before each walk, since matrices and clip rectangles are read from the transforms it updates.
 * Draw lists are kept in lists_ for one frame number, and the per-camera callbacks read them from
 * there.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>
#include <functional>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/font.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/mask.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/overlay.h"

namespace eng {

namespace {

template <class T>
T* EnabledComponent(const GameObject* g) {
  for (const auto& c : g->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled()) return t;
  return nullptr;
}

// Rectangles that don't meet give an empty one rather than a negative size: x ranges 0..10 and
// 20..30 yield 20..20.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The draw scale counts only when geometry is built. The raycast walk leaves it out, so the clip
// rectangles used for hits don't follow it.
Matrix4x4 LocalMatrix(const Transform* t, bool withDrawScale) {
  Vector3 s = t->localScale;
  if (withDrawScale)
    if (auto* rt = dynamic_cast<const RectTransform*>(t)) s *= rt->drawScale;
  return glm::translate(Matrix4x4(1.0f), t->localPosition) * glm::mat4_cast(t->localRotation) *
         glm::scale(Matrix4x4(1.0f), s);
}

}  // namespace

// Working state of one Collect. With `geometry` set the walk fills the vertices and batches of
// each list; without it, it fills `targets` and leaves the lists empty of geometry.
struct CanvasSystem::Build {
  bool geometry = false;
  struct List {
    CanvasDrawList draw;
    bool overlay = false;
    float cameraDepth = 0;
    float distance = 0;
    // Creation order, the last tie-break when lists are sorted.
    int index = 0;
  };
  struct Target {
    Graphic* graphic;
    // Index into `lists` as collected; after sorting it must be translated through the rank table.
    int list;
    bool clipped;
    Rect clip;
  };
  std::vector<List> lists;
  std::vector<Target> targets;  // in draw order within each list
  UIVertexStream scratch;
};

CanvasSystem::CanvasSystem() : world_(&World::current()) {
  systemId_ = world_->AddSystem(FramePhase::AfterLateUpdate, [this] { SyncRenderHooks(); });
}

// The frame system and the overlay callbacks capture `this`, so both must be withdrawn before the
// object goes.
CanvasSystem::~CanvasSystem() {
  world_->RemoveSystem(systemId_);
  if (auto* ov = world_->findService<Overlays>())
    for (const Hook& h : hooks_) ov->Remove(h.id);
}

void CanvasSystem::SyncRenderHooks() {
  std::vector<Camera*> cams = Camera::allCameras();
  Overlays& ov = Overlays::Of(*world_);
  // A hook goes when its camera has died or is no longer listed; the loop below then adds one for
  // each camera still without.
  std::erase_if(hooks_, [&](const Hook& h) {
    bool keep = h.camera && std::find(cams.begin(), cams.end(), h.camera.get()) != cams.end();
    if (!keep) ov.Remove(h.id);
    return !keep;
  });
  for (Camera* c : cams) {
    bool have = std::any_of(hooks_.begin(), hooks_.end(), [c](const Hook& h) { return h.camera.get() == c; });
    if (!have) hooks_.push_back({Ref<Camera>(c), ov.Add(c, [this](Camera& cam, OverlayDrawList& d) { Draw(cam, d); })});
  }
  // The renderer draws cameras by depth; overlays go after the last of them.
  Camera* last = nullptr;
  // Among cameras of equal depth the later one in the list wins.
  for (Camera* c : cams)
    if (!last || c->depth >= last->depth) last = c;
  lastCamera_ = Ref<Camera>(last);
}

namespace {
void Emit(const CanvasDrawList& list, OverlayDrawList& out, std::vector<OverlayVertex>& scratch) {
  for (const CanvasBatch& b : list.batches) {
    if (b.clipped) out.SetScissor(b.clipRect);
    else out.ClearScissor();
    scratch.resize(b.vertexCount);
    for (uint32_t i = 0; i < b.vertexCount; ++i) {
      const UIVertex& v = list.vertices[b.firstVertex + i];
      scratch[i] = {v.position, v.color, v.uv0};
    }
    out.AddTriangles(b.texture.get(), scratch);
  }
  // Leaves no scissor behind, so the clip of the last batch can't cut whatever is drawn next.
  out.ClearScissor();
}
}  // namespace

void CanvasSystem::Draw(Camera& camera, OverlayDrawList& out) {
  std::vector<OverlayVertex> scratch;
  for (const CanvasDrawList* l : ListsForCamera(&camera)) {
    // Identity, because Collect has already moved the vertices into world space.
    out.SetWorldSpace(Matrix4x4(1.0f));
    Emit(*l, out, scratch);
  }
  // Overlays are emitted for one camera only; otherwise they would be drawn again after each
  // camera.
  if (lastCamera_.get() == &camera) {
    for (const CanvasDrawList* l : OverlayLists()) {
      out.SetPixelSpace();
      Emit(*l, out, scratch);
    }
  }
}

CanvasSystem& CanvasSystem::current() { return World::current().service<CanvasSystem>(); }

void CanvasSystem::Add(Canvas* c) {
  for (const auto& r : canvases_)
    if (r.get() == c) return;
  canvases_.emplace_back(c);
}

// Also sweeps out references whose canvas has died.
void CanvasSystem::Remove(Canvas* c) {
  std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.get() == c; });
}

std::vector<Canvas*> CanvasSystem::canvases() const {
  std::vector<Canvas*> out;
  for (const auto& r : canvases_)
    if (Canvas* c = r.get()) out.push_back(c);
  return out;
}

std::vector<Canvas*> CanvasSystem::roots() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  return out;
}

// Sizes a screen-space root to its pixel rectangle in canvas units, then positions and scales it
// so that those units cover the screen or the camera's view. World-space roots keep their own
// transform.
void CanvasSystem::PlaceRoot(Canvas* c) {
  RenderMode mode = c->effectiveRenderMode();
  if (mode == RenderMode::WorldSpace) return;
  // The scaler goes first, as the scale it writes is read on the next line.
  if (auto* scaler = EnabledComponent<CanvasScaler>(c->gameObject())) scaler->Handle();
  float scale = c->scaleFactor > 1e-6f ? c->scaleFactor : 1.0f;
  Rect px = c->pixelRect();
  Vector2 size = px.size() / scale;
  Transform* t = c->transform();
  Vector3 position;
  Quaternion rotation = Quat::identity;
  float unit = scale;  // world units per canvas unit
  if (mode == RenderMode::ScreenSpaceCamera) {
    // Not null here: without a live camera the effective mode would have been overlay.
    Camera* cam = c->eventCamera();
    // Outside the clip range the canvas would vanish; keep it just inside.
    float d = std::clamp(c->planeDistance, cam->nearClipPlane + 1e-3f, std::max(cam->nearClipPlane + 1e-3f, cam->farClipPlane - 1e-3f));
    Transform* ct = cam->transform();
    position = ct->position() + ct->forward() * d;
    rotation = ct->rotation();
    // Height of the view at distance d. With a 60 degree field of view and d = 100 it is about
    // 115.5, so a canvas 1920 units tall gets about 0.06 world units per canvas unit.
    float height = cam->orthographic ? 2.0f * cam->orthographicSize
                                     : 2.0f * d * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
    unit = size.y > 0 ? height / size.y : 1.0f;
  } else {
    position = Vector3(px.center(), 0.0f);
  }
  if (auto* rt = c->rectTransform()) {
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = size;
  }
  t->setPosition(position);
  t->setRotation(rotation);
  // Cancels the parent's scale so that the canvas ends up at `unit` in the world: unit 1 under a
  // parent scaled by 2 gives a local scale of 0.5. A parent scale near zero is not divided by.
  Vector3 ps = t->parent() ? t->parent()->lossyScale() : Vec3::one;
  auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
  t->localScale = {div(unit, ps.x), div(unit, ps.y), div(unit, ps.z)};
  if (auto* rt = c->rectTransform()) rt->AdoptLocalPosition();
}

// Each root is placed before its subtree is laid out, because the children's rects depend on its
// size. Nested canvases are reached through their root.
void CanvasSystem::UpdateLayout() {
  for (Canvas* c : roots()) {
    PlaceRoot(c);
    LayoutRebuilder::LayoutSubtree(c->transform());
  }
}

// Walks each root depth first, parents before children and siblings in order, so later elements
// land on top within a list.
void CanvasSystem::Collect(Build& b) {
  // What an element inherits from above. It is passed by value, so a group, clip or nested list
  // set in one subtree never leaks into its siblings.
  struct Ctx {
    Matrix4x4 m{1.0f};
    CanvasGroup::State group;
    bool clipped = false;
    Rect clip;
    int list = 0;
  };
  // A nested canvas takes render mode and camera from its root, but sorting order and distance
  // from itself.
  auto newList = [&](Canvas* c, Canvas* root) {
    Build::List l;
    l.draw.canvas = Ref<Canvas>(c);
    l.draw.renderMode = root->effectiveRenderMode();
    l.draw.sortingOrder = c->sortingOrder;
    l.index = int(b.lists.size());
    Camera* cam = root->eventCamera();
    l.overlay = l.draw.renderMode == RenderMode::ScreenSpaceOverlay;
    if (l.overlay) {
      const ScreenState& s = World::current().screen();
      l.draw.viewProjection = glm::ortho(0.0f, float(s.width), 0.0f, float(s.height), -100000.0f, 100000.0f);
    } else if (cam) {
      l.draw.camera = cam;
      l.draw.viewProjection = cam->viewProjectionMatrix();
      l.cameraDepth = cam->depth;
      l.distance = glm::length(c->transform()->position() - cam->transform()->position());
    }
    b.lists.push_back(std::move(l));
    return int(b.lists.size()) - 1;
  };

  std::function<void(Transform*, Ctx, Canvas*, bool)> visit = [&](Transform* t, Ctx ctx, Canvas* root, bool isRoot) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    if (isRoot) {
      ctx.m = t->localToWorldMatrix();
      ctx.list = newList(root, root);
    } else {
      // Without `overrideSorting` a nested canvas opens no list, and its graphics go on in the
      // list of the canvas around it.
      if (auto* nested = EnabledComponent<Canvas>(g); nested && nested->overrideSorting) ctx.list = newList(nested, root);
      ctx.m = ctx.m * LocalMatrix(t, b.geometry);
    }
    // Applied before the graphics are handled, so a group also affects graphics on its own object.
    ctx.group = CanvasGroup::Apply(g, ctx.group);
    // Valid only until the recursion at the end: visiting children may add lists and reallocate
    // the vector.
    Build::List& list = b.lists[size_t(ctx.list)];
    Camera* cam = list.draw.camera;
    auto toScreen = [&](const Vector3& w) -> Vector2 {
      // An overlay root is placed in pixels, so its world x and y already are screen coordinates.
      if (!cam) return {w.x, w.y};
      Vector3 s = cam->WorldToScreenPoint(w);
      return {s.x, s.y};
    };
    Mask* mask = EnabledComponent<Mask>(g);
    auto* rt = dynamic_cast<RectTransform*>(t);
    for (const auto& comp : g->components()) {
      auto* graphic = dynamic_cast<Graphic*>(comp.get());
      if (!graphic || !graphic->enabled() || !rt) continue;
      if (!b.geometry) {
        bool reachable = list.overlay || cam;  // a world canvas needs a camera to be pointed at
        if (graphic->raycastTarget && ctx.group.blocksRaycasts && reachable)
          b.targets.push_back({graphic, ctx.list, ctx.clipped, ctx.clip});
        continue;
      }
      // Comes after the raycast branch, so a hidden mask graphic, like a fully transparent one
      // below, can still be hit.
      if (mask && !mask->showMaskGraphic) continue;
      if (ctx.group.alpha <= 0.0f) continue;
      graphic->BuildMesh(b.scratch, ctx.group.alpha);
      if (b.scratch.empty()) continue;
      std::shared_ptr<Texture> tex = graphic->mainTexture();
      if (!tex) tex = Texture::white();
      CanvasDrawList& d = list.draw;
      // Only the last batch can be extended, since joining an earlier one would change the draw
      // order: textures A, B, A make three batches.
      bool merge = !d.batches.empty() && d.batches.back().texture == tex && d.batches.back().clipped == ctx.clipped &&
                   (!ctx.clipped || d.batches.back().clipRect == ctx.clip);
      if (!merge) {
        CanvasBatch batch;
        batch.texture = tex;
        batch.clipped = ctx.clipped;
        batch.clipRect = ctx.clip;
        batch.firstVertex = uint32_t(d.vertices.size());
        d.batches.push_back(std::move(batch));
      }
      for (UIVertex v : b.scratch) {
        v.position = Vector3(ctx.m * Vector4(v.position, 1.0f));
        d.vertices.push_back(v);
      }
      d.batches.back().vertexCount += uint32_t(b.scratch.size());
    }
    // Done after the object's own graphics, so a mask clips its children but not itself.
    if (rt && (mask || EnabledComponent<RectMask2D>(g))) {
      Rect r = rt->rect();
      Vector2 lo(1e30f), hi(-1e30f);
      // The clip is the screen-aligned box around the transformed corners; a 100x100 mask turned
      // by 45 degrees clips to about 141x141.
      for (Vector2 corner : {r.min(), r.max(), Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMin())}) {
        Vector2 s = toScreen(Vector3(ctx.m * Vector4(corner, 0.0f, 1.0f)));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
      }
      Rect own = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
      // Nested masks can only narrow the clip.
      ctx.clip = ctx.clipped ? Intersect(ctx.clip, own) : own;
      ctx.clipped = true;
    }
    for (size_t i = 0; i < t->children().size(); ++i) visit(t->children()[i], ctx, root, false);
  };

  for (Canvas* root : roots()) visit(root->transform(), Ctx{}, root, true);
}

namespace {
// Sorts the lists into draw order and records where each went: rank[old index] is the new
// position. An order of {2, 0, 1} gives a rank of {1, 2, 0}.
template <class L>
void SortLists(std::vector<L>& lists, std::vector<int>& rank) {
  std::vector<int> order(lists.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const L& x = lists[size_t(a)];
    const L& y = lists[size_t(b)];
    // Overlays go last, and the camera depth and distance keys don't apply to them.
    if (x.overlay != y.overlay) return !x.overlay;
    if (!x.overlay && x.cameraDepth != y.cameraDepth) return x.cameraDepth < y.cameraDepth;
    if (x.draw.sortingOrder != y.draw.sortingOrder) return x.draw.sortingOrder < y.draw.sortingOrder;
    if (!x.overlay && x.distance != y.distance) return x.distance > y.distance;
    return x.index < y.index;
  });
  rank.assign(lists.size(), 0);
  for (size_t i = 0; i < order.size(); ++i) rank[size_t(order[i])] = int(i);
  std::vector<L> sorted;
  sorted.reserve(lists.size());
  for (int i : order) sorted.push_back(std::move(lists[size_t(i)]));
  lists = std::move(sorted);
}
}  // namespace

std::vector<RaycastResult> CanvasSystem::RaycastAll(Vector2 screenPoint) {
  UpdateLayout();
  Build b;
  b.geometry = false;
  Collect(b);
  std::vector<int> rank;
  SortLists(b.lists, rank);
  std::vector<RaycastResult> hits;
  // Greater than any target index, so the list's rank outweighs the position inside it. With 5
  // targets the step is 6: target 4 in the first list gets 4, target 0 in the second gets 6.
  int perList = int(b.targets.size()) + 1;
  for (size_t i = 0; i < b.targets.size(); ++i) {
    const auto& t = b.targets[i];
    const Build::List& list = b.lists[size_t(rank[size_t(t.list)])];
    Camera* cam = list.draw.camera;
    if (t.clipped && !t.clip.Contains(screenPoint)) continue;
    if (!t.graphic->Raycast(screenPoint, cam)) continue;
    hits.push_back({t.graphic, list.draw.canvas.get(), cam, rank[size_t(t.list)] * perList + int(i)});
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.order > b.order; });
  return hits;
}

void CanvasSystem::Rebuild() {
  // A glyph atlas that grows while texts are built moves every glyph's
  // texture coordinates, so the frame is built again with the grown atlas.
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Read before layout, so that an atlas growing during layout is noticed as well.
    uint64_t epoch = Font::atlasEpoch();
    UpdateLayout();
    Build b;
    b.geometry = true;
    Collect(b);
    std::vector<int> rank;
    SortLists(b.lists, rank);
    // Pointers handed out earlier by ListsForCamera and OverlayLists end here.
    lists_.clear();
    for (auto& l : b.lists) lists_.push_back(std::move(l.draw));
    if (Font::atlasEpoch() == epoch) break;
  }
  World* w = World::currentOrNull();
  builtFrame_ = w ? w->time().frameCount : -1;
}

const std::vector<CanvasDrawList>& CanvasSystem::drawLists() {
  World* w = World::currentOrNull();
  // Changes made after the first request of a frame show up in the next frame, unless Rebuild is
  // called.
  if (!w || w->time().frameCount != builtFrame_) Rebuild();
  return lists_;
}

std::vector<const CanvasDrawList*> CanvasSystem::ListsForCamera(const Camera* camera) {
  std::vector<const CanvasDrawList*> out;
  if (!camera) return out;
  for (const CanvasDrawList& l : drawLists()) {
    // Compares the camera's address only. For world-space lists the canvas must still be alive,
    // and a nested canvas with its own list is tested by its own layer.
    if (l.renderMode == RenderMode::ScreenSpaceCamera && l.camera == camera) out.push_back(&l);
    else if (l.renderMode == RenderMode::WorldSpace && l.canvas && camera->SeesLayer(l.canvas->gameObject()->layer()))
      out.push_back(&l);
  }
  return out;
}

std::vector<const CanvasDrawList*> CanvasSystem::OverlayLists() {
  std::vector<const CanvasDrawList*> out;
  for (const CanvasDrawList& l : drawLists())
    if (l.renderMode == RenderMode::ScreenSpaceOverlay) out.push_back(&l);
  return out;
}

}  // namespace eng
