// orvane-tool: the content and data inspector. See --help.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "tools/orvane_tool/command.h"

namespace {

// Goes to standard output when help was asked for and to standard error when the command is
// missing.
void PrintHelp(std::FILE* out) {
  std::fputs(
      "orvane-tool - inspect and build the game's content and data files\n"
      "\n"
      "usage: orvane-tool COMMAND [ARGS...]\n"
      "       orvane-tool COMMAND --help    what a command does and takes\n"
      "\n"
      "commands:\n",
      out);
  // Names are padded to 14 columns; a longer one still prints whole but pushes its summary to the
  // right.
  for (const auto* c : OrvaneTool::Registry::All())
    std::fprintf(out, "  %-14.*s %.*s\n", int(c->name.size()), c->name.data(), int(c->summary.size()), c->summary.data());
  std::fputs(
      "\n"
      "Exit status: 0 done, 1 the input could not be handled (the reason is printed\n"
      "as one line on standard error), 2 a wrong command line.\n",
      out);
}

bool Contains(const std::vector<std::string_view>& list, std::string_view s) {
  for (auto x : list)
    if (x == s) return true;
  return false;
}

// How many values follow a list option, or 0 when `s` is not one.
int ListCount(const OrvaneTool::Command& c, std::string_view s) {
  // A count of 0 in the table would look the same as no match, so list options need at least one
  // value.
  for (const auto& [name, count] : c.list_options)
    if (name == s) return count;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Tables and saves report their problems through the log; a tool run shows
  // warnings, not the debug chatter.
  eng::Log::SetLevel(eng::LogLevel::Warning);
  if (argc < 2) {
    PrintHelp(stderr);
    return 2;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintHelp(stdout);
    return 0;
  }
  const OrvaneTool::Command* command = OrvaneTool::Registry::Find(name);
  if (!command) {
    std::fprintf(stderr, "orvane-tool: unknown command '%s' (see orvane-tool --help)\n", argv[1]);
    return 2;
  }
  OrvaneTool::Invocation in;
  in.command = command;
  bool options_end = false;
  // The order of the tests matters: an option's values are consumed inside its branch, so "-o
  // --help" stores "--help" as the value and prints no help.
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (!options_end && (a == "--help" || a == "-h")) {
      std::printf("%.*s\n", int(command->usage.size()), command->usage.data());
      return 0;
    }
    // After the first "--" all arguments are positional, a second "--" included, which lets a file
    // name begin with a dash.
    if (!options_end && a == "--") {
      options_end = true;
    } else if (!options_end && Contains(command->value_options, a)) {
      if (i + 1 >= argc) return in.Usage(a + " needs a value");
      if (in.values.count(a)) return in.Usage(a + " given twice");
      in.values.emplace(a, argv[++i]);
    } else if (const int count = options_end ? 0 : ListCount(*command, a); count > 0) {
      // In "slice cube --plane 0 0 0 0 1 0" the option is argument 3 and its values are 4 to 9, so
      // argc is 10 and 3 + 6 = 9 passes. With one value fewer argc is 9 and the line is refused.
      if (i + count >= argc) return in.Usage(a + " needs " + std::to_string(count) + " values");
      if (in.lists.count(a)) return in.Usage(a + " given twice");
      std::vector<std::string>& values = in.lists[a];
      for (int k = 0; k < count; ++k) values.emplace_back(argv[++i]);
    } else if (!options_end && Contains(command->flag_options, a)) {
      // Flags are a set, so giving one twice is harmless, unlike an option with values.
      in.flags.insert(a);
    } else if (!options_end && a.size() > 1 && a[0] == '-') {
      // Reached only after all known options were tried. A lone "-" is too short for this test and
      // counts as positional.
      return in.Usage("unknown option " + a);
    } else {
      in.positional.push_back(a);
    }
  }
  // The command's return value becomes the exit status.
  return command->run(in);
}
