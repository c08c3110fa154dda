// table-dump: a designer table file in either form, printed as JSON.
#include <cstdio>

#include <fmt/format.h>

#include "game/content/json/json_text.h"
#include "game/content/master/master_data_codec.h"
#include "tools/orvane_tool/command.h"

namespace {

using namespace Orvane;

int Run(OrvaneTool::Invocation& in) {
  if (in.positional.size() != 1) return in.Usage("expects one table file");
  const std::string& path = in.positional[0];
  // Stays null without --class, and that alone decides below whether the file is read as a known
  // table or printed as it decodes.
  const MasterTableInfo* info = nullptr;
  if (auto name = in.Value("--class")) {
    info = FindMasterTable(*name);
    // A wrong class name is a command line error, status 2, found before the file is opened.
    if (!info) return in.Usage(fmt::format("unknown table class '{}'", *name));
  }
  std::string error;
  // The JSON reader's default size limit bounds the binary form as well.
  const auto bytes = OrvaneTool::ReadInput(path, JsonText::Limits{}.max_bytes, error);
  if (!bytes) return in.Fail(error);

  eng::Json out;
  if (info) {
    // Decode gets the raw bytes whichever form they are in, so --class needs no test for binary
    // here.
    auto table = MasterDataCodec::Decode(*info, *bytes, path);
    if (!table) return in.Fail(fmt::format("{}: {}", path, table.error()));
    // Turned back from the loaded table, so the output shows what the loader made of the file and
    // not how the file spelled it. The first star opens the result, the second follows the pointer
    // inside it.
    out = info->to_json(**table);
  } else if (MasterDataCodec::IsBinary(*bytes)) {
    // The bytes were read into a string; the span looks at the same memory as unsigned bytes and
    // copies nothing, so bytes must stay alive during the call.
    auto json = MasterDataCodec::BinaryToJson(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    if (!json) return in.Fail(fmt::format("{}: {}", path, json.error()));
    // Moved out of the result, as a large table's tree would be costly to copy.
    out = std::move(*json);
  } else {
    // Whatever is not binary is taken as JSON, so a file of some other kind ends here with a parse
    // error.
    auto json = JsonText::Parse(*bytes);
    if (!json) return in.Fail(fmt::format("{}: {}", path, json.error()));
    out = std::move(*json);
  }
  // All three ways meet here, so a JSON input is laid out afresh too: {"a":1} takes three lines by
  // default and one with --compact.
  const std::string text = in.Flag("--compact") ? out.dump() : out.dump(2);
  std::printf("%s\n", text.c_str());
  return 0;
}

const OrvaneTool::Registrar kCommand({
    .name = "table-dump",
    .summary = "print a designer table file (binary or JSON form) as JSON",
    .usage = "usage: orvane-tool table-dump FILE [--class MasterData_X] [--compact]\n"
             "\n"
             "Decodes a designer table file and prints its JSON form on standard output,\n"
             "indented by two spaces (one line with --compact). The binary form (an\n"
             "MS-NRBF stream) is told apart from the JSON form by its first byte.\n"
             "\n"
             "Without --class the file is printed as it decodes: a binary stream's root\n"
             "object with its members in stream order, floats in .NET's round-trip text,\n"
             "enums as numbers; a JSON file as it stands.\n"
             "\n"
             "With --class the file is read the way the game reads that table: a file of\n"
             "another class is refused, absent members show their defaults, and unknown\n"
             "members and mistyped cells are named in warnings on standard error.\n"
             "--class takes the class name or the data file name (\"MasterData_Skin\" or\n"
             "\"skin\"). The tables: MasterData_StageTable, MasterData_WorldBulletTable,\n"
             "MasterData_Skin, MasterData_FillBoxExp, MasterData_FillBoxReward,\n"
             "MasterData_SlashEffectId, MasterData_ChestRoomReward, MasterData_ChestRoom,\n"
             "MasterData_ParameterHealth, MasterData_ParameterPower,\n"
             "MasterData_ParameterSkillGaugeSpeed, MasterData_ParameterReactionRate,\n"
             "MasterData_ParameterOfflineEarning, MasterData_GalleryLineup,\n"
             "MasterData_FirewoodData, MasterData_ParameterLoginBonus.\n"
             "\n"
             "Exit status 1, with the reason on one line, for a file that does not decode.",
    .value_options = {"--class"},
    .flag_options = {"--compact"},
    .run = &Run,
});

}  // namespace
