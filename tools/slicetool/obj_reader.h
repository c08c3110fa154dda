#pragma once
// Wavefront OBJ meshes for the slicing commands: positions, texture coordinates
// and normals, polygons fanned into triangles, one sub-mesh per material in
// the order the file first uses them.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/slice/slice_types.h"

namespace SliceTool {

struct ObjResult {
  bool ok = false;
  std::string error;  // with the line number, when not ok
  eng::SliceMesh mesh;
};

// Parses OBJ text. Unknown statements are skipped; bad numbers and indices
// out of range are errors.
ObjResult ParseObj(std::string_view text);
// A file larger than this is refused rather than read into memory.
constexpr std::size_t kMaxObjBytes = std::size_t(512) << 20;
ObjResult ReadObj(const std::string& path);

}  // namespace SliceTool
