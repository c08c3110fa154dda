#include "game/content/save/save_data_holder.h"

namespace Orvane {

ENG_REGISTER(SaveDataHolder)

Routine SaveDataHolder::SystemLoad() {
  // Whether a record came back from the file is what tells a returning
  // player from a new one; what the record holds (its skin list, say) can
  // be empty in a real player's save.
  bool read_back = false;
  Routine load = Load<SystemSaveData>(
      std::string(SYSTEM_FILE),
      [this, &read_back](SystemSaveData data) {
        // Also called with a fresh default record when the file was unreadable.
        read_back = SaveDataBase::isSuccess();
        system_data = std::move(data);
      },
      true);
  co_yield load;
  _is_first_launch = !read_back;
  system_data.OnLoaded(_is_first_launch);
  _is_initialized = true;
}

void SaveDataHolder::SystemSave() {
  if (!_is_initialized) return;
  Co::Run(Save<SystemSaveData>(std::string(SYSTEM_FILE), &system_data, false));
}

Routine SaveDataHolder::Delete(std::string path, bool force_delete) {
  if (!SaveDataBase::FileExists(path)) {
    _result = eResult::FailedCausedNoData;
    co_return;
  }
  co_yield SaveDataBase::WaitSaving();
  for (int32_t attempt = 0;; ++attempt) {
    _result = eResult::Failed;
    co_yield SaveDataBase::FileDelete(path);
    if (SaveDataBase::isSuccess()) {
      _result = eResult::Success;
      co_return;
    }
    if (!force_delete || attempt >= MAX_FORCED_RETRIES) co_return;
  }
}

}  // namespace Orvane
