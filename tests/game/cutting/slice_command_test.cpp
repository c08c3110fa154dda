// orvane-tool slice from outside: the JSON it prints for the game's cut of a
// shape or an OBJ file, and its exit status for refused cuts, unreadable
// meshes and wrong command lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/json.h"

namespace Orvane::cuttingtest {
namespace {

namespace fs = std::filesystem;

// What one run of the tool left behind. The status stays -1 when the command could not be started
// or did not exit normally, so it can't be mistaken for one of the exit codes the tests expect.
struct ToolRun {
  int status = -1;
  std::string out, err;
  eng::Json json;
};

// Makes one shell word of any text. A single quote can't be escaped inside single quotes, so each
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class SliceCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each case as its own process, several at once: the folder
    // must be this process's alone or one case's tear-down empties another's.
    dir = fs::temp_directory_path() / fmt::format("orvane-slice-{}", ::getpid());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the tool through the shell. Standard output comes back through the pipe, while standard
  // error goes to a file in dir that the next run overwrites, so the two can be checked apart.
  ToolRun Slice(const std::vector<std::string>& args) {
    std::string cmd = Quote(ORVANE_TOOL) + " slice";
    for (const auto& a : args) cmd += " " + Quote(a);
    cmd += " 2>" + Quote((dir / "err.txt").string());
    ToolRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
    // pclose waits for the command to end, so err.txt is complete before it is read below. It
    // returns a wait status, not the exit code itself.
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream e(dir / "err.txt");
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    // With exceptions off, output that isn't JSON gives a discarded value, which a test must rule
    // out before it reads fields.
    r.json = eng::Json::parse(r.out, nullptr, false);
    return r;
  }
  // The stream is a temporary, closed at the end of its statement, so the text is on disk before
  // the path is returned.
  std::string File(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }

  fs::path dir;
};

// The plane is a point followed by a normal, kept as the words that go on the command line.
struct ShapeCase {
  const char* mesh;
  std::array<const char*, 6> plane;
};

class SliceShapes : public SliceCommand, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SliceShapes, ClosedPiecesWhoseVolumesAddUpToTheShapes) {
  const ShapeCase& c = GetParam();
  std::vector<std::string> args = {c.mesh, "--plane"};
  for (const char* v : c.plane) args.emplace_back(v);
  const ToolRun r = Slice(args);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(r.json.is_discarded()) << r.out;
  // Compares the raw text, because the parsed value would no longer show the order of the keys or
  // the spacing.
  EXPECT_EQ(r.out.rfind(R"({"success": true, "input_triangles": )", 0), 0u) << r.out;
  EXPECT_GT(r.json["input_triangles"].get<int>(), 0);
  EXPECT_GE(r.json["micros"].get<double>(), 0.0);
  // At least two, since one side may fall apart into several pieces. The set of sides still has to
  // come to exactly two names.
  ASSERT_GE(r.json["pieces"].size(), 2u);
  double sum = 0;
  std::set<std::string> sides;
  for (const auto& p : r.json["pieces"]) {
    EXPECT_TRUE(p["closed"].get<bool>()) << r.out;
    EXPECT_GT(p["triangles"].get<int>(), 0);
    EXPECT_GT(p["volume"].get<double>(), 0.0);
    sides.insert(p["side"].get<std::string>());
    sum += p["volume"].get<double>();
  }
  EXPECT_EQ(sides, (std::set<std::string>{"positive", "negative"}));
  const double whole = r.json["input_volume"].get<double>();
  // The tolerance grows with the shape: a volume of 2 may be off by 0.0002.
  EXPECT_NEAR(sum, whole, 1e-4 * whole);
}

// The mesh name becomes the test's name, so it must be alphanumeric and appear once in this list.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SliceShapes,
    ::testing::Values(ShapeCase{"sphere", {"0", "0", "0", "0", "1", "0"}},
                      ShapeCase{"torus", {"0", "0.05", "0", "-0.3", "1", "0.2"}},
                      ShapeCase{"Cube", {"0.1", "0", "0", "-1", "-1", "0"}},
                      ShapeCase{"capsule", {"0", "0.7", "0", "0", "1", "0.1"}},
                      ShapeCase{"lsolid", {"0.2", "0.2", "0", "1", "1", "0"}},
                      ShapeCase{"holed", {"0", "0", "0", "1", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.mesh); });

