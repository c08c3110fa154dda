/*
 * Picks the per-user data folder from the environment and replaces files there through a temporary
 * sibling. Data goes to the sibling, then to disk, and a rename puts it in place, so the target is
 * touched by the last step alone. Failures before or at the rename go through Fail, which fills
 * the optional message and returns false.
 */
#include "engine/assets/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace eng {

std::filesystem::path UserDataFolder() {
  // A relative value is ignored, since it would make the folder depend on the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::filesystem::path(xdg) / "orvane";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return std::filesystem::path(home) / ".local" / "share" / "orvane";
  Log::Warning("no home folder; keeping data in ./orvane-data");
  return std::filesystem::path("orvane-data");
}

namespace {
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}
}  // namespace

bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes, std::string* error) {
  std::error_code ec;
  std::filesystem::path dir = file.parent_path();
  if (!dir.empty()) {
    std::filesystem::create_directories(dir, ec);
    if (ec) return Fail(error, "cannot create " + dir.string() + ": " + ec.message());
  }
  static std::atomic<unsigned> counter{0};
  std::filesystem::path tmp = file;
  // Process id plus counter keeps two writers of one target apart, as in prefs.json.tmp-812-0 and
  // prefs.json.tmp-812-1. The name stays in the target's folder because rename cannot cross file
  // systems.
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return Fail(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    // A signal before any byte was written is no failure; the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Taken before close and remove, which may change errno.
      std::string why = std::strerror(errno);
      ::close(fd);
      std::filesystem::remove(tmp, ec);
      return Fail(error, "cannot write " + tmp.string() + ": " + why);
    }
    // A write may take fewer bytes than asked: of 10 bytes with 4 taken, the next round starts at
    // byte 4 with 6 left.
    p += n;
    left -= size_t(n);
  }
  // Must come before the rename, or a crash could leave the new name on disk without its data.
  bool flushed = ::fsync(fd) == 0;
  std::string why = flushed ? std::string() : std::strerror(errno);
  // close can report a late write error; an earlier fsync error keeps its own message.
  if (::close(fd) != 0 && flushed) {
    flushed = false;
    why = std::strerror(errno);
  }
  if (!flushed) {
    std::filesystem::remove(tmp, ec);
    return Fail(error, "cannot flush " + tmp.string() + ": " + why);
  }
  if (::rename(tmp.c_str(), file.c_str()) != 0) {
    why = std::strerror(errno);
    std::filesystem::remove(tmp, ec);
    return Fail(error, "cannot replace " + file.string() + ": " + why);
  }
  // The rename itself must reach the disk too; failing that is not worth an error.
  if (int d = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
    ::fsync(d);
    ::close(d);
  }
#if defined(__EMSCRIPTEN__)
  // In a browser the folder is memory until the page copies it to its
  // storage (one transaction, so the stored copy too is old or new, never a mix).
  MAIN_THREAD_ASYNC_EM_ASM({ if (Module.orvanePersist) Module.orvanePersist(); });
#endif
  return true;
}

}  // namespace eng
