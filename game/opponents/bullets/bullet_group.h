#pragma once
// A formation of bullets that moves along its tweens (a sway, a spin, a
// sweep): the group itself does not fly; each member is spawned on its
// point, flies on from there and is cut on its own. The tweens stand still
// while time does and run at the group's slow scale otherwise.
//
// A member's bullet id picks its template as a gun's does (0 or less: the
// entry's own template). Ids 8 and 44 are never counted nor made the key.
#include <cstdint>
#include <vector>

#include "game/opponents/bullets/bullet_base.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class BulletGroup : public BulletBase {
  ENG_COMPONENT(BulletGroup, BulletBase)
 public:
  struct GroupInfo {
    int32_t bulletID = 0;
    eng::Ref<BulletBase> bulletOrigin;
    eng::Ref<eng::Transform> point;
    ENG_FIELDS(GroupInfo, bulletID, bulletOrigin, point)
  };

  std::vector<GroupInfo> _groups_info;
  ENG_FIELDS(BulletGroup, _groups_info)

  eBulletKind Kind() const override { return eBulletKind::Group; }
  using BulletBase::SetUp;
  void SetUp(float speed, const std::vector<TweenDurationInfo>& tween_duration_list, BulletBase* group) override;
  void ShootMove() override;

  int32_t GetBulletCount() const;
  void SetKeyChange(int32_t index);
  // The member bullets spawned by the last ShootMove that still live.
  std::vector<BulletBase*> Members() const;
  // Appends the members of the last ShootMove that still fly uncut.
  void MembersInFlight(std::vector<eng::GameObject*>& out) const;
  const TweenArray& tweens() const { return _tweens; }

  void Awake() override;

 protected:
  Routine _ShootMove() override;
  void _TearDown() override;

 private:
  // The counted entries, in order.
  std::vector<GroupInfo*> _CountedEntries();
  std::vector<const GroupInfo*> _CountedEntries() const;

  TweenArray _tweens;
  Routine _group_move_co;
  std::vector<eng::Ref<BulletBase>> _members;
};

}  // namespace Orvane
