#pragma once
// The commands of orvane-tool. Each lives in its own .cpp file and registers
// itself, so adding one is adding a file:
//
//   namespace {
//   int Run(OrvaneTool::Invocation& in) { ... return 0; }
//   const OrvaneTool::Registrar kCommand({
//       .name = "prefab-dump",
//       .summary = "print a prefab document with its templates resolved",
//       .usage = "orvane-tool prefab-dump FILE\n\n...",
//       .value_options = {"--depth"},
//       .flag_options = {},
//       .run = &Run});
//   }  // namespace
//
// A command reports bad input with in.Fail("reason") (one line on standard
// error, exit status 1); a wrong command line is status 2.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OrvaneTool {

struct Invocation;

struct Command {
  std::string_view name;
  std::string_view summary;  // one line, for the command list
  std::string_view usage;    // the whole help text of the command
  std::vector<std::string_view> value_options;  // options followed by a value: "-o"
  std::vector<std::string_view> flag_options;   // options on their own: "--record"
  int (*run)(Invocation&) = nullptr;
  // Options followed by a fixed number of values, taken as they stand (so
  // "-1" is a value, not an option): {"--plane", 6}.
  std::vector<std::pair<std::string_view, int>> list_options = {};
};

// What a command is run with, and how it answers.
struct Invocation {
  const Command* command = nullptr;
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> flags;
  std::map<std::string, std::vector<std::string>, std::less<>> lists;

  std::optional<std::string> Value(std::string_view option) const;
  bool Flag(std::string_view flag) const { return flags.count(flag) != 0; }

  // Prints "orvane-tool NAME: reason" on standard error; returns 1.
  int Fail(std::string_view reason) const;
  // The same for a wrong command line, with a pointer to --help; returns 2.
  int Usage(std::string_view reason) const;
};

class Registry {
 public:
  static void Add(Command command);
  // Sorted by name.
  static std::vector<const Command*> All();
  static const Command* Find(std::string_view name);
};

struct Registrar {
  explicit Registrar(Command command) { Registry::Add(std::move(command)); }
};

// Files, read whole (refusing files larger than `max_bytes`) and written
// atomically. Both give a one-line reason on failure.
std::optional<std::string> ReadInput(const std::filesystem::path& file, std::size_t max_bytes, std::string& error);
bool WriteOutput(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace OrvaneTool
