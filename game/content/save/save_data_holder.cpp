#include "game/content/save/save_data_holder.h"

namespace Orvane {

ENG_REGISTER(SaveDataHolder)

Routine SaveDataHolder::SystemLoad() {
  Routine load = Load<SystemSaveData>(
      std::string(SYSTEM_FILE), [this](SystemSaveData data) { system_data = std::move(data); }, true);
  co_yield load;
  system_data.OnLoaded();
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
