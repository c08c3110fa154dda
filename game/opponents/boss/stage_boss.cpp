#include "game/opponents/boss/stage_boss.h"

#include "engine/core/transform.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/opponents/boss/boss_hud.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/play_data.h"
#include "game/stage/player.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(StageBoss)

void StageBoss::SetUp() {
  StageBase::SetUp();
  _is_boss_finished = false;
  if (BossCore* boss = _enemy_boss.get()) boss->SetUp();
}

void StageBoss::TearDown() {
  StageBase::TearDown();
  if (BossCore* boss = _enemy_boss.get()) boss->TearDown();
}

Routine StageBoss::Run(bool is_first_level) {
  if (is_first_level)
    if (Player* p = _player.get()) co_yield p->DrawnSwordReaction(false);
  co_yield _BeginBossReaction();
  Player* p = _player.get();
  if (MainCameraController* cam = BossHud::Camera()) {
    cam->SetCameraParent(p ? p->CameraPoint() : nullptr);
    cam->transform()->localRotation = eng::Quat::identity;
  }
  if ((p = _player.get())) Co::Run(p->Execute());
  Co::Run(_UpdatePlayerMovement());
  for (;;) {
    if (IsClear() || IsGameOver() || IsPlayingFinishGame()) co_return;
    _Execute();
    co_yield nullptr;
  }
}

Routine StageBoss::_BeginBossReaction() {
  BossCore* boss = _enemy_boss.get();
  const eng::Transform* point = boss ? boss->BossPoint() : nullptr;
  const eng::Vector3 to = point ? point->position() : transform()->position();
  MainCameraController* cam = BossHud::Camera();
  if (cam) co_yield cam->BeginLevelMove(to, false, _camera_move_duration);
  StageObjectBase::WholeSlowScale = 0.0f;
  if ((boss = _enemy_boss.get())) {
    co_yield boss->ShootReadyReaction();
    Co::Run(boss->ShootReaction(_difficulty_level));
  }
  co_yield Wait::Seconds(0.2f);
  StageObjectBase::AllSlow(1.0f, 0.5f);
  if ((cam = BossHud::Camera())) co_yield cam->BeginLevelMove(to, true, _camera_move_duration);
}

bool StageBoss::_HoldsBoss(const StageWave* wave) const {
  const BossCore* boss = _enemy_boss.get();
  if (!wave || !boss) return false;
  for (const eng::Transform* t = boss->transform(); t; t = t->parent())
    if (t == wave->transform()) return true;
  // A boss placed outside every wave is fought in the last one.
  for (const auto& w : _stage_waves)
    if (const StageWave* other = w.get(); other && other != wave)
      for (const eng::Transform* t = boss->transform(); t; t = t->parent())
        if (t == other->transform()) return false;
  return !_stage_waves.empty() && _stage_waves.back().get() == wave;
}

Routine StageBoss::_WaveClear() {
  // The wave of the fight is cleared by the fight alone: its weapon cuts may
  // fill its quota, and a blow that lands marks it, long before the boss
  // falters; clearing it then would leave the boss standing with no wave to
  // count its cuts or play its finale.
  // The same holds for any wave still current when the boss attacks: the
  // fight's cuts are counted by whichever wave is current.
  const bool attacking = StageObjectBase::SlowMode == eSlowMode::BossWeapon;
  if (StageObjectBase::SlowMode != eSlowMode::Boss && (attacking || _HoldsBoss(currentWave()))) {
    for (;;) {
      const BossCore* boss = _enemy_boss.get();
      if (!boss || !boss->controller() || IsGameOver() || StageObjectBase::SlowMode == eSlowMode::Boss) break;
      co_yield nullptr;
    }
  }
  if (StageObjectBase::SlowMode != eSlowMode::Boss) {
    co_yield StageBase::_WaveClear();
    co_return;
  }
  for (;;) {
    BossCore* boss = _enemy_boss.get();
    if (!boss || boss->IsDead()) break;
    co_yield nullptr;
  }
  SlowObjectsHolder::instance()->SlowAll(eSlowMode::Normal);
  if (Player* p = _player.get()) co_yield p->StorageSwordReaction();
  if (Player* p = _player.get()) p->ReleaseSlashPause();
  Co::Run(_PlayDefeatSound());
  BossHud::SetVignetteMask(false);
  if (StageWave* wave = currentWave()) co_yield wave->CutReaction();
  co_yield Wait::Seconds(0.4f);
  StageObjectBase::AllSlow(1.0f, 0.3f);
  ++PlayData::System().bossDefeatNum;
  _is_boss_finished = true;
  co_yield StageBase::_WaveClear();
}

void StageBoss::_Execute() {
  StageBase::_Execute();
  // A wave ahead of the boss's own, still current when the boss struck,
  // counted the whole fight; when the boss's wave comes it has nothing left
  // to cut and is through, or the run would stop short of the goal for good.
  if (_is_boss_finished && !Co::IsRun(_wave_clear_co) && _HoldsBoss(currentWave())) {
    Co::End(_wave_clear_co);
    _wave_clear_co = Co::Run(StageBase::_WaveClear());
  }
}

Routine StageBoss::_PlayDefeatSound() {
  co_yield Wait::Seconds(0.4f);
  StageServices::PlaySE(GameConstant::eSE::BossDefeat);
}

}  // namespace Orvane
