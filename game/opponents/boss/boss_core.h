#pragma once
// The boss stage's holder of its boss: it rents the controller of the boss's
// kind ("Boss" + kind as two digits), attaches it under its root and hands it
// the boss's data; the stage reaches the boss only through it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "game/frame/routine/routine.h"
#include "game/frame/settings/boss_weapon_kind.h"
#include "game/frame/settings/enums.h"
#include "game/frame/util/param_transform.h"
#include "game/opponents/boss/boss_data_asset.h"
#include "game/screens/item_hp_gauge.h"

namespace Orvane {

class BossController;

class BossCore : public eng::Component {
  ENG_COMPONENT(BossCore, eng::Component)
 public:
  using eWeaponKind = eBossWeaponKind;
  enum class eAttackSwordPattern : int32_t { Pattern00 = 0, Pattern01 = 1, Pattern02 = 2 };
  static constexpr int32_t kWorldCount = int32_t(eWorldId::Max);

  struct MaterialData {
    std::vector<std::shared_ptr<eng::Material>> mats;
    ENG_FIELDS(MaterialData, mats)
  };

  struct Data {
    eBossKind bossKind = eBossKind::Normal;
    eWeaponKind weaponKind = eWeaponKind::Sword;
    eAttackSwordPattern attackSwordPattern = eAttackSwordPattern::Pattern00;
    // One per world; an empty list keeps the model's own materials.
    std::vector<MaterialData> matDatas = std::vector<MaterialData>(size_t(kWorldCount));
    eng::Ref<Item_HPGauge> hpGauge;
    eng::Ref<Item_HPGauge> tapGauge;
    // Only the positions are used: where the senders stand under the boss.
    ParamTransform moveSenderPoint;
    ParamTransform attackSenderPoint;
    // The boss's timing; the controller's own when none.
    std::shared_ptr<BossDataSettingsAsset> bossData;
    ENG_FIELDS(Data, bossKind, weaponKind, attackSwordPattern, matDatas, hpGauge, tapGauge, moveSenderPoint,
               attackSenderPoint, bossData)
  };

  eng::Ref<eng::Transform> _boss_root;
  Data _data;
  // A stand-in the author places the boss with; gone at set-up.
  eng::Ref<eng::GameObject> _temp_model;
  ENG_FIELDS(BossCore, _boss_root, _data, _temp_model)

  // The pool name of a kind's controller: "Boss" + kind as two digits.
  static std::string ControllerName(eBossKind kind);
  // The screen gauges a boss takes when its data names none: a canvas with
  // the children "HPGauge" and "TapGauge".
  static constexpr const char* kGaugePoolName = "Canvas_BossGauge";

  void SetUp();
  void TearDown();
  // Forwarded to the controller; they end at once without one.
  Routine ShootReadyReaction();
  Routine ShootReaction(int32_t difficulty_level);
  bool IsDead() const;
  // The controller's transform, or nullptr.
  eng::Transform* BossPoint() const;

  BossController* controller() const { return _ctrl.get(); }
  bool ReceivesUpdates() const override { return false; }

 private:
  void _RentGauges();
  void _ReturnGauges();

  eng::Ref<BossController> _ctrl;
  eng::Ref<eng::GameObject> _gauge_canvas;
};

}  // namespace Orvane
