/*
 * Gathers what a camera has to draw and keeps the list of renderers that can be asked for it. Mesh
 * draws and world-space geometry built on the fly become the same kind of item in a DrawList,
 * carrying the queue, depth and sorting order to sort by. Renderers enter a list held by the
 * current world when enabled and leave it when disabled. Private material copies replace the
 * shared ones inside sharedMaterials, and instanced_ marks the slots already copied.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

ENG_REGISTER(Renderer)

void DrawList::AddMesh(const Mesh& mesh, int subMesh, const Material* material, const Matrix4x4& model,
                       const Vector3& worldCenter, int sortingOrder) {
  if (!material) return;
  Item it;
  it.mesh = &mesh;
  it.subMesh = subMesh;
  it.indexCount = uint32_t(mesh.GetTriangles(subMesh).size());
  if (it.indexCount == 0) return;
  it.material = material;
  it.model = model;
  // Depth along the camera's forward axis, not straight-line distance: with the camera at the
  // origin looking down +z, a centre at (3, 0, 4) sorts at 4, not 5.
  it.distance = DistanceTo(worldCenter);
  it.sortingOrder = sortingOrder;
  it.queue = material->renderQueue();
  items_.push_back(it);
}

uint32_t DrawList::BeginDynamic() {
  // A single start index is kept, so dynamic draws can't nest: close one with EndDynamic before
  // beginning the next.
  dynFirstIndex_ = uint32_t(dynIndices_.size());
  return uint32_t(dynVertices_.size());
}

void DrawList::EndDynamic(const Material* material, const Vector3& worldCenter, int sortingOrder) {
  uint32_t count = uint32_t(dynIndices_.size()) - dynFirstIndex_;
  if (!material || count == 0) {
    // Just the indices are taken back. The vertices stay until Clear, unreferenced, and later
    // bases count past them.
    dynIndices_.resize(dynFirstIndex_);
    return;
  }
  Item it;
  it.firstIndex = dynFirstIndex_;
  it.indexCount = count;
  it.material = material;
  it.distance = DistanceTo(worldCenter);
  it.sortingOrder = sortingOrder;
  it.queue = material->renderQueue();
  items_.push_back(it);
}

void DrawList::Clear() {
  items_.clear();
  dynVertices_.clear();
  dynIndices_.clear();
  dynFirstIndex_ = 0;
}

namespace {
struct RendererList {
  std::vector<Renderer*> renderers;
};
RendererList* rendererList() {
  World* w = World::currentOrNull();
  return w ? &w->service<RendererList>() : nullptr;
}
}  // namespace

void Renderer::OnEnable() {
  if (RendererList* l = rendererList()) l->renderers.push_back(this);
}

void Renderer::OnDisable() {
  if (RendererList* l = rendererList()) std::erase(l->renderers, this);
}

const std::vector<Renderer*>& Renderer::All() {
  static const std::vector<Renderer*> none;
  RendererList* l = rendererList();
  return l ? l->renderers : none;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  static const std::shared_ptr<Material> none;
  return sharedMaterials.empty() ? none : sharedMaterials.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(m));
  else sharedMaterials.front() = std::move(m);
  // The new material may have other users, so the next material() call must copy it again.
  if (!instanced_.empty()) instanced_.front() = false;
}

Material* Renderer::material() {
  if (sharedMaterials.empty()) return nullptr;
  // Growing keeps the flags of slots already copied and marks new ones as shared.
  instanced_.resize(sharedMaterials.size(), false);
  if (!instanced_.front() && sharedMaterials.front()) {
    auto copy = std::make_shared<Material>(*sharedMaterials.front());
    copy->setName(sharedMaterials.front()->name() + " (Instance)");
    sharedMaterials.front() = std::move(copy);
    instanced_.front() = true;
  }
  return sharedMaterials.front().get();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  instanced_.resize(sharedMaterials.size(), false);
  for (size_t i = 0; i < sharedMaterials.size(); ++i)
    if (!instanced_[i] && sharedMaterials[i]) {
      auto copy = std::make_shared<Material>(*sharedMaterials[i]);
      copy->setName(sharedMaterials[i]->name() + " (Instance)");
      sharedMaterials[i] = std::move(copy);
      instanced_[i] = true;
    }
  return sharedMaterials;
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> list) {
  sharedMaterials = std::move(list);
  instanced_.assign(sharedMaterials.size(), false);
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3(0.0f)); }

}  // namespace eng
