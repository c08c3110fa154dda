/*
 * Throws one weapon at a time at a bullet and cuts the bullet on arrival. ShootMove shows the
 * weapon, narrows a group to one random member and starts _ShootMove, the routine that waits out
 * the delay, steers at the target's current position each frame and hands it to the slasher.
 * _shoot_move_co holds that routine; SetUp and a new throw both end it first, so two flights never
 * move the weapon at once.
 */
#include "game/opponents/bullets/shuriken.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/frame/routine/co.h"
#include "game/opponents/bullets/bullet_group.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(Shuriken)

void Shuriken::_ShowWeapon(bool show) {
  if (eng::Transform* w = _weapon.get()) w->gameObject()->SetActive(show);
}

void Shuriken::SetUp() {
  Co::End(_shoot_move_co);
  _ShowWeapon(false);
  if (!_slasher) _slasher = GetComponentInParent<Slasher>();
}

void Shuriken::ShootMove(eng::GameObject* target, eng::Vector3 start) {
  if (!target) return;
  if (eng::Transform* w = _weapon.get()) {
    w->gameObject()->SetActive(true);
    w->setPosition(start);
  }
  if (const auto* group = target->GetComponent<BulletGroup>()) {
    std::vector<BulletBase*> members;
    target->GetComponentsInChildren(members);
    // The group is itself a BulletBase, so it is taken out before the draw. A group with no other
    // bullets stays the target.
    std::erase_if(members, [group](const BulletBase* b) { return b == group; });
    if (!members.empty()) target = members[size_t(eng::Random::Range(0, int(members.size())))]->gameObject();
  }
  Co::End(_shoot_move_co);
  _shoot_move_co = Co::Run(_ShootMove(target->transform(), _delay));
}

Routine Shuriken::_ShootMove(eng::Ref<eng::Transform> target, float delay) {
  while (delay > 0.0f) {
    delay -= eng::Time::deltaTime();
    co_yield nullptr;
  }
  if (StageServices::IsWaitTutorial() || StageServices::IsTutorialPlaying()) co_return;
  eng::Transform* weapon = _weapon.get();
  eng::Transform* t = target.get();
  if (!weapon || !t) co_return;
  const float offset = t->gameObject()->name().find("Bullet002") != std::string::npos ? kTallTargetOffset : 0.0f;
  eng::Vector3 pos = weapon->position();
  // A unit vector, so the loop runs at least once; the first step goes along world forward and the
  // real heading follows from it.
  eng::Vector3 heading = eng::Vec3::forward;
  // This compares the squared length: the flight ends within about 0.32 units of the aim point.
  while (glm::dot(heading, heading) > 0.1f) {
    weapon = _weapon.get();
    t = target.get();
    if (!weapon || !t) co_return;
    const float dt = eng::Time::deltaTime();
    // Never past the target, however fast, or it would circle it for ever.
    const float step = std::min(_speed * dt, std::sqrt(glm::dot(heading, heading)));
    pos += eng::Vec3::Normalized(heading) * step;
    weapon->setPosition(pos);
    weapon->setRotation(eng::Quat::AngleAxis(_rotate_speed * dt, eng::Vec3::up) * weapon->rotation());
    heading = t->position() + eng::Vector3(0, offset, 0) - pos;
    co_yield nullptr;
  }
  weapon = _weapon.get();
  t = target.get();
  if (Slasher* s = _slasher.get(); s && weapon && t) {
    const eng::Vector3 normal = glm::cross(eng::Vec3::forward, weapon->TransformDirection(_dir));
    s->Cut(t->gameObject(), pos, normal, eng::Vec3::zero, -1.0f, true);
  }
  co_yield nullptr;
  _ShowWeapon(false);
}

}  // namespace Orvane
