/*
 * Hands the mesh of a MeshFilter to the draw list, one entry per sub-mesh, and gives code a mesh
 * of its own to edit. Drawing reads the shared pointer directly and so never makes a copy.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/camera.h"
#include "engine/core/game_object.h"

namespace eng {

ENG_REGISTER(MeshFilter)
ENG_REGISTER(MeshRenderer)
ENG_REGISTER(SkinnedMeshRenderer)

Mesh* MeshFilter::mesh() {
  if (!sharedMesh) {
    sharedMesh = std::make_shared<Mesh>(gameObject()->name());
    owned_ = true;
  } else if (!owned_) {
    // Copied before editing so that other holders of the shared mesh see no change; owned_ makes
    // later calls skip this.
    auto copy = std::make_shared<Mesh>(*sharedMesh);
    copy->setName(sharedMesh->name() + " Instance");
    sharedMesh = std::move(copy);
    owned_ = true;
  }
  return sharedMesh.get();
}

const Mesh* MeshRenderer::drawnMesh() const {
  const MeshFilter* f = GetComponent<MeshFilter>();
  return f ? f->sharedMesh.get() : nullptr;
}

Bounds MeshRenderer::bounds() const {
  const Mesh* m = drawnMesh();
  if (!m) return Renderer::bounds();
  return m->bounds().Transformed(transform()->localToWorldMatrix());
}

void MeshRenderer::Collect(const Camera&, DrawList& out) {
  const Mesh* m = drawnMesh();
  if (!m || m->vertexCount() == 0) return;
  Matrix4x4 model = transform()->localToWorldMatrix();
  Vector3 center = Vector3(model * Vector4(m->bounds().center, 1.0f));
  int n = m->subMeshCount();
  // Three sub-meshes with two materials draw 0 and 1 only; a null material skips just its own
  // sub-mesh.
  for (int i = 0; i < n && i < int(sharedMaterials.size()); ++i)
    if (sharedMaterials[size_t(i)]) out.AddMesh(*m, i, sharedMaterials[size_t(i)].get(), model, center, sortingOrder);
}

}  // namespace eng
