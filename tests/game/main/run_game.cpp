/*
 * Launches the built game with posix_spawn, its output sent to a file in a scratch folder, and
 * polls until the process exits or its time is up. A file rather than a pipe means a talkative
 * game cannot block on a full buffer while the loop sleeps. The text is read back once the process
 * has been reaped.
 */
#include "tests/game/main/run_game.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace Orvane::gametest {
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

GameRun RunGame(const std::vector<std::string>& args, int timeout_seconds) {
  GameRun run;
  ScratchDir capture;
  const fs::path out_file = capture.path() / "out.txt";
  std::vector<std::string> argv_s{ORVANE_GAME_BINARY};
  argv_s.insert(argv_s.end(), args.begin(), args.end());
  // These pointers lead into the strings of argv_s, which must not grow or change before the
  // spawn.
  std::vector<char*> argv;
  for (std::string& a : argv_s) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    run.out = "cannot start " + argv_s[0];
    return run;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
  int wstatus = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      // SIGKILL cannot be caught, so the blocking wait that follows returns and leaves no zombie.
      kill(pid, SIGKILL);
      waitpid(pid, &wstatus, 0);
      run.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A game ended by a signal keeps the status -1, like one that failed to start.
  if (!run.timedOut && WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  run.out = ReadText(out_file);
  return run;
}

}  // namespace Orvane::gametest
