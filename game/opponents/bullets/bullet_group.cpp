/*
 * Spawns a set of bullets on their points and keeps the tweens that move those points in step with
 * the slow scale. SetUp rewinds and pauses the tweens, SetKeyChange may then turn one entry into
 * the key, and ShootMove starts the tweens, creates the members and launches them. The key must be
 * chosen before ShootMove, because the entry ids are read there. Members are held by weak lookup,
 * so each query skips those that are gone.
 */
#include "game/opponents/bullets/bullet_group.h"

#include "engine/core/prefab.h"
#include "game/frame/routine/co.h"
#include "game/opponents/bullets/gun_base.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(BulletGroup)

void BulletGroup::Awake() {
  BulletBase::Awake();
  _tweens = TweenUtility::GetTweens(transform(), "");
}

void BulletGroup::SetUp(float speed, const std::vector<TweenDurationInfo>& tween_duration_list, BulletBase*) {
  // The group argument is ignored and the base gets nullptr: a group is set up as belonging to no
  // other group.
  BulletBase::SetUp(speed, tween_duration_list, nullptr);
  if (!_tweens.empty()) {
    TweenUtility::Reset(_tweens, "", false);
    // Durations are matched by group name; if two infos share a name, the later one wins. Tweens
    // that no info names keep their duration.
    for (const TweenDurationInfo& info : tween_duration_list)
      for (const auto& ref : _tweens)
        if (Tween* t = ref.get(); t && t->groupName() == info.groupName) {
          t->_duration = info.duration;
          t->SlowScale = 1.0f;
        }
    TweenUtility::Pause(_tweens, "");
  }
  _is_resource_pack = false;
}

void BulletGroup::ShootMove() {
  TweenUtility::PlayForward(_tweens, "");
  // Only forgets the members of the previous shot; it does not destroy them.
  _members.clear();
  for (GroupInfo& info : _groups_info) {
    // The lookup overwrites the entry's own template, so an id without a template in this world
    // leaves the entry empty and it is skipped below.
    if (info.bulletID >= 1) info.bulletOrigin = GunBase::GetShootBullet(info.bulletID, nullptr);
    const BulletBase* origin = info.bulletOrigin.get();
    if (!origin) continue;
    eng::Transform* point = info.point ? info.point.get() : transform();
    eng::GameObject* copy = eng::Instantiate(origin->gameObject(), point, false);
    auto* member = copy ? copy->GetComponent<BulletBase>() : nullptr;
    if (!member) continue;
    copy->transform()->localPosition = eng::Vec3::zero;
    copy->transform()->localRotation = eng::Quat::identity;
    copy->SetActive(true);
    // Members get the group's speed but no tween durations, and must be set up before they are
    // launched.
    member->SetUp(_speed, {}, this);
    member->ShootMove();
    _members.emplace_back(member);
  }
  // Ends the routine of an earlier shot, so that two never drive the same tweens.
  Co::End(_group_move_co);
  _group_move_co = Co::Run(_ShootMove());
}

// Pause and resume are issued only when the state changes. With scales 1, 0, 0, 0.5 over four
// frames it pauses on the second, does nothing on the third, and on the fourth resumes with
// SlowScale 0.5.
Routine BulletGroup::_ShootMove() {
  if (_tweens.empty()) co_return;
  bool paused = false;
  while (!_is_defeated) {
    if (_slow_scale <= 0.0f) {
      if (!paused) TweenUtility::Pause(_tweens, "");
      paused = true;
    } else {
      if (paused) TweenUtility::Resume(_tweens, "", false);
      paused = false;
      for (const auto& ref : _tweens)
        if (Tween* t = ref.get()) t->SlowScale = _slow_scale;
    }
    co_yield nullptr;
  }
}

// Entries without a usable template are left out too, so the count matches what can be spawned.
// The pointers lead into _groups_info and hold only while that vector is not resized.
std::vector<BulletGroup::GroupInfo*> BulletGroup::_CountedEntries() {
  std::vector<GroupInfo*> out;
  for (GroupInfo& info : _groups_info) {
    if (GunBase::IsUncountedId(info.bulletID)) continue;
    if (!GunBase::GetShootBullet(info.bulletID, info.bulletOrigin.get())) continue;
    out.push_back(&info);
  }
  return out;
}

std::vector<const BulletGroup::GroupInfo*> BulletGroup::_CountedEntries() const {
  const auto entries = const_cast<BulletGroup*>(this)->_CountedEntries();
  return {entries.begin(), entries.end()};
}

int32_t BulletGroup::GetBulletCount() const { return int32_t(_CountedEntries().size()); }

// The index runs over the counted entries, not over _groups_info. With ids 8, 3, 44, 5, all having
// templates, index 1 changes the entry with id 5. An index out of range changes nothing.
void BulletGroup::SetKeyChange(int32_t index) {
  const auto entries = _CountedEntries();
  if (index < 0 || size_t(index) >= entries.size()) return;
  // Without a key template in this world the member keeps its own bullet.
  if (!GunBase::GetShootBullet(GunBase::kKeyBulletId, nullptr)) return;
  entries[size_t(index)]->bulletID = GunBase::kKeyBulletId;
}

std::vector<BulletBase*> BulletGroup::Members() const {
  std::vector<BulletBase*> out;
  for (const auto& m : _members)
    if (BulletBase* b = m.get()) out.push_back(b);
  return out;
}

void BulletGroup::MembersInFlight(std::vector<eng::GameObject*>& out) const {
  for (const auto& m : _members)
    if (const BulletBase* b = m.get(); b && b->InFlight()) out.push_back(b->gameObject());
}

void BulletGroup::_TearDown() {
  // Stopped before the base teardown, so the routine no longer touches the tweens while that runs.
  Co::End(_group_move_co);
  BulletBase::_TearDown();
  transform()->setPosition(eng::Vec3::zero);
  transform()->setRotation(eng::Quat::identity);
}

}  // namespace Orvane
