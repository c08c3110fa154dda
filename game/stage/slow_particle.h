#pragma once
// A particle effect that follows slow motion: it crawls (0.02) in every slow
// mode, even the fever slash's standstill, and runs at a fifth on a bonus stage.
#include "game/stage/particle_emitter.h"
#include "game/stage/slowable.h"

namespace Orvane {

class SlowParticle : public ParticleEmitter, public ISlowable {
  ENG_COMPONENT(SlowParticle, ParticleEmitter)
 public:
  // The effect's normal speed.
  float _simulation_speed = 1.0f;
  float _slow_scale = 1.0f;
  ENG_FIELDS(SlowParticle, _simulation_speed, _slow_scale)

  void Slow(eSlowMode mode) override;
  void ReleaseSlow() override;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  bool ReceivesUpdates() const override { return true; }

 protected:
  void _SetUp(const CleanerSetUpInfo* info) override;
};

}  // namespace Orvane
