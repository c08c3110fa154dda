// orvane-atlasgen: packs sprite images into one atlas texture and its JSON
// description of named rectangles, as the canvas layer loads them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas/atlas_builder.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "Usage: orvane-atlasgen [options] --out DIR SOURCE...\n"
    "\n"
    "Packs PNG images into one sprite atlas: DIR/NAME.png and DIR/NAME.json.\n"
    "\n"
    "  SOURCE          a PNG file, or a folder whose .png files are all taken (not\n"
    "                  its subfolders); each sprite is named after its file stem\n"
    "  --out DIR       where the atlas goes (made when missing)\n"
    "  --name NAME     atlas name and file stem; letters, digits, _ and - (default UIAtlas)\n"
    "  --padding N     texels between sprites, 0 to 64 (default 2)\n"
    "  --max-size N    largest texture side, 64 to 8192 (default 4096)\n"
    "  --meta FILE     JSON object of sprite settings by name:\n"
    "                  {\"panel\": {\"pivot\": [0.5, 0.5], \"border\": [left, bottom, right, top]}}\n"
    "  --help          this text\n"
    "\n"
    "On success prints one line: NAME: COUNT sprites in WIDTH x HEIGHT.\n"
    "Exit status: 0 done, 1 bad input (reason on standard error), 2 bad usage.\n";

// Prints the problem with the whole help text and returns the exit status for main to pass on; it
// does not end the program itself.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "orvane-atlasgen: %s\n\n%s", problem.c_str(), kUsage);
  return 2;
}

// The counterpart for bad input: the reason alone, without the help text, and status 1.
int Fail(const std::string& problem) {
  std::fprintf(stderr, "orvane-atlasgen: %s\n", problem.c_str());
  return 1;
}

// The name becomes the stem of both output files, so dots and slashes are refused and the files
// stay directly in the output folder. It must have 1 to 100 characters.
bool SafeName(const std::string& s) {
  return !s.empty() && s.size() <= 100 &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum((unsigned char)c) || c == '_' || c == '-'; });
}

// Takes a whole decimal number within [lo, hi] and leaves `out` alone otherwise. Text without
// digits fails because `end` has not moved, and "12px" because something follows the number. A
// number too large for long comes back as the type's limit, which the range check then refuses.
bool ReadInt(const char* text, int lo, int hi, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!end || *end || end == text || v < lo || v > hi) return false;
  out = int(v);
  return true;
}

// Copies exactly `n` numbers from a JSON array into `out`, which must have room for them. When it
// fails, `out` may already hold the elements before the bad one, so callers must not use it then.
bool Numbers(const eng::Json& j, size_t n, float* out) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
  }
  return true;
}

}  // namespace

