/*
 * Connects a stage to a pooled controller chosen by the boss kind. SetUp rents the controller,
 * fills in missing gauges, activates and parents it, and then passes it the data; TearDown gives
 * the controller and the gauges back. The shot reactions and queries go through the same
 * controller reference, so without one they yield nothing, report not dead and give a null point.
 */
#include "game/opponents/boss/boss_core.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/transform.h"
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
  // Kind 3, for example, asks the pool for "Boss03".
  const std::string name = ControllerName(_data.bossKind);
  BossController* ctrl = StagePool::Rent<BossController>(name);
  if (!ctrl) {
    eng::Log::Debug("{}: no boss controller \"{}\" in the pool", gameObject()->name(), name);
    return;
  }
  _ctrl = ctrl;
  // The gauges have to be in _data before ctrl->SetUp(_data) below, because that call is what
  // hands them to the controller.
  _RentGauges();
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
  _ReturnGauges();
}

void BossCore::_RentGauges() {
  // A stage template cannot point into the in-game screen, so a boss whose
  // data names no gauges shows the shared ones; the controller hides them
  // until they are wanted.
  if (_data.hpGauge && _data.tapGauge) return;
  eng::GameObject* canvas = StagePool::Rent(kGaugePoolName);
  if (!canvas) {
    eng::Log::Debug("{}: no gauges \"{}\" in the pool; the fight shows none", gameObject()->name(), kGaugePoolName);
    return;
  }
  _gauge_canvas = canvas;
  canvas->SetActive(true);
  auto gauge = [canvas](const char* name) -> Item_HPGauge* {
    eng::Transform* t = canvas->transform()->Find(name);
    return t ? t->GetComponent<Item_HPGauge>() : nullptr;
  };
  // Each slot is filled separately, so one authored gauge is kept while the other comes from the
  // canvas. A canvas without the named child leaves that slot empty.
  if (!_data.hpGauge) _data.hpGauge = gauge("HPGauge");
  if (!_data.tapGauge) _data.tapGauge = gauge("TapGauge");
}

// Lent gauges are told from authored ones by hierarchy: a gauge under the rented canvas was lent.
// Clearing those references makes the next _RentGauges see empty slots and rent again.
void BossCore::_ReturnGauges() {
  eng::GameObject* canvas = _gauge_canvas.get();
  if (!canvas) return;
  // Forget only what was lent, so an authored gauge stays.
  for (eng::Ref<Item_HPGauge>* g : {&_data.hpGauge, &_data.tapGauge})
    if (const Item_HPGauge* gauge = g->get(); gauge && gauge->transform()->IsChildOf(canvas->transform())) g->reset();
  StagePool::Return(canvas);
  _gauge_canvas.reset();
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
