/*
 * Turns a command line into one measured mesh cut. RunSlice checks the arguments first and loads
 * nothing until they are complete; LoadMesh then supplies the mesh, from an OBJ file or from
 * Shape, and CutOnce cuts it and builds the JSON text. The JSON goes to the `out` stream and
 * messages about failures go to `err`, so a script can parse the one without filtering the other.
 * Nothing is kept between calls: the mesh, the cut and the report are all locals.
 */
#include "tools/slicetool/slice_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/render/primitives.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/mesh_stats.h"
#include "engine/slice/solids.h"
#include "game/cutting/mesh_cut.h"
#include "tools/slicetool/obj_reader.h"

namespace SliceTool {

// Describes by hand what the two format strings in CutOnce print, so a field added or renamed
// there has to be changed here as well.
const char* const kReportHelp =
    "One JSON object is printed on one line:\n"
    "  {\"success\": bool, \"input_triangles\": int, \"input_volume\": float,\n"
    "   \"pieces\": [{\"side\": \"positive\" or \"negative\", \"triangles\": int,\n"
    "               \"closed\": bool, \"volume\": float}], \"micros\": float}\n"
    "closed: every edge of the piece, by welded position, is shared by exactly two\n"
    "of its triangles running opposite ways. Volumes are signed (positive for a\n"
    "closed mesh facing outwards); a value that is not a finite number is null.\n"
    "micros: the time of the cut itself (the mesh's first cut, so it includes\n"
    "welding its positions). A refused cut (the plane misses the mesh, the mesh\n"
    "is open along the plane, bad numbers) prints success false and no pieces,\n"
    "with the reason on standard error.\n";

// The names listed here are matched by hand in Shape; keep the two in step.
const char* const kShapesHelp =
    "MESH is a Wavefront OBJ file (v, vt, vn and f statements; polygons are\n"
    "fanned; each material named by usemtl is a sub-mesh) or, when no file has\n"
    "that name, a built-in shape:\n"
    "  cube (box) sphere capsule cylinder cone torus rounded-cube plane quad\n"
    "    (the engine's primitives at their default sizes; plane and quad are\n"
    "    open, so a cut across them is refused)\n"
    "  l-solid (lsolid), holed-solid (holed), star: an L-shaped prism, a block\n"
    "    with a square hole through it, a 12-pointed star prism\n";

// Ends in a blank line because RunSlice prints kShapesHelp straight after it.
const char* const kHelp =
    "orvane-slice - cut a mesh once along a plane and report the pieces\n"
    "\n"
    "usage: orvane-slice MESH --plane PX PY PZ NX NY NZ\n"
    "\n"
    "The plane goes through (PX, PY, PZ) with the normal (NX, NY, NZ), both in\n"
    "the mesh's own space; the normal points to the positive side. The cut is\n"
    "made exactly as the game's cutting worker makes it.\n"
    "\n";

namespace {

// The help's tail, kept with the rest of the text.
const char* const kExitHelp =
    "\n"
    "Exit status: 0 done (whether or not the cut succeeded), 1 the mesh could not\n"
    "be read, 2 a wrong command line.\n";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::shared_ptr<eng::Mesh> FromSolid(const eng::SliceMesh& solid, const char* name) {
  auto mesh = eng::Mesh::Create(name);
  eng::CopyToMesh(solid, *mesh);
  return mesh;
}

// Matching ignores case, so "Cube" and "cube" give the same box. An unknown name yields nullptr,
// which LoadMesh turns into its error text.
std::shared_ptr<eng::Mesh> Shape(const std::string& given) {
  const std::string n = Lower(given);
  if (n == "l-solid" || n == "lsolid") return FromSolid(eng::SliceSolids::LSolid(), "LSolid");
  if (n == "holed-solid" || n == "holed") return FromSolid(eng::SliceSolids::HoledSolid(), "HoledSolid");
  if (n == "star") return FromSolid(eng::SliceSolids::StarPrism(12), "Star");
  if (n == "box" || n == "cube") return eng::Primitives::Box();
  if (n == "rounded-cube" || n == "roundedcube") return eng::Primitives::RoundedBox();
  // Find is given the capitalised spelling, while the comparison uses its lower-case form. The
  // primitive found is copied, so the caller gets a mesh object of its own.
  for (const char* p : {"Sphere", "Cylinder", "Capsule", "Plane", "Quad", "Cone", "Torus"})
    if (n == Lower(p))
      if (auto m = eng::Primitives::Find(p)) return std::make_shared<eng::Mesh>(*m);
  return nullptr;
}

// A NaN or infinity has no JSON form.
std::string Number(double v) { return std::isfinite(v) ? fmt::format("{}", v) : "null"; }

}  // namespace

// `out` is meaningful only when this returns true. A value too large for a float, such as "1e999",
// is refused along with malformed text.
bool ParseNumber(std::string_view text, float& out) {
  // from_chars refuses a leading '+'; tolerate it.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be consumed: "1.5x" parses as 1.5 but stops before the x, so it is
  // refused.
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

std::shared_ptr<eng::Mesh> LoadMesh(const std::string& name, std::string& error) {
  std::error_code ec;
  // With the error_code overload, a path that cannot be examined counts as no file instead of
  // throwing. A directory called "cube" does not hide the built-in cube either, as it is not a
  // regular file.
  if (std::filesystem::is_regular_file(name, ec)) {
    ObjResult obj = ReadObj(name);
    if (!obj.ok) {
      error = fmt::format("{}: {}", name, obj.error);
      return nullptr;
    }
    // The mesh is named after the file without folder or extension: "models/rock.obj" becomes
    // "rock".
    return FromSolid(obj.mesh, std::filesystem::path(name).stem().string().c_str());
  }
  auto mesh = Shape(name);
  if (!mesh) error = fmt::format("{}: no such file, and no built-in shape of that name", name);
  return mesh;
}

CutReport CutOnce(const eng::Mesh& mesh, const eng::SlicePlane& plane) {
  const eng::SliceInput input = eng::SliceInputOf(mesh);
  // Measured before the clock starts, so that this work stays out of `micros`.
  const eng::MeshStats whole = eng::MeasureMesh(input);
  Orvane::MeshCut cut;
  const auto t0 = std::chrono::steady_clock::now();
  const bool success = cut.Cut(input, plane, eng::Matrix4x4(1.0f));
  // The clock is read before the pieces are measured and formatted, for the same reason.
  const double micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();

  std::string pieces;
  if (success)
    for (const eng::SlicePiece& piece : cut.output().pieces()) {
      const eng::MeshStats st = eng::MeasureMesh(piece.input());
      if (!pieces.empty()) pieces += ", ";
      // Doubled braces are fmt's escape for literal ones.
      pieces += fmt::format(R"({{"side": "{}", "triangles": {}, "closed": {}, "volume": {}}})",
                            piece.side == eng::SliceSide::Positive ? "positive" : "negative", st.triangles,
                            st.closed ? "true" : "false", Number(st.volume));
    }
  CutReport report;
  report.success = success;
  report.json = fmt::format(R"({{"success": {}, "input_triangles": {}, "input_volume": {}, "pieces": [{}], "micros": {}}})",
                            success ? "true" : "false", whole.triangles, Number(whole.volume), pieces, Number(micros));
  if (!success) {
    const char* reason = cut.output().reason;
    // Covers both a null and an empty reason, so a refused cut always carries some text. The text
    // is copied into the report, which outlives `cut`.
    report.refusal = reason && *reason ? reason : "the slicer gave no reason";
  }
  return report;
}

int RunSlice(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
  std::string meshArg;
  bool havePlane = false;
  float p[6] = {0, 0, 0, 0, 1, 0};
  // Arguments are handled strictly left to right, so --help wins only if no earlier argument has
  // already failed.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fprintf(out, "%s%s\n%s%s", kHelp, kShapesHelp, kReportHelp, kExitHelp);
      return 0;
    }
    if (a == "--plane") {
      // For "cube --plane" and six numbers, size is 8 and i is 1, leaving exactly 6. The
      // subtraction cannot wrap, since i is below size.
      if (args.size() - i - 1 < 6) {
        std::fputs("orvane-slice: --plane takes six numbers (see --help)\n", err);
        return 2;
      }
      for (size_t k = 0; k < 6; ++k)
        if (!ParseNumber(args[i + 1 + k], p[k])) {
          std::fprintf(err, "orvane-slice: '%s' is not a number (see --help)\n", args[i + 1 + k].c_str());
          return 2;
        }
      havePlane = true;
      // Steps over the six numbers, and the loop's own ++i over --plane itself. Negative
      // coordinates therefore never reach the option test below.
      i += 6;
      continue;
    }
    // A lone "-" or a dash followed by a digit is not treated as an option and falls through to be
    // taken as a mesh name.
    if (a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1]))) {
      std::fprintf(err, "orvane-slice: unknown option '%s' (see --help)\n", a.c_str());
      return 2;
    }
    if (!meshArg.empty()) {
      std::fputs("orvane-slice: one mesh at a time (see --help)\n", err);
      return 2;
    }
    meshArg = a;
  }
  // An empty string given as the mesh leaves meshArg empty, so it ends here too.
  if (meshArg.empty() || !havePlane) {
    std::fputs("orvane-slice: a mesh and --plane are needed (see --help)\n", err);
    return 2;
  }
  std::string error;
  const auto mesh = LoadMesh(meshArg, error);
  if (!mesh) {
    std::fprintf(err, "orvane-slice: %s\n", error.c_str());
    return 1;
  }
  // The first three numbers are the point and the last three the normal, passed on as typed
  // without normalising.
  const CutReport report = CutOnce(*mesh, {{p[0], p[1], p[2]}, {p[3], p[4], p[5]}});
  std::fprintf(out, "%s\n", report.json.c_str());
  // A refusal adds this line on `err` but keeps status 0; scripts must read "success" in the JSON
  // to tell the outcomes apart.
  if (!report.success) std::fprintf(err, "orvane-slice: no cut, the cut was refused: %s\n", report.refusal.c_str());
  return 0;
}

}  // namespace SliceTool
