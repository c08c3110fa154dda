#pragma once
// The canvas layer of a world: every enabled canvas, their layout, the
// geometry the renderer draws and the raycasts pointer events use.
//
// What the renderer does with it: after drawing a camera, draw
// `ListsForCamera(camera)` in order; after every camera, draw
// `OverlayLists()`. Each list is a triangle list (positions already in world
// space for camera and world canvases, in screen pixels for overlays) with
// its view-projection matrix, cut into batches that share a texture and a clip
// rectangle. Draw them with alpha blending (source alpha, one minus source
// alpha), no depth test or write, no face culling, colour = vertex colour ×
// texture; a clipped batch sets the scissor to its rectangle (screen pixels,
// origin bottom left).
#include <memory>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_vertex.h"
#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace eng {

class Graphic;

struct CanvasBatch {
  std::shared_ptr<Texture> texture;  // never empty: white for untextured graphics
  bool clipped = false;
  Rect clipRect;                     // screen pixels, when clipped
  uint32_t firstVertex = 0;
  uint32_t vertexCount = 0;
};

struct CanvasDrawList {
  Ref<Canvas> canvas;
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Camera* camera = nullptr;          // the camera it is drawn after; nullptr for overlays
  int sortingOrder = 0;
  Matrix4x4 viewProjection{1.0f};
  std::vector<UIVertex> vertices;    // triangle list
  std::vector<CanvasBatch> batches;  // in draw order
};

// One graphic under a screen point, topmost first in RaycastAll.
struct RaycastResult {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;          // the canvas whose draw list holds it
  Camera* eventCamera = nullptr;
  int order = 0;                     // global draw order; larger is nearer the eye
};

class CanvasSystem {
 public:
  CanvasSystem();
  ~CanvasSystem();
  CanvasSystem(const CanvasSystem&) = delete;
  CanvasSystem& operator=(const CanvasSystem&) = delete;

  // The current world's canvas layer.
  static CanvasSystem& current();

  void Add(Canvas* c);
  void Remove(Canvas* c);
  // Enabled canvases in the order they were enabled.
  std::vector<Canvas*> canvases() const;

  // Places root canvases, brings every RectTransform up to date, runs size
  // fitters and layout groups.
  void UpdateLayout();

  // Every raycast target under the screen point, topmost first. Targets are
  // graphics with `raycastTarget`, active and enabled, whose canvas groups
  // block raycasts, inside every clipping mask above them. Lays out first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

  // Rebuilds every draw list now (layout included).
  void Rebuild();
  // The draw lists of this frame, rebuilt on the first request of a frame.
  const std::vector<CanvasDrawList>& drawLists();
  // The lists drawn after `camera`, in order: screen-space canvases of that
  // camera and world-space canvases on a layer it sees.
  std::vector<const CanvasDrawList*> ListsForCamera(const Camera* camera);
  // The lists drawn over everything, in order.
  std::vector<const CanvasDrawList*> OverlayLists();

 private:
  struct Build;
  void PlaceRoot(Canvas* c);
  std::vector<Canvas*> roots() const;
  void Collect(Build& b);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<CanvasDrawList> lists_;
  int64_t builtFrame_ = -1;
};

}  // namespace eng
