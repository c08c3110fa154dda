// orvane-uiatlas: draws the interface sprite atlas "UIAtlas" (every skin's
// icon from the skin table, and the screens' coins, keys, badges, boxes and
// markers) and writes it as the canvas layer loads it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/canvas/atlas_builder.h"
#include "engine/core/json.h"
#include "tools/uiatlas/icons.h"

namespace fs = std::filesystem;

namespace {

const char* kUsage =
    "Usage: orvane-uiatlas --skins SKIN_TABLE.json --out DIR [--sprites DIR]\n"
    "\n"
    "Draws the interface atlas UIAtlas: DIR/UIAtlas.png and DIR/UIAtlas.json.\n"
    "\n"
    "  --skins FILE    the skin table (JSON form); one icon is drawn per type and\n"
    "                  resource id: trailIcon, SpecialIcon, backgroundIcon,\n"
    "                  playerSkinIcon or weaponIcon followed by two digits\n"
    "  --out DIR       where the atlas goes (made when missing)\n"
    "  --sprites DIR   also write every sprite as its own PNG there, for a look\n"
    "  --help          this text\n"
    "\n"
    "On success prints one line: UIAtlas: COUNT sprites in WIDTH x HEIGHT.\n"
    "Exit status: 0 done, 1 bad input (reason on standard error), 2 bad usage.\n";

// Hands back the exit status instead of exiting, so main can report and leave in one return
// statement. The full help follows the reason, since the mistake was in the command line.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "orvane-uiatlas: %s\n\n%s", problem.c_str(), kUsage);
  return 2;
}

int Fail(const std::string& problem) {
  std::fprintf(stderr, "orvane-uiatlas: %s\n", problem.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string skins, out_dir, sprites_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Advances i onto the option's argument, so the loop's own ++i then steps past it. With --out
    // as the last word, i + 1 equals argc: the result is null and i stays put.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--skins") {
      const char* v = value();
      if (!v) return Usage("--skins needs a file");
      skins = v;
    } else if (a == "--out") {
      const char* v = value();
      if (!v) return Usage("--out needs a folder");
      out_dir = v;
    } else if (a == "--sprites") {
      const char* v = value();
      if (!v) return Usage("--sprites needs a folder");
      sprites_dir = v;
    } else {
      return Usage("unknown option " + a);
    }
  }
  // An empty argument counts as a missing one here, and an option given twice keeps its last
  // value.
  if (skins.empty() || out_dir.empty()) return Usage("--skins and --out are required");

  std::ifstream in(skins, std::ios::binary);
  if (!in) return Fail(skins + ": cannot be opened");
  // With false as the last argument a syntax error gives a discarded value instead of an
  // exception, which the next line tests.
  const eng::Json table = eng::Json::parse(in, nullptr, false);
  if (table.is_discarded() || !table.is_object()) return Fail(skins + ": not a JSON object");

  std::vector<eng::AtlasSource> sources;
  uiatlas::DrawInterface(sources);
  std::string err;
  if (!uiatlas::DrawSkins(table, sources, &err)) return Fail(skins + ": " + err);

  std::error_code ec;
  // The loose sprites are written before packing, so they can be looked at even when the atlas
  // cannot be built.
  if (!sprites_dir.empty()) {
    fs::create_directories(sprites_dir, ec);
    for (const auto& s : sources)
      if (!s.image->SavePNG((fs::path(sprites_dir) / (s.name + ".png")).string(), &err)) return Fail(err);
  }

  eng::AtlasBuildOptions options;
  options.padding = 2;
  options.maxSize = 4096;
  auto atlas = eng::BuildSpriteAtlas("UIAtlas", sources, options, &err);
  if (!atlas) return Fail(err);
  fs::create_directories(out_dir, ec);
  // A folder that already exists leaves ec clear, so only a real failure ends the run.
  if (ec) return Fail(out_dir + ": " + ec.message());
  const fs::path png = fs::path(out_dir) / "UIAtlas.png", json = fs::path(out_dir) / "UIAtlas.json";
  if (!atlas->texture()->SavePNG(png.string(), &err)) return Fail(png.string() + ": " + err);
  // The JSON is first written beside its final name, as UIAtlas.json.tmp, and renamed once
  // complete, so a failed write leaves an earlier UIAtlas.json as it was.
  fs::path tmp = json;
  tmp += ".tmp";
  {
    std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
    o << atlas->ToJson(png.filename().string()).dump(1) << "\n";
    // Flushing pushes out buffered text so that a write error shows now; a stream that never
    // opened fails here too. The end of the block closes the file before the rename.
    if (!o.flush()) return Fail(tmp.string() + ": cannot be written");
  }
  fs::rename(tmp, json, ec);
  if (ec) return Fail(json.string() + ": " + ec.message());
  std::printf("UIAtlas: %d sprites in %d x %d\n", atlas->spriteCount(), atlas->texture()->width(),
              atlas->texture()->height());
  return 0;
}
