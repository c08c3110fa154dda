// orvane-tool from outside, as content authors and support use it: exit
// status, one-line reasons, and files that round-trip exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

struct ToolRun {
  int status = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Puts a word in single quotes so the shell takes it as it stands, spaces and dollar signs
// included. A single quote cannot be escaped inside such quotes, so each one closes them, adds an
// escaped quote and opens them again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  q += '\'';
  return q;
}

// Runs the tool through the shell and waits for it to end. popen hands back one stream only, so
// standard output comes through the pipe and standard error goes to stderr.txt in `dir`, read once
// the tool has finished. Each run overwrites that file, so runs sharing a folder must follow one
// another.
ToolRun Tool(const std::vector<std::string>& args, const ScratchDir& dir) {
  std::string cmd = Quote(ORVANE_TOOL);
  for (const auto& a : args) {
    cmd += ' ';
    cmd += Quote(a);
  }
  const auto err_file = dir.path() / "stderr.txt";
  cmd += " 2>";
  cmd += Quote(err_file.string());
  ToolRun r;
  FILE* p = popen(cmd.c_str(), "r");
  // The status is still -1 here, which no test expects, so a shell that could not be started fails
  // the caller's check.
  if (!p) return r;
  std::array<char, 4096> buf;
  // The pipe is read to its end before pclose; closing it earlier could cut the tool off while it
  // still had output to write.
  for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
  const int raw = pclose(p);
  // pclose gives a wait status, not the exit code itself. A run ended by a signal has no exit code
  // and counts as -1.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = ReadFile(err_file);
  return r;
}

std::string FixturePath(const std::string& relative) { return std::string(ORVANE_FIXTURES_DIR) + "/" + relative; }

// GoogleTest makes a new fixture object for each test, so every test starts with an empty folder
// of its own, removed when the test ends.
class OrvaneToolTest : public ::testing::Test {
 protected:
  std::string Scratch(const std::string& name) const { return (dir.path() / name).string(); }
  ScratchDir dir;
};

TEST_F(OrvaneToolTest, HelpListsEveryCommandAndEachDocumentsItself) {
  const ToolRun help = Tool({"--help"}, dir);
  EXPECT_EQ(help.status, 0);
  for (const char* name : {"table-dump", "table-encode", "save-decode", "save-encode", "pack"}) {
    EXPECT_NE(help.out.find(name), std::string::npos) << name;
    const ToolRun own = Tool({name, "--help"}, dir);
    EXPECT_EQ(own.status, 0) << name;
    // rfind from position 0 can match only at the very start, so 0 means that the help text begins
    // with this usage line.
    EXPECT_EQ(own.out.rfind(std::string("usage: orvane-tool ") + name, 0), 0u) << own.out;
  }
}

// Bad input ends with a non-zero status and one line that says why.
TEST_F(OrvaneToolTest, BadInputGivesOneLineAndAnExitStatus) {
  // The length is given because the first byte is a NUL: without it the string would be built as
  // empty and the case would test an empty file instead.
  WriteFile(dir.path() / "garbage.bin", std::string("\0\x05\xff\xff", 4));
  WriteFile(dir.path() / "not.json", "{\"skin\": [");
  WriteFile(dir.path() / "misspelt.json", R"({"skin":[{"id":1,"prise":5}]})");
  WriteFile(dir.path() / "array.json", "[1]");
  std::filesystem::create_directories(dir.path() / "empty");
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* reason;
  };
  // Status 2 stands for a mistake in the command line itself (command, option, class name, missing
  // argument), status 1 for a well-formed command whose input cannot be used. `reason` is a piece
  // of text looked for in standard error, not the whole message.
  const Case cases[] = {
      {{}, 2, "usage"},
      {{"frobnicate"}, 2, "unknown command"},
      {{"table-dump"}, 2, "expects one table file"},
      {{"table-dump", Scratch("absent")}, 1, "no such file"},
      {{"table-dump", Scratch("garbage.bin")}, 1, "garbage.bin"},
      {{"table-dump", Scratch("not.json")}, 1, "parse error"},
      {{"table-dump", FixturePath("nrbf/skin.bytes"), "--class", "MasterData_StageTable"}, 1, "not a MasterData_StageTable"},
      {{"table-dump", FixturePath("nrbf/skin.bytes"), "--class", "MasterData_Nope"}, 2, "unknown table class"},
      {{"table-dump", FixturePath("nrbf/skin.bytes"), "--colour"}, 2, "unknown option"},
      {{"table-encode", Scratch("misspelt.json"), "--class", "skin", "-o", Scratch("x.bytes")}, 1, "prise"},
      {{"table-encode", FixturePath("nrbf/skin.expected.json"), "--class", "stage_table", "-o", Scratch("x.bytes")}, 1, "stageTable"},
      {{"table-encode", FixturePath("nrbf/skin.expected.json"), "--class", "skin"}, 2, "-o is required"},
      {{"save-decode", FixturePath("save/empty_text.dat")}, 1, "not JSON"},
      {{"save-decode", FixturePath("nrbf/skin.bytes")}, 1, "cannot decipher"},
      {{"save-encode", Scratch("array.json"), "-o", Scratch("x.dat")}, 1, "not an object"},
      {{"pack", Scratch("empty"), "-o", Scratch("x.zip")}, 1, "holds no files"},
      {{"pack", Scratch("absent"), "-o", Scratch("x.zip")}, 1, "not a folder"},
  };
  for (const auto& c : cases) {
    const ToolRun r = Tool(c.args, dir);
    std::string what;
    for (const auto& a : c.args) what += a + " ";
    EXPECT_EQ(r.status, c.status) << what << "\n" << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << what << "\n" << r.err;
    // Without arguments the count is compared with itself, so a usage text of any length passes;
    // every other case must print exactly one line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), c.args.empty() ? std::count(r.err.begin(), r.err.end(), '\n') : 1)
        << what << "\n" << r.err;
    // The folder is shared by all the cases, so a file left by one of them would fail this check
    // for the later ones too.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.bytes")) << "nothing is written on failure";
  }
}

