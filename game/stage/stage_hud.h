#pragma once
// The screens a stage reports to while it is played. They are menus built on
// top of stage play, found in the object pool by their canvas names; they
// implement these so the stage can reach them without knowing the screens.
#include <cstdint>

#include "engine/core/math.h"
#include "game/frame/routine/routine.h"
#include "game/stage/cleanable.h"

namespace Orvane {

// The in-game screen, "Canvas_InGame".
class IInGameHud {
 public:
  static constexpr const char* kPoolName = "Canvas_InGame";
  virtual ~IInGameHud() = default;
  virtual Routine GetCoin(int32_t amount) = 0;
  virtual void SetHitNum(int32_t count) = 0;
  // `duration`: seconds since an object last entered the character's slow field.
  virtual void AddFeverGauge(float duration) = 0;
  virtual Routine OnFinishGameEvent() = 0;
  virtual Routine ProdBossSlash() = 0;
  // A bonus piece of a finish game was cut: shows the rate over the world
  // position and adds it to the stage's bonus rate. A screen without a bonus
  // rate ignores it.
  virtual void AddBonusCoinRate(eng::Vector3 /*pos*/, float /*rate*/) {}
};

// The red damage flash and hit markers, "Item_DamageUI".
class IDamageOverlay : public ICleanable {
 public:
  static constexpr const char* kPoolName = "Item_DamageUI";
  enum class eHitImageType : int32_t { Bullet = 0 };
  virtual void PlayDamage(bool is_die) = 0;
  virtual void PlayHighlight() = 0;
  virtual Routine PlayDamage(eHitImageType image_type, eng::Vector3 hit_position) = 0;
};

}  // namespace Orvane
