/*
 * Registers enabled canvases with the canvas system and answers which mode, camera and pixel area
 * apply to them. Nested canvases take these from the outermost enabled canvas above them, so their
 * own renderMode and worldCamera are not consulted.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/event_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(Canvas)

void Canvas::OnEnable() {
  CanvasSystem::current().Add(this);
  // Pointer events follow wherever there is something to press.
  EventSystem::current();
}

void Canvas::OnDisable() {
  // Looks the system up instead of using current(), so a world without one is left alone.
  if (auto* s = World::current().findService<CanvasSystem>()) s->Remove(this);
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (auto* other = dynamic_cast<Canvas*>(c.get()); other && other->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // The walk goes on to the top, so the last enabled canvas found wins; disabled ones are passed
  // over.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (auto* other = dynamic_cast<Canvas*>(c.get()); other && other->enabled()) root = other;
  return const_cast<Canvas*>(root);
}

RenderMode Canvas::effectiveRenderMode() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceCamera) {
    Camera* cam = root->worldCamera.get();
    // Without a usable camera the canvas is treated as an overlay, though renderMode itself is
    // unchanged.
    if (!cam || !cam->isActiveAndEnabled()) return RenderMode::ScreenSpaceOverlay;
  }
  return root->renderMode;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  switch (effectiveRenderMode()) {
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.get();
    case RenderMode::WorldSpace: {
      Camera* cam = root->worldCamera.get();
      return (cam && cam->isActiveAndEnabled()) ? cam : Camera::main();
    }
    default:
      // Overlay canvases have no camera, so callers must expect null.
      return nullptr;
  }
}

Rect Canvas::pixelRect() const {
  // World-space canvases may have a camera too, but they use the whole screen like overlays.
  if (Camera* cam = eventCamera(); cam && effectiveRenderMode() == RenderMode::ScreenSpaceCamera) return cam->pixelRect();
  const ScreenState& s = World::current().screen();
  return {0, 0, float(s.width), float(s.height)};
}

void Canvas::ForceUpdateCanvases() { CanvasSystem::current().UpdateLayout(); }

}  // namespace eng
