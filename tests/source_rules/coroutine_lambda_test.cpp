// GCC 12 destroys a lambda written inside a co_yield expression twice (the
// closure is a temporary that lives across the suspension). Such a routine is
// bound to a local first; this test keeps the other form out of the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The text with // and /* */ comments blanked out, line breaks kept.
std::string WithoutComments(const std::string& s) {
  std::string out = s;
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == '"') {  // skip string literals
      // A backslash skips the character after it, so \" does not end the literal; a // inside a
      // string is then not taken for a comment.
      for (++i; i < out.size() && out[i] != '"'; ++i)
        if (out[i] == '\\') ++i;
    } else if (out[i] == '/' && out[i + 1] == '/') {
      while (i < out.size() && out[i] != '\n') out[i++] = ' ';
    } else if (out[i] == '/' && out[i + 1] == '*') {
      while (i + 1 < out.size() && !(out[i] == '*' && out[i + 1] == '/')) {
        // Blanks replace characters one for one and newlines stay, so an offset in the result has
        // the same line number as in the original text.
        if (out[i] != '\n') out[i] = ' ';
        ++i;
      }
    }
  }
  return out;
}

// Returns the line of each offending co_yield, counted from 1. That is where the keyword stands,
// even when the lambda opens on a later line.
std::vector<std::string> LambdasInsideCoYield(const std::string& text) {
  // The brace after the capture list is required, which is why items[index] does not match.
  // Parameters, mutable and a return type are optional.
  static const std::regex lambda(R"(\[[^\[\]]*\]\s*(\([^)]*\))?\s*(mutable\s*)?(->[^{]*)?\{)");
  std::vector<std::string> found;
  const std::string code = WithoutComments(text);
  for (size_t at = code.find("co_yield"); at != std::string::npos; at = code.find("co_yield", at + 8)) {
    // The first semicolon often falls inside the lambda's body. For co_yield Load(name, [x](int a)
    // { f(a); }); the piece ends after f(a), but the opening brace is already in it, and the
    // pattern needs no more.
    size_t end = code.find(';', at);
    std::string stmt = code.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (std::regex_search(stmt, lambda)) {
      size_t line = 1 + size_t(std::count(code.begin(), code.begin() + long(at), '\n'));
      found.push_back(std::to_string(line));
    }
  }
  return found;
}

}  // namespace

TEST(SourceRules, NoLambdaIsWrittenInsideACoYield) {
  std::vector<std::string> offenders;
  for (const char* dir : {"engine", "game", "tools"}) {
    fs::path root = fs::path(ORVANE_SOURCE_DIR) / dir;
    // The directory iterator would throw on an absent folder, so it is skipped.
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (!e.is_regular_file()) continue;
      auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      std::stringstream ss;
      ss << in.rdbuf();
      for (const std::string& line : LambdasInsideCoYield(ss.str()))
        offenders.push_back(fs::relative(e.path(), ORVANE_SOURCE_DIR).string() + ":" + line);
    }
  }
  std::string list;
  for (const auto& o : offenders) list += "\n  " + o;
  EXPECT_TRUE(offenders.empty()) << "bind the routine to a local, then co_yield it:" << list;
}

// These samples are string literals, which WithoutComments leaves intact; the scan above does not
// enter the tests folder, so they are not reported as offenders.
TEST(SourceRules, TheCheckSeesTheFormsItForbids) {
  struct Case {
    const char* code;
    bool flagged;
  } cases[] = {
      {"co_yield Load(name, [x](int a) { f(a); });", true},
      {"co_yield Load(name,\n    [&] { done = true; });", true},
      {"co_yield Load(name, [x](int a) -> int { return a; });", true},
      {"Routine r = Load(name, [x](int a) { f(a); });\nco_yield r;", false},
      {"co_yield Wait::Seconds(0.3f);", false},
      {"co_yield items[index];", false},
      {"// co_yield Load([x]() {});", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!LambdasInsideCoYield(c.code).empty(), c.flagged) << c.code;
}
