#pragma once
// The registry of designer tables, read once at start-up from the data
// folder "AssetBundles/InApp/Parameter": a bundle of binary tables when the
// build ships one, else the JSON tables of the built-in resources.
//
//   Co::Run(MasterDataManager::instance()->LoadAll());
//   co_yield MasterDataManager::instance()->waitLoading();
//   const auto* stages = MasterDataManager::instance()->Get<MasterData_StageTable>();
//
// Reads overlap, at most LOAD_MAX_COUNT() of them waiting for their file at
// once. A missing or undecodable file leaves its table absent (Get gives
// nullptr, never an empty table); what went wrong is logged with the file.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>

#include "engine/core/type.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/master/master_tables.h"
#include "game/frame/routine/routine.h"
#include "game/frame/singleton_component.h"

namespace Orvane {

class MasterDataManager : public SingletonComponent<MasterDataManager> {
  ENG_COMPONENT(MasterDataManager, SingletonComponent<MasterDataManager>)

 public:
  static constexpr std::string_view PARAMETER_PATH = "AssetBundles/InApp/Parameter";

  // Reads that may hold a slot at once: processors - 1, at least 1; worked
  // out on first use and kept.
  static int32_t LOAD_MAX_COUNT();
  // Replaces that number (tests of a one-processor device); 0 works it out again.
  static void SetLoadMaxCount(int32_t count);

  // Loads every table; start it with Co::Run and wait for waitLoading().
  Routine LoadAll();
  // A routine that runs while tables are loading.
  Routine waitLoading();
  bool isLoading() const { return _loading_count > 0 || _async_count > 0; }

  template <class T>
  T* Get() const {
    const auto it = _master_data_list.find(std::type_index(typeid(T)));
    return it == _master_data_list.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  MasterData_Base* Get(std::type_index type) const;
  // Get on the manager when there is one; nullptr otherwise. For code that
  // may run where no manager was made (tools, tests of other parts).
  template <class T>
  static T* Table() {
    return IsAvailable() ? instance()->Get<T>() : nullptr;
  }
  // The stat-level table of a stat; nullptr when absent.
  static const ParameterLevelTable* GetParameterTable(eStats stat);

  // Puts a table in: added when the class has none, else merged into the
  // registered one (is_append) or replacing it.
  void Set(std::type_index type, std::unique_ptr<MasterData_Base> table, bool is_append);
  template <class T>
  void Set(std::unique_ptr<T> table, bool is_append = false) {
    Set(std::type_index(typeid(T)), std::move(table), is_append);
  }
  void Clear() { _master_data_list.clear(); }
  std::size_t tableCount() const { return _master_data_list.size(); }

  // Counters, for tests.
  int32_t loadingCount() const { return _loading_count; }
  int32_t asyncCount() const { return _async_count; }
  // The most reads that held a slot at once during the last LoadAll.
  int32_t peakAsyncCount() const { return _peak_async_count; }

 protected:
  bool ReceivesUpdates() const override { return false; }

 private:
  Routine Read(const AssetBundleLoader::Ref& loader, const MasterTableInfo& info, bool is_append);
  Routine _ReadTable(AssetBundleLoader::Ref loader, const MasterTableInfo* info, bool is_append);

  std::map<std::type_index, std::unique_ptr<MasterData_Base>> _master_data_list;
  int32_t _loading_count = 0;
  int32_t _async_count = 0;
  int32_t _peak_async_count = 0;
};

}  // namespace Orvane
