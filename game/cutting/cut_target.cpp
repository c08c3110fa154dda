/*
 * Resolves what a cut works on: the chosen transform, or this object's own, leads to the mesh and
 * the renderer. It also keeps the vertex ids of an earlier cut and hands them out only while the
 * mesh's identity, version and vertex count all still match.
 */
#include "game/cutting/cut_target.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace Orvane {

ENG_REGISTER(CutTarget)

eng::Transform* CutTarget::target() const {
  if (eng::Transform* t = _target.get()) return t;
  return transform();
}

std::shared_ptr<eng::Mesh> CutTarget::FindMesh() const {
  const eng::Transform* t = target();
  if (!t) return nullptr;
  const eng::GameObject* g = t->gameObject();
  if (const auto* filter = g->GetComponent<eng::MeshFilter>(); filter && filter->sharedMesh) return filter->sharedMesh;
  if (const auto* skinned = g->GetComponent<eng::SkinnedMeshRenderer>(); skinned && skinned->sharedMesh)
    return skinned->sharedMesh;
  return nullptr;
}

eng::Renderer* CutTarget::FindRenderer() const {
  const eng::Transform* t = target();
  return t ? t->gameObject()->GetComponent<eng::Renderer>() : nullptr;
}

void CutTarget::SetTopology(const std::shared_ptr<eng::Mesh>& mesh, std::vector<uint32_t> topology) {
  _topology_mesh = mesh;
  _topology_version = mesh ? mesh->version() : 0;
  _topology = mesh ? std::make_shared<const std::vector<uint32_t>>(std::move(topology)) : nullptr;
}

std::shared_ptr<const std::vector<uint32_t>> CutTarget::TopologyFor(const eng::Mesh& mesh) const {
  // Holding only a weak pointer leaves the mesh free to die. Once it has, the lock gives null, so
  // a new mesh at the same address is not mistaken for the old one.
  const std::shared_ptr<eng::Mesh> known = _topology_mesh.lock();
  if (!_topology || known.get() != &mesh || mesh.version() != _topology_version) return nullptr;
  if (_topology->size() != mesh.vertices().size()) return nullptr;
  return _topology;
}

}  // namespace Orvane
