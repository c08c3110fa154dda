#pragma once
// The announcement of the next boss on the title screen: the boss's model,
// drawn in one silhouette material in front of the interface, strikes its
// gun or sword pose while the banner slides over and the interface camera
// shakes. The model goes back to the pool with its own materials after.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/settings/boss_settings.h"
#include "game/frame/settings/enums.h"
#include "game/opponents/boss/boss_model.h"
#include "game/opponents/boss/cutin/menu_boss_cutin.h"
#include "game/screens/screen_links.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class BossCutin : public eng::Component, public IBossCutin {
  ENG_COMPONENT(BossCutin, eng::Component)
 public:
  static constexpr const char* kPoolName = "BossCutin";
  static constexpr int32_t kTypeCount = int32_t(eBossCutinType::Max);
  // Child paths of the model roots, by eBossCutinType.
  static constexpr const char* kModelRootPaths[kTypeCount] = {"ModelRoot00/Root", "ModelRoot01/Root"};
  static constexpr float kUiShakeMagnitude = 0.4f;
  static constexpr float kUiShakeDuration = 0.1f;

  BossModelData _boss_master_data;
  float _show_time = 2.0f;
  std::vector<eng::Ref<eng::Transform>> _model_roots;
  std::shared_ptr<eng::Material> _cutin_material;
  TweenArray _tweens;
  eng::Ref<Menu_BossCutin> _menu_boss_cutin;
  ENG_FIELDS(BossCutin, _boss_master_data, _show_time, _model_roots, _cutin_material, _tweens, _menu_boss_cutin)

  // What an author starts from: the model roots by their paths and every
  // tween below.
  void AuthoringDefaults();

  // `stage_id`: the index of the stage before the one about to be played.
  Routine Open(int32_t stage_id);

  // The model data as read from the built-in resources (empty when missing).
  static BossModelData LoadModelData();
  // The index of the first boss or middle-boss row after `stage_id`, or 0.
  static int32_t NextBossIndex(int32_t stage_id);

  // IBossCutin
  const eng::Object* linkOwner() const override { return this; }
  Routine OpenCutin(int32_t stage_id) override { return Open(stage_id); }

  // The model on show (tests).
  BossModel* shownModel() const { return _model.get(); }
  bool ReceivesUpdates() const override { return false; }
  // A cut-in cut short still gives the model back as it was.
  void OnDestroy() override;

 private:
  struct MaterialBackup {
    eng::Ref<eng::Renderer> renderer;
    std::vector<std::shared_ptr<eng::Material>> materials;
  };
  void _ShakeUiCamera();
  void _PutModelBack(bool hide);

  eng::Ref<BossModel> _model;
  std::vector<MaterialBackup> _material_backup;
};

}  // namespace Orvane
