/*
 * Checks how the designer-tuned settings get their values: class defaults first, then JSON laid
 * over them. The JSON arrives by three routes, straight through eng::FromJson, through a
 * GameConstant component in a scene, or through LoadSettingsFile, and the last two end in the one
 * record that GameConstant::settings() returns. A LoadContext counts the problems met while
 * reading. The closing tests cover the screen constants, the layer names, and the boss, camera and
 * bone records, which are read from JSON in the same way.
 */
#include "game/frame/settings/game_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "game/frame/settings/boss_settings.h"
#include "game/frame/settings/camera_settings.h"
#include "game/frame/settings/game_constant.h"
#include "game/frame/settings/record_file.h"
#include "game/frame/settings/skin_attachment_settings.h"

using eng::Json;
using Orvane::GameConstant;
using Orvane::GameSettings;

namespace {

// Settings are process-wide: every test starts and ends on the class defaults.
class GameSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { GameConstant::ResetSettings(); }
  // Runs after failed assertions too, so changed settings do not leak into the next test. The
  // error_code overload keeps a file system failure during cleanup from throwing.
  void TearDown() override {
    GameConstant::ResetSettings();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  // Creates the directory on the first call and reuses it for later ones in the same test. The
  // process id and test name in its path keep test processes running side by side apart.
  std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    if (dir_.empty()) {
      dir_ = std::filesystem::temp_directory_path() /
             ("orvane_settings_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
      std::filesystem::create_directories(dir_);
    }
    std::filesystem::path p = dir_ / name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller opens it.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  std::filesystem::path dir_;
};

TEST_F(GameSettingsTest, ClassDefaultsAreWhatTheGameRunsWithoutAScene) {
  const GameSettings& s = GameConstant::settings();
  EXPECT_EQ(s.MaxStageNum, 5);
  EXPECT_EQ(s.MaxWorldNum, 5);
  EXPECT_EQ(s.MaxCoinNum, 999999);
  EXPECT_EQ(s.MaxRareCoinNum, 3);
  EXPECT_FLOAT_EQ(s.InGameShopRate, 0.2f);
  EXPECT_EQ(s.MaxChestRewardSkinInterval, 5);
  EXPECT_TRUE(s.difficulties.empty());
  EXPECT_EQ(s.ChestStepLoopStartIndex, 3);
  EXPECT_EQ(s.FillBoxRewardCoinMin, 1000);
  EXPECT_EQ(s.FillBoxRewardCoinMax, 2000);
  EXPECT_EQ(s.AndroidStoreURL, "");
  EXPECT_TRUE(s.FeverInfos.empty());
  ASSERT_EQ(s.WaveCoinInfos.size(), 4u);
  for (const auto& w : s.WaveCoinInfos) {
    EXPECT_FLOAT_EQ(w.duration, 0.5f);
    EXPECT_FLOAT_EQ(w.magnification, 2.0f);
  }
  EXPECT_EQ(s.ResultCoinMagnifications, std::vector<float>(4, 0.0f));
  EXPECT_EQ(s.MaxPlayerHP, 2);
  EXPECT_EQ(s.ShowCPSquareInterval, 3);
  EXPECT_FLOAT_EQ(s.CPSquarePosX, 510.0f);
  EXPECT_FLOAT_EQ(s.CPSquarePosY, 770.0f);

  GameSettings::Difficulty d;
  EXPECT_FLOAT_EQ(d.bulletSpeedMultiplier, 1.0f);
  EXPECT_FLOAT_EQ(d.bulletSpeedBias, 0.0f);
}

TEST_F(GameSettingsTest, FieldsAreWrittenInDeclarationOrder) {
  Json j = eng::ToJson(GameSettings{});
  std::vector<std::string> keys;
  // The expected order is not alphabetical (InGameShopRate comes after MaxRareCoinNum), so this
  // relies on Json keeping members in insertion order.
  for (auto& [k, v] : j.items()) keys.push_back(k);
  const std::vector<std::string> expected{
      "MaxStageNum",  "MaxWorldNum",        "MaxCoinNum",          "MaxRareCoinNum",
      "InGameShopRate", "MaxChestRewardSkinInterval", "difficulties", "ChestStepLoopStartIndex",
      "FillBoxRewardCoinMin", "FillBoxRewardCoinMax", "AndroidStoreURL", "FeverInfos",
      "WaveCoinInfos", "ResultCoinMagnifications", "MaxPlayerHP", "ShowCPSquareInterval",
      "CPSquarePosX", "CPSquarePosY"};
  EXPECT_EQ(keys, expected);
}

TEST_F(GameSettingsTest, JsonKeepsDefaultsForMissingMembersAndReadsNestedRecords) {
  GameSettings s;
  eng::LoadContext ctx("settings");
  eng::FromJson(s, Json::parse(R"({
    "MaxStageNum": 8,
    "difficulties": [{"bulletSpeedMultiplier": 1.5}, {"bulletSpeedBias": 2}],
    "FeverInfos": [{"duration": 0.2, "addAmountRate": 0.05}],
    "WaveCoinInfos": [{"duration": 1.0}, {"magnification": 3}],
    "AndroidStoreURL": "market://details?id=example"
  })"), ctx);
  EXPECT_EQ(ctx.problems(), 0);
  EXPECT_EQ(s.MaxStageNum, 8);
  EXPECT_EQ(s.MaxCoinNum, 999999) << "absent members keep the class default";
  ASSERT_EQ(s.difficulties.size(), 2u);
  EXPECT_FLOAT_EQ(s.difficulties[0].bulletSpeedMultiplier, 1.5f);
  EXPECT_FLOAT_EQ(s.difficulties[0].bulletSpeedBias, 0.0f);
  EXPECT_FLOAT_EQ(s.difficulties[1].bulletSpeedMultiplier, 1.0f) << "nested defaults too";
  EXPECT_FLOAT_EQ(s.difficulties[1].bulletSpeedBias, 2.0f);
  ASSERT_EQ(s.FeverInfos.size(), 1u);
  EXPECT_FLOAT_EQ(s.FeverInfos[0].addAmountRate, 0.05f);
  // Two entries come in where the defaults have four, and the result has two. Each starts from its
  // own defaults of 0.5 and 2: the first becomes 1.0 and 2, the second 0.5 and 3.
  ASSERT_EQ(s.WaveCoinInfos.size(), 2u) << "a designer list replaces the default entries";
  EXPECT_FLOAT_EQ(s.WaveCoinInfos[0].magnification, 2.0f);
  EXPECT_FLOAT_EQ(s.WaveCoinInfos[1].duration, 0.5f);
  EXPECT_EQ(s.AndroidStoreURL, "market://details?id=example");
}

TEST_F(GameSettingsTest, AWrongTypeIsReportedWithItsFieldAndKeepsTheDefault) {
  eng::ScopedLogCapture log;
  GameSettings s;
  eng::LoadContext ctx("settings.json");
  eng::FromJson(s, Json::parse(R"({"MaxCoinNum": "lots", "MaxPlayerHP": 4})"), ctx);
  // Only the string given for a number counts as a problem; reading goes on, so MaxPlayerHP after
  // it still becomes 4.
  EXPECT_EQ(ctx.problems(), 1);
  EXPECT_TRUE(log.contains("MaxCoinNum")) << log.text();
  EXPECT_EQ(s.MaxCoinNum, 999999);
  EXPECT_EQ(s.MaxPlayerHP, 4);
}

TEST_F(GameSettingsTest, TheSceneComponentCopiesItsRecordWhenCreated) {
  eng::World world;
  eng::GameObject* g = eng::Prefab::Load(Json::parse(R"({"name": "GameConstant", "components": [
      {"$type": "Orvane.GameConstant", "_parameter": {"MaxRareCoinNum": 5, "CPSquarePosX": 100}}]})"),
                                         "scene");
  ASSERT_NE(g, nullptr);
  ASSERT_NE(g->GetComponent<GameConstant>(), nullptr);
  // Five differs from the default of 3, so it proves the copy; MaxStageNum, which the scene leaves
  // out, ends at its default of 5.
  EXPECT_EQ(GameConstant::settings().MaxRareCoinNum, 5);
  EXPECT_FLOAT_EQ(GameConstant::settings().CPSquarePosX, 100.0f);
  EXPECT_EQ(GameConstant::settings().MaxStageNum, 5);
  EXPECT_EQ(&GameConstant::settings(), &GameConstant::settings()) << "one record read everywhere";
}

