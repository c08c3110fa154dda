#pragma once
// On every cuttable object: which transform's mesh the slicer cuts, and the
// material the new cut faces are drawn with. Callers set both when they turn
// an object or a piece into a cuttable one.
//
// The mesh is the target's MeshFilter mesh, or its SkinnedMeshRenderer's; the
// materials of the pieces are the target's renderer's. A piece made by the
// slicer also remembers the welded vertex ids of its mesh, so cutting it
// again skips the weld.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Orvane {

class CutTarget : public eng::Component {
  ENG_COMPONENT(CutTarget, eng::Component)
 public:
  // The transform whose mesh is cut; this object's own when left empty.
  eng::Ref<eng::Transform> _target;
  std::shared_ptr<eng::Material> _cut_material;
  ENG_FIELDS(CutTarget, _target, _cut_material)

  bool ReceivesUpdates() const override { return false; }

  eng::Transform* target() const;
  void setTarget(eng::Transform* t) { _target = t; }
  const std::shared_ptr<eng::Material>& cutMaterial() const { return _cut_material; }
  void setCutMaterial(std::shared_ptr<eng::Material> m) { _cut_material = std::move(m); }
  void Set(eng::Transform* t, std::shared_ptr<eng::Material> m) {
    _target = t;
    _cut_material = std::move(m);
  }

  // The mesh cut now, or nothing.
  std::shared_ptr<eng::Mesh> FindMesh() const;
  // The renderer whose materials the pieces take, or nullptr.
  eng::Renderer* FindRenderer() const;
  // True when a mesh can be cut.
  bool HasMesh() const { return FindMesh() != nullptr; }

  // The welded ids of `mesh` as its last cut made them.
  void SetTopology(const std::shared_ptr<eng::Mesh>& mesh, std::vector<uint32_t> topology);
  // The ids, when they still belong to the mesh as it is now.
  std::shared_ptr<const std::vector<uint32_t>> TopologyFor(const eng::Mesh& mesh) const;

 private:
  std::shared_ptr<const std::vector<uint32_t>> _topology;
  std::weak_ptr<eng::Mesh> _topology_mesh;
  uint64_t _topology_version = 0;
};

}  // namespace Orvane
