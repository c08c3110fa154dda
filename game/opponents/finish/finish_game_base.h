#pragma once
// What the three finish games share: a row of wave points the character
// walks along, the first two of them shown ahead of time, the game's intro
// tweens, and the variant memory that keeps a pooled game from showing the
// same look twice in a row.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/frame/routine/routine.h"
#include "game/stage/finish_game.h"
#include "game/stage/movable.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class FinishGameBase : public eng::Component, public IFinishGame {
  ENG_COMPONENT(FinishGameBase, eng::Component)
 public:
  // Wave points whose objects are shown at once: the current one and the next.
  static constexpr int32_t MAX_SHOW_WAVE_NUM = 2;

  struct WavePointBase {
    // Where the character stands for the wave.
    eng::Ref<eng::Transform> playerPoint;
    // Holds the wave's objects.
    eng::Ref<eng::Transform> objectRoot;
    // Keeps strokes off the wave's objects until the character is there.
    eng::Ref<eng::Collider> blockingCollider;
    ENG_FIELDS(WavePointBase, playerPoint, objectRoot, blockingCollider)
  };

  eng::AnimationCurve _move_curve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float _player_move_duration = 0.8f;
  TweenArray _tweens;
  ENG_FIELDS(FinishGameBase, _move_curve, _player_move_duration, _tweens)

  bool ReceivesUpdates() const override { return false; }

  // Each game's own wave points, in order.
  virtual std::vector<WavePointBase*> WavePointsBase() = 0;

  void SetUp(IMovable* player_movable) override;
  void TearDown() override;

  int32_t currentWaveIndex() const { return _current_wave_index; }
  IMovable* playerMovable() const { return _player_movable.get(); }

  // The variant choices. `ids` is the game's id array, changed in place; the
  // new variant is its first entry afterwards. The first form never gives
  // either of the two ids given last, the second never the one given last.
  static int32_t ChooseVariantAvoidingTwo(std::vector<int32_t>& ids);
  static int32_t ChooseVariantAvoidingOne(std::vector<int32_t>& ids);

 protected:
  // Starts the walk to the current wave when the index moved on.
  void PlayerMove();
  virtual Routine _StartPlayerMove();
  void _SetWaveObjectsActive(size_t index, bool active);

  eng::Ref<IMovable> _player_movable;
  int32_t _current_wave_index = 0;
  int32_t _prev_wave_index = -1;
  Routine _player_move_co;
};

}  // namespace Orvane
