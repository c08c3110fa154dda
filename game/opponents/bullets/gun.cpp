/*
 * Fires one bullet per call of Shoot, which waits out the delay, plays the muzzle effect, copies
 * the template and launches the copy. The copy is set up in a strict order: speed and tweens, then
 * its placement, then the key and gimmick settings, and last the flight. The gun keeps its latest
 * muzzle effect and destroys it at the next shot or at teardown.
 */
#include "game/opponents/bullets/gun.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "game/frame/settings/game_constant.h"
#include "game/opponents/bullets/bullet_group.h"
#include "game/opponents/bullets/bullet_resources_holder.h"
#include "game/opponents/bullets/gimmicks/gimmick_number_slash.h"
#include "game/opponents/bullets/gimmicks/gimmick_obstacle_splash.h"
#include "game/opponents/bullets/gimmicks/gimmick_shuriken.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(Gun)

namespace {
constexpr int kAimState = 10;
}

float Gun::BulletSpeed(float speed, int32_t difficulty_level) {
  const auto& table = GameConstant::settings().difficulties;
  if (table.empty()) return speed;
  // Levels are clamped at both ends: with three entries, -1 takes entry 0 and 7 takes entry 2. A
  // bias of 1 and a multiplier of 0.5 turn speed 2 into 2.
  const size_t i = size_t(std::clamp<int32_t>(difficulty_level, 0, int32_t(table.size()) - 1));
  return table[i].bulletSpeedBias + speed * table[i].bulletSpeedMultiplier;
}

Routine Gun::Shoot(int32_t difficulty_level) {
  // Kept as a Ref because the figure may be gone by the time the delay ends.
  eng::Ref<eng::Animator> animator;
  if (SlashableObject* human = _human.get()) animator = human->GetComponentInChildren<eng::Animator>();
  if (eng::Animator* a = animator.get()) a->SetInteger("State", kAimState);

  co_yield _ShootDelay();

  if (eng::Animator* a = animator.get()) a->SetInteger("State", 0);
  // The last shot's effect goes first, so repeated shots do not pile up emitters.
  if (ParticleEmitter* old = _effect.get()) eng::Destroy(old->gameObject());
  _effect.reset();
  if (const ParticleEmitter* resource = _effect_resource.get()) {
    eng::Transform* root = _effect_root ? _effect_root.get() : transform();
    eng::GameObject* e = eng::Instantiate(resource->gameObject(), root, false);
    if (e) {
      e->SetActive(true);
      _effect = e->GetComponent<ParticleEmitter>();
      if (ParticleEmitter* emitter = _effect.get()) emitter->Play(-1.0f, false);
    }
  }

  if (_bullet_id > 0) {
    // A positive id replaces the gun's own template. If none is found the shot ends here, after
    // the muzzle effect has already started.
    _bullet_origin = BulletResourcesHolder::instance()->GetBullet(_bullet_id);
    if (!_bullet_origin) {
      eng::Log::Debug("{}: no bullet template for id {} in this world; no shot", gameObject()->name(), _bullet_id);
      co_return;
    }
  }
  const BulletBase* origin = _bullet_origin.get();
  if (!origin) co_return;

  const eng::Vector3 pos = transform()->position();
  const eng::Quaternion rot = transform()->rotation();
  eng::GameObject* copy = eng::Instantiate(origin->gameObject(), pos, rot);
  BulletBase* b = copy ? copy->GetComponent<BulletBase>() : nullptr;
  if (!b) co_return;
  copy->SetActive(true);
  _bullet = b;

  auto* group = dynamic_cast<BulletGroup*>(b);
  if (group) difficulty_level = 0;
  b->SetUp(BulletSpeed(_speed, difficulty_level), _tween_duration_list, nullptr);
  // Places the bullet again, so the shot starts at the muzzle whatever SetUp did to the transform.
  copy->transform()->SetPositionAndRotation(pos, rot);
  // Has to come before ShootMove, which spawns the members from their ids.
  if (group && _group_key_index >= 0) group->SetKeyChange(_group_key_index);
  // Has to follow the placement above, which would overwrite the rotation that some gimmicks set.
  _SetUpGimmick(b);
  b->ShootMove();
  StageServices::PlaySE(GameConstant::eSE::Shoot);
}

// Passes the gun's settings to the kinds that need them; a bullet without a gimmick, or of another
// kind, is left as it is.
void Gun::_SetUpGimmick(BulletBase* b) {
  IGimmick* g = b->Gimmick();
  if (!g) return;
  switch (g->GimmickKind()) {
    case eGimmickKind::SlashAngle: {
      eng::Vector3 e = b->transform()->localEulerAngles();
      // Only the roll is replaced, so the bullet keeps the gun's aim.
      e.z = _bullet_angle;
      b->transform()->setLocalEulerAngles(e);
      break;
    }
    case eGimmickKind::NumberSlash:
      if (auto* n = dynamic_cast<GimmickNumberSlash*>(g)) n->SetUp(_max_slash_num);
      break;
    case eGimmickKind::ObstacleSplash:
      if (auto* o = dynamic_cast<GimmickObstacleSplash*>(g)) o->SetUp(_max_obstacle_num);
      break;
    case eGimmickKind::Shuriken:
      // The slasher is not known yet; passing nullptr keeps whatever the gimmick already holds.
      if (auto* s = dynamic_cast<GimmickShuriken*>(g)) s->SetUp(nullptr, _human.get());
      if (const SlashableObject* human = _human.get()) b->transform()->localRotation = human->transform()->rotation();
      break;
    default:
      break;
  }
}

void Gun::_TearDown() {
  if (ParticleEmitter* e = _effect.get()) eng::Destroy(e->gameObject());
  _effect.reset();
  GunBase::_TearDown();
}

}  // namespace Orvane
