#pragma once
// The gallery: the 3D room of skins on pedestals and its menu. Rented once
// under "Gallery" and initialised at start-up; the home screen opens and
// closes it as the sub-menu Gallery. A tap on a skin flies the camera to it;
// the menu then buys it for coins or an advert, upgrades it to gold through
// an advert, or switches an upgraded skin between its gold and regular look.
//
//   GalleryController* gallery = pack->Rent<GalleryController>("Gallery");
//   co_yield gallery->Initialize();
//   sub_menus->RegisterOpenAction(eSubMenuKind::Gallery, [gallery] { return gallery->Open(); });
//   sub_menus->RegisterCloseAction(eSubMenuKind::Gallery, [gallery] { return gallery->Close(); });
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "game/content/master/skin_table.h"
#include "game/frame/routine/routine.h"
#include "game/gallery/gallery_model.h"
#include "game/gallery/menu_gallery.h"

namespace Orvane {

class GalleryController : public eng::Component {
  ENG_COMPONENT(GalleryController, eng::Component)
 public:
  static constexpr const char* kPoolName = "Gallery";

  // Taken from the resource pack ("Canvas_Gallery") when left empty.
  eng::Ref<Menu_Gallery> _menu_gallery;
  eng::Ref<Gallery_Model> _gallery_model;
  ENG_FIELDS(GalleryController, _menu_gallery, _gallery_model)

  Menu_Gallery* menuGallery() const { return _menu_gallery.get(); }
  Gallery_Model* galleryModel() const { return _gallery_model.get(); }
  int32_t current_skin_id() const { return _current_skin_id; }
  int32_t current_page() const { return _current_page; }
  int32_t max_page() const { return _max_page; }
  bool is_first_page() const { return _current_page < 2; }
  bool is_last_page() const { return _current_page >= _max_page; }

  Routine Initialize();
  Routine Open();
  Routine Close();

  void OnBackHome();
  Routine OnBack();
  Routine OnNextPage();
  Routine OnPrevPage();
  Routine OnBuySkinForCoin();
  Routine OnBuySkinForAds();
  Routine UpgradeSkin();
  void OnClickGoldButton();
  void OnClickRegularButton();
  Routine OnClickChest(int32_t skin_id);
  Routine FocusChest(int32_t id);
  Routine LeaveChest();
  // Shows a rewarded video; `complete` hears whether it paid.
  Routine PlayAds(std::function<void(bool)> complete);
  Routine _GainSkin(int32_t skin_master_id);
  // Equips the skin and re-dresses the character for its type.
  void SetSkin(int32_t skin_master_id);
  void ValidateSkinMaterial(bool is_gold);

  bool ReceivesUpdates() const override { return false; }

 private:
  void _SetBlockInput(bool is_block);
  const MasterData_Skin::Skin* _FocusedRow() const;
  int32_t _current_skin_id = -1;
  int32_t _current_page = -1;
  int32_t _max_page = -1;
  bool _is_focusing = false;
  bool _initialized = false;
};

}  // namespace Orvane
