#include "game/opponents/bullets/gun_base.h"

#include "engine/core/time.h"
#include "game/opponents/bullets/bullet_group.h"
#include "game/opponents/bullets/bullet_resources_holder.h"

namespace Orvane {

ENG_REGISTER(GunBase)

bool GunBase::IsUncountedId(int32_t id) {
  for (int32_t u : kUncountedBulletIds)
    if (id == u) return true;
  return false;
}

BulletBase* GunBase::GetShootBullet(int32_t id, BulletBase* origin) {
  if (id <= 0) return origin;
  return BulletResourcesHolder::instance()->GetBullet(id);
}

eng::GameObject* GunBase::bullet() const {
  const BulletBase* b = _bullet.get();
  return b ? b->gameObject() : nullptr;
}

void GunBase::BulletsInFlight(std::vector<eng::GameObject*>& out) const {
  BulletBase* shot = _bullet.get();
  if (!shot) return;
  if (const auto* group = dynamic_cast<const BulletGroup*>(shot)) {
    group->MembersInFlight(out);
    return;
  }
  if (shot->InFlight()) out.push_back(shot->gameObject());
}

int32_t GunBase::GetBulletCount() const {
  BulletBase* shot = GetShootBullet(_bullet_id, _bullet_origin.get());
  if (!shot || IsUncountedId(_bullet_id)) return 0;
  if (const auto* group = dynamic_cast<const BulletGroup*>(shot)) return group->GetBulletCount();
  return 1;
}

void GunBase::SetKeyChange(int32_t index) {
  BulletBase* shot = GetShootBullet(_bullet_id, _bullet_origin.get());
  if (!shot || IsUncountedId(_bullet_id)) return;
  if (dynamic_cast<const BulletGroup*>(shot)) {
    // The template is shared by every gun of the world; the key goes onto
    // this gun's copy when it fires.
    _group_key_index = index;
    return;
  }
  // Without a key template in this world the gun keeps its own bullet
  // rather than firing nothing.
  if (!GetShootBullet(kKeyBulletId, nullptr)) return;
  _bullet_id = kKeyBulletId;
}

Routine GunBase::_ShootDelay() {
  if (_shoot_delay <= 0.0f) co_return;
  const float start = eng::Time::time();
  while (eng::Time::time() - start < _shoot_delay) co_yield nullptr;
}

void GunBase::_TearDown() { StageObjectBase::_TearDown(); }

}  // namespace Orvane
