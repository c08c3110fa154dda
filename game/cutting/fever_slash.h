#pragma once
// The special-skill animation (rented as "FeverSlash" + the special skill's
// resource id): the stage freezes, the character draws the skill's own sword,
// the "in" tweens play and the "slash" tweens sweep; then the character
// cuts every eligible object at once and slow motion goes back to what it
// was, unless the wave ended meanwhile, when all slow motion is released.
//
// It stands in front of the gameplay camera while it plays.
#include "engine/core/component.h"
#include "game/frame/routine/routine.h"
#include "game/skins/sword_animation.h"
#include "game/stage/slasher_base.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class FeverSlash : public eng::Component, public IFeverSlash {
  ENG_COMPONENT(FeverSlash, eng::Component)
 public:
  // Gathered from the object's tweens of groups "in" and "slash" when left empty.
  TweenArray _in_tweens;
  TweenArray _slash_tweens;
  // On the child "SwordModel" when left empty.
  eng::Ref<SwordAnimation> _sword_anime;
  // Where it stands, ahead of the gameplay camera.
  float _camera_distance = 3.0f;
  ENG_FIELDS(FeverSlash, _in_tweens, _slash_tweens, _sword_anime, _camera_distance)

  static constexpr float kEndWait = 0.2f;

  bool IsPlaying() const { return _is_playing; }
  Routine Play(Player* player) override;

  void Awake() override;
  bool ReceivesUpdates() const override { return false; }

 private:
  void _FaceCamera();
  bool _is_playing = false;
};

}  // namespace Orvane
