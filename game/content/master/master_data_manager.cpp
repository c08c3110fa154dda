/*
 * Loads the designer tables and keeps one per class, looked up by type. LoadAll empties the store,
 * opens the parameter folder, starts one reading routine per table and waits until two shared
 * counters are back at zero: _loading_count for tables not yet finished, _async_count for loads
 * now running. Each reading routine waits for a free slot, loads its file, decodes it and stores
 * the result through Set. A table that is missing or does not decode is logged and stays absent
 * without stopping the others.
 */
#include "game/content/master/master_data_manager.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "engine/assets/asset_types.h"
#include "engine/core/log.h"
#include "game/content/master/master_data_codec.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"

namespace Orvane {

ENG_REGISTER(MasterDataManager)

namespace {
int32_t& LoadMaxCount() {
  static int32_t count = 0;
  return count;
}

}  // namespace

int32_t MasterDataManager::LOAD_MAX_COUNT() {
  int32_t& count = LoadMaxCount();
  // Leaves one hardware thread free, so 8 give 7. An unknown count is reported as 0 and gives 1,
  // since a limit of 0 would block every load.
  if (count == 0) count = std::max<int32_t>(1, int32_t(std::thread::hardware_concurrency()) - 1);
  return count;
}

// Zero or less clears the stored limit, and the next LOAD_MAX_COUNT call works it out from the
// hardware again.
void MasterDataManager::SetLoadMaxCount(int32_t count) { LoadMaxCount() = std::max<int32_t>(0, count); }

Routine MasterDataManager::waitLoading() {
  return Wait::While([self = eng::Ref<MasterDataManager>(this)] { return self && self->isLoading(); });
}

// The manager keeps ownership: the pointer dies when LoadAll clears the store or Set replaces the
// table, but outlives an append.
MasterData_Base* MasterDataManager::Get(std::type_index type) const {
  const auto it = _master_data_list.find(type);
  return it == _master_data_list.end() ? nullptr : it->second.get();
}

const ParameterLevelTable* MasterDataManager::GetParameterTable(eStats stat) {
  switch (stat) {
    case eStats::Health: return Table<MasterData_ParameterHealth>();
    case eStats::Power: return Table<MasterData_ParameterPower>();
    case eStats::SkillGaugeSpeed: return Table<MasterData_ParameterSkillGaugeSpeed>();
    case eStats::ReactionRate: return Table<MasterData_ParameterReactionRate>();
    case eStats::OfflineEarning: return Table<MasterData_ParameterOfflineEarning>();
    default: return nullptr;
  }
}

// Takes over the table. When appending to a stored one, its rows are merged in and the incoming
// object is then destroyed.
void MasterDataManager::Set(std::type_index type, std::unique_ptr<MasterData_Base> table, bool is_append) {
  if (!table) return;
  auto it = _master_data_list.find(type);
  if (it == _master_data_list.end()) _master_data_list.emplace(type, std::move(table));
  else if (is_append) it->second->Append(*table);
  else it->second = std::move(table);
}

Routine MasterDataManager::LoadAll() {
  _master_data_list.clear();
  _peak_async_count = 0;
  ++_async_count;
  LoaderRelease release{AssetBundleLoader::Create(std::string(PARAMETER_PATH))};
  while (release.loader->keepWaiting()) co_yield nullptr;

  // This count is already the first table's, which is why the loop skips its first increment:
  // three tables add 1 + 1 + 1, and each routine takes one off.
  ++_loading_count;
  --_async_count;
  bool first = true;
  for (const auto& info : AllMasterTables()) {
    if (!first) ++_loading_count;
    first = false;
    Read(release.loader, info, true);
  }
  while (_loading_count > 0 || _async_count > 0) co_yield nullptr;
  // `release` lets go of the folder as the routine ends.
  eng::Resources::UnloadUnusedAssets();
}

Routine MasterDataManager::Read(const AssetBundleLoader::Ref& loader, const MasterTableInfo& info, bool is_append) {
  return Co::Run(_ReadTable(loader, &info, is_append));
}

// The loader is held by value, so the routine keeps its own reference across waits; info is a bare
// pointer and must outlive the routine.
Routine MasterDataManager::_ReadTable(AssetBundleLoader::Ref loader, const MasterTableInfo* info, bool is_append) {
  while (_async_count >= LOAD_MAX_COUNT()) co_yield nullptr;
  ++_async_count;
  _peak_async_count = std::max(_peak_async_count, _async_count);

  // The callback shares this slot with the routine, which looks into it after the load; a slot
  // still empty then means no file.
  auto file = std::make_shared<std::shared_ptr<eng::TextAsset>>();
  Routine load = loader->LoadAssetRoutine<eng::TextAsset>(std::string(info->file_name),
                                                         [file](std::shared_ptr<eng::TextAsset> a) { *file = std::move(a); });
  co_yield load;
  const std::string source = std::string(PARAMETER_PATH) + "/" + std::string(info->file_name);
  if (!*file) {
    eng::Log::Debug("{}: no such table file; {} stays absent", source, info->class_name);
  } else {
    try {
      const auto& bytes = (*file)->bytes();
      // The loader's kind picks the format: bundles hold the binary form, built-in resources JSON
      // text.
      auto table = loader->isAssetBundle()
                       ? MasterDataCodec::FromBinary(*info, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), source)
                       : MasterDataCodec::FromJsonText(*info, (*file)->text(), source);
      if (table) Set(info->type, std::move(*table), is_append);
      else eng::Log::Warning("{}: {}; {} stays absent", source, table.error(), info->class_name);
    } catch (const std::exception& e) {
      eng::Log::Warning("{}: {}; {} stays absent", source, e.what(), info->class_name);
    }
  }
  // Reached after a failed decode too, because LoadAll would otherwise wait forever and the slot
  // would stay taken.
  --_loading_count;
  --_async_count;
}

}  // namespace Orvane
