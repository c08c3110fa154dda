#pragma once
// One cut of a mesh for content authors and support: the mesh named on a
// command line (an OBJ file or a built-in shape) cut once by a plane, exactly
// as the game's cutting worker cuts it, reported as one JSON object. Both
// `orvane-slice` and `orvane-tool slice` are this code; they differ only in
// how they read their command line.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/slice/slice_types.h"

namespace SliceTool {

extern const char* const kHelp;
// The report's fields and the shapes, for both commands' help texts.
extern const char* const kReportHelp;
extern const char* const kShapesHelp;

// The mesh a command line names: a file of that name (read as OBJ) wins over
// a built-in shape. nullptr with a one-line reason when it cannot be read.
std::shared_ptr<eng::Mesh> LoadMesh(const std::string& name, std::string& error);

struct CutReport {
  bool success = false;
  std::string json;     // one line, no newline
  std::string refusal;  // why the cut was refused, when it was
};

// Cuts `mesh` (in its own space) once by `plane` as the game does and
// measures the pieces.
CutReport CutOnce(const eng::Mesh& mesh, const eng::SlicePlane& plane);

// A number as a command line gives it; "nan" and "inf" are numbers (the
// slicer refuses them, which is what someone checking a bad plane wants to see).
bool ParseNumber(std::string_view text, float& out);

// Runs orvane-slice on its arguments (without the program name). Returns the
// exit status: 0 done (whether or not the cut succeeded), 1 the mesh could
// not be read, 2 a wrong command line.
int RunSlice(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace SliceTool
