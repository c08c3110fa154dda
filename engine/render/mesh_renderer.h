#pragma once
// A mesh on a scene object: MeshFilter holds it, MeshRenderer draws it with
// one material per sub-mesh (a sub-mesh without a material is not drawn).
#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace eng {

class MeshFilter : public Component {
  ENG_COMPONENT(MeshFilter, Component)
 public:
  std::shared_ptr<Mesh> sharedMesh;
  ENG_FIELDS(MeshFilter, sharedMesh)

  bool ReceivesUpdates() const override { return false; }
  // This object's own copy of the mesh (made on first use), for code that edits it.
  Mesh* mesh();
  void setMesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    owned_ = false;
  }

 private:
  bool owned_ = false;
};

class MeshRenderer : public Renderer {
  ENG_COMPONENT(MeshRenderer, Renderer)
 public:
  Bounds bounds() const override;
  void Collect(const Camera& camera, DrawList& out) override;

 protected:
  // The mesh drawn: the MeshFilter's on the same object.
  virtual const Mesh* drawnMesh() const;
};

// A mesh renderer that holds its own mesh (character and boss bodies). The
// mesh is drawn as it is posed in the asset; bones are not applied.
class SkinnedMeshRenderer : public MeshRenderer {
  ENG_COMPONENT(SkinnedMeshRenderer, MeshRenderer)
 public:
  std::shared_ptr<Mesh> sharedMesh;
  ENG_FIELDS(SkinnedMeshRenderer, sharedMesh)

 protected:
  const Mesh* drawnMesh() const override { return sharedMesh.get(); }
};

}  // namespace eng
