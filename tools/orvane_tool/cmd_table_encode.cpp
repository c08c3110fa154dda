// table-encode: a table's JSON form written as the binary form the game ships.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/content/json/json_text.h"
#include "game/content/master/master_data_codec.h"
#include "game/content/nrbf/writer.h"
#include "tools/orvane_tool/command.h"

namespace {

using namespace Orvane;

int Run(OrvaneTool::Invocation& in) {
  if (in.positional.size() != 1) return in.Usage("expects one JSON table file");
  const auto class_name = in.Value("--class");
  if (!class_name) return in.Usage("--class is required");
  const auto output = in.Value("-o");
  if (!output) return in.Usage("-o is required");
  const MasterTableInfo* info = FindMasterTable(*class_name);
  if (!info) return in.Usage(fmt::format("unknown table class '{}'", *class_name));

  const std::string& path = in.positional[0];
  std::string error;
  const auto text = OrvaneTool::ReadInput(path, JsonText::Limits{}.max_bytes, error);
  if (!text) return in.Fail(error);
  auto json = JsonText::Parse(*text);
  if (!json) return in.Fail(fmt::format("{}: {}", path, json.error()));
  // The same checks the game makes on the JSON form, so a file of another
  // table is refused before anything is written.
  // Its notes on single cells would repeat what the writer says below.
  const eng::LogLevel level = eng::Log::level();
  eng::Log::SetLevel(eng::LogLevel::Error);
  auto checked = MasterDataCodec::FromJson(*info, *json, path);
  eng::Log::SetLevel(level);
  if (!checked) return in.Fail(fmt::format("{}: {}", path, checked.error()));
  // Written from the author's JSON, not from the loaded table, so that a
  // misspelt column is an error rather than a silently dropped value.
  auto bytes = Nrbf::Write(*json, *info->schema());
  if (!bytes) return in.Fail(fmt::format("{}: {}", path, bytes.error()));
  // What we ship must read back.
  if (auto back = MasterDataCodec::FromBinary(*info, *bytes, *output); !back)
    return in.Fail(fmt::format("{}: the written stream does not read back: {}", path, back.error()));
  if (!OrvaneTool::WriteOutput(*output, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error))
    return in.Fail(error);
  return 0;
}

const OrvaneTool::Registrar kCommand({
    .name = "table-encode",
    .summary = "write a table's JSON form as its binary (MS-NRBF) form",
    .usage = "usage: orvane-tool table-encode FILE.json --class MasterData_X -o FILE.bytes\n"
             "\n"
             "Writes the binary form of a designer table: an MS-NRBF stream laid out as\n"
             "the .NET runtime lays it out (header, library, class records described once\n"
             "and reused, arrays, enums as objects of one member value__), which the\n"
             "game's reader decodes back to the same values.\n"
             "\n"
             "The JSON file is one object whose member named after the table's row array\n"
             "(\"stageTable\", \"skin\", ...) holds the rows. Members a row leaves out are\n"
             "written as their defaults; an unknown member or a value that does not fit\n"
             "its column is an error naming it. --class takes the class name or the data\n"
             "file name (see orvane-tool table-dump --help for the list).\n"
             "\n"
             "The output is written whole or not at all. Exit status 1, with the reason\n"
             "on one line, for input that cannot be encoded.",
    .value_options = {"--class", "-o"},
    .flag_options = {},
    .run = &Run,
});

}  // namespace
