// The slicing command as a content author runs it, and the OBJ files it reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/slice/mesh_stats.h"
#include "engine/slice/slicer.h"
#include "tools/slicetool/obj_reader.h"
#include "tools/slicetool/slice_command.h"

namespace {

using SliceTool::ParseObj;

// A unit cube: shared corners, quads, a texture seam and two materials.
const char* kCube = R"(# cube
v -0.5 -0.5 -0.5
v 0.5 -0.5 -0.5
v 0.5 0.5 -0.5
v -0.5 0.5 -0.5
v -0.5 -0.5 0.5
v 0.5 -0.5 0.5
v 0.5 0.5 0.5
v -0.5 0.5 0.5
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 0 -1
vn 0 0 1
vn -1 0 0
vn 1 0 0
vn 0 -1 0
vn 0 1 0
usemtl wood
f 1/1/1 4/4/1 3/3/1 2/2/1
f 5/1/2 6/2/2 7/3/2 8/4/2
f 1/1/3 5/2/3 8/3/3 4/4/3
f 2/1/4 3/4/4 7/3/4 6/2/4
usemtl paint
f 1/1/5 2/2/5 6/3/5 5/4/5
f -5/1/6 -1/2/6 -2/3/6 -6/4/6
)";

// What one run of the command left behind. The command is called as a function inside the test's
// process, so `status` is its return value rather than a process's exit code.
struct ToolRun {
  int status = -1;
  std::string out, err;
};

// Reads a stream from its start and closes it. The rewind is needed because writing left the
// position at the end, where a read would find nothing. The stream must not be used afterwards; a
// file from tmpfile is deleted when closed.
std::string Drain(std::FILE* f) {
  std::rewind(f);
  std::string s;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
  std::fclose(f);
  return s;
}

// Runs the command with temporary files in place of standard output and standard error. `args`
// starts with the mesh, without a program name. Both files are closed by Drain, so the command
// must leave them open.
ToolRun Slice(std::vector<std::string> args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  ToolRun r;
  r.status = SliceTool::RunSlice(args, out, err);
  r.out = Drain(out);
  r.err = Drain(err);
  return r;
}

TEST(ObjReader, ReadsCornersFacesAndMaterials) {
  // The last face counts back from the end of the vertex list: with eight vertices, -5 is vertex 4
  // and -1 is vertex 8.
  SliceTool::ObjResult r = ParseObj(kCube);
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.mesh.subMeshes.size(), 2u);
  EXPECT_EQ(r.mesh.subMeshes[0].size(), 4u * 6);  // four quads, two triangles each
  EXPECT_EQ(r.mesh.subMeshes[1].size(), 2u * 6);
  // Six faces of four corners give 24, not the cube's eight points, because corners with different
  // normals cannot share a vertex.
  EXPECT_EQ(r.mesh.positions.size(), 24u);  // one vertex per distinct corner
  EXPECT_EQ(r.mesh.uvs.size(), 24u);
  EXPECT_EQ(r.mesh.normals.size(), 24u);
  const eng::MeshStats st = eng::MeasureMesh(r.mesh.input());
  // No two faces share a vertex index here, so the mesh can count as closed only if vertices at
  // the same place are taken as one.
  EXPECT_TRUE(st.closed);
  EXPECT_NEAR(st.volume, 1.0, 1e-6);
}

TEST(ObjReader, SaysWhatIsWrongAndWhere) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The whole message is compared, so its wording is fixed by these cases. Lines count from 1, and
  // so do corners, which is why index 0 is out of range. In the 1/5 case the vertices exist but
  // the text has no texture coordinates at all.
  const Case cases[] = {
      {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "line 3: a corner's vertex is out of range"},
      {"v 0 0 zero\n", "line 1: not a number"},
      {"v 0 0\n", "line 1: expected three numbers"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2\n", "line 4: a face needs three corners"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/5 2/5 3/5\n", "line 4: a corner's texture coordinate is out of range"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "line 4: a corner's vertex is out of range"},
  };
  for (const Case& c : cases) {
    SliceTool::ObjResult r = ParseObj(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
  }
}

