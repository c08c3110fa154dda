// slice: one cut of a mesh, made exactly as the game's cutting worker makes
// it, and the pieces' statistics as one JSON object.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/mesh_stats.h"
#include "engine/slice/solids.h"
#include "game/cutting/mesh_cut.h"
#include "tools/orvane_tool/command.h"

namespace {

constexpr std::size_t kMaxObjBytes = std::size_t(512) << 20;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

bool ParseFloat(std::string_view text, float& out) {
  // from_chars would refuse a leading '+'; OBJ writers do not emit one, but tolerate it.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// An OBJ index (1-based, or negative from the end) into a list of `count`.
bool ObjIndex(std::string_view text, std::size_t count, int& out) {
  if (text.empty()) return false;
  long v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v == 0) return false;
  const long index = v > 0 ? v - 1 : long(count) + v;
  if (index < 0 || index >= long(count)) return false;
  out = int(index);
  return true;
}

// Positions, texture coordinates and normals of "v", "vt", "vn"; faces "f"
// (polygons are fanned) with "v", "v/vt", "v//vn" or "v/vt/vn" corners; each
// "usemtl" starts a sub-mesh. Every other statement is left alone.
std::shared_ptr<eng::Mesh> ReadObj(const std::string& text, const std::string& label, std::string& error) {
  std::vector<eng::Vector3> v, vn;
  std::vector<eng::Vector2> vt;
  std::vector<eng::Vector3> positions, normals;
  std::vector<eng::Vector2> uvs;
  std::vector<std::vector<uint32_t>> subs(1);
  std::map<std::tuple<int, int, int>, uint32_t> corners;
  bool any_uv = false, any_normal = false;
  std::istringstream in(text);
  std::string line;
  for (int line_no = 1; std::getline(in, line); ++line_no) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string kind;
    if (!(words >> kind)) continue;
    auto bad = [&](const std::string& why) {
      error = fmt::format("{}:{}: {}", label, line_no, why);
      return nullptr;
    };
    if (kind == "v" || kind == "vn" || kind == "vt") {
      const int n = kind == "vt" ? 2 : 3;
      float f[3] = {0, 0, 0};
      for (int k = 0; k < n; ++k) {
        std::string w;
        if (!(words >> w) || !ParseFloat(w, f[k])) return bad("expected " + std::to_string(n) + " numbers");
      }
      if (kind == "v") v.emplace_back(f[0], f[1], f[2]);
      else if (kind == "vn") vn.emplace_back(f[0], f[1], f[2]);
      else vt.emplace_back(f[0], f[1]);
    } else if (kind == "f") {
      std::vector<uint32_t> face;
      for (std::string w; words >> w;) {
        const auto s1 = w.find('/');
        const auto s2 = s1 == std::string::npos ? std::string::npos : w.find('/', s1 + 1);
        int pi = -1, ti = -1, ni = -1;
        if (!ObjIndex(std::string_view(w).substr(0, s1), v.size(), pi)) return bad("bad vertex index \"" + w + "\"");
        if (s1 != std::string::npos) {
          const std::string_view t = std::string_view(w).substr(s1 + 1, s2 == std::string::npos ? std::string::npos : s2 - s1 - 1);
          if (!t.empty() && !ObjIndex(t, vt.size(), ti)) return bad("bad texture index \"" + w + "\"");
          if (s2 != std::string::npos && !ObjIndex(std::string_view(w).substr(s2 + 1), vn.size(), ni))
            return bad("bad normal index \"" + w + "\"");
        }
        const auto key = std::make_tuple(pi, ti, ni);
        auto it = corners.find(key);
        if (it == corners.end()) {
          it = corners.emplace(key, uint32_t(positions.size())).first;
          positions.push_back(v[size_t(pi)]);
          uvs.push_back(ti >= 0 ? vt[size_t(ti)] : eng::Vector2(0, 0));
          normals.push_back(ni >= 0 ? vn[size_t(ni)] : eng::Vector3(0, 0, 0));
          any_uv |= ti >= 0;
          any_normal |= ni >= 0;
        }
        face.push_back(it->second);
      }
      if (face.size() < 3) return bad("a face needs three corners");
      for (size_t k = 1; k + 1 < face.size(); ++k) subs.back().insert(subs.back().end(), {face[0], face[k], face[k + 1]});
    } else if (kind == "usemtl") {
      if (!subs.back().empty()) subs.emplace_back();
    }
  }
  auto mesh = eng::Mesh::Create(std::filesystem::path(label).stem().string());
  mesh->SetVertices(std::move(positions));
  if (any_normal) mesh->SetNormals(std::move(normals));
  if (any_uv) mesh->SetUVs(std::move(uvs));
  mesh->SetSubMeshCount(int(subs.size()));
  for (size_t s = 0; s < subs.size(); ++s) mesh->SetTriangles(std::move(subs[s]), int(s));
  return mesh;
}

