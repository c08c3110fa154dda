#pragma once
// Keeps the player's progress record for the whole run and orders the file
// operations on it: one at a time, with recovery from an unreadable file.
//
//   co_yield SaveDataHolder::instance()->SystemLoad();   // once, at start-up
//   auto& data = SaveDataHolder::instance()->system_data;
//   data.coinNum(data.coinNum() + 100);
//   SaveDataHolder::instance()->SystemSave();           // written before it returns
//
// A missing or unreadable save file gives the default record and a default
// file written at once; an unreadable one is first copied aside. Forced
// saves and deletes retry a bounded number of times, so a disk that keeps
// failing cannot hold the game in a loop.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "game/content/save/system_save_data.h"
#include "game/frame/routine/co.h"
#include "game/frame/singleton_component.h"

namespace Orvane {

class SaveDataHolder : public SingletonComponent<SaveDataHolder> {
  ENG_COMPONENT(SaveDataHolder, SingletonComponent<SaveDataHolder>)

 public:
  using eResult = SaveDataBase::eResult;

  static constexpr std::string_view SYSTEM_FILE = "system";
  // Retries after the first failed attempt of a forced save or delete.
  static constexpr int32_t MAX_FORCED_RETRIES = 3;

  SystemSaveData system_data;

  eResult resutl() const { return _result; }
  bool isSuccess() const { return _result == eResult::Success; }
  bool isInitialized() const { return _is_initialized; }
  // SystemLoad found no save file it could read: the record is a new
  // player's. False before SystemLoad has ended.
  bool isFirstLaunch() const { return _is_first_launch; }

  // Loads the record (or starts from defaults), then OnLoaded; saving is
  // allowed from then on.
  Routine SystemLoad();
  // Writes the record now, on the per-frame routine list; nothing before
  // SystemLoad has finished.
  void SystemSave();

  // `out_action` receives the record read (a fresh default one when the file
  // could not be read back); nothing when the file is missing.
  template <class T>
  Routine Load(std::string path, std::function<void(T)> out_action, bool force_load);
  // `save_data` must outlive the routine.
  template <class T>
  Routine Save(std::string path, const T* save_data, bool force_save);
  Routine Delete(std::string path, bool force_delete);

 protected:
  bool ReceivesUpdates() const override { return false; }

 private:
  eResult _result = eResult::Success;
  bool _is_initialized = false;
  bool _is_first_launch = false;
};

// The progress record of the run, which the screens change in place.
inline SystemSaveData& SystemData() { return SaveDataHolder::instance()->system_data; }

template <class T>
Routine SaveDataHolder::Save(std::string path, const T* save_data, bool force_save) {
  co_yield SaveDataBase::WaitSaving();
  for (int32_t attempt = 0;; ++attempt) {
    _result = eResult::Failed;
    if (!save_data) co_return;
    co_yield save_data->Save(path);
    if (SaveDataBase::isSuccess()) {
      _result = eResult::Success;
      co_return;
    }
    if (!force_save) co_return;
    if (attempt >= MAX_FORCED_RETRIES) {
      eng::Log::Warning("save data \"{}\": still cannot be written after {} tries", path, attempt + 1);
      co_return;
    }
  }
}

template <class T>
Routine SaveDataHolder::Load(std::string path, std::function<void(T)> out_action, bool force_load) {
  co_yield SaveDataBase::WaitSaving();
  _result = eResult::Failed;
  if (SaveDataBase::FileExists(path)) {
    co_yield SaveDataBase::Load<T>(path, out_action);
    if (SaveDataBase::isSuccess()) {
      _result = eResult::Success;
      co_return;
    }
    // Unreadable: `out_action` already has a default record. The file goes,
    // and a default one takes its place; a copy stays for the player's
    // support, since the progress in it may still be mended.
    _result = eResult::FailedCausedNoData;
    SaveDataBase::KeepBrokenCopy(path);
    for (int32_t attempt = 0;; ++attempt) {
      co_yield SaveDataBase::FileDelete(path);
      if (SaveDataBase::result() != eResult::Failed) break;
      // The fresh file is renamed over the old one anyway, so a file that
      // will not go away does not stop the game from starting.
      if (attempt >= MAX_FORCED_RETRIES) break;
    }
  } else if (!force_load) {
    co_return;
  }
  T fresh;
  co_yield Save<T>(path, &fresh, force_load);
}

}  // namespace Orvane
