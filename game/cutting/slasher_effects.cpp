// The slasher's effects: the slash particle (frozen in boss fights), the
// miss effect and the weapon copy flying along the stroke.
#include <algorithm>

#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "game/cutting/slasher.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_services.h"

namespace Orvane {

void Slasher::_StartEffect(Routine routine) {
  // Finished routines are dropped whenever a new one starts, which keeps the list from growing
  // over a stage.
  std::erase_if(_effect_routines, [](const Routine& r) { return !Co::IsRun(r); });
  Routine running = Co::Run(std::move(routine));
  // A routine that ended within Run, for instance because no emitter could be rented, is not kept.
  if (Co::IsRun(running)) _effect_routines.push_back(std::move(running));
}

void Slasher::_ReturnEmitter(ParticleEmitter* emitter) {
  // Only an emitter still on the rented list goes back, so a second call for the same one does
  // nothing.
  auto it = std::find_if(_rented_emitters.begin(), _rented_emitters.end(),
                         [emitter](const eng::Ref<ParticleEmitter>& e) { return e.get() == emitter; });
  if (!emitter || it == _rented_emitters.end()) return;
  _rented_emitters.erase(it);
  // A frozen effect would resume where it stood on its next rent.
  if (eng::ParticleSystem* p = emitter->_particle.get())
    p->Stop(true, eng::ParticleSystemStopBehavior::StopEmittingAndClear);
  StagePool::Return(emitter);
}

void Slasher::_ReturnAllEffects() {
  // The routines end first; one left running could wake later and handle an emitter that the pool
  // has already taken back.
  for (Routine& r : _effect_routines) Co::End(r);
  _effect_routines.clear();
  while (!_rented_emitters.empty()) {
    // Destroyed emitters are popped here, because _ReturnEmitter ignores null and the loop would
    // never get past them.
    ParticleEmitter* e = _rented_emitters.back().get();
    if (!e) {
      _rented_emitters.pop_back();
      continue;
    }
    _ReturnEmitter(e);
  }
}

// Runs up to twice for a target whose effect freezes. The first run rents and places an emitter,
// plays it to pauseOnTime, then leaves it in the entry and the target on the pause list. The
// second, from ReleasePause, finds that emitter, skips the placing and plays it to its end.
Routine Slasher::_PlaySlashEffect(eng::Ref<eng::GameObject> target, bool force_return) {
  SlashInfo* info = _Info(target);
  if (!info) co_return;
  // The extra effect of a crossing stroke is always a new one: the target's
  // own may stand frozen, waiting for its release.
  eng::Ref<ParticleEmitter> emitter = force_return ? eng::Ref<ParticleEmitter>() : info->emitter;
  if (!emitter) {
    emitter = StagePool::Rent<ParticleEmitter>(SlashEffectName());
    if (!emitter) co_return;
    _rented_emitters.push_back(emitter);
    eng::Transform* t = emitter->transform();
    t->setPosition(info->hitPos);
    eng::Vector3 angles = t->eulerAngles();
    angles.z = info->angleZ;
    t->setEulerAngles(angles);
  }
  // Copied before the wait, since the entry may be gone when the routine resumes; it is looked up
  // anew below.
  const float pause_on_time = info->pauseOnTime;
  Routine play = emitter->PlayWhileEnd(pause_on_time, false);
  co_yield play;

  // A freeze time of 0 or more leaves the emitter standing, but an extra effect is returned
  // whatever the time, as nothing would release it later.
  const bool frozen = !(pause_on_time < 0.0f || force_return) && emitter;
  if (frozen) _pause_obj_list.push_back(target);
  else _ReturnEmitter(emitter.get());
  // The extra effect leaves the entry alone, or it would overwrite the target's own frozen
  // emitter.
  if (force_return) co_return;
  if (SlashInfo* now = _Info(target)) {
    // A returned emitter is the pool's again: the next play rents a new one.
    now->emitter = frozen ? emitter : eng::Ref<ParticleEmitter>();
    // The freeze is used up: the next play of this target runs to its end.
    now->pauseOnTime = -1.0f;
  }
}

Routine Slasher::_PlaySlashFailedEffect(eng::Vector3 pos) {
  // The pooled emitter serves only as the pattern for a copy and goes back at once; the copy is
  // what plays.
  if (ParticleEmitter* pooled = StagePool::Rent<ParticleEmitter>("EffectMiss00")) {
    eng::GameObject* copy = eng::Instantiate(pooled->gameObject());
    StagePool::Return(pooled);
    if (copy) {
      copy->transform()->setPosition(pos);
      copy->SetActive(true);
      if (auto* e = copy->GetComponent<ParticleEmitter>()) Co::Run(e->PlayWhileEnd(-1.0f, true));
    }
  }
  // The wait holds the routine open for 0.2 s, whether or not an effect was found, and Cut starts
  // no other miss until it ends.
  co_yield Wait::Seconds(kFailedEffectInterval);
}

void Slasher::_ReturnSword() {
  // The weapon hangs under the holder, so it is taken off and returned before the holder is.
  if (SkinWeapon* weapon = _skin_weapon.get()) {
    ExtendMethodSceneObject::ResetTransform(weapon->transform());
    StagePool::Return(weapon);
  }
  if (eng::Transform* holder = _slash_sword.get()) {
    StagePool::Return(holder);
    ExtendMethodSceneObject::ResetTransform(holder);
  }
  _skin_weapon.reset();
  _slash_sword.reset();
}

Routine Slasher::_PlaySwordMovement(SlashInfo info, eng::Ref<eng::GameObject>) {
  // A flight ended early by a new cut never reaches its own clean-up, so its weapon and holder are
  // returned here.
  _ReturnSword();
  const std::string weapon_name =
      PlayData::TemplateName("SkinWeapon", PlayData::EquippedResourceId(eSkinType::Weapon));
  _skin_weapon = StagePool::Rent<SkinWeapon>(weapon_name);
  _slash_sword = StagePool::Rent<eng::Transform>("SlashSword");
  if (!_main_camera) _main_camera = StageServices::GetCamera("MainCamera");
  SkinWeapon* weapon = _skin_weapon.get();
  eng::Transform* holder = _slash_sword.get();
  const eng::Camera* camera = _main_camera.get();
  // The flight needs all three; if one is missing, whatever was rented goes straight back.
  if (!weapon || !holder || !camera) {
    _ReturnSword();
    co_return;
  }
  weapon->gameObject()->SetActive(true);
  weapon->ValidateMaterial(PlayData::IsEquippedGold(eSkinType::Weapon) ? SkinBase::eMaterialType::Gold
                                                                        : SkinBase::eMaterialType::Default);
  // The weapon sits on the holder's first child where there is one, otherwise on the holder
  // itself.
  eng::Transform* mount = holder->childCount() > 0 ? holder->GetChild(0) : holder;
  weapon->transform()->SetParent(mount, false);
  holder->gameObject()->SetActive(true);

  const eng::Vector3 eye = camera->transform()->position();
  // Starts one unit from the camera on the line to the hit: with the eye at the origin and a hit
  // at (0, 0, 10), the holder stands at (0, 0, 1).
  holder->setPosition(eye + eng::Vec3::Normalized(info.hitPos - eye));
  eng::Vector3 angles = holder->eulerAngles();
  angles.z = info.angleZ;
  holder->setEulerAngles(angles);

  // The guide point p starts half a direction vector before the hit and runs along the stroke. The
  // offset makes p + offset equal the holder's position at the start, so the weapon sets off
  // without a jump.
  eng::Vector3 p = info.hitPos - info.dir * 0.5f;
  const eng::Vector3 offset = holder->position() - p;
  holder->SetParent(camera->transform(), true);
  for (float elapsed = 0.0f; elapsed < kSwordFlightDuration;) {
    eng::Transform* h = _slash_sword.get();
    // Empty once _ReturnSword has run elsewhere; the holder is the pool's again and must not be
    // moved.
    if (!h) co_return;
    const float dt = eng::Time::deltaTime();
    // At 0.02 s a frame and the default speeds, p moves 0.4 times dir while the holder closes
    // 0.014 of its gap, so the weapon trails well behind p and turns towards it.
    p += info.dir * dt * _target_move_speed;
    h->setPosition(eng::Vec3::Lerp(h->position(), p + offset, dt * _move_lerp_speed));
    const eng::Vector3 toward = p - h->position();
    // Without this test, a weapon standing on p would normalize a zero vector and get an invalid
    // rotation.
    if (glm::dot(toward, toward) > 1e-12f)
      h->setRotation(eng::Quat::Slerp(h->rotation(), eng::Quat::LookRotation(eng::Vec3::Normalized(toward), h->up()),
                                      _rot_lerp_speed * dt));
    co_yield nullptr;
    elapsed += eng::Time::deltaTime();
  }
  _ReturnSword();
}

}  // namespace Orvane
