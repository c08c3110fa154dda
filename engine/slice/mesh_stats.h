#pragma once
// Measures of a triangle mesh that tell whether a cut came out sound: its
// enclosed volume, and whether it is closed.
#include <cstddef>

#include "engine/slice/slice_types.h"

namespace eng {

struct MeshStats {
  size_t triangles = 0;
  double volume = 0;  // signed: positive for a closed mesh facing outwards
  double area = 0;
  // Every edge, by welded position, is shared by exactly two triangles that
  // run along it in opposite directions. Triangles welded down to a line or a
  // point are left out.
  bool closed = false;
};

// Welds with the slicer's default tolerance unless told otherwise.
MeshStats MeasureMesh(const SliceInput& mesh, double relWeldTolerance = SliceSettings{}.weldTolerance);

}  // namespace eng
