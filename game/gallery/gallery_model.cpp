/*
 * Builds the gallery's skins from the lineup table, deals them out to three chests by page, and
 * turns touches into clicks on a skin. Initialize rents the skins once and leaves them in the
 * park; Setup then needs that list, because chests are filled by looking ids up in it. Paging
 * swaps the roles of the three chests instead of building new ones, and only the chest that comes
 * round to the far side is refilled. Focusing a skin moves the camera to it and leaving brings the
 * camera back. Tap hit-tests the screen point and runs the routine that clickSkin returns.
 */
#include "game/gallery/gallery_model.h"

#include "engine/canvas/event_system.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "game/content/master/gallery_lineup_table.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(Gallery_Model)

namespace {

// Lets a lineup row carry shorter arrays than its id list: with two x values and three skins,
// index 2 gets the fallback. Positions and angles fall back to 0, the scale to 1.
float At(const std::vector<float>& values, size_t i, float fallback) { return i < values.size() ? values[i] : fallback; }

const std::vector<MasterData_GalleryLineup::GalleryLineup>* Rows() {
  const auto* table = MasterDataManager::Table<MasterData_GalleryLineup>();
  return table ? &table->galleryLineup : nullptr;
}

}  // namespace

// Rents a skin for each usable lineup entry and parks it, then adds the click handler and
// initialises the chests. Without a table the last two steps still run, so the room works with no
// skins in it.
void Gallery_Model::Initialize() {
  // A second initialisation would rent a second set of skins.
  if (_initialized) return;
  // Set before the work starts, so a missing table or a failed rent still counts as initialised
  // and the click handler is added only once.
  _initialized = true;
  _skin_list.clear();
  const auto* rows = Rows();
  if (!rows) eng::Log::Debug("gallery: no lineup table; the room stays empty");
  if (rows && SaveDataHolder::IsAvailable()) {
    // Whether a lead is locked depends on the records of its page's other
    // skins; a skin never met yet has none, so each gets one first.
    SystemSaveData& data = SaveDataHolder::instance()->system_data;
    for (const auto& row : *rows)
      for (int32_t id : row.array_skin_master_id)
        if (id > 0) data.FindSkin(id);
  }
  if (rows)
    for (const auto& row : *rows)
      for (size_t i = 0; i < row.array_skin_master_id.size(); ++i) {
        const int32_t id = row.array_skin_master_id[i];
        // Ids of zero or below are empty places in the row. The index still advances, so the
        // entries after one keep their own position, angle and scale.
        if (id <= 0) continue;
        GallerySkin* skin = StagePool::Rent<GallerySkin>(GallerySkin::kPoolName);
        if (!skin) {
          eng::Log::Debug("gallery: no \"{}\" to rent for skin {}", GallerySkin::kPoolName, id);
          continue;
        }
        // Missing array entries stand the skin plainly instead of reading past the row.
        const eng::Vector3 pos{At(row.array_position_x, i, 0), At(row.array_position_y, i, 0),
                               At(row.array_position_z, i, 0)};
        const eng::Vector3 angle{At(row.array_angle_x, i, 0), At(row.array_angle_y, i, 0),
                                 At(row.array_angle_z, i, 0)};
        // The first entry of a row is the page's lead and gets false here; the others get true. In
        // a row of three, index 0 is the lead and 1 and 2 pass true.
        skin->Setup(id, i > 0, pos, angle, At(row.array_scale, i, 1));
        skin->transform()->SetParent(_unuseRoot ? _unuseRoot.get() : transform(), true);
        skin->gameObject()->SetActive(true);
        // Set after the reparenting, so whatever scale the move to the park left on the skin is
        // replaced by one.
        skin->transform()->localScale = eng::Vec3::one;
        skin->UpdateSkinModel(false);
        _skin_list.emplace_back(skin);
      }
  clickSkin.Add([this](int32_t id) { return ClickSkin(id); });
  for (const auto& chest : {_prevChest, _currentChest, _nextChest})
    if (GalleryChest* c = chest.get()) c->Initialize();
}

void Gallery_Model::_ParkAll() {
  for (const auto& chest : {_prevChest, _currentChest, _nextChest})
    if (GalleryChest* c = chest.get()) c->UnuseAllSkin(_unuseRoot.get());
}

