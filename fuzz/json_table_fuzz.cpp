// libFuzzer target: the JSON form of the designer tables. Each input is
// parsed once, as the game parses a table's text, and read as every table
// class; whatever loads must write back out, and what is written in the
// binary form must read back in.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_entry.h"
#include "game/content/json/json_text.h"
#include "game/content/master/master_data_codec.h"
#include "game/content/master/master_tables.h"

ORVANE_FUZZ_TARGET(json_table) {
  OrvaneFuzz::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto json = Orvane::JsonText::Parse(text);
  if (!json) return 0;
  for (const auto& info : Orvane::AllMasterTables()) {
    auto table = Orvane::MasterDataCodec::FromJson(info, *json, "fuzz");
    if (!table) continue;
    (void)info.to_json(**table);
    auto binary = Orvane::MasterDataCodec::ToBinary(info, **table);
    if (!binary) continue;
    if (!Orvane::MasterDataCodec::FromBinary(info, *binary, "fuzz")) __builtin_trap();
  }
  return 0;
}
