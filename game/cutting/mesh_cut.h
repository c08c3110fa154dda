#pragma once
// One cut as the game makes it: the plane is drawn in world space and carried
// into the mesh's own space, then the mesh is split there. Each cutting
// thread owns one MeshCut (the slicer keeps its scratch memory and welds
// between cuts, so it is never shared between threads).
//
// Header-only, so that tools cut exactly as the game does while linking only
// eng_slice.
#include "engine/core/math.h"
#include "engine/slice/slicer.h"

namespace Orvane {

class MeshCut {
 public:
  // The slicer settings the game cuts with.
  static eng::SliceSettings Settings() {
    eng::SliceSettings s;
    // One texture repeat per unit across a cap: the cut materials are tiling fills.
    s.capUvScale = 1.0f;
    s.capColor = eng::Color::white();
    return s;
  }

  MeshCut() : _slicer(Settings()) {}

  // Splits `mesh` (in its own space, placed in the world by `local_to_world`)
  // by the world-space plane `world`. The pieces are in output() until the next cut.
  bool Cut(const eng::SliceInput& mesh, const eng::SlicePlane& world, const eng::Matrix4x4& local_to_world) {
    return _slicer.Cut(mesh, eng::PlaneToLocal(world, local_to_world), _output);
  }

  eng::SliceOutput& output() { return _output; }
  const eng::SliceOutput& output() const { return _output; }
  const eng::Slicer& slicer() const { return _slicer; }

 private:
  eng::Slicer _slicer;
  eng::SliceOutput _output;
};

}  // namespace Orvane
