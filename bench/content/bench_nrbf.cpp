// Decode throughput of the designer-table stream reader, on a table of about
// 1 MB laid out like the stage table (enums, floats, int arrays) and written
// by our own writer.
#include "game/content/nrbf/reader.h"
#include "game/content/nrbf/to_json.h"
#include "game/content/nrbf/writer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace Orvane;
using Json = nlohmann::ordered_json;

// Measures parsing of one in-memory table, first into an object graph and then on into JSON, so
// the gap between the two times is the cost of the conversion. Table() builds the stream on its
// first call and keeps it for the life of the program, and both benchmarks fetch it before their
// loops, so building it is not timed. If the stream cannot be written there is nothing to measure,
// and the program prints the reason and aborts.
const std::vector<std::uint8_t>& Table() {
  static const std::vector<std::uint8_t> bytes = [] {
    using M = Nrbf::Member;
    // The row keys below repeat these member names, and the root key given to Write repeats
    // stageTable, so change them together.
    const auto schema = Nrbf::MakeTableSchema(
        "MasterData_StageTable", "StageTable", "stageTable",
        {M::Int32("id"), M::Int32("prefab_id"), M::Bool("is_end"), M::Enum("boss_cutin_type", "eBossCutinType"),
         M::Enum("stage_type", "eStageType"), M::Enum("finish_game_type", "eFinishGameType"),
         M::Int32("environment_skin_id"), M::Int32("total_get_coin"), M::Float("slow_scale"),
         M::Array("array_pattern", Nrbf::PrimitiveType::Int32)});
    Json rows = Json::array();
    for (int i = 0; i < 8500; ++i) {
      // Row i = 5 gets id 6, is_end false, finish_game_type 0 and slow_scale 0.29995.
      // finish_game_type runs from -1 to 2, so negative enum values are in the stream too.
      rows.push_back({{"id", i + 1}, {"prefab_id", i % 40}, {"is_end", i % 5 == 4}, {"boss_cutin_type", i % 2},
                      {"stage_type", i % 3}, {"finish_game_type", i % 4 - 1}, {"environment_skin_id", 16 + i % 7},
                      {"total_get_coin", 100 + i}, {"slow_scale", 0.3 - i * 1e-5},
                      {"array_pattern", Json::array({i, i + 1, i + 2, i + 3, i + 4, i + 5, i + 6, i + 7})}});
    }
    auto written = Nrbf::Write({{"stageTable", rows}}, *schema);
    if (!written) {
      std::fprintf(stderr, "bench_nrbf: could not write the table: %s\n", written.error().c_str());
      std::abort();
    }
    return std::move(written).value();
  }();
  return bytes;
}

void BM_ReadStream(benchmark::State& state) {
  const auto& bytes = Table();
  for (auto _ : state) {
    auto graph = Nrbf::Read(bytes);
    if (!graph) state.SkipWithError(graph.error().c_str());
    benchmark::DoNotOptimize(graph);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
  state.counters["stream_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadStream)->Unit(benchmark::kMillisecond);

// What a table load pays in all: the stream read and the JSON form built.
void BM_ReadStreamToJson(benchmark::State& state) {
  const auto& bytes = Table();
  for (auto _ : state) {
    auto graph = Nrbf::Read(bytes);
    // A failed read is carried over as a failed Json result, so one check reports either step's
    // error.
    auto json = graph ? Nrbf::ToJson(*graph) : Result<Json>(Failure{graph.error()});
    if (!json) state.SkipWithError(json.error().c_str());
    benchmark::DoNotOptimize(json);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadStreamToJson)->Unit(benchmark::kMillisecond);

}  // namespace
