#include "tools/slicetool/slice_command.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/render/primitives.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/mesh_stats.h"
#include "engine/slice/slicer.h"
#include "engine/slice/solids.h"
#include "tools/slicetool/obj_reader.h"

namespace SliceTool {

const char* const kHelp =
    "orvane-slice - cut a mesh once along a plane and report the pieces\n"
    "\n"
    "usage: orvane-slice MESH --plane PX PY PZ NX NY NZ\n"
    "\n"
    "MESH is a Wavefront OBJ file, or the name of a built-in solid:\n"
    "  cube sphere capsule cylinder cone torus rounded-cube plane quad\n"
    "    (the engine's primitives at their default sizes; plane and quad are\n"
    "    open, so a cut across them is refused)\n"
    "  l-solid holed-solid star   (an L-shaped prism, a block with a square\n"
    "    hole through it, a 12-pointed star prism)\n"
    "The plane is given by a point and a normal in the mesh's own space; the\n"
    "normal points to the positive side.\n"
    "\n"
    "The cut is made as the game's cutting worker makes it, and one JSON object\n"
    "is printed:\n"
    "  {\"success\": bool, \"input_triangles\": int, \"input_volume\": float,\n"
    "   \"pieces\": [{\"side\": \"positive\" or \"negative\", \"triangles\": int,\n"
    "               \"closed\": bool, \"volume\": float}], \"micros\": float}\n"
    "closed: every edge of the piece, by welded position, is shared by exactly two\n"
    "of its triangles running opposite ways. micros: the time of the cut itself\n"
    "(the mesh's first cut, so it includes welding its positions). When the cut\n"
    "is refused or the plane misses, success is false and pieces is empty; the\n"
    "reason is written to standard error.\n"
    "\n"
    "Exit status: 0 done (whether or not the cut succeeded), 1 the mesh could not\n"
    "be read, 2 a wrong command line.\n";

namespace {

using Json = nlohmann::ordered_json;

std::shared_ptr<eng::Mesh> BuiltIn(const std::string& name) {
  namespace P = eng::Primitives;
  namespace S = eng::SliceSolids;
  static const std::map<std::string, std::shared_ptr<eng::Mesh> (*)()> engine = {
      {"cube", [] { return P::Box(); }},           {"sphere", [] { return P::Sphere(); }},
      {"capsule", [] { return P::Capsule(); }},    {"cylinder", [] { return P::Cylinder(); }},
      {"cone", [] { return P::Cone(); }},          {"torus", [] { return P::Torus(); }},
      {"rounded-cube", [] { return P::RoundedBox(); }}, {"plane", [] { return P::Plane(); }},
      {"quad", [] { return P::Quad(); }},
  };
  if (auto it = engine.find(name); it != engine.end()) return it->second();
  eng::SliceMesh solid;
  if (name == "l-solid") solid = S::LSolid();
  else if (name == "holed-solid") solid = S::HoledSolid();
  else if (name == "star") solid = S::StarPrism(12);
  else return nullptr;
  auto mesh = eng::Mesh::Create(name);
  eng::CopyToMesh(solid, *mesh);
  return mesh;
}

bool ParseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}

// A NaN or infinity has no JSON form.
Json Number(double v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }

}  // namespace

int RunSlice(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  std::string meshArg;
  bool havePlane = false;
  float plane[6] = {0, 0, 0, 0, 1, 0};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, out);
      return 0;
    }
    if (a == "--plane") {
      if (args.size() - i - 1 < 6) {
        std::fputs("orvane-slice: --plane takes six numbers (see --help)\n", err);
        return 2;
      }
      for (int k = 0; k < 6; ++k)
        if (!ParseFloat(args[i + 1 + size_t(k)], plane[k])) {
          std::fprintf(err, "orvane-slice: '%s' is not a number (see --help)\n", args[i + 1 + size_t(k)].c_str());
          return 2;
        }
      havePlane = true;
      i += 6;
      continue;
    }
    if (!a.empty() && a[0] == '-' && a.size() > 1 && !std::isdigit(static_cast<unsigned char>(a[1]))) {
      std::fprintf(err, "orvane-slice: unknown option '%s' (see --help)\n", a.c_str());
      return 2;
    }
    if (!meshArg.empty()) {
      std::fputs("orvane-slice: one mesh at a time (see --help)\n", err);
      return 2;
    }
    meshArg = a;
  }
  if (meshArg.empty() || !havePlane) {
    std::fputs("orvane-slice: a mesh and --plane are needed (see --help)\n", err);
    return 2;
  }

  // A file of that name wins over a built-in solid.
  std::shared_ptr<eng::Mesh> mesh;
  std::error_code ec;
  if (std::filesystem::is_regular_file(meshArg, ec)) {
    ObjResult obj = ReadObj(meshArg);
    if (!obj.ok) {
      std::fprintf(err, "orvane-slice: %s: %s\n", meshArg.c_str(), obj.error.c_str());
      return 1;
    }
    mesh = eng::Mesh::Create(meshArg);
    eng::CopyToMesh(obj.mesh, *mesh);
  } else {
    mesh = BuiltIn(meshArg);
    if (!mesh) {
      std::fprintf(err, "orvane-slice: %s: no such file or built-in solid (see --help)\n", meshArg.c_str());
      return 1;
    }
  }

  const eng::SliceInput input = eng::SliceInputOf(*mesh);
  const eng::MeshStats before = eng::MeasureMesh(input);
  eng::Slicer slicer;
  eng::SliceOutput result;
  const eng::SlicePlane cut{{plane[0], plane[1], plane[2]}, {plane[3], plane[4], plane[5]}};
  const auto start = std::chrono::steady_clock::now();
  slicer.Cut(input, cut, result);
  const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();

  Json pieces = Json::array();
  for (const eng::SlicePiece& piece : result.pieces()) {
    const eng::MeshStats st = eng::MeasureMesh(piece.input());
    pieces.push_back({{"side", piece.side == eng::SliceSide::Positive ? "positive" : "negative"},
                      {"triangles", st.triangles},
                      {"closed", st.closed},
                      {"volume", Number(st.volume)}});
  }
  Json report = {{"success", result.success},
                 {"input_triangles", before.triangles},
                 {"input_volume", Number(before.volume)},
                 {"pieces", pieces},
                 {"micros", micros}};
  std::fprintf(out, "%s\n", report.dump().c_str());
  if (!result.success) std::fprintf(err, "orvane-slice: no cut: %s\n", result.reason);
  return 0;
}

}  // namespace SliceTool
