#pragma once
// The canvas layer of a world: every enabled canvas, their layout, the
// geometry the renderer draws and the raycasts pointer events use.
//
// Drawing: the layer hands its geometry to the renderer through the
// renderer's overlay callbacks (engine/render/overlay.h), one per enabled
// camera, kept in step with the cameras once a frame (after the late
// updates). After a camera's scene the renderer gets `ListsForCamera(camera)`
// in world space (screen-space canvases of that camera, world-space canvases
// it sees, depth tested against its scene); after the last camera in depth
// order, `OverlayLists()` in screen pixels. Each list is a triangle list cut
// into batches that share a texture and a clip rectangle (scissor, screen
// pixels). With no camera at all nothing is drawn.
#include <memory>
#include <vector>

#include "engine/core/object.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_vertex.h"
#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace eng {

class Graphic;
class OverlayDrawList;
class World;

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
  void SyncRenderHooks();
  void Draw(Camera& camera, OverlayDrawList& out);
  void PlaceRoot(Canvas* c);
  std::vector<Canvas*> roots() const;
  void Collect(Build& b);

  std::vector<Ref<Canvas>> canvases_;
  std::vector<CanvasDrawList> lists_;
  int64_t builtFrame_ = -1;
  World* world_ = nullptr;
  int systemId_ = 0;
  struct Hook {
    Ref<Camera> camera;
    int id;
  };
  std::vector<Hook> hooks_;
  Ref<Camera> lastCamera_;  // drawn last: overlays follow it
};

}  // namespace eng
