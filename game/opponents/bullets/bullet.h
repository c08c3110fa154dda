#pragma once
// The plain bullet. Cut, it stops where it was and runs the reaction of the
// gimmick it carries (a chest key, the shuriken thrown back).
#include "game/opponents/bullets/bullet_base.h"

namespace Orvane {

class Bullet : public BulletBase {
  ENG_COMPONENT(Bullet, BulletBase)
 public:
  eBulletKind Kind() const override { return eBulletKind::Bullet1; }

 protected:
  void _Defeat(const DefeatObjectInfo& info) override;
  void _ReleaseSlow() override;
};

}  // namespace Orvane
