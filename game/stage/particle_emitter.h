#pragma once
// A particle effect as stage play uses it: play to the end (or freeze at a
// time and stay on screen), wait for it, stop it. Emitters register with the
// Cleaner at their own place, so a stage's tear-down stops them all.
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/particle_system.h"
#include "game/frame/routine/routine.h"
#include "game/stage/cleanable.h"

namespace Orvane {

class ParticleEmitter : public eng::Component, public ICleanable {
  ENG_COMPONENT(ParticleEmitter, eng::Component)
 public:
  // The effect; the first one in the children when left empty.
  eng::Ref<eng::ParticleSystem> _particle;
  ENG_FIELDS(ParticleEmitter, _particle)

  void SetUp(const CleanerSetUpInfo* info) final { _SetUp(info); }
  void TearDown() final { _TearDown(); }

  bool IsPlaying() const;
  // Starts PlayWhileEnd on the per-frame list.
  void Play(float pause_on_time = -1.0f, bool is_destroy = false);
  // Plays; with `pause_on_time` ≥ 0 freezes after that many seconds and
  // ends (a frozen effect stays on screen; playing again resumes it). A
  // looping effect ends the routine at once; a one-shot one is waited for and
  // then stopped (and destroyed when asked).
  Routine PlayWhileEnd(float pause_on_time, bool is_destroy);
  void Pause();
  void Stop(bool is_deactivate, bool is_destroy);

  // Rents an emitter by template name, plays it to its end and returns it.
  static Routine PlayEffect(std::string name, std::optional<eng::Vector3> pos = std::nullopt,
                            std::optional<eng::Vector3> angle = std::nullopt);
  static Routine PlayEffect(std::string name, eng::Ref<eng::Transform> parent);

  void Awake() override;
  void OnDestroy() override;
  bool ReceivesUpdates() const override { return false; }

 protected:
  virtual void _SetUp(const CleanerSetUpInfo* info);
  virtual void _TearDown();
};

}  // namespace Orvane
