// libFuzzer target: the save file decoder. Each input is tried as a whole
// save file (Base64, cipher, padding, JSON) and as the deciphered JSON text,
// since random bytes seldom get past the cipher.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "fuzz/fuzz_entry.h"
#include "game/content/save/system_save_data.h"

ORVANE_FUZZ_TARGET(save_decoder) {
  OrvaneFuzz::Quiet();
  using Orvane::SaveDataBase;
  using Orvane::SystemSaveData;
  if (auto record = SaveDataBase::Decode<SystemSaveData>(std::string_view(reinterpret_cast<const char*>(data), size))) {
    record->ClampToLimits();
    (void)record->Encode();
  }
  SystemSaveData record;
  if (SaveDataBase::FromBytes(std::span(data, size), record, false)) {
    record.ClampToLimits();
    // What loads must save again.
    if (!record.Encode()) __builtin_trap();
  }
  return 0;
}
