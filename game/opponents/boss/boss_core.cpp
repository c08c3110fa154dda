#include "game/opponents/boss/boss_core.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/opponents/boss/boss_controller.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(BossCore)

std::string BossCore::ControllerName(eBossKind kind) { return fmt::format("Boss{:02}", int32_t(kind)); }

void BossCore::SetUp() {
  if (eng::GameObject* temp = _temp_model.get()) eng::Destroy(temp);
  _temp_model.reset();
  const std::string name = ControllerName(_data.bossKind);
  BossController* ctrl = StagePool::Rent<BossController>(name);
  if (!ctrl) {
    eng::Log::Debug("{}: no boss controller \"{}\" in the pool", gameObject()->name(), name);
    return;
  }
  _ctrl = ctrl;
  ctrl->gameObject()->SetActive(true);
  eng::Transform* root = _boss_root ? _boss_root.get() : transform();
  ctrl->transform()->SetParent(root, false);
  ctrl->SetUp(_data);
}

void BossCore::TearDown() {
  BossController* ctrl = _ctrl.get();
  if (!ctrl) return;
  ctrl->TearDown();
  StagePool::Return(ctrl);
  ExtendMethodSceneObject::ResetTransform(ctrl->transform());
  _ctrl.reset();
}

Routine BossCore::ShootReadyReaction() {
  if (BossController* ctrl = _ctrl.get()) co_yield ctrl->ShootReadyReaction();
}

Routine BossCore::ShootReaction(int32_t difficulty_level) {
  if (BossController* ctrl = _ctrl.get()) co_yield ctrl->ShootReaction(difficulty_level);
}

bool BossCore::IsDead() const {
  const BossController* ctrl = _ctrl.get();
  return ctrl && ctrl->IsDead();
}

eng::Transform* BossCore::BossPoint() const {
  const BossController* ctrl = _ctrl.get();
  return ctrl ? ctrl->transform() : nullptr;
}

}  // namespace Orvane
