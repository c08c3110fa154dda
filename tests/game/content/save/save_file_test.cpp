/*
 * Pins down the stored form of a save record: JSON text, encrypted and Base64-coded, under a name
 * that is itself an encrypted word. Decoding is checked against a plain JSON twin of each fixture,
 * and encoding against the very bytes that were read. Other cases hand bare JSON to FromBytes or
 * out-of-range numbers to ClampToLimits. The cipher key and data path are static state, so a test
 * that changes them sets them back at its end.
 */
#include <gtest/gtest.h>

#include "game/content/crypto/aes.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/settings/game_constant.h"
#include "tests/game/content/content_test_util.h"

namespace Orvane::test {
namespace {

using Json = eng::Json;

Json Record(const SystemSaveData& d) { return d.ToJson(); }

TEST(SaveFile, TheFileNameIsTheReferenceName) {
  // The fixture may end in a line break that is no part of the name, so CR and LF are stripped.
  std::string expected = Fixture("save/file_name.txt");
  while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) expected.pop_back();
  EXPECT_EQ(SaveDataBase::FileName("system"), expected);
  SaveDataBase::SetPersistentDataPath("/tmp/orvane-data");
  EXPECT_EQ(SaveDataBase::GetFilePath("system"), std::filesystem::path("/tmp/orvane-data") / expected);
  SaveDataBase::SetPersistentDataPath({});
}

// A cipher text with "/" in it must neither make a folder nor leave the
// data folder; other names keep every character.
TEST(SaveFile, ASlashInTheCipherTextNeverMakesAFolder) {
  // Whether the cipher text of "system" holds a slash depends on the key, so keys are tried until
  // one gives it.
  std::string key;
  for (int i = 0; i < 1000 && key.empty(); ++i) {
    // Ten letters and six padded digits keep each candidate at 16 characters, a valid AES key
    // length, as in SlashProbe000007.
    const std::string candidate = fmt::format("SlashProbe{:06d}", i);
    ASSERT_TRUE(Aes::Reset(candidate));
    if (Aes::Encrypt(std::string_view("system"))->find('/') != std::string::npos) key = candidate;
  }
  // The loop stops once a key fits, so that key is still active below. Without a hit the checks
  // would prove nothing about slashes.
  ASSERT_FALSE(key.empty());
  ScratchDir dir;
  SaveDataBase::SetPersistentDataPath(dir.path());
  const std::string cipher = *Aes::Encrypt(std::string_view("system"));
  const std::string name = SaveDataBase::FileName("system");
  EXPECT_EQ(name.find('/'), std::string::npos);
  std::string expected = "m" + cipher + ".dat";
  // The dash is not in the Base64 alphabet that has the slash, so different cipher texts still
  // give different names.
  std::replace(expected.begin(), expected.end(), '/', '-');
  EXPECT_EQ(name, expected);

  SystemSaveData d;
  EXPECT_EQ(d.WriteFile("system"), SaveDataBase::eResult::Success);
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    ++entries;
    EXPECT_TRUE(e.is_regular_file()) << e.path();
  }
  EXPECT_EQ(entries, 1);
  EXPECT_TRUE(SaveDataBase::ReadFile<SystemSaveData>("system").has_value());
  Aes::Reset();
  SaveDataBase::SetPersistentDataPath({});
}

TEST(SaveFile, TheFullReferenceRecordLoadsAndIsWrittenBackByteForByte) {
  const std::string file = Fixture("save/progress_full.dat");
  const auto d = SaveDataBase::Decode<SystemSaveData>(file);
  ASSERT_TRUE(d) << d.error();
  const Json expected = Json::parse(Fixture("save/progress_full.json"));
  EXPECT_EQ(Record(*d), expected);
  // This value needs more than the 53 bits of a double, so it survives only if it stays an integer
  // all the way.
  EXPECT_EQ(d->end_game_time, 638712345678901234);
  EXPECT_FLOAT_EQ(d->feverGaugeAmount, 0.45f);
  ASSERT_EQ(d->world.worldRewardList.size(), 2u);
  EXPECT_EQ(d->world.worldRewardList[1].rewardType, SaveData_WorldReward::eWorldRewardType::Skin);
  EXPECT_EQ(d->world.worldRewardList[1].rewardValue, 33);
  ASSERT_EQ(d->skinList.size(), 2u);
  EXPECT_TRUE(d->skinList[1].isGold());
  EXPECT_TRUE(d->skinList[1].isUpgrade());
  EXPECT_FALSE(d->skinList[1].isLegendarySkill());
  EXPECT_EQ(d->tutorialSuccessfulList, (std::vector<bool>{true, true, false, false, false, false}));

  // Equal bytes need a cipher without a random part and a fixed member order, so moving a member
  // in ToJson fails here.
  const auto encoded = d->Encode();
  ASSERT_TRUE(encoded);
  EXPECT_EQ(*encoded, file) << "same members, same order, same numbers, same cipher";
}