TEST(SliceCommand, PrintsTheReportForABuiltInSolid) {
  // The six numbers are a point on the plane and then its normal: here (0, 0.1, 0) and (0.2, 1,
  // 0).
  ToolRun r = Slice({"cube", "--plane", "0", "0.1", "0", "0.2", "1", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  // ordered_json keeps the keys as they were printed; the plain json type sorts them, and the
  // check of their order below would then say nothing about the output.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(r.out);
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"success", "input_triangles", "input_volume", "pieces", "micros"}));
  EXPECT_TRUE(j["success"].get<bool>());
  EXPECT_EQ(j["input_triangles"].get<int>(), 12);
  EXPECT_NEAR(j["input_volume"].get<double>(), 1.0, 1e-6);
  ASSERT_EQ(j["pieces"].size(), 2u);
  // The two volumes must add up to the cube's 1.0, which shows that the cut neither loses material
  // nor counts any twice.
  double volume = 0;
  for (const auto& p : j["pieces"]) {
    EXPECT_TRUE(p["closed"].get<bool>());
    EXPECT_GT(p["triangles"].get<int>(), 0);
    volume += p["volume"].get<double>();
  }
  EXPECT_EQ(j["pieces"][0]["side"], "positive");
  EXPECT_EQ(j["pieces"][1]["side"], "negative");
  EXPECT_NEAR(volume, 1.0, 1e-5);
  EXPECT_GT(j["micros"].get<double>(), 0);
}

TEST(SliceCommand, EveryShapeByEitherOfItsNamesCutsIntoClosedPiecesOfTheWholesVolume) {
  for (const char* name : {"cube", "Box", "sphere", "capsule", "cylinder", "cone", "torus", "rounded-cube",
                           "roundedcube", "l-solid", "lsolid", "holed-solid", "holed", "star"}) {
    SCOPED_TRACE(name);
    std::string error;
    const auto mesh = SliceTool::LoadMesh(name, error);
    ASSERT_NE(mesh, nullptr) << error;
    const SliceTool::CutReport report = SliceTool::CutOnce(*mesh, {{0.03f, 0.02f, 0.01f}, {0.3f, 1, 0.2f}});
    ASSERT_TRUE(report.success) << report.refusal;
    const auto j = nlohmann::json::parse(report.json);
    double volume = 0;
    for (const auto& p : j["pieces"]) {
      EXPECT_TRUE(p["closed"].get<bool>());
      volume += p["volume"].get<double>();
    }
    // The tolerance grows with the shape: a solid of volume 2 may be out by 0.0002.
    EXPECT_NEAR(volume, j["input_volume"].get<double>(), 1e-4 * j["input_volume"].get<double>());
  }
  std::string error;
  // A name that is neither a built-in shape nor a mesh file gives null, and the reason repeats the
  // name.
  EXPECT_EQ(SliceTool::LoadMesh("dodecahedron", error), nullptr);
  EXPECT_NE(error.find("dodecahedron"), std::string::npos);
}

TEST(SliceCommand, ReadsAnObjFile) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvane_slicetool_cube.obj";
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // command reads it.
  std::ofstream(path) << kCube;
  ToolRun r = Slice({path.string(), "--plane", "0.1", "0", "0", "1", "0.3", "0"});
  // Removed before the first check, because a failing ASSERT leaves the test at once and would
  // leave the file behind.
  std::filesystem::remove(path);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_TRUE(j["success"].get<bool>());
  EXPECT_EQ(j["pieces"].size(), 2u);
}

// Status 0 means that the run finished, 1 that the mesh could not be loaded, and 2 that the
// command line was wrong. A script that needs to know whether the solid was cut must therefore
// read "success" in the report, not the status.
TEST(SliceCommand, ExitStatusSaysWhatWentWrong) {
  // A refused cut is still a finished run.
  ToolRun open = Slice({"plane", "--plane", "0", "0", "0", "1", "0", "0"});
  EXPECT_EQ(open.status, 0);
  const auto j = nlohmann::json::parse(open.out);
  EXPECT_FALSE(j["success"].get<bool>());
  EXPECT_TRUE(j["pieces"].empty());
  EXPECT_NE(open.err.find("no cut"), std::string::npos);

  ToolRun missing = Slice({"/no/such/mesh.obj", "--plane", "0", "0", "0", "1", "0", "0"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.out.empty());

  const std::filesystem::path bad = std::filesystem::temp_directory_path() / "orvane_slicetool_bad.obj";
  std::ofstream(bad) << "v 0 0 0\nf 1 2 3\n";
  ToolRun broken = Slice({bad.string(), "--plane", "0", "0", "0", "1", "0", "0"});
  std::filesystem::remove(bad);
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("line 2"), std::string::npos) << broken.err;

  // Four wrong command lines: no plane, three numbers instead of six, a word where a number
  // belongs, and an unknown option.
  EXPECT_EQ(Slice({"cube"}).status, 2);
  EXPECT_EQ(Slice({"cube", "--plane", "0", "0", "0"}).status, 2);
  EXPECT_EQ(Slice({"cube", "--plane", "0", "0", "0", "x", "1", "0"}).status, 2);
  EXPECT_EQ(Slice({"cube", "--sideways", "--plane", "0", "0", "0", "0", "1", "0"}).status, 2);
  ToolRun help = Slice({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: orvane-slice MESH --plane"), std::string::npos);
}

}  // namespace
