/*
 * Enters each stage object with the slow registry and the Cleaner while it lives, and works out
 * the time scale it runs at. Set-up, slowing and release write an object's scale, and Update
 * combines it with the stage-wide factor that AllSlow moves through one shared coroutine. SlowMode
 * is shared too, so slowing one object changes the mode that all of them read.
 */
#include "game/stage/stage_object_base.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/parameter_tables.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/play_data.h"
#include "game/stage/slow_objects_holder.h"

namespace Orvane {

ENG_REGISTER(StageObjectBase)

void StageObjectBase::Awake() {
  SlowObjectsHolder::instance()->Register(this);
  Cleaner::instance()->Register(this, nullptr);
}

void StageObjectBase::OnDestroy() {
  // The registries may be gone before their objects are, so each is asked for only while
  // available.
  if (SlowObjectsHolder::IsAvailable()) SlowObjectsHolder::instance()->UnRegister(this);
  if (Cleaner::IsAvailable()) Cleaner::instance()->UnRegister(this);
}

void StageObjectBase::Update() {
  // The target is taken once per change. Taken every frame, it would already contain the whole
  // scale and shrink on: 0.5 times 0.5 gives 0.25, then 0.125.
  if (_is_update) {
    _prev_slow_scale = _slow_scale;
    _is_update = false;
  }
  _slow_scale = _prev_slow_scale * eng::Mathf::Clamp01(WholeSlowScale);
  _Update();
}

void StageObjectBase::_SetUp(const CleanerSetUpInfo*) {
  _slow_scale = WholeSlowScale;
  // The target is full speed, so an object set up during an AllSlow joins at the stage-wide scale.
  _prev_slow_scale = 1.0f;
  _is_update = false;
  _is_setup = true;
}

void StageObjectBase::_TearDown() { _is_setup = false; }

void StageObjectBase::_Slow(eSlowMode mode) {
  switch (mode) {
    case eSlowMode::None:
      _ReleaseSlow();
      return;
    case eSlowMode::Fever:
    case eSlowMode::LegendarySkill:
      _slow_scale = 0.0f;
      break;
    default:
      _slow_scale = GetSlowScale();
      break;
  }
  _prev_slow_mode = SlowMode;
  SlowMode = mode;
  _is_update = true;
}

void StageObjectBase::_ReleaseSlow() {
  _slow_scale = 1.0f;
  _prev_slow_mode = SlowMode;
  SlowMode = eSlowMode::None;
  _is_update = true;
}

float StageObjectBase::GetSlowScale() {
  const auto* row = PlayData::CurrentStage();
  if (!row) {
    // Without the stage's row there is nothing to slow to; a scale of 0
    // would freeze the wave for good.
    eng::Log::Debug("slow motion: no stage row for stage {}; objects keep their speed", PlayData::System().stage);
    return 1.0f;
  }
  float v = 0.0f;
  if (const auto* table = MasterDataManager::Table<MasterData_ParameterReactionRate>()) {
    const int32_t level = PlayData::System().reaction_rate_level;
    for (const auto& r : table->rows())
      if (r.level == level) {
        v = r.value;
        break;
      }
  }
  // A value of 25 divides by 1.25, turning a row scale of 0.1 into 0.08; a level without a row
  // leaves the scale unchanged.
  const float divisor = (100.0f + v) / 100.0f;
  // A table value of -100 would divide by zero; the stage's own scale stands then.
  return divisor > 0.0f ? row->slow_scale / divisor : row->slow_scale;
}

void StageObjectBase::AllSlow(float slow_scale, float duration) {
  // Two lerps would fight over WholeSlowScale, so the earlier one ends and the new one starts from
  // the value reached.
  Co::End(_lerp_slow_co);
  _lerp_slow_co = Co::Run(_LerpAllSlow(slow_scale, duration));
}

void StageObjectBase::ResetClassState() {
  if (_lerp_slow_co && CoroutineManager::IsAvailable()) Co::End(_lerp_slow_co);
  _lerp_slow_co.reset();
  WholeSlowScale = 1.0f;
  SlowMode = eSlowMode::None;
  _prev_slow_mode = eSlowMode::None;
}

Routine StageObjectBase::_LerpAllSlow(float slow_scale, float duration) {
  const float begin = WholeSlowScale;
  for (float elapsed = 0.0f; elapsed < duration; elapsed += eng::Time::deltaTime()) {
    WholeSlowScale = eng::Mathf::LerpUnclamped(begin, slow_scale, elapsed / duration);
    co_yield nullptr;
  }
  // Lands exactly on the target, and at once when the duration is zero.
  WholeSlowScale = slow_scale;
}

}  // namespace Orvane
