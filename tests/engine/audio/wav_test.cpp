/*
 * WAVE decoding and encoding are tested with files put together in memory. A builder writes each
 * header field from adjustable values, so a test can take a good file and change one thing.
 * Accepted forms are checked sample by sample, and refused ones by the reason given. One test goes
 * through real files and the asset layer, and the last cuts and corrupts a good file many times
 * over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

using eng::AudioClip;

namespace {
// The low byte goes first, whatever the byte order of the machine, because WAVE numbers are
// little-endian.
void Put16(std::string& s, uint16_t v) {
  s += char(v & 0xFF);
  s += char(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
  Put16(s, uint16_t(v));
  Put16(s, uint16_t(v >> 16));
}

// A WAVE file built field by field, so each case can break one thing.
struct Wav {
  uint16_t tag = 1, channels = 1, bits = 16;
  uint32_t rate = 8000;
  int blockAlign = -1;  // -1: consistent
  std::string samples;
  std::string before;   // chunks before "fmt "
  bool extensible = false;
  bool dataFirst = false;
  int dataSizeExtra = 0;  // claims more bytes than there are

  std::string Build() const {
    std::string fmt;
    // The extensible form puts its own marker here and moves the real tag into the sub-format id
    // below.
    Put16(fmt, extensible ? 0xFFFE : tag);
    Put16(fmt, channels);
    Put32(fmt, rate);
    // One frame holds a sample for each channel: 2 channels of 16 bits give 4 bytes.
    uint16_t align = blockAlign >= 0 ? uint16_t(blockAlign) : uint16_t(channels * bits / 8);
    Put32(fmt, rate * align);
    Put16(fmt, align);
    Put16(fmt, bits);
    if (extensible) {
      // The extension that follows takes 2 + 4 + 16 = 22 bytes.
      Put16(fmt, 22);
      Put16(fmt, bits);
      Put32(fmt, 3);
      Put16(fmt, tag);  // sub-format id, then the rest of the GUID
      // The length is given because the text contains zero bytes, which would otherwise end it
      // early. With the tag these 14 bytes make the 16 of the GUID.
      fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string fmtChunk = "fmt ";
    Put32(fmtChunk, uint32_t(fmt.size()));
    fmtChunk += fmt;
    std::string data = "data";
    Put32(data, uint32_t(samples.size() + dataSizeExtra));
    data += samples;
    std::string body = "WAVE" + before + (dataFirst ? data + fmtChunk : fmtChunk + data);
    std::string file = "RIFF";
    // The RIFF size counts from "WAVE" on and leaves out the eight bytes of the file header
    // itself.
    Put32(file, uint32_t(body.size()));
    return file + body;
  }
};

std::string Samples16(std::initializer_list<int16_t> v) {
  std::string s;
  for (int16_t x : v) Put16(s, uint16_t(x));
  return s;
}
}  // namespace

TEST(WavTest, DecodesPcmInItsForms) {
  Wav mono;
  mono.samples = Samples16({0, 1000, -1000, 32767});
  auto a = AudioClip::FromWav(mono.Build(), "mono");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->channels(), 1);
  EXPECT_EQ(a->frequency(), 8000);
  EXPECT_EQ(a->samples(), 4);
  EXPECT_EQ(a->data(), (std::vector<int16_t>{0, 1000, -1000, 32767}));
  EXPECT_FLOAT_EQ(a->length(), 4.0f / 8000);

  Wav stereo = mono;
  // The same four values now make two frames, which is why samples() is expected to be 2: it
  // counts frames, not values.
  stereo.channels = 2;
  stereo.extensible = true;
  // The chunk states a size of 3, without the padding byte. A reader that ignores the padding
  // would look for "fmt " one byte too early.
  stereo.before = std::string("LIST\x03\x00\x00\x00" "abc" "\x00", 12);  // odd size, padded
  auto b = AudioClip::FromWav(stereo.Build(), "stereo");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->channels(), 2);
  EXPECT_EQ(b->samples(), 2);

  Wav bytes;
  bytes.bits = 8;
  bytes.samples = std::string("\x80\xFF\x00", 3);
  auto c = AudioClip::FromWav(bytes.Build(), "8bit");
  ASSERT_NE(c, nullptr);
  // Eight-bit samples are unsigned with silence at 128, so a byte b becomes (b - 128) * 256: 0xFF
  // gives 32512 and 0 gives -32768.
  EXPECT_EQ(c->data(), (std::vector<int16_t>{0, 127 * 256, -128 * 256}));

  Wav cut = mono;
  // The single extra byte is half of a 16-bit sample and must be dropped, although the stated size
  // claims even more.
  cut.samples = Samples16({5, 6, 7}) + "\x01";  // and half a frame
  cut.dataSizeExtra = 100;
  auto d = AudioClip::FromWav(cut.Build(), "cut");
  ASSERT_NE(d, nullptr) << "a file cut short keeps what it has";
  EXPECT_EQ(d->data(), (std::vector<int16_t>{5, 6, 7}));
}

TEST(WavTest, RefusesWhatItCannotPlayAndSaysWhy) {
  struct Case {
    // The same text labels the case and must appear in the error message.
    const char* what;
    std::string bytes;
  };
  // Each case starts from a fresh valid file and changes one field, so the refusal can be tied to
  // that field.
  auto with = [](auto change) {
    Wav w;
    w.samples = Samples16({1, 2});
    change(w);
    return w.Build();
  };
  std::string riff = with([](Wav&) {});
  std::string rifx = riff;
  rifx[3] = 'X';
  // 12 bytes of file header, 8 of chunk header and 16 of format make 36, so the cut falls just
  // before "data". The cut at 30 further down leaves 10 of the 16 format bytes.
  std::string noData = riff.substr(0, 36);
  const Case cases[] = {
      {"PCM", with([](Wav& w) { w.tag = 3; })},  // floating point
      {"24-bit", with([](Wav& w) { w.bits = 24; })},
      {"3 channels", with([](Wav& w) { w.channels = 3; })},
      {"rate", with([](Wav& w) { w.rate = 0; })},
      {"block", with([](Wav& w) { w.blockAlign = 3; })},
      {"samples before", with([](Wav& w) { w.dataFirst = true; })},
      {"big-endian", rifx},
      {"no samples", noData},
      {"not a WAVE", "RIFF\x04\x00\x00\x00" "AVI "},
      {"not a WAVE", ""},
      {"damaged format", riff.substr(0, 30)},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(AudioClip::FromWav(c.bytes, "x", &error), nullptr) << c.what;
    EXPECT_NE(error.find(c.what), std::string::npos) << c.what << ": " << error;
  }
}

TEST(WavTest, WrittenFilesReadBackTheSame) {
  // The values include both ends of the 16-bit range, where a scaling or sign error would show.
  auto clip = AudioClip::Create("s", 2, 22050, {1, -2, 300, -400, 32767, -32768});
  auto back = AudioClip::FromWav(clip->ToWav(), "s");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->data(), clip->data());
  EXPECT_EQ(back->frequency(), 22050);
  EXPECT_EQ(back->channels(), 2);
}

TEST(WavTest, SoundFilesAreAudioClipsOfTheAssetLayer) {
  // The process id keeps test processes that run at the same time out of each other's folders.
  auto dir = std::filesystem::temp_directory_path() / ("orvane-wav-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "AssetBundles" / "InApp" / "Sound");
  std::ofstream(dir / "AssetBundles" / "InApp" / "Sound" / "SE_0001.wav", std::ios::binary)
      << AudioClip::Create("x", 1, 8000, std::vector<int16_t>(800, 0))->ToWav();
  std::ofstream(dir / "AssetBundles" / "InApp" / "Sound" / "SE_0002.wav", std::ios::binary) << "broken";
  {
    // The world lives in an inner scope and is gone before the folder is deleted.
    eng::World world;
    eng::AssetSettings s;
    s.resourcesRoot = dir;
    eng::Assets::current().Configure(s);
    auto clips = eng::Resources::LoadAll<AudioClip>("AssetBundles/InApp/Sound");
    ASSERT_EQ(clips.size(), 1u) << "the broken file is left out";
    EXPECT_EQ(clips[0]->name(), "SE_0001");
    EXPECT_FLOAT_EQ(clips[0]->length(), 0.1f);
  }
  std::filesystem::remove_all(dir);
}

// Damaged files come from disks and downloads: every cut and a spread of
// corruptions must give a clip or a reason, never a crash or a read past the end.
TEST(WavTest, DamagedFilesNeverReadOutOfBounds) {
  Wav w;
  w.channels = 2;
  w.before = std::string("LIST\x03\x00\x00\x00" "abc" "\x00", 12);
  w.samples = Samples16({1, 2, 3, 4, 5, 6, 7, 8});
  const std::string good = w.Build();
  // The loop includes both the empty file and the whole one. A cut may still give a clip, but a
  // refusal has to come with a reason.
  for (size_t n = 0; n <= good.size(); ++n) {
    std::string error;
    auto clip = AudioClip::FromWav(good.substr(0, n), "cut", &error);
    EXPECT_TRUE(clip || !error.empty()) << n;
  }
  uint32_t seed = 12345;
  for (int i = 0; i < 3000; ++i) {
    std::string bad = good;
    for (int k = 0; k < 3; ++k) {
      // The fixed seed makes the damage the same on each run. The top byte gives the new value and
      // the bits from 8 up give the place.
      seed = seed * 1664525u + 1013904223u;
      bad[(seed >> 8) % bad.size()] = char(seed >> 24);
    }
    std::string error;
    auto clip = AudioClip::FromWav(bad, "bad", &error);
    if (clip) {
      // A damaged header may claim any size, but the decoded values, at two bytes each, may not
      // take more room than the file had.
      EXPECT_LE(clip->data().size() * 2, bad.size());
    }
  }
}