std::shared_ptr<eng::Mesh> Primitive(const std::string& name) {
  auto from = [](const eng::SliceMesh& m, const char* label) {
    auto mesh = eng::Mesh::Create(label);
    eng::CopyToMesh(m, *mesh);
    return mesh;
  };
  const std::string n = Lower(name);
  if (n == "lsolid" || n == "l-solid") return from(eng::SliceSolids::LSolid(), "LSolid");
  if (n == "holed" || n == "holed-solid") return from(eng::SliceSolids::HoledSolid(), "HoledSolid");
  if (n == "star") return from(eng::SliceSolids::StarPrism(6), "Star");
  if (n == "box") return eng::Primitives::Box();
  for (const char* p : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad", "Cone", "Torus", "RoundedCube"})
    if (n == Lower(p)) return std::make_shared<eng::Mesh>(*eng::Primitives::Find(p));
  return nullptr;
}

// Numbers as JSON takes them: a value that is not finite has no JSON form.
std::string Number(double v) { return std::isfinite(v) ? fmt::format("{}", v) : "null"; }

size_t Triangles(const eng::SliceInput& in) {
  size_t n = 0;
  for (int s = 0; s < in.subMeshes.size(); ++s) n += in.subMeshes[s].size() / 3;
  return n;
}

int Run(OrvaneTool::Invocation& in) {
  if (in.positional.size() != 1) return in.Usage("expects one mesh: an OBJ file or a primitive name");
  const auto plane_it = in.lists.find("--plane");
  if (plane_it == in.lists.end()) return in.Usage("--plane px py pz nx ny nz is required");
  // "nan" and "inf" read as such: the slicer refuses them, which is what a
  // support person checking a bad plane wants to see.
  float p[6];
  for (int k = 0; k < 6; ++k)
    if (!ParseFloat(plane_it->second[size_t(k)], p[k]))
      return in.Usage(fmt::format("--plane: \"{}\" is not a number", plane_it->second[size_t(k)]));

  const std::string& source = in.positional[0];
  std::shared_ptr<eng::Mesh> mesh;
  std::error_code ec;
  if (std::filesystem::is_regular_file(source, ec)) {
    std::string error;
    const auto text = OrvaneTool::ReadInput(source, kMaxObjBytes, error);
    if (!text) return in.Fail(error);
    mesh = ReadObj(*text, source, error);
    if (!mesh) return in.Fail(error);
  } else {
    mesh = Primitive(source);
    if (!mesh) return in.Fail(fmt::format("{}: no such file, and no primitive of that name", source));
  }

  const eng::SliceInput input = eng::SliceInputOf(*mesh);
  const eng::MeshStats whole = eng::MeasureMesh(input);
  Orvane::MeshCut cut;
  const eng::SlicePlane plane{{p[0], p[1], p[2]}, {p[3], p[4], p[5]}};
  const auto t0 = std::chrono::steady_clock::now();
  const bool success = cut.Cut(input, plane, eng::Matrix4x4(1.0f));
  const auto t1 = std::chrono::steady_clock::now();
  const double micros = std::chrono::duration<double, std::micro>(t1 - t0).count();

  std::string pieces;
  if (success)
    for (const eng::SlicePiece& piece : cut.output().pieces()) {
      const eng::MeshStats st = eng::MeasureMesh(piece.input());
      if (!pieces.empty()) pieces += ", ";
      pieces += fmt::format(R"({{"side": "{}", "triangles": {}, "closed": {}, "volume": {}}})",
                            piece.side == eng::SliceSide::Positive ? "positive" : "negative", Triangles(piece.input()),
                            st.closed ? "true" : "false", Number(st.volume));
    }
  std::printf("%s\n", fmt::format(R"({{"success": {}, "input_triangles": {}, "input_volume": {}, "pieces": [{}], "micros": {}}})",
                                  success ? "true" : "false", whole.triangles, Number(whole.volume), pieces,
                                  Number(micros))
                          .c_str());
  if (!success && !std::string_view(cut.output().reason).empty())
    std::fprintf(stderr, "orvane-tool slice: the cut was refused: %s\n", cut.output().reason);
  return 0;
}

const OrvaneTool::Registrar kCommand({
    .name = "slice",
    .summary = "cut a mesh once by a plane, as the game does, and print the pieces",
    .usage = "usage: orvane-tool slice MESH --plane px py pz nx ny nz\n"
             "\n"
             "Cuts MESH once by the plane through (px, py, pz) with the normal\n"
             "(nx, ny, nz), both in the mesh's own space, exactly as the game's cutting\n"
             "worker cuts (same slicer settings, same welding), and prints one JSON\n"
             "object on one line:\n"
             "\n"
             "  {\"success\": bool, \"input_triangles\": int, \"input_volume\": float,\n"
             "   \"pieces\": [{\"side\": \"positive\" or \"negative\", \"triangles\": int,\n"
             "                \"closed\": bool, \"volume\": float}], \"micros\": float}\n"
             "\n"
             "A piece is closed when every edge of it, by welded position, is shared by\n"
             "exactly two of its triangles running opposite ways. Volumes are signed\n"
             "(positive for a closed mesh facing outwards); a value that is not a finite\n"
             "number is printed as null. \"micros\" is the time of the cut itself.\n"
             "A refused cut (the plane misses the mesh, the mesh is open along the\n"
             "plane, bad numbers) prints success false and no pieces, with the reason\n"
             "on standard error.\n"
             "\n"
             "MESH is an OBJ file (v, vt, vn and f statements; polygons are fanned;\n"
             "each usemtl starts a sub-mesh) or, when no file has that name, one of the\n"
             "shapes: cube (box), sphere, cylinder, capsule, cone, plane, quad, torus,\n"
             "roundedcube, lsolid (an L-shaped prism), holed (a block with a square\n"
             "hole through it), star (a six-pointed star prism).\n"
             "\n"
             "Exit status 0 whether or not the cut succeeded; 1 when MESH cannot be\n"
             "read; 2 for a wrong command line.",
    .value_options = {},
    .flag_options = {},
    .run = &Run,
    .list_options = {{"--plane", 6}},
});

}  // namespace