// Brings the room back to page 1 whatever page it was left on. Initialize must have run first,
// since the chests are filled from its skins.
void Gallery_Model::Setup() {
  // The chests may hold other pages since the last visit; a skin is on one page only.
  _ParkAll();
  if (GalleryChest* c = _prevChest.get()) c->SetVisible(true);
  if (GalleryChest* c = _nextChest.get()) c->SetVisible(true);
  // The previous chest takes page 3 although page 1 has nothing before it, and is hidden once
  // filled. On the first turn forward it becomes the next chest, where page 3 is due.
  SetupPrevChest(3);
  SetupCurrentChest(1);
  SetupNextChest(2);
  if (GalleryChest* c = _prevChest.get()) c->SetVisible(false);
  _ResetTweens();
  // The camera is put on its overview point at once, without the timed move of LeaveChest, so a
  // visit does not start from the last skin looked at.
  if (GalleryCamera* cam = _gallery_camera.get(); cam && _camera_point)
    if (eng::Camera* c = cam->camera()) c->transform()->setPosition(_camera_point->position());
}

void Gallery_Model::_ResetTweens() {
  TweenUtility::Reset(_tweens, "", false);
  TweenUtility::Pause(_tweens, "");
}

// Answers from the flag the skin holds, not from the save data. An id without a skin counts as not
// locked.
bool Gallery_Model::IsLock(int32_t skin_master_id) const {
  const GallerySkin* s = GetSkin(skin_master_id);
  return s && s->is_lock();
}

// Linear search by master id, skipping references that have gone empty. Null means no skin was
// rented for that id, and the callers here check for it.
GallerySkin* Gallery_Model::GetSkin(int32_t master_id) const {
  for (const auto& ref : _skin_list)
    if (GallerySkin* s = ref.get(); s && s->master_id() == master_id) return s;
  return nullptr;
}

void Gallery_Model::UpdateSkinModel(int32_t skin_master_id, bool play_effect) {
  if (GallerySkin* s = GetSkin(skin_master_id)) s->UpdateSkinModel(play_effect);
}

// Collects the page's skins in row order, lead first, leaving out ids that have no skin. A page
// number found in no row gives an empty list. It does not empty the chest, so the callers park the
// old skins first.
void Gallery_Model::SetupChest(GalleryChest* chest, int32_t page_num) {
  if (!chest) return;
  std::vector<GallerySkin*> list;
  if (const auto* rows = Rows())
    for (const auto& row : *rows) {
      if (row.page_num != page_num) continue;
      for (int32_t id : row.array_skin_master_id)
        if (GallerySkin* s = id > 0 ? GetSkin(id) : nullptr) list.push_back(s);
    }
  // SetupChestSkin starts the lock update of the page it places.
  chest->SetupChestSkin(list);
}

void Gallery_Model::SetupPrevChest(int32_t page) {
  if (GalleryChest* c = _prevChest.get()) {
    c->UnuseAllSkin(_unuseRoot.get());
    SetupChest(c, page);
  }
}

void Gallery_Model::SetupCurrentChest(int32_t page) {
  if (GalleryChest* c = _currentChest.get()) {
    c->UnuseAllSkin(_unuseRoot.get());
    SetupChest(c, page);
  }
}

void Gallery_Model::SetupNextChest(int32_t page) {
  if (GalleryChest* c = _nextChest.get()) {
    c->UnuseAllSkin(_unuseRoot.get());
    SetupChest(c, page);
  }
}

// Changes the visibility in the current chest before the camera sets off, and ends once the camera
// has arrived. With no camera or no such skin it ends without a move.
Routine Gallery_Model::FocusChest(int32_t master_id) {
  GallerySkin* skin = GetSkin(master_id);
  if (GalleryChest* c = _currentChest.get()) c->SetSkinVisibleTopAndDesignate(master_id, false);
  GalleryCamera* cam = _gallery_camera.get();
  if (!cam || !skin) co_return;
  // A skin missing from the skin table has no camera point, so the camera goes to the skin's own
  // position instead.
  const eng::Transform* point = skin->camera_point() ? skin->camera_point() : skin->transform();
  co_yield cam->MoveToPosition(point->position(), CAMERA_MOVE_TIME);
}

Routine Gallery_Model::LeaveChest() {
  if (GalleryCamera* cam = _gallery_camera.get(); cam && _camera_point)
    co_yield cam->MoveToPosition(_camera_point->position(), CAMERA_MOVE_TIME);
  // Waits for the camera to be back at the overview, so the page's other skins do not reappear in
  // the middle of the flight.
  if (GalleryChest* c = _currentChest.get()) c->SetSkinVisibleAll(true);
}

