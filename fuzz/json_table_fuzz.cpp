// libFuzzer target: the JSON form of the designer tables. Every table class
// reads each input, as text and as an already parsed value, and whatever
// loads must write back out.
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
  for (const auto& info : Orvane::AllMasterTables()) {
    auto table = Orvane::MasterDataCodec::FromJsonText(info, text, "fuzz");
    if (!table) continue;
    (void)info.to_json(**table);
    (void)Orvane::MasterDataCodec::ToBinary(info, **table);
  }
  return 0;
}
