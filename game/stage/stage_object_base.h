#pragma once
// The base of every object that lives inside a stage: the character, the
// defeatable objects, guns, skin animations. It is set up and torn down
// through the Cleaner and slowed through the slow-object registry; while it
// exists it is registered with both.
//
// Slow motion: `_Slow` writes the object's new scale at once (subclasses
// that react in their own `_Slow` read it right after the base call); the
// next per-frame update takes it over as the target, and from then on the
// effective scale is that target times the stage-wide WholeSlowScale
// (clamped to 0..1), which bosses animate with AllSlow.
#include "engine/core/component.h"
#include "game/frame/routine/routine.h"
#include "game/stage/cleanable.h"
#include "game/stage/slowable.h"

namespace Orvane {

class StageObjectBase : public eng::Component, public ICleanable, public ISlowable {
  ENG_COMPONENT(StageObjectBase, eng::Component)
 public:
  // Stage-wide factor on top of every object's scale; the HUD sets it to 1
  // when a stage starts.
  static inline float WholeSlowScale = 1.0f;
  // The mode most recently applied.
  static inline eSlowMode SlowMode = eSlowMode::None;

  void SetUp(const CleanerSetUpInfo* info) final { _SetUp(info); }
  void TearDown() final { _TearDown(); }
  void Slow(eSlowMode mode) final { _Slow(mode); }
  void ReleaseSlow() final { _ReleaseSlow(); }

  // The scale the current stage slows its objects to: its row's slow scale,
  // slowed further by the reaction-rate upgrade.
  static float GetSlowScale();
  // Moves WholeSlowScale to `slow_scale` over `duration` seconds of frame time.
  static void AllSlow(float slow_scale, float duration);
  // Stops a running AllSlow and puts the class-wide state back to its start
  // (between plays and tests).
  static void ResetClassState();

  bool isSetup() const { return _is_setup; }
  float slowScale() const { return _slow_scale; }

  void Awake() override;
  void OnDestroy() override;
  void Update() final;

 protected:
  // Once per frame, after the slow scale was brought up to date.
  virtual void _Update() {}
  virtual void _SetUp(const CleanerSetUpInfo* info);
  virtual void _TearDown();
  virtual void _Slow(eSlowMode mode);
  virtual void _ReleaseSlow();

  bool _is_setup = false;
  float _slow_scale = 1.0f;
  float _prev_slow_scale = 1.0f;
  bool _is_update = false;

 private:
  static Routine _LerpAllSlow(float slow_scale, float duration);
  static inline eSlowMode _prev_slow_mode = eSlowMode::None;
  static inline Routine _lerp_slow_co;
};

}  // namespace Orvane