// The planes are one at height 5 that misses the cube, one with a zero normal and one whose point
// is not a number. A refusal counts as an answer: the JSON is still printed, with no pieces, and
// the reason goes to standard error.
TEST_F(SliceCommand, ACutThatIsRefusedStillExitsZero) {
  for (const std::vector<std::string>& plane :
       {std::vector<std::string>{"0", "5", "0", "0", "1", "0"}, {"0", "0", "0", "0", "0", "0"}, {"nan", "0", "0", "0", "1", "0"}}) {
    std::vector<std::string> args = {"cube", "--plane"};
    args.insert(args.end(), plane.begin(), plane.end());
    const ToolRun r = Slice(args);
    EXPECT_EQ(r.status, 0);
    ASSERT_FALSE(r.json.is_discarded()) << r.out;
    EXPECT_FALSE(r.json["success"].get<bool>());
    EXPECT_TRUE(r.json["pieces"].empty());
    EXPECT_EQ(r.json["input_triangles"].get<int>(), 12);
    EXPECT_NE(r.err.find("refused"), std::string::npos);
  }
}

TEST_F(SliceCommand, AnObjFileWithQuadsSeamsAndMaterials) {
  const std::string obj = File("crate.obj", R"(# a unit cube, each face its own corners
mtllib crate.mtl
o Crate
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
vn 0 -1 0
vn 0 1 0
vn -1 0 0
vn 1 0 0
usemtl Wood
f 1/1/1 4/4/1 3/3/1 2/2/1
f 5/1/2 6/2/2 7/3/2 8/4/2
f 1/1/3 2/2/3 6/3/3 5/4/3
usemtl Paint
f 4/1/4 8/4/4 7/3/4 3/2/4
f -8/1/5 -4/2/5 -1/3/5 -5/4/5
f 2/1/6 3/2/6 7/3/6 6/4/6
)");
  const ToolRun r = Slice({obj, "--plane", "0.2", "0", "0", "1", "0.3", "0"});
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(r.json.is_discarded());
  EXPECT_TRUE(r.json["success"].get<bool>()) << r.out << r.err;
  EXPECT_EQ(r.json["input_triangles"].get<int>(), 12);
  EXPECT_NEAR(r.json["input_volume"].get<double>(), 1.0, 1e-6);
  for (const auto& p : r.json["pieces"]) EXPECT_TRUE(p["closed"].get<bool>());
}

TEST_F(SliceCommand, AMeshThatCannotBeReadExitsOneWithAReason) {
  struct Case {
    const char* what;
    std::string mesh;
  };
  const Case cases[] = {
      {"no such file or shape", "no-such-mesh.obj"},
      {"a face index out of range", File("bad.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n")},
      {"a number that is not one", File("words.obj", "v 0 zero 0\n")},
      {"a face of two corners", File("short.obj", "v 0 0 0\nv 1 0 0\nf 1 2\n")},
  };
  for (const Case& c : cases) {
    const ToolRun r = Slice({c.mesh, "--plane", "0", "0", "0", "0", "1", "0"});
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_TRUE(r.out.empty()) << c.what;
    // One newline means the reason is a single line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
  }
}

// In turn: no plane, five numbers in place of six, no mesh, a word among the numbers, and two
// meshes. Status 2 keeps these apart from the 1 of an unreadable mesh.
TEST_F(SliceCommand, AWrongCommandLineExitsTwo) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"cube"}, {"cube", "--plane", "0", "0", "0", "1", "0"}, {"--plane", "0", "0", "0", "0", "1", "0"},
        {"cube", "--plane", "0", "0", "0", "up", "1", "0"}, {"cube", "sphere", "--plane", "0", "0", "0", "0", "1", "0"}}) {
    const ToolRun r = Slice(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace Orvane::cuttingtest
