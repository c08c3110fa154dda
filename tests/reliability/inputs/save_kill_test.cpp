// A game killed while it saves must leave the save file whole: either the
// record it had before or the one it was writing, never a mix or a stub.
// A child process saves in a loop and is killed with SIGKILL at a random
// moment; the file is then read back, as the next start would read it.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "game/content/save/system_save_data.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

constexpr int kSkins = 400;  // a record of some 30 KB, so kills land inside writes

// Every field the test checks follows from the generation, so a record
// that reads back with the fields in step is one whole record.
SystemSaveData Generation(int32_t g) {
  SystemSaveData d;
  d.play_count = g;
  d.username = fmt::format("gen-{}", g);
  d.skinList.resize(kSkins);
  for (int i = 0; i < kSkins; ++i) {
    d.skinList[size_t(i)].id = g + i;
    d.skinList[size_t(i)].openCount = g;
  }
  return d;
}

// Empty when `d` is a whole record of its generation, else what is wrong.
std::string Mismatch(const SystemSaveData& d) {
  const int32_t g = d.play_count;
  if (d.username != fmt::format("gen-{}", g)) return "the name is not that of generation " + std::to_string(g);
  if (d.skinList.size() != size_t(kSkins)) return fmt::format("{} skins instead of {}", d.skinList.size(), kSkins);
  for (int i = 0; i < kSkins; ++i)
    if (d.skinList[size_t(i)].id != g + i || d.skinList[size_t(i)].openCount != g)
      return fmt::format("skin {} is not of generation {}", i, g);
  return {};
}

// Tells the parent it runs, then saves generations from `first` on until
// killed; never returns.
[[noreturn]] void SaveForever(int32_t first, int ready_fd) {
  const char up = 1;
  if (::write(ready_fd, &up, 1) != 1) _exit(4);
  for (int32_t g = first;; ++g)
    if (Generation(g).WriteFile("system") != SaveDataBase::eResult::Success) _exit(3);
}

// How long one save takes on this machine and build (a sanitizer build is
// several times slower), so the kills can be spread over a few saves.
std::chrono::microseconds OneSave() {
  constexpr int kTries = 3;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTries; ++i) EXPECT_EQ(Generation(0).WriteFile("system"), SaveDataBase::eResult::Success);
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / kTries;
}

// Kills the child when a failed check leaves the loop early, so no saver is
// left running after the test.
struct ChildGuard {
  pid_t pid = -1;
  ~ChildGuard() {
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

int KillCount() {
  if (const char* n = std::getenv("ORVANE_SAVE_KILLS")) return std::max(1, std::atoi(n));
  return 150;
}

TEST(SaveKill, AKilledSaveLeavesTheOldRecordOrTheNewOne) {
  ScratchDir dir;
  SaveDataBase::SetPersistentDataPath(dir.path());
  const auto save_time = OneSave();
  std::mt19937 rng(std::random_device{}());
  // Up to three saves' time after the child is up: most kills land inside
  // the first few saves, at every point of them.
  std::uniform_int_distribution<int64_t> pause_us(0, 3 * std::max<int64_t>(save_time.count(), 100));
  int32_t last = 0;
  int mid_write = 0;
  const int kills = KillCount();
  for (int k = 0; k < kills; ++k) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "cannot fork";
    if (child == 0) {
      close(ready[0]);
      SaveForever(last + 1, ready[1]);
    }
    ChildGuard guard{child};
    close(ready[1]);
    char up = 0;
    ASSERT_EQ(read(ready[0], &up, 1), 1) << "the saving child did not start";
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(rng)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    guard.pid = -1;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
    // A temporary left beside the file means the kill came inside a write.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename() != SaveDataBase::FileName("system")) {
        ++mid_write;
        std::filesystem::remove(entry.path());
      }
    const auto contents = ReadFile(SaveDataBase::GetFilePath("system"));
    auto record = SaveDataBase::Decode<SystemSaveData>(contents);
    ASSERT_TRUE(record) << "kill " << k << ": the file does not read back: " << record.error();
    ASSERT_EQ(Mismatch(*record), "") << "kill " << k;
    ASSERT_GE(record->play_count, last) << "kill " << k << ": the file went back to an older record";
    last = record->play_count;
  }
  SaveDataBase::SetPersistentDataPath({});
  std::printf("%d kills, %d inside a write, %d records saved (one save %lld us), no broken file\n", kills, mid_write,
              last, static_cast<long long>(save_time.count()));
  // Kills that all land between writes would prove nothing.
  if (kills >= 50) {
    EXPECT_GT(mid_write, 0) << "no kill landed inside a write";
  }
}

}  // namespace
}  // namespace Orvane::test
