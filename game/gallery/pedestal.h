#pragma once
// The stand under a gallery skin: a low plinth for characters, a slim column
// for weapons, and on a page's lead skin a lock. The lock is whole while the
// page's other skins are still to be won, cracked and trembling once they
// are all owned (the lead can then be unlocked), and gone once the lead is
// owned.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/routine/routine.h"
#include "game/frame/settings/enums.h"
#include "game/stage/shaker.h"

namespace Orvane {

class Pedestal : public eng::Component {
  ENG_COMPONENT(Pedestal, eng::Component)
 public:
  static constexpr const char* kBreakMaterialPath = "AssetBundles/InApp/Material/GalleryLock01";
  static constexpr const char* kBrightEffectName = "EffectGalleryBright";

  eng::Ref<eng::Transform> _weaponPedestalRoot;
  eng::Ref<eng::Transform> _charaSkinPedestalRoot;
  eng::Ref<eng::Transform> _lockObjectRoot;
  eng::Ref<eng::Transform> _unlock_effect_root;
  eng::Ref<Shaker> _shaker;
  // The first renderer under the lock when left empty.
  eng::Ref<eng::Renderer> _lock_renderer;
  ENG_FIELDS(Pedestal, _weaponPedestalRoot, _charaSkinPedestalRoot, _lockObjectRoot, _unlock_effect_root, _shaker,
             _lock_renderer)

  std::shared_ptr<eng::Material> _break_material;

  void Setup();
  // The base of the skin's type; the lock unless `hide_lock`; the cracked
  // lock when the gallery no longer holds the skin (`isLock` false).
  void SetState(eSkinType type, bool hide_lock, bool isLock);
  void SetBreakLock();
  // Hides the lock, after the bright effect and half a second when asked.
  Routine ReleaseLock(bool is_play_effect);
  // The bright effect once at `position`.
  static Routine PlayBrigthEffect(eng::Vector3 position);

  bool isLockShown() const;
  bool isLockBroken() const { return _is_broken; }

  bool ReceivesUpdates() const override { return false; }

 private:
  bool _is_broken = false;
};

}  // namespace Orvane
