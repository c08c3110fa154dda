#include "game/opponents/finish/connect_target.h"

#include "engine/core/game_object.h"
#include "game/opponents/finish/connect_slash_door.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(ConnectTarget)

void ConnectTarget::SetUp(ConnectSlashDoor* door) {
  _door = door;
  IsMouseHit = false;
  if (_tweens.empty()) _tweens = TweenUtility::GetTweens(transform());
  TweenUtility::Reset(_tweens, "", false);
  TweenUtility::Pause(_tweens);
  if (eng::Graphic* image = _image.get()) image->raycastTarget = true;
}

void ConnectTarget::Hit() {
  IsMouseHit = true;
  if (eng::Graphic* image = _image.get()) image->raycastTarget = false;
  TweenUtility::PlayForward(_tweens);
}

void ConnectTarget::OnPointerEnter(eng::PointerEventData&) {
  if (ConnectSlashDoor* d = _door.get()) d->OnEnterTargetPoint(this);
}

// A press that starts on a target connects it too: the pointer was already
// over it, so no enter comes.
void ConnectTarget::OnPointerDown(eng::PointerEventData&) {
  if (ConnectSlashDoor* d = _door.get()) d->OnEnterTargetPoint(this);
}

}  // namespace Orvane