TEST_F(GameSettingsTest, ACopyOnASleepingObjectWaitsUntilItWakes) {
  eng::World world;
  eng::GameObject* g = eng::GameObject::Create("holder");
  g->SetActive(false);
  auto* c = g->AddComponent<GameConstant>();
  // This write comes after AddComponent but before the copy, because the inactive holder has not
  // woken yet; the next line still reads the default 5, and activation publishes 7.
  c->_parameter.MaxWorldNum = 7;
  EXPECT_EQ(GameConstant::settings().MaxWorldNum, 5);
  g->SetActive(true);
  EXPECT_EQ(GameConstant::settings().MaxWorldNum, 7);
}

TEST_F(GameSettingsTest, SettingsFileIsReadOverTheDefaults) {
  auto file = WriteFile("GameSettings.json", R"({"MaxStageNum": 3, "ResultCoinMagnifications": [1, 2, 3, 5]})");
  ASSERT_TRUE(GameConstant::LoadSettingsFile(file));
  EXPECT_EQ(GameConstant::settings().MaxStageNum, 3);
  EXPECT_EQ(GameConstant::settings().ResultCoinMagnifications, (std::vector<float>{1, 2, 3, 5}));
  EXPECT_EQ(GameConstant::settings().MaxWorldNum, 5);
}

