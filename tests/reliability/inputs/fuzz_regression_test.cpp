// Every input a fuzz target ever crashed on, replayed through the same code
// the fuzz target runs, along with the seeds it starts from. A reader that
// breaks on one of them again fails here (and under the sanitizer build,
// loudly), without needing clang or libFuzzer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/game/content/content_test_util.h"

int OrvaneFuzz_nrbf_reader(const uint8_t* data, size_t size);
int OrvaneFuzz_save_decoder(const uint8_t* data, size_t size);
int OrvaneFuzz_json_table(const uint8_t* data, size_t size);
int OrvaneFuzz_message_table(const uint8_t* data, size_t size);
int OrvaneFuzz_prefab_loader(const uint8_t* data, size_t size);

namespace Orvane::test {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  int (*run)(const uint8_t*, size_t);
  std::vector<fs::path> seeds;  // folders the fuzzer starts from
};

std::vector<Target> Targets() {
  const fs::path src(ORVANE_SOURCE_DIR), fixtures(ORVANE_FIXTURES_DIR);
  return {
      {"nrbf_reader", OrvaneFuzz_nrbf_reader, {fixtures / "nrbf"}},
      {"save_decoder", OrvaneFuzz_save_decoder, {fixtures / "save"}},
      {"json_table", OrvaneFuzz_json_table, {src / "assets/AssetBundles/InApp/Parameter"}},
      {"message_table", OrvaneFuzz_message_table, {src / "assets/AssetBundles/InApp/Message"}},
      {"prefab_loader", OrvaneFuzz_prefab_loader, {src / "assets/Prefabs"}},
  };
}

// Files under `dir`, all depths; none when the folder is absent.
std::vector<fs::path> FilesUnder(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

size_t Replay(const Target& t, const std::vector<fs::path>& files) {
  for (const auto& f : files) {
    SCOPED_TRACE(f.string());
    const std::string bytes = ReadFile(f);
    t.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  return files.size();
}

TEST(FuzzRegressions, EveryKeptCrashInputIsHandled) {
  const fs::path kept = fs::path(ORVANE_SOURCE_DIR) / "tests/fuzz-regressions";
  size_t total = 0;
  for (const auto& t : Targets()) total += Replay(t, FilesUnder(kept / t.name));
  RecordProperty("inputs", int(total));
}

TEST(FuzzRegressions, EverySeedIsHandled) {
  for (const auto& t : Targets()) {
    size_t n = 0;
    for (const auto& dir : t.seeds) n += Replay(t, FilesUnder(dir));
    EXPECT_GT(n, 0u) << t.name << ": no seed inputs";
  }
}

}  // namespace
}  // namespace Orvane::test
