#pragma once
// The base of every gun: a wave fires its guns when the character passes the
// wave's trigger point, a boss fires its own. A gun fires one bullet from a
// template: the template it was given, or, with a bullet id above 0, the
// current world's template of that id from the bullet registry.
//
// Bullet id 9 is the key bullet; ids 8 and 44 are never counted nor turned
// into the key. The stage turns one counted bullet of the stage into the key
// bullet through GetBulletCount and SetKeyChange.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "game/opponents/bullets/bullet_base.h"
#include "game/stage/stage_gun.h"
#include "game/stage/stage_object_base.h"

namespace Orvane {

class GunBase : public StageObjectBase, public IGun {
  ENG_COMPONENT(GunBase, StageObjectBase)
 public:
  static constexpr int32_t kKeyBulletId = 9;
  static constexpr int32_t kUncountedBulletIds[] = {8, 44};

  float _shoot_delay = 0.0f;
  int32_t _bullet_id = 0;
  eng::Ref<BulletBase> _bullet_origin;
  // Drawn by content previews: the firing line along the gun's forward axis.
  float _gizmo_ballistic_dist = 0.0f;
  eng::Color _gizmo_color{1, 0, 1, 1};
  ENG_FIELDS(GunBase, _shoot_delay, _bullet_id, _bullet_origin, _gizmo_ballistic_dist, _gizmo_color)

  // Waits the delay and fires one bullet; run once per frame by the caller.
  Routine Shoot(int32_t difficulty_level) override = 0;
  int32_t GetBulletCount() const override;
  void SetKeyChange(int32_t index) override;
  eng::GameObject* bullet() const override;
  void BulletsInFlight(std::vector<eng::GameObject*>& out) const override;
  // The bullet spawned by the last shot while it lives, else nullptr.
  BulletBase* bulletComponent() const { return _bullet.get(); }

  // The template a gun or group fires for `id`: `origin` for id 0 or less,
  // else the registry's template (nullptr when it has none).
  static BulletBase* GetShootBullet(int32_t id, BulletBase* origin);
  static bool IsUncountedId(int32_t id);

 protected:
  // Waits, once per frame, until `_shoot_delay` seconds of game time passed.
  Routine _ShootDelay();
  void _TearDown() override;

  eng::Ref<BulletBase> _bullet;
  // The member of this gun's bullet group that becomes the key, or -1.
  int32_t _group_key_index = -1;
};

}  // namespace Orvane
