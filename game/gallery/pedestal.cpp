/*
 * Switches the stand's child objects on and off to suit a skin and takes its lock from whole to
 * cracked to hidden. Setup has to run before SetState: it finds the renderer and material that
 * SetBreakLock needs, and it turns the shaker off, which would still a lock already cracked.
 */
#include "game/gallery/pedestal.h"

#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/stage/particle_emitter.h"

namespace Orvane {

ENG_REGISTER(Pedestal)

namespace {
void ShowRoot(const eng::Ref<eng::Transform>& root, bool show) {
  if (eng::Transform* t = root.get()) t->gameObject()->SetActive(show);
}
}  // namespace

void Pedestal::Setup() {
  if (!_lock_renderer)
    if (eng::Transform* lock = _lockObjectRoot.get()) _lock_renderer = lock->GetComponentInChildren<eng::Renderer>(true);
  if (!_break_material) {
    _break_material = eng::Resources::Load<eng::Material>(kBreakMaterialPath);
    if (!_break_material) eng::Log::Debug("pedestal: no material at \"{}\"; the lock keeps its look", kBreakMaterialPath);
  }
  if (Shaker* s = _shaker.get()) s->setEnabled(false);
}

void Pedestal::SetState(eSkinType type, bool hide_lock, bool isLock) {
  ShowRoot(_weaponPedestalRoot, type == eSkinType::Weapon);
  ShowRoot(_charaSkinPedestalRoot, type == eSkinType::Character);
  ShowRoot(_lockObjectRoot, !hide_lock);
  if (!isLock) SetBreakLock();
}

void Pedestal::SetBreakLock() {
  if (Shaker* s = _shaker.get()) s->setEnabled(true);
  // With no renderer or no material the lock keeps its look, yet it still trembles and counts as
  // broken.
  if (eng::Renderer* r = _lock_renderer.get(); r && _break_material) r->setSharedMaterial(_break_material);
  _is_broken = true;
}

bool Pedestal::isLockShown() const {
  const eng::Transform* lock = _lockObjectRoot.get();
  return lock && lock->gameObject()->activeSelf();
}

Routine Pedestal::ReleaseLock(bool is_play_effect) {
  // A lock already hidden ends the routine here, so a second release plays no effect and waits for
  // nothing.
  if (!isLockShown()) co_return;
  if (is_play_effect) {
    const eng::Transform* at = _unlock_effect_root ? _unlock_effect_root.get() : transform();
    // The effect is started but not yielded on, so the lock goes after half a second however long
    // the effect lasts.
    Co::Run(PlayBrigthEffect(at->position()));
    co_yield Wait::Seconds(0.5f);
  }
  ShowRoot(_lockObjectRoot, false);
}

Routine Pedestal::PlayBrigthEffect(eng::Vector3 position) { return ParticleEmitter::PlayEffect(kBrightEffectName, position); }

}  // namespace Orvane
