#pragma once
// Overlay drawing: geometry other layers (the user-interface canvases, debug
// views) hand to the renderer per camera. After a camera's scene pass the
// renderer calls that camera's overlay callbacks in order; each fills a draw
// list of textured, coloured triangles with an optional scissor rectangle,
// and the renderer draws the list at once, merging runs that share state.
//
//   auto& overlays = eng::Overlays::Of(world);
//   int id = overlays.Add(camera, [this](eng::Camera& cam, eng::OverlayDrawList& d) {
//     d.SetScissor(clipRect);  // pixels
//     d.AddTriangles(atlas.get(), vertices);  // six vertices a quad
//   }, sortingOrder);
//   ...
//   overlays.Remove(id);
//
// No GL here: headless code can collect the same geometry to inspect it.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace eng {

class Camera;
class World;

// Same layout as the canvas layer's vertices: position, colour, texture coordinate.
struct OverlayVertex {
  Vector3 position{0, 0, 0};  // see OverlayDrawList's spaces
  Color32 color{255, 255, 255, 255};
  Vector2 uv{0, 0};
};

class OverlayDrawList {
 public:
  // Positions are screen pixels, origin at the bottom left (z ignored), drawn
  // over the scene without depth. The default at the start of each callback.
  void SetPixelSpace();
  // Positions are local to `localToWorld`, drawn with the camera's projection,
  // depth tested against the scene but not written (world-space canvases).
  void SetWorldSpace(const Matrix4x4& localToWorld);
  // Clips what follows to a rectangle in screen pixels.
  void SetScissor(const Rect& pixels);
  void ClearScissor();

  // Triangles from consecutive vertices; a trailing partial triangle is dropped.
  // A null texture samples white.
  void AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices);
  // Indexed triangles; indices refer to `vertices`; out-of-range triangles are dropped.
  void AddIndexed(const Texture* texture, std::span<const OverlayVertex> vertices, std::span<const uint32_t> indices);

  // What the renderer reads.
  struct Command {
    const Texture* texture = nullptr;
    bool pixelSpace = true;
    Matrix4x4 localToWorld{1.0f};
    bool scissor = false;
    Rect scissorRect;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };
  const std::vector<OverlayVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Command>& commands() const { return commands_; }
  size_t triangleCount() const { return indices_.size() / 3; }
  void Clear();

 private:
  Command& Current(const Texture* texture);

  std::vector<OverlayVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  Command state_;  // the state the next triangles are drawn with
};

using OverlayCallback = std::function<void(Camera& camera, OverlayDrawList& draw)>;

// The overlay callbacks of one world, per camera.
class Overlays {
 public:
  static Overlays& Of(World& world);

  // Lower `order` draws first; equal orders draw in the order added. Returns
  // an id for Remove. A callback of a destroyed camera is never called.
  int Add(Camera* camera, OverlayCallback fn, int order = 0);
  bool Remove(int id);
  // Moves a callback to another camera or order.
  bool Rebind(int id, Camera* camera, int order);
  int count() const { return int(entries_.size()); }

  // Calls `camera`'s callbacks in order into `out` (cleared first). Callbacks
  // may add or remove callbacks while this runs.
  void Collect(Camera& camera, OverlayDrawList& out);

 private:
  struct Entry {
    int id;
    ObjectId camera;
    int order;
    uint64_t seq;
    std::shared_ptr<OverlayCallback> fn;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
  uint64_t nextSeq_ = 0;
};

}  // namespace eng
