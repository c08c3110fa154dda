/*
 * Zeroes the body on the cut and again when a slow is released, so a cut bullet stays still
 * whichever comes last.
 */
#include "game/opponents/bullets/bullet.h"

#include "game/frame/routine/co.h"
#include "game/stage/gimmick.h"

namespace Orvane {

ENG_REGISTER(Bullet)

void Bullet::_Defeat(const DefeatObjectInfo& info) {
  BulletBase::_Defeat(info);
  _ZeroVelocity();
  if (IGimmick* g = Gimmick()) Co::Run(g->GimmickReaction());
}

void Bullet::_ReleaseSlow() {
  BulletBase::_ReleaseSlow();
  if (_is_defeated) _ZeroVelocity();
}

}  // namespace Orvane