TEST(SaveFile, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  const auto d = SaveDataBase::Decode<SystemSaveData>(Fixture("save/progress_partial.dat"));
  ASSERT_TRUE(d) << d.error();
  // The expectation is a default record with the fixture's values laid over it, by top-level key:
  // a nested object would replace the default one whole.
  Json expected = SystemSaveData().ToJson();
  const Json partial = Json::parse(Fixture("save/progress_partial.json"));
  for (auto it = partial.begin(); it != partial.end(); ++it)
    if (expected.contains(it.key())) expected[it.key()] = it.value();
  EXPECT_EQ(Record(*d), expected);
  EXPECT_EQ(d->coin_num, 77);
  EXPECT_EQ(d->stage, 2);
  EXPECT_EQ(d->username, "Player1");
  EXPECT_EQ(d->world.currentWorldId, -1);
  EXPECT_EQ(d->health_level, 1);
}

TEST(SaveFile, RecordsInsideTheRecordKeepTheirDefaults) {
  const Json j = Json::parse(R"({"world":{"worldFlag":1},"skinList":[{"id":7}]})");
  SystemSaveData d;
  const std::string text = j.dump();
  // FromBytes takes bare JSON, without the cipher layer that Decode removes first.
  ASSERT_TRUE(SaveDataBase::FromBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), d, false));
  EXPECT_EQ(d.world.currentWorldId, -1);
  EXPECT_TRUE(d.world.IsGorgeousReward());
  ASSERT_EQ(d.skinList.size(), 1u);
  EXPECT_TRUE(d.skinList[0].isNew);
  EXPECT_EQ(d.skinList[0].type, -1);

  SystemSaveData over;
  over.coin_num = 50;
  const std::string stage_only = R"({"stage":3})";
  // With true as the last argument the text is laid over the record as it stands.
  ASSERT_TRUE(SaveDataBase::FromBytes(std::span(reinterpret_cast<const uint8_t*>(stage_only.data()), stage_only.size()), over, true));
  EXPECT_EQ(over.coin_num, 50) << "overriding keeps what the text does not name";
  EXPECT_EQ(over.stage, 3);
}

// Whatever the file holds, decoding ends with a reason or a record; the
// damaged forms a disk or a hand can make all fail.
TEST(SaveFile, HostileFilesFailWithAReason) {
  const auto enc = [](std::string_view text) { return *Aes::Encrypt(text); };
  struct Case {
    const char* name;
    std::string contents;
  };
  std::string broken_line = Fixture("save/progress_full.dat");
  broken_line.insert(broken_line.begin() + 20, '\n');
  // The cases stop at different layers. Cut to 64 characters, the text is still Base64 for 48
  // bytes, three whole blocks, while "AAAA" gives 3 bytes and no whole block. The texts passed
  // through enc decrypt well and have to be refused as JSON or as a record.
  const Case cases[] = {
      {"empty file", ""},
      {"encryption of the empty text", Fixture("save/empty_text.dat")},
      {"not Base64", "this is not base64!"},
      {"Base64 with a line break", broken_line},
      {"truncated", Fixture("save/progress_full.dat").substr(0, 64)},
      {"not whole blocks", "AAAA"},
      {"a JSON array", enc("[1,2,3]")},
      {"a JSON number", enc("5")},
      {"half a JSON object", enc(R"({"coin_num":)")},
      {"deep nesting", enc(std::string(5000, '[') + std::string(5000, ']'))},
      {"not UTF-8", enc("{\"username\":\"\xff\"}")},
  };
  for (const auto& c : cases) {
    const auto d = SaveDataBase::Decode<SystemSaveData>(c.contents);
    EXPECT_FALSE(d) << c.name;
    EXPECT_FALSE(d.error().empty()) << c.name;
  }
  // Values of the wrong kind keep their defaults; the rest of the record stands.
  const auto d = SaveDataBase::Decode<SystemSaveData>(enc(R"({"coin_num":"lots","stage":4,"skinList":7})"));
  ASSERT_TRUE(d) << d.error();
  EXPECT_EQ(d->coin_num, 0);
  EXPECT_EQ(d->stage, 4);
  EXPECT_TRUE(d->skinList.empty());
}

TEST(SaveFile, ClampsBringLoadedValuesIntoRange) {
  SystemSaveData d;
  d.coin_num = 2000000000;
  d.rare_coin = -3;
  d.fill_box_progress = 250;
  d.last_login_day = 12;
  // NaN compares false with every limit, so an ordinary range check would not catch it; it has to
  // come out as 0.
  d.feverGaugeAmount = std::numeric_limits<float>::quiet_NaN();
  d.health_level = 0;
  d.stage = -4;
  d.ClampToLimits();
  EXPECT_EQ(d.coin_num, GameConstant::settings().MaxCoinNum);
  EXPECT_EQ(d.rare_coin, 0);
  EXPECT_EQ(d.fill_box_progress, 100);
  EXPECT_EQ(d.last_login_day, 7);
  EXPECT_EQ(d.feverGaugeAmount, 0.0f);
  EXPECT_EQ(d.health_level, 1);
  EXPECT_EQ(d.stage, 0);
}

}  // namespace
}  // namespace Orvane::test
