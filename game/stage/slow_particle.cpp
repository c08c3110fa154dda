#include "game/stage/slow_particle.h"

#include "engine/core/math.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"

namespace Orvane {

ENG_REGISTER(SlowParticle)

void SlowParticle::Awake() {
  ParticleEmitter::Awake();
  SlowObjectsHolder::instance()->Register(this);
}

void SlowParticle::OnDestroy() {
  if (SlowObjectsHolder::IsAvailable()) SlowObjectsHolder::instance()->UnRegister(this);
  ParticleEmitter::OnDestroy();
}

void SlowParticle::_SetUp(const CleanerSetUpInfo* info) {
  ParticleEmitter::_SetUp(info);
  _slow_scale = 1.0f;
  if (eng::ParticleSystem* p = _particle.get()) p->main.simulationSpeed = _simulation_speed;
}

void SlowParticle::Slow(eSlowMode mode) {
  // "No slow motion" releases, as it does for stage objects; otherwise a
  // fever slash that outlives its wave would leave the effects crawling.
  if (mode == eSlowMode::None) {
    ReleaseSlow();
    return;
  }
  _slow_scale = mode == eSlowMode::Bonus ? 0.2f : 0.02f;
}

void SlowParticle::ReleaseSlow() { _slow_scale = 1.0f; }

void SlowParticle::Update() {
  if (eng::ParticleSystem* p = _particle.get())
    p->main.simulationSpeed = _simulation_speed * _slow_scale * eng::Mathf::Clamp01(StageObjectBase::WholeSlowScale);
}

}  // namespace Orvane
