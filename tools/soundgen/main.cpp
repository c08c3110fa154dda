// orvane-soundgen: writes the game's sound effects as WAVE files.
//
//   orvane-soundgen --out DIR     writes DIR/SE_0001.wav ... DIR/SE_0010.wav
//   orvane-soundgen --list        names and describes them
//
// The build runs it into <build>/generated-assets/AssetBundles/InApp/Sound,
// a resources tree that completes the authored assets/ folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tools/soundgen/synth/dsp.h"
#include "tools/soundgen/synth/sounds.h"

namespace {
const char* kUsage =
    "usage: orvane-soundgen --out DIR | --list | --help\n"
    "  --out DIR   synthesise the sound effects into DIR as SE_0001.wav ... SE_0010.wav\n"
    "              (16-bit mono PCM, 44100 Hz); the same files on every run\n"
    "  --list      print each effect's file name, length and what it is\n";

// Written beside the target and renamed over it, so an interrupted build never
// leaves a cut-off file that looks finished.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::path tmp = file;
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) std::filesystem::remove(tmp, ec);
  return !ec;
}
}  // namespace

int main(int argc, char** argv) {
  std::string arg1 = argc > 1 ? argv[1] : "";
  if (arg1 == "--help" || arg1 == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (arg1 == "--list" && argc == 2) {
    for (const soundgen::Sound& s : soundgen::MakeAll())
      std::printf("%s.wav  %.2f s  %s\n", s.name.c_str(), double(s.samples.size()) / soundgen::kRate,
                  s.description.c_str());
    return 0;
  }
  if (arg1 != "--out" || argc != 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::filesystem::path dir = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "orvane-soundgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  for (const soundgen::Sound& s : soundgen::MakeAll()) {
    std::filesystem::path file = dir / (s.name + ".wav");
    if (!WriteFile(file, soundgen::EncodeWav(s.samples, soundgen::kRate))) {
      std::fprintf(stderr, "orvane-soundgen: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
