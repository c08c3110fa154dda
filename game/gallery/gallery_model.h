#pragma once
// The gallery room: three chests that take turns as the previous, current
// and next page on a carousel, the park for skins not on a page, the gallery
// camera and its overview point, and the taps on skins. Paging plays the
// carousel's "next" or "prev" tweens, then hands the chests their new roles
// and puts the carousel back, so the room never drifts.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/frame/routine/routine.h"
#include "game/gallery/gallery_camera.h"
#include "game/gallery/gallery_chest.h"
#include "game/gallery/gallery_skin.h"
#include "game/gallery/routine_event.h"
#include "game/ui/tween/tween.h"

namespace Orvane {

class Gallery_Model : public eng::Component {
  ENG_COMPONENT(Gallery_Model, eng::Component)
 public:
  static constexpr float CAMERA_MOVE_TIME = 0.1f;

  eng::Ref<eng::Transform> _prevChestRoot;
  eng::Ref<eng::Transform> _currentChestRoot;
  eng::Ref<eng::Transform> _nextChestRoot;
  eng::Ref<GalleryChest> _prevChest;
  eng::Ref<GalleryChest> _currentChest;
  eng::Ref<GalleryChest> _nextChest;
  eng::Ref<eng::Transform> _unuseRoot;
  eng::Ref<GalleryCamera> _gallery_camera;
  eng::Ref<eng::Transform> _camera_point;
  TweenArray _tweens;
  ENG_FIELDS(Gallery_Model, _prevChestRoot, _currentChestRoot, _nextChestRoot, _prevChest, _currentChest, _nextChest,
             _unuseRoot, _gallery_camera, _camera_point, _tweens)

  // A tap on a skin, with its master id; the last handler's routine is run.
  RoutineEvent<int32_t> clickSkin;

  void Initialize();
  // The first page in the middle, the second to the right, and the room's
  // tweens at their start.
  void Setup();
  bool IsLock(int32_t skin_master_id) const;
  GallerySkin* GetSkin(int32_t master_id) const;
  void UpdateSkinModel(int32_t skin_master_id, bool play_effect);
  Routine FocusChest(int32_t master_id);
  Routine LeaveChest();
  Routine ToNextPage(int32_t next_page, bool to_last_page);
  Routine ToPrevPage(int32_t prev_page, bool to_first_page);
  Routine UpdateCurrentChestLockState();
  void SetBlockInput(bool is_block) { _is_block_input = is_block; }
  bool is_block_input() const { return _is_block_input; }

  void SetupChest(GalleryChest* chest, int32_t page_num);
  void SetupPrevChest(int32_t page);
  void SetupCurrentChest(int32_t page);
  void SetupNextChest(int32_t page);

  // A tap at a screen point (pixels from the bottom left): the skin under
  // it gets the click; ignored while input is blocked or when the point is
  // on a button of some menu.
  void Tap(const eng::Vector3& screen_position);
  // The master id of the skin under a screen point, -1 for none.
  int32_t SkinAt(const eng::Vector3& screen_position) const;

  const std::vector<eng::Ref<GallerySkin>>& skin_list() const { return _skin_list; }
  GalleryChest* prevChest() const { return _prevChest.get(); }
  GalleryChest* currentChest() const { return _currentChest.get(); }
  GalleryChest* nextChest() const { return _nextChest.get(); }
  GalleryCamera* galleryCamera() const { return _gallery_camera.get(); }

  void Update() override;

 private:
  Routine ClickSkin(int32_t master_id);
  void _ParkAll();
  void _PlaceChest(GalleryChest* chest, eng::Transform* root);
  void _ResetTweens();

  std::vector<eng::Ref<GallerySkin>> _skin_list;
  bool _is_block_input = false;
  bool _initialized = false;
};

}  // namespace Orvane
