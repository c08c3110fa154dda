/*
 * Runs the fade held in a type's slot and keeps its object active only as long as it is needed.
 * FadeStart activates, raises the canvas and then waits for the cover; FadeEnd waits for the
 * uncover before deactivating. An empty slot makes both end at once. The IsFade queries read the
 * objects' active state, so no separate flag has to be kept in step.
 */
#include "game/ui/fade/fade_manager.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(FadeManager)

void FadeManager::OnAwake() {
  if (_fades.size() != size_t(eFadeType::Max)) _fades.resize(size_t(eFadeType::Max));
}

FadeBase* FadeManager::_Slot(eFadeType type) const {
  const size_t i = size_t(type);
  return i < _fades.size() ? _fades[i].get() : nullptr;
}

namespace {
// Menus draw after their cameras; overlays draw after every camera, so an
// overlay with the highest order covers them all.
void RaiseAboveMenus(FadeBase* fade) {
  eng::Canvas* canvas = fade->GetComponentInParent<eng::Canvas>(true);
  if (!canvas) return;
  // A nested canvas is drawn as part of its root, so the mode and order are set on the root.
  if (eng::Canvas* root = canvas->rootCanvas()) canvas = root;
  canvas->renderMode = eng::RenderMode::ScreenSpaceOverlay;
  // Only ever raises the order: 100 becomes 30000, while 31000 stays.
  canvas->sortingOrder = std::max(canvas->sortingOrder, FadeManager::kFadeSortingOrder);
}
}  // namespace

Routine FadeManager::FadeStart(eFadeType type) {
  eng::Ref<FadeBase> fade(_Slot(type));
  if (!fade) co_return;
  fade->gameObject()->SetActive(true);
  RaiseAboveMenus(fade.get());
  co_yield fade->FadeStart();
}

Routine FadeManager::FadeEnd(eFadeType type) {
  eng::Ref<FadeBase> fade(_Slot(type));
  if (!fade) co_return;
  co_yield fade->FadeEnd();
  // The fade may have been destroyed during the wait, so the reference is read again.
  if (FadeBase* f = fade.get()) f->gameObject()->SetActive(false);
}

bool FadeManager::IsFade() const { return GetFadeType() != int(eFadeType::Max); }

bool FadeManager::IsFade(int fade) const {
  if (fade < 0 || size_t(fade) >= _fades.size()) return false;
  const FadeBase* f = _fades[size_t(fade)].get();
  return f && f->isActiveAndEnabled();
}

int FadeManager::GetFadeType() const {
  for (size_t i = 0; i < _fades.size(); ++i)
    if (IsFade(int(i))) return int(i);
  return int(eFadeType::Max);
}

void FadeManager::AddFade(eFadeType type, FadeBase* fade) {
  const size_t i = size_t(type);
  // Max is the number of slots, not a slot, and is refused with anything above it.
  if (i >= size_t(eFadeType::Max)) return;
  if (_fades.size() < size_t(eFadeType::Max)) _fades.resize(size_t(eFadeType::Max));
  _fades[i] = fade;
}

void FadeManager::RemoveFade(eFadeType type) {
  const size_t i = size_t(type);
  if (i < _fades.size()) _fades[i].reset();
}

}  // namespace Orvane
