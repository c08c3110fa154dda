// What start-up pays for content: all sixteen designer tables from the
// shipped bundle, and a save of a whole progress record written and read.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/assets/asset_bundle_path.h"
#include "game/content/master/master_data_codec.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/system_save_data.h"
#include "game/frame/routine/co.h"

namespace {

using namespace Orvane;

// Times start-up content work along two routes: reading tables out of the shipped bundle, and
// moving one save record to and from its stored form. Both table benchmarks first point the asset
// settings at the source tree and the streaming folder. One then lets MasterDataManager load
// through its routine while the other decodes each table by hand, so comparing them shows what the
// load machinery adds. The save benchmarks share FullRecord as input, and the two that touch the
// disk set the save directory before writing and clear it after removing their folder.
void UseShippedContent() {
  eng::AssetSettings s;
  s.resourcesRoot = std::filesystem::path(ORVANE_SOURCE_DIR) / "assets";
  s.streamingAssetsPath = ORVANE_STREAMING_ASSETS;
  eng::Assets::current().Configure(s);
}

// The manager's whole load, frames run back to back: what the reads cost,
// not how many frames they are spread over.
void BM_LoadAllTablesFromBundle(benchmark::State& state) {
  eng::Log::SetLevel(eng::LogLevel::Error);
  int64_t frames = 0;
  std::optional<eng::World> world;
  for (auto _ : state) {
    // Each iteration starts cold with timing stopped: the old world goes before the new one is
    // built, and the loader is reset before the asset settings are applied again.
    state.PauseTiming();
    world.reset();
    world.emplace();
    AssetBundleLoader::ResetAll();
    UseShippedContent();
    MasterDataManager* m = MasterDataManager::instance();
    state.ResumeTiming();
    Co::Run(m->LoadAll());
    // The load moves on only as frames run. If isLoading were false here at once, no frame would
    // run and the table count below would report it.
    while (m->isLoading()) {
      world->Frame(1.0f / 60.0f);
      ++frames;
    }
    if (m->tableCount() != 16) state.SkipWithError("not every table loaded");
  }
  // kAvgIterations divides the total by the iterations, so 600 frames over 20 loads would show as
  // 30.
  state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadAllTablesFromBundle)->Unit(benchmark::kMillisecond);

// The same tables decoded straight out of the bundle file, no frames.
void BM_DecodeAllTablesFromBundle(benchmark::State& state) {
  eng::World world;
  UseShippedContent();
  const std::string file = AssetBundlePath::GetStreamingLoadPath(MasterDataManager::PARAMETER_PATH);
  for (auto _ : state) {
    auto bundle = eng::AssetBundle::LoadFromFile(file);
    if (!bundle) {
      state.SkipWithError("no bundle; build the orvane_parameter_bundle target");
      return;
    }
    std::size_t rows = 0;
    for (const auto& info : AllMasterTables()) {
      auto text = bundle->LoadAsset<eng::TextAsset>(info.file_name);
      // A missing asset becomes a failed Result, so the one check below covers both a table that
      // is absent and one that does not decode.
      auto table = text ? MasterDataCodec::Decode(info, text->bytes(), info.file_name) : Result<MasterDataCodec::TablePtr>(Failure{});
      if (!table) state.SkipWithError("a table did not decode");
      else rows += info.row_count(**table);
    }
    bundle->Unload(true);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_DecodeAllTablesFromBundle)->Unit(benchmark::kMillisecond);

// A player far into the game: every skin met, every stage recorded.
SystemSaveData FullRecord() {
  SystemSaveData d;
  d.coin_num = 987654;
  d.stage = 29;
  d.arrival_max_stage = 29;
  d.end_game_time = 638712345678901234;
  d.feverGaugeAmount = 0.75f;
  d.tutorialSuccessfulList.assign(6, true);
  for (int i = 1; i <= 82; ++i) {
    SaveData_Skin s;
    s.id = i;
    // Multiples of 3 stay closed: 27 of the 82 skins, leaving 55 open.
    s.isOpen = i % 3 != 0;
    s.isNew = false;
    s.type = i % 5;
    s.skinFlag = i % 8;
    d.skinList.push_back(s);
  }
  for (int i = 1; i <= 30; ++i) {
    d.analytics_stage_in.push_back({i, true});
    d.analytics_stage_out.push_back({i, i % 2 == 0});
  }
  d.world.worldSelectFlag = 0b11111;
  d.world.AddCoinReward(1500);
  d.world.AddSkinReward(46);
  return d;
}

void BM_SaveWrite(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "orvane-bench-save";
  SaveDataBase::SetPersistentDataPath(dir);
  const SystemSaveData d = FullRecord();
  for (auto _ : state)
    if (d.WriteFile("system") != SaveDataBase::eResult::Success) state.SkipWithError("the save was not written");
  // Must be read before remove_all deletes the folder, since this overload of file_size throws
  // when the file is missing.
  state.counters["file_bytes"] = double(std::filesystem::file_size(SaveDataBase::GetFilePath("system")));
  std::filesystem::remove_all(dir);
  SaveDataBase::SetPersistentDataPath({});
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "orvane-bench-save";
  SaveDataBase::SetPersistentDataPath(dir);
  // Writes its own file once, untimed, because BM_SaveWrite removes the folder when it ends.
  FullRecord().WriteFile("system");
  for (auto _ : state) {
    auto d = SaveDataBase::ReadFile<SystemSaveData>("system");
    if (!d || !SaveDataBase::isSuccess()) state.SkipWithError("the save was not read");
    benchmark::DoNotOptimize(d);
  }
  std::filesystem::remove_all(dir);
  SaveDataBase::SetPersistentDataPath({});
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

// The record's text and cipher alone, without the disk.
void BM_SaveEncodeDecode(benchmark::State& state) {
  const SystemSaveData d = FullRecord();
  for (auto _ : state) {
    auto file = d.Encode();
    auto back = SaveDataBase::Decode<SystemSaveData>(*file);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_SaveEncodeDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