// Encodes each fixture's JSON and compares the result byte for byte with the stored table, then
// dumps the new file and compares that with the same JSON. The dump is compared as parsed values,
// so its spacing does not matter. The file name doubles as the --class argument.
TEST_F(OrvaneToolTest, TablesRoundTripThroughTheTool) {
  for (const char* name : {"stage_table", "skin", "gallery_lineup", "login_bonus", "parameter_health", "world_bullet_table"}) {
    const ToolRun enc = Tool({"table-encode", FixturePath(std::string("nrbf/") + name + ".expected.json"), "--class", name,
                          "-o", Scratch(std::string(name) + ".bytes")},
                         dir);
    ASSERT_EQ(enc.status, 0) << enc.err;
    EXPECT_EQ(ReadFile(Scratch(std::string(name) + ".bytes")), Fixture(std::string("nrbf/") + name + ".bytes"))
        << name << ": the tool writes what .NET wrote";
    const ToolRun dump = Tool({"table-dump", Scratch(std::string(name) + ".bytes"), "--compact"}, dir);
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(eng::Json::parse(dump.out), eng::Json::parse(Fixture(std::string("nrbf/") + name + ".expected.json")));
  }
}

TEST_F(OrvaneToolTest, SavesRoundTripThroughTheTool) {
  const ToolRun text = Tool({"save-decode", FixturePath("save/progress_full.dat")}, dir);
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(eng::Json::parse(text.out), eng::Json::parse(Fixture("save/progress_full.json")));
  // The decoder's own text, not the fixture's JSON, goes back in, so the byte comparison below
  // covers both directions at once.
  WriteFile(dir.path() / "full.json", text.out);
  ASSERT_EQ(Tool({"save-encode", Scratch("full.json"), "-o", Scratch("full.dat")}, dir).status, 0);
  EXPECT_EQ(ReadFile(Scratch("full.dat")), Fixture("save/progress_full.dat")) << "decode then encode gives the file back";

  // With --record the output holds the save's known members: those missing from the file appear
  // with defaults, and a member that is not known is dropped.
  const ToolRun record = Tool({"save-decode", FixturePath("save/progress_partial.dat"), "--record"}, dir);
  ASSERT_EQ(record.status, 0) << record.err;
  const auto j = eng::Json::parse(record.out);
  EXPECT_EQ(j.at("coin_num"), 77);
  EXPECT_EQ(j.at("health_level"), 1) << "absent members at their defaults";
  EXPECT_FALSE(j.contains("unknown_member"));

  // Both values lie above their limits, yet encoding them has to succeed; 5000000 must come back
  // as 999999 and 9 as 3.
  WriteFile(dir.path() / "rich.json", R"({"coin_num": 5000000, "rare_coin": 9})");
  ASSERT_EQ(Tool({"save-encode", Scratch("rich.json"), "-o", Scratch("rich.dat")}, dir).status, 0);
  const auto clamped = eng::Json::parse(Tool({"save-decode", Scratch("rich.dat"), "--record"}, dir).out);
  EXPECT_EQ(clamped.at("coin_num"), 999999) << "clamps applied as the game loads it";
  EXPECT_EQ(clamped.at("rare_coin"), 3);
}

// Nothing in the test makes the folder out/, so pack has to make it. The bundles are written
// beside the packed folder and not into it, so the second run sees the same input as the first. A
// zip file starts with the letters PK.
TEST_F(OrvaneToolTest, PackMakesABundleOfTheFolder) {
  WriteFile(dir.path() / "folder/b.txt", "b");
  WriteFile(dir.path() / "folder/sub/a.txt", "a");
  ASSERT_EQ(Tool({"pack", Scratch("folder"), "-o", Scratch("out/one")}, dir).status, 0);
  ASSERT_EQ(Tool({"pack", Scratch("folder"), "-o", Scratch("out/two")}, dir).status, 0);
  EXPECT_EQ(ReadFile(Scratch("out/one")), ReadFile(Scratch("out/two"))) << "the same folder packs to the same bytes";
  EXPECT_EQ(ReadFile(Scratch("out/one")).substr(0, 2), "PK");
}

}  // namespace
}  // namespace Orvane::test
