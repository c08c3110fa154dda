// save-decode: what a save file holds, deciphered.
#include <cstdio>

#include <fmt/format.h>

#include "game/content/json/json_text.h"
#include "game/content/save/system_save_data.h"
#include "tools/orvane_tool/command.h"

namespace {

using namespace Orvane;

// Nothing is printed on standard output until every check has passed, so a refused file yields
// only the reason on standard error.
int Run(OrvaneTool::Invocation& in) {
  if (in.positional.size() != 1) return in.Usage("expects one save file");
  const std::string& path = in.positional[0];
  std::string error;
  // Files over the save size limit are refused before any deciphering.
  const auto contents = OrvaneTool::ReadInput(path, SaveDataBase::kMaxFileBytes, error);
  if (!contents) return in.Fail(error);
  if (in.Flag("--record")) {
    // This branch goes through the typed record, so what comes out is built from the record's
    // fields and not from the stored text.
    auto record = SaveDataBase::Decode<SystemSaveData>(*contents);
    if (!record) return in.Fail(fmt::format("{}: {}", path, record.error()));
    // Decode's result is clamped before it is printed, so the output shows the values after the
    // limits are applied.
    record->ClampToLimits();
    std::printf("%s\n", record->ToJson().dump(2).c_str());
    return 0;
  }
  // Deciphering alone does not prove the content is usable, so the text is parsed as well. The
  // parsed value serves only as a check.
  auto text = SaveDataBase::DecipherText(*contents);
  if (!text) return in.Fail(fmt::format("{}: {}", path, text.error()));
  auto json = JsonText::Parse(*text);
  if (!json) return in.Fail(fmt::format("{}: deciphered, but not JSON: {}", path, json.error()));
  // Text such as [1] or 3 is valid JSON but cannot be a save, whose top level is an object.
  if (!json->is_object()) return in.Fail(fmt::format("{}: deciphered, but the JSON text is not an object", path));
  // Prints the deciphered text itself, not a dump of the parsed value, which would lose the stored
  // spacing and number spelling.
  std::printf("%s\n", text->c_str());
  return 0;
}

const OrvaneTool::Registrar kCommand({
    .name = "save-decode",
    .summary = "print the JSON text of a save file, or the record the game loads from it",
    .usage = "usage: orvane-tool save-decode FILE [--record]\n"
             "\n"
             "Deciphers a save file (Base64 text of AES-128-CBC under the build's key and\n"
             "initialisation vector) and prints the JSON text exactly as it is stored,\n"
             "followed by a line feed.\n"
             "\n"
             "With --record, prints the progress record as the game loads it instead:\n"
             "every field in field order, absent members at their defaults, unknown\n"
             "members left out, and coins, keys, fill-box progress, login days, fever\n"
             "gauge and levels brought into their ranges; indented by two spaces.\n"
             "\n"
             "Exit status 1, with the reason on one line, for a file that cannot be\n"
             "deciphered (another key, damaged Base64 or padding) or whose text is not a\n"
             "JSON object.",
    .value_options = {},
    .flag_options = {"--record"},
    .run = &Run,
});

}  // namespace
