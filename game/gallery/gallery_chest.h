#pragma once
// One page of the gallery: the skins of one lineup row standing on a dais.
// The lead skin stands in the middle at the back; the others stand
// alternately on the right (odd entries) and the left (even entries),
// evenly from the back to the front. Two corner markers give the area.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/frame/routine/routine.h"
#include "game/gallery/gallery_skin.h"

namespace Orvane {

class GalleryChest : public eng::Component {
  ENG_COMPONENT(GalleryChest, eng::Component)
 public:
  eng::Ref<eng::Transform> _top_left;
  eng::Ref<eng::Transform> _bottom_right;
  ENG_FIELDS(GalleryChest, _top_left, _bottom_right)

  // Reads the corner markers.
  void Initialize();
  void SetParent(eng::Transform* parent);
  void SetLocalPosition(eng::Vector3 pos);
  // Parks the lineup standing here, then places `skin_list` in its order.
  // An empty list changes nothing.
  void SetupChestSkin(const std::vector<GallerySkin*>& skin_list);
  // Deactivates every skin of the lineup and forgets them; with a parent
  // they are also moved under it.
  void UnuseAllSkin(eng::Transform* parent);
  void PlacementSkin(GallerySkin* skin, int32_t index, int32_t max);
  // The lead's lock after a change of ownership: opened, cracked or left whole.
  Routine UpdateLockState(bool is_immidiate);
  Routine ReleaseLock(bool is_immidiate);
  void SetSkinVisibleAll(bool isVisible);
  // Every skin but the lead and `master_id`.
  void SetSkinVisibleTopAndDesignate(int32_t master_id, bool isVisible);
  void SetSkinVisible(const std::vector<int32_t>& target_skin_id_list, bool isVisible);
  void SetVisible(bool is_visible);

  const std::vector<eng::Ref<GallerySkin>>& skin_lineup() const { return _skin_lineup; }
  // The lead skin of the page when it stands here.
  GallerySkin* lead() const;
  float top() const { return _top; }
  float left() const { return _left; }
  float bottom() const { return _bottom; }
  float right() const { return _right; }

  bool ReceivesUpdates() const override { return false; }

 private:
  float _top = 0, _left = 0, _bottom = 0, _right = 0;
  std::vector<eng::Ref<GallerySkin>> _skin_lineup;
  Routine _lock_update;
};

}  // namespace Orvane