TEST_F(GameSettingsTest, AbsentOrBrokenSettingsFilesLeaveTheSettingsAlone) {
  GameSettings mine;
  // Nine is not the default of 5, so falling back to the defaults on a failed load would show up
  // as well.
  mine.MaxStageNum = 9;
  GameConstant::SetSettings(mine);
  struct Case {
    const char* what;
    std::string text;  // empty: no file at all
    bool warns;
  };
  // The first case is silent because a missing file is allowed; cut-off JSON and valid JSON of the
  // wrong shape both warn. All three must return false.
  const Case cases[] = {
      {"absent", "", false},
      {"not JSON", "{\"MaxStageNum\": ", true},
      {"not an object", "[1, 2]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::ScopedLogCapture log;
    // The warning count carries over between cases and tests, so it is cleared before each load
    // for the check against zero to mean anything.
    eng::Log::ResetCounts();
    std::filesystem::path file = c.text.empty() ? std::filesystem::temp_directory_path() / "orvane_no_such_settings.json"
                                                : WriteFile("broken.json", c.text);
    EXPECT_FALSE(GameConstant::LoadSettingsFile(file));
    EXPECT_EQ(GameConstant::settings().MaxStageNum, 9);
    EXPECT_EQ(eng::Log::warningCount() > 0, c.warns) << log.text();
    if (c.warns) {
      EXPECT_TRUE(log.contains(file.string())) << "the message names the file: " << log.text();
    }
  }
  EXPECT_FALSE(GameConstant::LoadSettingsFile("")) << "an empty path is no file";
}

TEST(GameConstantTest, Constants) {
  EXPECT_FLOAT_EQ(GameConstant::SCREEN_WIDTH, 1080.0f);
  EXPECT_FLOAT_EQ(GameConstant::SCREEN_HEIGHT, 1920.0f);
  EXPECT_EQ(GameConstant::INVALID, -1);
}

TEST(GameConstantTest, InputScaleIsTakenOnceFromTheScreen) {
  eng::World world;
  world.screen().width = 720;
  // Compared only with itself and zero, since 720 need not be the width it was taken from.
  float first = GameConstant::INPUT_X_SCALE();
  // Another test may have asked first; whatever was taken then stays.
  world.screen().width = 2000;
  EXPECT_FLOAT_EQ(GameConstant::INPUT_X_SCALE(), first);
  EXPECT_GT(first, 0.0f);
}

TEST(LayerNames, NamesAndNumbers) {
  struct Case {
    const char* name;
    int32_t layer;
  };
  // Lookup is case-sensitive: CutObject gives 22, cutobject gives -1. Unknown and empty names also
  // give -1, and the reverse lookup is tried just for the names that were found.
  const Case cases[] = {{"Default", 0}, {"UI", 5}, {"Model", 19}, {"CutObject", 22}, {"LookAtCollision", 27},
                        {"cutobject", -1}, {"", -1}, {"Nothing", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameSettings::NameToLayer(c.name), c.layer);
    if (c.layer >= 0) {
      EXPECT_EQ(GameSettings::LayerToName(c.layer), c.name);
    }
  }
  EXPECT_EQ(GameSettings::LayerToName(2), "") << "layer 2 has no name";
}

TEST(DesignerRecords, DefaultsAndJson) {
  Orvane::BossDataSettings boss;
  EXPECT_EQ(boss.info.waitSlowAttacks, (std::vector<float>{1.11f, 0.51f}));
  EXPECT_FLOAT_EQ(boss.info.waitNextAttack, 0.3f);
  EXPECT_FLOAT_EQ(boss.info.waitActivateAttack, 6.8f);
  EXPECT_FLOAT_EQ(boss.info.attackAnimSpeed, 0.005f);

  // One context serves all the records below, so the last check of problems() also covers the
  // camera and bone reads.
  eng::LoadContext ctx("BossData");
  Orvane::BossModelData models;
  eng::FromJson(models, Json::parse(R"({"modelDatas": [
      {"stageId": 4, "weaponKind": 2, "modelType": 13, "itemNames": ["Helmet", "Cape"]}, {"stageId": 9}]})"), ctx);
  EXPECT_EQ(ctx.problems(), 0);
  ASSERT_EQ(models.modelDatas.size(), 2u);
  // Enumerations are stored as plain numbers: 2 reads as Chainsaw and 13 as Winter01. The second
  // entry gives no weaponKind and comes out as Sword.
  EXPECT_EQ(models.modelDatas[0].weaponKind, Orvane::eBossWeaponKind::Chainsaw);
  EXPECT_EQ(models.modelDatas[0].modelType, Orvane::eBossModelType::Winter01);
  EXPECT_EQ(models.modelDatas[0].itemNames, (std::vector<std::string>{"Helmet", "Cape"}));
  EXPECT_EQ(models.modelDatas[1].weaponKind, Orvane::eBossWeaponKind::Sword);

  Orvane::CameraSettings cam;
  EXPECT_EQ(cam.LookAtPoint.Scale, eng::Vector3(1, 1, 1));
  // Scale is left out inside LookAtPoint, so it must keep its default of one on each axis instead
  // of dropping to zero.
  eng::FromJson(cam, Json::parse(R"({"LookAtPoint": {"Pos": [0, 4, -6], "Rot": [20, 0, 0]}})"), ctx);
  EXPECT_EQ(cam.LookAtPoint.Pos, eng::Vector3(0, 4, -6));
  EXPECT_EQ(cam.LookAtPoint.Rot, eng::Vector3(20, 0, 0));
  EXPECT_EQ(cam.LookAtPoint.Scale, eng::Vector3(1, 1, 1));

  Orvane::SkinAttachmentSettings bones;
  eng::FromJson(bones, Json::parse(R"({"boneNames": ["Head", "Back", "HandR", "HandL", "Hip"]})"), ctx);
  EXPECT_EQ(bones.boneNames[4], "Hip");
  EXPECT_EQ(ctx.problems(), 0);
}

}  // namespace