// Works in stages: arguments, list of files, settings, images, packing, writing. Nothing is
// written before the atlas has been built, so bad input leaves an earlier atlas as it was.
int main(int argc, char** argv) {
  std::string outDir, name = "UIAtlas", metaPath;
  eng::AtlasBuildOptions options;
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the argument after the current option and moves `i` past it, so the loop does not see
    // it again as a source. Null means that the option came last.
    auto value = [&](const char* flag) -> const char* {
      if (i + 1 >= argc) return nullptr;
      (void)flag;
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--out") {
      const char* v = value("--out");
      if (!v) return Usage("--out needs a folder");
      outDir = v;
    } else if (a == "--name") {
      const char* v = value("--name");
      if (!v || !SafeName(v)) return Usage("--name needs letters, digits, _ or -");
      name = v;
    } else if (a == "--padding") {
      const char* v = value("--padding");
      if (!v || !ReadInt(v, 0, 64, options.padding)) return Usage("--padding needs a number from 0 to 64");
    } else if (a == "--max-size") {
      const char* v = value("--max-size");
      if (!v || !ReadInt(v, 64, 8192, options.maxSize)) return Usage("--max-size needs a number from 64 to 8192");
    } else if (a == "--meta") {
      const char* v = value("--meta");
      if (!v) return Usage("--meta needs a file");
      metaPath = v;
    } else if (!a.empty() && a[0] == '-') {
      // A source whose name begins with a dash ends up here; written as ./-name.png it is taken as
      // a file.
      return Usage("unknown option " + a);
    } else {
      inputs.push_back(a);
    }
  }
  if (outDir.empty()) return Usage("--out is required");
  if (inputs.empty()) return Usage("no sources given");

  // directory_iterator gives a folder's entries in no set order, so the list is sorted by stem
  // once it is complete.
  std::vector<fs::path> files;
  for (const std::string& in : inputs) {
    std::error_code ec;
    if (fs::is_directory(in, ec)) {
      for (const auto& e : fs::directory_iterator(in, ec))
        if (e.is_regular_file() && e.path().extension() == ".png") files.push_back(e.path());
      // A folder that cannot be opened gives an iterator already at its end: the loop above runs
      // no times and `ec` holds the reason.
      if (ec) return Fail(in + ": " + ec.message());
    } else if (fs::is_regular_file(in, ec)) {
      // A file named directly is taken whatever its extension; the .png test applies only to the
      // contents of folders.
      files.emplace_back(in);
    } else {
      return Fail(in + ": no such file or folder");
    }
  }
  // The same sources always give the same atlas.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });

  // Stays an empty object without --meta, so the lookups by sprite name below find nothing and
  // need no special case.
  eng::Json meta = eng::Json::object();
  if (!metaPath.empty()) {
    std::ifstream m(metaPath, std::ios::binary);
    if (!m) return Fail(metaPath + ": cannot be opened");
    // Parsing with exceptions turned off gives a discarded value for bad JSON, which the next line
    // reports.
    meta = eng::Json::parse(m, nullptr, false);
    if (meta.is_discarded() || !meta.is_object()) return Fail(metaPath + ": expected a JSON object");
  }

  std::vector<eng::AtlasSource> sources;
  for (const fs::path& f : files) {
    eng::AtlasSource s;
    s.name = f.stem().string();
    std::string err;
    s.image = eng::Texture::LoadFromFile(f.string(), &err);
    if (!s.image) return Fail(f.string() + ": " + err);
    if (meta.contains(s.name)) {
      const eng::Json& m = meta[s.name];
      float v[4];
      if (!m.is_object()) return Fail(metaPath + ": \"" + s.name + "\" must be an object");
      if (m.contains("pivot")) {
        if (!Numbers(m["pivot"], 2, v)) return Fail(metaPath + ": \"" + s.name + "\": pivot must be two numbers");
        s.pivot = {v[0], v[1]};
      }
      if (m.contains("border")) {
        // The order is left, bottom, right, top. Numbers comes first, so `v` is read only once all
        // four are filled in. Opposite borders may meet but not overlap: in an image 64 wide, left
        // 40 with right 24 passes and left 40 with right 25 is refused.
        if (!Numbers(m["border"], 4, v) || v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0 ||
            v[0] + v[2] > float(s.image->width()) || v[1] + v[3] > float(s.image->height()))
          return Fail(metaPath + ": \"" + s.name + "\": border must be four numbers within the image");
        s.border = {v[0], v[1], v[2], v[3]};
      }
    }
    sources.push_back(std::move(s));
  }
  // Settings for a sprite that is not among the sources only give a warning on standard error; the
  // atlas is still made and the status stays 0.
  for (auto it = meta.begin(); it != meta.end(); ++it)
    if (std::none_of(sources.begin(), sources.end(), [&](const eng::AtlasSource& s) { return s.name == it.key(); }))
      std::fprintf(stderr, "orvane-atlasgen: %s: no source named \"%s\"\n", metaPath.c_str(), it.key().c_str());

  std::string err;
  auto atlas = eng::BuildSpriteAtlas(name, sources, options, &err);
  if (!atlas) return Fail(err);

  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) return Fail(outDir + ": " + ec.message());
  fs::path png = fs::path(outDir) / (name + ".png");
  fs::path json = fs::path(outDir) / (name + ".json");
  // The image goes first because the JSON refers to it: if saving fails, the description already
  // in the folder is left untouched.
  if (!atlas->texture()->SavePNG(png.string(), &err)) return Fail(png.string() + ": " + err);
  // Written beside, then moved over, so a reader never sees half a file.
  fs::path tmp = json;
  // Appends to the file name, giving NAME.json.tmp in the same folder, so the move below stays
  // within one file system.
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    // The image is named without its folder, so the description does not depend on where the
    // output folder is.
    out << atlas->ToJson(png.filename().string()).dump(1) << "\n";
    // Flushing here brings a failed write, such as on a full disk, to light while it can still be
    // reported; the destructor would drop the error. The block then closes the file before it is
    // moved.
    if (!out.flush()) return Fail(tmp.string() + ": cannot be written");
  }
  fs::rename(tmp, json, ec);
  if (ec) return Fail(json.string() + ": " + ec.message());
  std::printf("%s: %d sprites in %d x %d\n", name.c_str(), atlas->spriteCount(), atlas->texture()->width(),
              atlas->texture()->height());
  return 0;
}
