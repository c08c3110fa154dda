// save-encode: JSON text enciphered into a save file.
#include <fmt/format.h>

#include "game/content/crypto/aes.h"
#include "game/content/json/json_text.h"
#include "game/content/save/system_save_data.h"
#include "tools/orvane_tool/command.h"

namespace {

using namespace Orvane;

// Each check on the command line and the input comes before WriteOutput, so refused input leaves
// an existing output file alone.
int Run(OrvaneTool::Invocation& in) {
  if (in.positional.size() != 1) return in.Usage("expects one JSON file");
  const auto output = in.Value("-o");
  if (!output) return in.Usage("-o is required");
  const std::string& path = in.positional[0];
  std::string error;
  const auto text = OrvaneTool::ReadInput(path, SaveDataBase::kMaxFileBytes, error);
  if (!text) return in.Fail(error);
  // Both modes need this check. Without --record the parsed value is then dropped and the raw text
  // is enciphered, which keeps its spacing and member order.
  auto json = JsonText::Parse(*text);
  if (!json) return in.Fail(fmt::format("{}: {}", path, json.error()));
  if (!json->is_object()) return in.Fail(fmt::format("{}: the JSON text is not an object", path));

  // Starts out as a failure and is replaced in both branches below, so the single check after them
  // covers either way of encoding.
  Result<std::string> contents = Failure{};
  if (in.Flag("--record")) {
    SystemSaveData record;
    // The text is read again, this time into the typed record; being a JSON object is not enough
    // if the record cannot be read from it.
    const auto parsed =
        SaveDataBase::FromBytes(std::span(reinterpret_cast<const uint8_t*>(text->data()), text->size()), record, false);
    if (!parsed) return in.Fail(fmt::format("{}: {}", path, parsed.error()));
    contents = record.Encode();
  } else {
    // A view into text: trimming moves its ends and copies nothing, so text has to outlive it.
    std::string_view plain = *text;
    // A text editor's closing line feed is no part of what the game wrote.
    while (!plain.empty() && (plain.back() == '\n' || plain.back() == '\r')) plain.remove_suffix(1);
    // Drops a UTF-8 byte order mark. With the trimming above, the 12 bytes of a mark, {"a":1}, a
    // carriage return and a line feed come down to the 7 bytes of {"a":1}. On a shorter view
    // substr returns what there is, so no length check is needed.
    if (plain.substr(0, 3) == "\xEF\xBB\xBF") plain.remove_prefix(3);
    contents = Aes::Encrypt(plain);
  }
  if (!contents) return in.Fail(fmt::format("{}: {}", path, contents.error()));
  if (!OrvaneTool::WriteOutput(*output, *contents, error)) return in.Fail(error);
  return 0;
}

const OrvaneTool::Registrar kCommand({
    .name = "save-encode",
    .summary = "encipher JSON text into a save file",
    .usage = "usage: orvane-tool save-encode FILE.json -o FILE [--record]\n"
             "\n"
             "The reverse of save-decode: enciphers the JSON text of FILE.json under the\n"
             "build's key and initialisation vector and writes the Base64 text as a save\n"
             "file. The text is taken as it stands (a final line feed and a byte order\n"
             "mark are dropped), so decoding a save and encoding the output gives the\n"
             "same file back.\n"
             "\n"
             "With --record, the text is first read as a progress record and written the\n"
             "way the game writes it: every field in field order, absent members at their\n"
             "defaults, unknown members dropped.\n"
             "\n"
             "The text must be one JSON object. The output is written whole or not at\n"
             "all. Exit status 1, with the reason on one line, for input that is not.",
    .value_options = {"-o"},
    .flag_options = {"--record"},
    .run = &Run,
});

}  // namespace
