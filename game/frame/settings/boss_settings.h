#pragma once
// Designer records of the boss fight: its timing, and which model and weapon
// each boss stage uses.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/frame/settings/boss_weapon_kind.h"
#include "game/frame/settings/enums.h"

namespace Orvane {

struct BossDataSettings {
  // Seconds, except the animation speed.
  struct Info {
    std::vector<float> waitSlowAttacks{1.11f, 0.51f};  // one wait per weapon index
    float waitNextAttack = 0.3f;
    float waitActivateAttack = 6.8f;
    float attackAnimSpeed = 0.005f;
    ENG_FIELDS(Info, waitSlowAttacks, waitNextAttack, waitActivateAttack, attackAnimSpeed)
  };

  Info info;
  ENG_FIELDS(BossDataSettings, info)
};

struct BossModelData {
  // Where the boss data ships among the built-in resources.
  static constexpr const char* kAssetPath = "AssetBundles/InApp/Parameter/BossData";

  struct ModelInfo {
    int32_t stageId = 0;
    eBossWeaponKind weaponKind = eBossWeaponKind::Sword;
    eBossModelType modelType = eBossModelType::Tutorial00;
    std::vector<std::string> itemNames;
    ENG_FIELDS(ModelInfo, stageId, weaponKind, modelType, itemNames)
  };

  std::vector<ModelInfo> modelDatas;
  ENG_FIELDS(BossModelData, modelDatas)
};

}  // namespace Orvane
