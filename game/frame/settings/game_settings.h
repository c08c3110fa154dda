#pragma once
// The designer-tuned settings record, one instance, held by the scene
// component GameConstant and read everywhere as GameConstant::settings().
// The values below are the class defaults; the scene (or a settings file)
// carries the designers' values, and any member it leaves out keeps its
// default here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace Orvane {

struct GameSettings {
  // The scene's layer numbers; physics masks are built from them.
  enum class eLayer : int32_t {
    Default = 0,
    TransparentFX = 1,
    Water = 4,
    UI = 5,
    System = 8,
    Model = 19,
    Char = 20,
    Player = 21,
    CutObject = 22,
    Coin = 23,
    GoalArea = 24,
    Effect = 25,
    PostProcessing = 26,
    LookAtCollision = 27,
  };

  // The bit of a layer in a physics mask.
  static constexpr int32_t LayerMask(eLayer layer) { return int32_t(1) << static_cast<int32_t>(layer); }
  // The layer with this member name ("CutObject" -> 22), or -1 when the name
  // names no layer.
  static int32_t NameToLayer(std::string_view name);
  // The member name of a layer number, or "" when no layer has it.
  static std::string_view LayerToName(int32_t layer);

  struct Difficulty {
    float bulletSpeedMultiplier = 1;
    float bulletSpeedBias = 0;
    ENG_FIELDS(Difficulty, bulletSpeedMultiplier, bulletSpeedBias)
  };

  struct FeverInfo {
    float duration = 0;
    float addAmountRate = 0;
    ENG_FIELDS(FeverInfo, duration, addAmountRate)
  };

  struct WaveCoinInfo {
    float duration = 0.5f;
    float magnification = 2;
    ENG_FIELDS(WaveCoinInfo, duration, magnification)
  };

  int32_t MaxStageNum = 5;
  int32_t MaxWorldNum = 5;
  int32_t MaxCoinNum = 999999;
  int32_t MaxRareCoinNum = 3;
  float InGameShopRate = 0.2f;
  int32_t MaxChestRewardSkinInterval = 5;
  std::vector<Difficulty> difficulties;
  int32_t ChestStepLoopStartIndex = 3;
  int32_t FillBoxRewardCoinMin = 1000;
  int32_t FillBoxRewardCoinMax = 2000;
  std::string AndroidStoreURL;
  std::vector<FeverInfo> FeverInfos;
  std::vector<WaveCoinInfo> WaveCoinInfos = std::vector<WaveCoinInfo>(4);
  std::vector<float> ResultCoinMagnifications = std::vector<float>(4, 0.0f);
  int32_t MaxPlayerHP = 2;
  int32_t ShowCPSquareInterval = 3;
  float CPSquarePosX = 510;
  float CPSquarePosY = 770;

  ENG_FIELDS(GameSettings, MaxStageNum, MaxWorldNum, MaxCoinNum, MaxRareCoinNum, InGameShopRate,
             MaxChestRewardSkinInterval, difficulties, ChestStepLoopStartIndex, FillBoxRewardCoinMin,
             FillBoxRewardCoinMax, AndroidStoreURL, FeverInfos, WaveCoinInfos, ResultCoinMagnifications, MaxPlayerHP,
             ShowCPSquareInterval, CPSquarePosX, CPSquarePosY)
};

static_assert(static_cast<int32_t>(GameSettings::eLayer::Default) == 0 &&
              static_cast<int32_t>(GameSettings::eLayer::TransparentFX) == 1 &&
              static_cast<int32_t>(GameSettings::eLayer::Water) == 4 &&
              static_cast<int32_t>(GameSettings::eLayer::UI) == 5 &&
              static_cast<int32_t>(GameSettings::eLayer::System) == 8 &&
              static_cast<int32_t>(GameSettings::eLayer::Model) == 19 &&
              static_cast<int32_t>(GameSettings::eLayer::Char) == 20 &&
              static_cast<int32_t>(GameSettings::eLayer::Player) == 21 &&
              static_cast<int32_t>(GameSettings::eLayer::CutObject) == 22 &&
              static_cast<int32_t>(GameSettings::eLayer::Coin) == 23 &&
              static_cast<int32_t>(GameSettings::eLayer::GoalArea) == 24 &&
              static_cast<int32_t>(GameSettings::eLayer::Effect) == 25 &&
              static_cast<int32_t>(GameSettings::eLayer::PostProcessing) == 26 &&
              static_cast<int32_t>(GameSettings::eLayer::LookAtCollision) == 27);
static_assert(GameSettings::LayerMask(GameSettings::eLayer::CutObject) == (1 << 22));

}  // namespace Orvane
