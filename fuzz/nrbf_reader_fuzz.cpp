// libFuzzer target: the designer-table stream reader and everything a table
// load does after it (the JSON form, the table classes).
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz/fuzz_entry.h"
#include "game/content/master/master_data_codec.h"
#include "game/content/nrbf/reader.h"
#include "game/content/nrbf/to_json.h"

ORVANE_FUZZ_TARGET(nrbf_reader) {
  OrvaneFuzz::Quiet();
  const std::span<const uint8_t> bytes(data, size);
  auto graph = Orvane::Nrbf::Read(bytes);
  if (!graph) return 0;
  auto json = Orvane::Nrbf::ToJson(*graph);
  if (!json) return 0;
  // Whatever the root claims to be, every table class must cope with it.
  for (const auto& info : Orvane::AllMasterTables()) (void)Orvane::MasterDataCodec::FromJson(info, *json, "fuzz");
  return 0;
}
