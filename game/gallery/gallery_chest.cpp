/*
 * Stands the skins of one page in their places and keeps them in a lineup that the visibility and
 * lock methods work on. The corner markers must be read first, because placement interpolates
 * between their coordinates. Each new setup clears the old lineup, places the new one and then
 * starts the routine that settles the lead skin's lock.
 */
#include "game/gallery/gallery_chest.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"

namespace Orvane {

ENG_REGISTER(GalleryChest)

void GalleryChest::Initialize() {
  // Markers are read in local space, with z as depth and x as width; a marker that is not set
  // leaves its two edges at 0.
  if (const eng::Transform* tl = _top_left.get()) {
    _top = tl->localPosition.z;
    _left = tl->localPosition.x;
  }
  if (const eng::Transform* br = _bottom_right.get()) {
    _bottom = br->localPosition.z;
    _right = br->localPosition.x;
  }
}

void GalleryChest::SetParent(eng::Transform* parent) { transform()->SetParent(parent, false); }

void GalleryChest::SetLocalPosition(eng::Vector3 pos) { transform()->localPosition = pos; }

void GalleryChest::SetupChestSkin(const std::vector<GallerySkin*>& skin_list) {
  if (skin_list.empty()) return;
  // With no parent given, the old skins are only hidden and stay under their present parent. This
  // comes before placement, so a skin that is also in the new list is switched on again.
  UnuseAllSkin(nullptr);
  // Null entries are dropped here, so later skins move up and the spacing counts only those that
  // stand.
  for (GallerySkin* s : skin_list)
    if (s) _skin_lineup.emplace_back(s);
  const int32_t n = int32_t(_skin_lineup.size());
  for (int32_t i = 0; i < n; ++i)
    if (GallerySkin* s = _skin_lineup[size_t(i)].get()) {
      PlacementSkin(s, i, n);
      s->UpdateSkinModel(false);
    }
  // The earlier lock routine is ended first, so that two of them do not work on the page at once.
  Co::End(_lock_update);
  _lock_update = Co::Run(UpdateLockState(true));
}

void GalleryChest::UnuseAllSkin(eng::Transform* parent) {
  for (const auto& ref : _skin_lineup) {
    GallerySkin* s = ref.get();
    if (!s) continue;
    s->gameObject()->SetActive(false);
    if (parent) {
      s->SetParent(parent);
      s->SetLocalTransform(eng::Vec3::zero, eng::Quat::identity);
    }
  }
  _skin_lineup.clear();
}

void GalleryChest::PlacementSkin(GallerySkin* skin, int32_t index, int32_t max) {
  if (!skin) return;
  // At least 2, so the divisor a - 1 below cannot be zero.
  const int32_t a = std::max<int32_t>(2, max);
  eng::Vector3 pos{0, 0, 0};
  if (index <= 0) {
    pos.x = (_left + _right) * 0.5f;
    pos.z = _top;
  } else {
    pos.x = index % 2 == 0 ? _left : _right;
    // With five skins, entries 1 to 4 stand at 1/4, 2/4, 3/4 and all of the way from back to
    // front: right, left, right, left.
    pos.z = eng::Mathf::LerpUnclamped(_top, _bottom, float(index) / float(a - 1));
  }
  skin->SetParent(transform());
  skin->SetLocalTransform(pos, eng::Quat::identity);
  skin->gameObject()->SetActive(true);
}

GallerySkin* GalleryChest::lead() const {
  // A row whose first slot is empty has no lead on this page.
  GallerySkin* first = _skin_lineup.empty() ? nullptr : _skin_lineup.front().get();
  return first && !first->is_top() ? first : nullptr;
}

// An open lead has its lock released, one that the save does not report as locked has it broken,
// and one still locked is left alone. Without save data the lead counts as not locked. The
// immediate flag reaches only the release.
Routine GalleryChest::UpdateLockState(bool is_immidiate) {
  GallerySkin* top = lead();
  if (!top) co_return;
  eng::Ref<GallerySkin> keep(top);
  if (top->IsOpen()) {
    co_yield top->ReleaseLock(is_immidiate);
  } else if (!(SaveDataHolder::IsAvailable() &&
               SaveDataHolder::instance()->system_data.IsSkinLockByGallery(top->master_id()))) {
    co_yield top->BreakLock();
  }
}

Routine GalleryChest::ReleaseLock(bool is_immidiate) {
  if (GallerySkin* top = lead()) co_yield top->ReleaseLock(is_immidiate);
}

void GalleryChest::SetSkinVisibleAll(bool isVisible) {
  for (const auto& ref : _skin_lineup)
    if (GallerySkin* s = ref.get()) s->gameObject()->SetActive(isVisible);
}

// The lead and the named skin are passed over, not switched on, so they keep the state they had.
void GalleryChest::SetSkinVisibleTopAndDesignate(int32_t master_id, bool isVisible) {
  const GallerySkin* top = lead();
  for (const auto& ref : _skin_lineup)
    if (GallerySkin* s = ref.get(); s && s != top && s->master_id() != master_id) s->gameObject()->SetActive(isVisible);
}

void GalleryChest::SetSkinVisible(const std::vector<int32_t>& target_skin_id_list, bool isVisible) {
  for (const auto& ref : _skin_lineup)
    if (GallerySkin* s = ref.get())
      if (std::find(target_skin_id_list.begin(), target_skin_id_list.end(), s->master_id()) !=
          target_skin_id_list.end())
        s->gameObject()->SetActive(isVisible);
}

void GalleryChest::SetVisible(bool is_visible) { gameObject()->SetActive(is_visible); }

}  // namespace Orvane
