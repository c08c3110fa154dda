// pack: a folder packed into a bundle file.
#include <zip.h>

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "tools/orvane_tool/command.h"

namespace {

namespace fs = std::filesystem;

// Entries carry this time, so the same folder always packs to the same bytes.
constexpr time_t kFixedTime = 946684800;  // 2000-01-01 00:00:00 UTC

// The text belongs to the archive's error object, so it is copied into a string here; callers
// fetch it before zip_discard frees the archive.
std::string ZipError(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

int Run(OrvaneTool::Invocation& in) {
  if (in.positional.size() != 1) return in.Usage("expects one folder");
  const auto output = in.Value("-o");
  if (!output) return in.Usage("-o is required");
  const fs::path dir = in.positional[0];
  std::error_code ec;
  // With an error_code a missing path does not throw: is_directory gives false and the same
  // message covers it.
  if (!fs::is_directory(dir, ec)) return in.Fail(fmt::format("{}: not a folder", dir.string()));

  // Regular files only, by their path inside the folder, in a fixed order.
  std::vector<std::string> files;
  // A failed step sets ec and ends the walk early. The check after the loop is what tells that
  // from a normal end, so a partly read folder is never packed.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // The link test comes first because is_regular_file follows links and would accept a link to a
    // file. Linked folders are not entered either, as the iterator does not follow them by
    // default.
    if (it->is_symlink() || !it->is_regular_file()) continue;
    // For DIR "a", the file a/b/c.txt becomes "b/c.txt".
    files.push_back(fs::relative(it->path(), dir).generic_string());
  }
  if (ec) return in.Fail(fmt::format("{}: {}", dir.string(), ec.message()));
  // libzip does not write an archive without entries, and removes an existing target instead, so
  // an empty folder has to stop here.
  if (files.empty()) return in.Fail(fmt::format("{}: holds no files", dir.string()));
  // Directory order is unspecified and can differ between file systems; sorting makes the entry
  // order depend on the names alone.
  std::sort(files.begin(), files.end());

  const fs::path out = *output;
  if (!out.parent_path().empty()) fs::create_directories(out.parent_path(), ec);
  int err = 0;
  // libzip writes a temporary file and renames it over the target on close,
  // so a failed pack leaves any old bundle as it was.
  zip_t* archive = zip_open(out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!archive) {
    // There is no archive to ask when opening fails, so an error object is built from the bare
    // code. The text is copied out before zip_error_fini releases it.
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    std::string why = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    return in.Fail(fmt::format("{}: {}", out.string(), why));
  }
  for (const std::string& name : files) {
    const std::string source = (dir / name).string();
    // Start 0 and length -1 mean the whole file. Its bytes are read during zip_close, so the file
    // must stay in place until then.
    zip_source_t* src = zip_source_file(archive, source.c_str(), 0, -1);
    zip_int64_t index = src ? zip_file_add(archive, name.c_str(), src, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // zip_file_add takes ownership of the source only when it succeeds; after a failure it is
      // still ours to free.
      if (src) zip_source_free(src);
      std::string why = ZipError(archive);
      zip_discard(archive);
      return in.Fail(fmt::format("{}: {}", source, why));
    }
    zip_file_set_mtime(archive, zip_uint64_t(index), kFixedTime, 0);
  }
  // The entries are compressed and written here, so a read or disk error can surface this late. A
  // failed close leaves the archive open, hence the discard, after the error text is taken.
  if (zip_close(archive) != 0) {
    std::string why = ZipError(archive);
    zip_discard(archive);
    return in.Fail(fmt::format("{}: {}", out.string(), why));
  }
  return 0;
}

const OrvaneTool::Registrar kCommand({
    .name = "pack",
    .summary = "pack a folder into a bundle file",
    .usage = "usage: orvane-tool pack DIR -o BUNDLE\n"
             "\n"
             "Packs every regular file below DIR into a bundle file (a zip archive), each\n"
             "under its path inside DIR with forward slashes. The game finds an asset in a\n"
             "bundle by that path without its ending (\"stage_table.bytes\" is\n"
             "\"stage_table\"). Symbolic links are left out. Entries are stored in name\n"
             "order with a fixed time, so the same folder always gives the same bundle.\n"
             "\n"
             "A bundle for the logical folder \"AssetBundles/InApp/X\" is found at\n"
             "<streaming assets>/Android/inapp/x (lower case, no ending).\n"
             "\n"
             "The bundle is written whole or not at all. Exit status 1, with the reason\n"
             "on one line, when DIR is not a folder, holds no files, or cannot be read.",
    .value_options = {"-o"},
    .flag_options = {},
    .run = &Run,
});

}  // namespace
