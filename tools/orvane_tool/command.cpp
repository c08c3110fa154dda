/*
 * Holds the list of commands and gives them common ways to read options, report errors and handle
 * whole files. Registrar objects in the command files add their entries before main runs; main
 * then finds one by name and calls its run function with an Invocation that points back to it.
 * Fail and Usage print one line and return the exit status, so a command can end with their
 * result. ReadInput and WriteOutput print nothing: they leave the reason in error for the caller
 * to pass on.
 */
#include "tools/orvane_tool/command.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/assets/data_folder.h"

namespace OrvaneTool {
namespace {
// Built on first use, because the registrars run during static initialisation, whose order across
// files is not fixed; a plain global could be used before it was constructed.
std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}
}  // namespace

std::optional<std::string> Invocation::Value(std::string_view option) const {
  const auto it = values.find(option);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

int Invocation::Fail(std::string_view reason) const {
  // A string_view need not end in a null byte, so each one is printed with its length.
  std::fprintf(stderr, "orvane-tool %.*s: %.*s\n", int(command->name.size()), command->name.data(), int(reason.size()),
               reason.data());
  return 1;
}

int Invocation::Usage(std::string_view reason) const {
  std::fprintf(stderr, "orvane-tool %.*s: %.*s (see orvane-tool %.*s --help)\n", int(command->name.size()),
               command->name.data(), int(reason.size()), reason.data(), int(command->name.size()), command->name.data());
  return 2;
}

// Adding can move the stored commands, so pointers from All and Find hold only once registration
// is over.
void Registry::Add(Command command) { Commands().push_back(std::move(command)); }

std::vector<const Command*> Registry::All() {
  std::vector<const Command*> out;
  for (const auto& c : Commands()) out.push_back(&c);
  std::sort(out.begin(), out.end(), [](const Command* a, const Command* b) { return a->name < b->name; });
  return out;
}

const Command* Registry::Find(std::string_view name) {
  for (const auto& c : Commands())
    if (c.name == name) return &c;
  return nullptr;
}

std::optional<std::string> ReadInput(const std::filesystem::path& file, std::size_t max_bytes, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = fmt::format("{}: no such file", file.string());
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = fmt::format("{}: {}", file.string(), ec.message());
    return std::nullopt;
  }
  // Checked before the buffer is allocated, so an oversized file costs no memory. A file of
  // exactly max_bytes passes.
  if (size > max_bytes) {
    error = fmt::format("{}: {} bytes is more than the {} this file can hold", file.string(), size, max_bytes);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(size, '\0');
  // A file that shrank since its size was taken gives a short read, which fails here and does not
  // return a tail of zero bytes. An empty file succeeds with an empty string.
  if (!in || !in.read(bytes.data(), std::streamsize(size))) {
    error = fmt::format("{}: cannot be read", file.string());
    return std::nullopt;
  }
  return bytes;
}

bool WriteOutput(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  std::string why;
  if (eng::WriteFileAtomic(file, bytes, &why)) return true;
  error = why.empty() ? fmt::format("{}: cannot be written", file.string()) : why;
  return false;
}

}  // namespace OrvaneTool
