#pragma once
// Renderers: components that put something on the screen. The render system
// asks every enabled renderer on an active object that a camera sees (layer
// and bounds) to add its draws to that camera's DrawList.
//
// Materials: `sharedMaterials` are the assets as authored, shared with every
// other user. `material()` / `materials()` give this renderer its own copies
// on first use (named "… (Instance)"), so a tint changes one object only.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

class Camera;

// The vertex of every draw: 36 bytes, interleaved.
struct RenderVertex {
  Vector3 position{0, 0, 0};
  Vector3 normal{0, 0, 0};  // zero: the lit shader makes the face normal
  Vector2 uv{0, 0};
  Color32 color{255, 255, 255, 255};
};

// The draws of one camera pass.
class DrawList {
 public:
  struct Item {
    const Mesh* mesh = nullptr;  // a mesh draw, or nullptr for dynamic geometry
    int subMesh = 0;
    uint32_t firstIndex = 0;     // dynamic geometry: its range in dynamicIndices
    uint32_t indexCount = 0;
    const Material* material = nullptr;
    Matrix4x4 model{1.0f};       // identity for dynamic geometry (already in world space)
    float distance = 0;          // from the camera to the draw's centre, for sorting
    int sortingOrder = 0;
    int queue = 0;
  };

  void SetCamera(const Vector3& position, const Vector3& forward) {
    cameraPosition_ = position;
    cameraForward_ = forward;
  }
  const Vector3& cameraPosition() const { return cameraPosition_; }
  const Vector3& cameraForward() const { return cameraForward_; }

  void AddMesh(const Mesh& mesh, int subMesh, const Material* material, const Matrix4x4& model,
               const Vector3& worldCenter, int sortingOrder = 0);

  // Dynamic geometry in world space: BeginDynamic, push vertices and indices
  // (absolute, i.e. offset by the returned base), then EndDynamic.
  uint32_t BeginDynamic();
  std::vector<RenderVertex>& dynamicVertices() { return dynVertices_; }
  std::vector<uint32_t>& dynamicIndices() { return dynIndices_; }
  void EndDynamic(const Material* material, const Vector3& worldCenter, int sortingOrder = 0);

  const std::vector<Item>& items() const { return items_; }
  std::vector<Item>& items() { return items_; }
  const std::vector<RenderVertex>& dynamicVertices() const { return dynVertices_; }
  const std::vector<uint32_t>& dynamicIndices() const { return dynIndices_; }
  void Clear();

 private:
  float DistanceTo(const Vector3& p) const { return glm::dot(p - cameraPosition_, cameraForward_); }

  std::vector<Item> items_;
  std::vector<RenderVertex> dynVertices_;
  std::vector<uint32_t> dynIndices_;
  uint32_t dynFirstIndex_ = 0;
  Vector3 cameraPosition_{0, 0, 0};
  Vector3 cameraForward_{0, 0, 1};
};

class Renderer : public Component {
  ENG_COMPONENT(Renderer, Component)
 public:
  std::vector<std::shared_ptr<Material>> sharedMaterials;
  int sortingOrder = 0;  // within a transparent queue, higher draws later
  ENG_FIELDS(Renderer, sharedMaterials, sortingOrder)

  bool ReceivesUpdates() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

  const std::shared_ptr<Material>& sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own copy of its first material (made on first use).
  Material* material();
  void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }
  // This renderer's own copies of all its materials.
  const std::vector<std::shared_ptr<Material>>& materials();
  void setMaterials(std::vector<std::shared_ptr<Material>> list);

  // World-space box around what it draws.
  virtual Bounds bounds() const;
  // Adds this renderer's draws for `camera`.
  virtual void Collect(const Camera& camera, DrawList& out) = 0;

  // Drawn by some camera in the last rendered frame.
  bool isVisible() const { return visibleFrame_ >= 0 && visibleFrame_ + 1 >= lastRenderedFrame_; }
  void MarkVisible(int64_t frame) { visibleFrame_ = frame; }
  static void SetRenderedFrame(int64_t frame) { lastRenderedFrame_ = frame; }

  // Enabled renderers of the current world, in the order they were enabled.
  static const std::vector<Renderer*>& All();

 private:
  std::vector<bool> instanced_;
  int64_t visibleFrame_ = -1;
  static inline int64_t lastRenderedFrame_ = 0;
};

}  // namespace eng