void Gallery_Model::_PlaceChest(GalleryChest* chest, eng::Transform* root) {
  if (!chest || !root) return;
  chest->SetParent(root);
  chest->SetLocalPosition(eng::Vec3::zero);
}

// Takes the page being arrived at. Going from page 1 to 2 with chests A, B, C as previous, current
// and next: B becomes previous, C current, and A, now next, is loaded with page 3. The roles
// change only after the tween has ended, so the chests keep their roots while the carousel moves.
Routine Gallery_Model::ToNextPage(int32_t next_page, bool to_last_page) {
  co_yield TweenUtility::PlayWhileEnd(_tweens, "next", false);
  // Held apart because the next line overwrites _prevChest; without it the chest that has to come
  // round to the other side would be lost.
  const eng::Ref<GalleryChest> old_prev = _prevChest;
  _prevChest = _currentChest;
  _currentChest = _nextChest;
  _nextChest = old_prev;
  _PlaceChest(_prevChest.get(), _prevChestRoot.get());
  _PlaceChest(_currentChest.get(), _currentChestRoot.get());
  _PlaceChest(_nextChest.get(), _nextChestRoot.get());
  // The carousel goes back in the same frame as the chests change roots.
  _ResetTweens();
  if (GalleryChest* c = _prevChest.get()) c->SetVisible(true);
  if (to_last_page) {
    if (GalleryChest* c = _nextChest.get()) c->SetVisible(false);
  } else {
    // It may come back from being hidden at an end of the row.
    if (GalleryChest* c = _nextChest.get()) c->SetVisible(true);
    SetupNextChest(next_page + 1);
  }
}

// Mirror of ToNextPage: the old next chest comes round to the front. Arriving at page 2 from 3, it
// is loaded with page 1; arriving at the first page, it is only hidden and keeps the skins it had.
Routine Gallery_Model::ToPrevPage(int32_t prev_page, bool to_first_page) {
  co_yield TweenUtility::PlayWhileEnd(_tweens, "prev", false);
  const eng::Ref<GalleryChest> old_next = _nextChest;
  _nextChest = _currentChest;
  _currentChest = _prevChest;
  _prevChest = old_next;
  _PlaceChest(_prevChest.get(), _prevChestRoot.get());
  _PlaceChest(_currentChest.get(), _currentChestRoot.get());
  _PlaceChest(_nextChest.get(), _nextChestRoot.get());
  _ResetTweens();
  if (GalleryChest* c = _nextChest.get()) c->SetVisible(true);
  if (to_first_page) {
    if (GalleryChest* c = _prevChest.get()) c->SetVisible(false);
  } else {
    if (GalleryChest* c = _prevChest.get()) c->SetVisible(true);
    SetupPrevChest(prev_page - 1);
  }
}

Routine Gallery_Model::UpdateCurrentChestLockState() {
  if (GalleryChest* c = _currentChest.get()) co_yield c->UpdateLockState(false);
}

int32_t Gallery_Model::SkinAt(const eng::Vector3& screen_position) const {
  GalleryCamera* cam = _gallery_camera.get();
  eng::Transform* hit = cam ? cam->Raycast(screen_position) : nullptr;
  // The ray hits a collider, which may sit below the skin in the hierarchy, so the skin is looked
  // for upwards from the hit.
  const GallerySkin* skin = hit ? hit->GetComponentInParent<GallerySkin>() : nullptr;
  return skin ? skin->master_id() : -1;
}

void Gallery_Model::Tap(const eng::Vector3& screen_position) {
  if (_is_block_input) return;
  // A press on a menu button is the button's, not the skin's behind it.
  if (eng::EventSystem::current().IsPointerOverGameObject()) return;
  const int32_t id = SkinAt(screen_position);
  if (id < 0) return;
  // A handler may return an empty routine, as ClickSkin does for an unknown id; then there is
  // nothing to run.
  if (Routine r = clickSkin.Invoke(id)) Co::Run(r);
}

void Gallery_Model::Update() {
  // A tap counts when the button goes down, not when it is released.
  if (eng::Input::GetMouseButtonDown(0)) Tap(eng::Input::mousePosition());
}

Routine Gallery_Model::ClickSkin(int32_t master_id) {
  if (GallerySkin* s = GetSkin(master_id)) return s->OnClickSkin();
  return Routine();
}

}  // namespace Orvane
