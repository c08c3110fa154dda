// slice: one cut of a mesh, made exactly as the game's cutting worker makes
// it, and the pieces' statistics as one JSON object (the same code as
// orvane-slice).
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "tools/orvane_tool/command.h"
#include "tools/slicetool/slice_command.h"

namespace {

int Run(OrvaneTool::Invocation& in) {
  if (in.positional.size() != 1) return in.Usage("expects one mesh: an OBJ file or a shape name");
  // The argument loop in main stores a list only when all its values are there, so an entry found
  // here holds exactly the six that kCommand asks for. The array, the loop below and that count
  // must change together.
  const auto plane_it = in.lists.find("--plane");
  if (plane_it == in.lists.end()) return in.Usage("--plane px py pz nx ny nz is required");
  float p[6];
  for (size_t k = 0; k < 6; ++k)
    if (!SliceTool::ParseNumber(plane_it->second[k], p[k]))
      return in.Usage(fmt::format("--plane: \"{}\" is not a number", plane_it->second[k]));

  std::string error;
  const auto mesh = SliceTool::LoadMesh(in.positional[0], error);
  if (!mesh) return in.Fail(error);
  // The first three numbers are a point on the plane, the last three its normal: "0 1 0 0 1 0"
  // cuts at y = 1 with the normal along +y.
  const SliceTool::CutReport report = SliceTool::CutOnce(*mesh, {{p[0], p[1], p[2]}, {p[3], p[4], p[5]}});
  std::printf("%s\n", report.json.c_str());
  // A refused cut is still a result: the report has been printed and the status stays 0. The
  // reason goes to standard error so that standard output holds only the JSON.
  if (!report.success) std::fprintf(stderr, "orvane-tool slice: no cut, the cut was refused: %s\n", report.refusal.c_str());
  return 0;
}

// Command keeps the usage as a string_view, so this string must live as long as the program and
// stand above kCommand: objects in one file are initialised from top to bottom.
const std::string kUsage = std::string(
                               "usage: orvane-tool slice MESH --plane px py pz nx ny nz\n"
                               "\n"
                               "Cuts MESH once by the plane through (px, py, pz) with the normal\n"
                               "(nx, ny, nz), both in the mesh's own space, exactly as the game's cutting\n"
                               "worker cuts (same slicer settings, same welding).\n"
                               "\n") +
                           SliceTool::kReportHelp + "\n" + SliceTool::kShapesHelp +
                           "\n"
                           "Exit status 0 whether or not the cut succeeded; 1 when MESH cannot be\n"
                           "read; 2 for a wrong command line.";

const OrvaneTool::Registrar kCommand({
    .name = "slice",
    .summary = "cut a mesh once by a plane, as the game does, and print the pieces",
    .usage = kUsage,
    .value_options = {},
    .flag_options = {},
    .run = &Run,
    .list_options = {{"--plane", 6}},
});

}  // namespace
