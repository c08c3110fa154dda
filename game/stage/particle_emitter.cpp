/*
 * Plays one particle effect as a coroutine and hands it back for reuse. Awake registers the
 * emitter with the Cleaner, whose set-up call places it and whose tear-down call stops and hides
 * it. Play only starts PlayWhileEnd, which does the waiting, freezing and stopping; the PlayEffect
 * overloads wrap that same routine between a rent from the pool and a return to it.
 */
#include "game/stage/particle_emitter.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(ParticleEmitter)

void ParticleEmitter::Awake() {
  if (!_particle) _particle = GetComponentInChildren<eng::ParticleSystem>(true);
  CleanerSetUpInfo info{eng::Ref<eng::Transform>(transform())};
  Cleaner::instance()->Register(this, &info);
}

void ParticleEmitter::OnDestroy() {
  if (Cleaner::IsAvailable()) Cleaner::instance()->UnRegister(this);
}

void ParticleEmitter::_SetUp(const CleanerSetUpInfo* info) {
  if (!info) return;
  if (eng::Transform* p = info->point.get()) transform()->SetPositionAndRotation(p->position(), p->rotation());
}

// Hides the object but does not destroy it, so a later PlayWhileEnd can switch it on again.
void ParticleEmitter::_TearDown() { Stop(true, false); }

bool ParticleEmitter::IsPlaying() const {
  const eng::ParticleSystem* p = _particle.get();
  return p && p->isPlaying();
}

void ParticleEmitter::Play(float pause_on_time, bool is_destroy) { Co::Run(PlayWhileEnd(pause_on_time, is_destroy)); }

void ParticleEmitter::Pause() {
  if (eng::ParticleSystem* p = _particle.get()) p->Pause();
}

void ParticleEmitter::Stop(bool is_deactivate, bool is_destroy) {
  if (eng::ParticleSystem* p = _particle.get()) p->Stop();
  if (is_deactivate) gameObject()->SetActive(false);
  if (is_destroy) eng::Destroy(gameObject());
}

Routine ParticleEmitter::PlayWhileEnd(float pause_on_time, bool is_destroy) {
  gameObject()->SetActive(true);
  if (eng::ParticleSystem* p = _particle.get()) p->Play();
  if (pause_on_time >= 0.0f) {
    for (float t = 0.0f; t < pause_on_time; t += eng::Time::deltaTime()) co_yield nullptr;
    Pause();
  }
  // Waiting for a looping effect would never end, so the routine leaves it running and whoever
  // started it must call Stop.
  if (eng::ParticleSystem* p = _particle.get(); p && p->main.loop) co_return;
  while (IsPlaying()) co_yield nullptr;
  // A paused effect is left alone here, which keeps a frozen one on screen; Stop would end it.
  if (eng::ParticleSystem* p = _particle.get(); p && !p->isPaused()) Stop(false, is_destroy);
}

Routine ParticleEmitter::PlayEffect(std::string name, std::optional<eng::Vector3> pos,
                                    std::optional<eng::Vector3> angle) {
  eng::Ref<ParticleEmitter> emitter(StagePool::Rent<ParticleEmitter>(name));
  if (!emitter) co_return;
  if (pos) emitter->transform()->setPosition(*pos);
  if (angle) emitter->transform()->setEulerAngles(*angle);
  // Meant for one-shot templates: a looping one ends this wait at once and would go back to the
  // pool just after starting.
  co_yield emitter->PlayWhileEnd(-1.0f, false);
  if (emitter) StagePool::Return(emitter.get());
}

Routine ParticleEmitter::PlayEffect(std::string name, eng::Ref<eng::Transform> parent) {
  eng::Ref<ParticleEmitter> emitter(StagePool::Rent<ParticleEmitter>(name));
  if (!emitter) co_return;
  if (eng::Transform* p = parent.get()) {
    emitter->transform()->SetParent(p, false);
    emitter->transform()->localPosition = eng::Vec3::zero;
    emitter->transform()->localRotation = eng::Quat::identity;
  }
  co_yield emitter->PlayWhileEnd(-1.0f, false);
  // The emitter can be destroyed during the wait, so the reference is tested again before the
  // return.
  if (emitter) StagePool::Return(emitter.get());
}

}  // namespace Orvane
