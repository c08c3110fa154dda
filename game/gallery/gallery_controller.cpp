/*
 * Runs the gallery room by joining the menu's buttons and the model's taps to paging, focusing,
 * buying and switching looks. Initialize wires the events once and leaves the room hidden; Open
 * then resets the page and the focus, and Close gives the screen back to the main camera. The
 * current page and the focused skin id are the shared state, and the buying handlers act only
 * while a skin is focused. A purchase by coins or by video ends in _GainSkin, which opens the
 * skin, equips it and saves.
 */
#include "game/gallery/gallery_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/content/master/gallery_lineup_table.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/routine/co.h"
#include "game/progression/coin_reward.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/progression_services.h"
#include "game/progression/ui_helpers.h"
#include "game/screens/menu_in_game.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/player.h"
#include "game/stage/stage_services.h"
#include "game/ui/menu/sub_menu_controller.h"

namespace Orvane {

ENG_REGISTER(GalleryController)

namespace {

// Null without a save holder; the handlers that buy or change a look test for this before they go
// on.
SaveDataHolder* Save() { return SaveDataHolder::IsAvailable() ? SaveDataHolder::instance() : nullptr; }

const MasterData_Skin::Skin* SkinRow(int32_t id) {
  const auto* table = MasterDataManager::Table<MasterData_Skin>();
  return table ? table->Find(id) : nullptr;
}

void ShowCameraRig(bool show) {
  if (MainCameraController::IsAvailable()) MainCameraController::instance()->gameObject()->SetActive(show);
}

// The in-game display waits open under the home screen with its fever
// button, drawn by the same interface camera as the gallery's menu.
void CoverHud(bool cover) {
  if (Menu_InGame* hud = ui::Find<Menu_InGame>(Menu_InGame::kCanvasName)) hud->SetCovered(cover);
}

}  // namespace

// A negative id means that no skin is focused, so there is no row either.
const MasterData_Skin::Skin* GalleryController::_FocusedRow() const {
  return _current_skin_id < 0 ? nullptr : SkinRow(_current_skin_id);
}

// Blocks the room and the menu together, since input reaches this class from both: taps through
// the model, buttons through the menu.
void GalleryController::_SetBlockInput(bool is_block) {
  if (Gallery_Model* m = _gallery_model.get()) m->SetBlockInput(is_block);
  if (Menu_Gallery* menu = _menu_gallery.get()) menu->SetBlockInput(is_block);
}

Routine GalleryController::Initialize() {
  // A second run would wire every button twice: one press, two purchases.
  if (_initialized) co_return;
  // Set before the first wait, so a second call that comes while the menu is still closing also
  // returns at once.
  _initialized = true;
  const auto* lineup = MasterDataManager::Table<MasterData_GalleryLineup>();
  // One page for each lineup row; without the table there are no pages.
  _max_page = lineup ? int32_t(lineup->galleryLineup.size()) : 0;
  if (!_menu_gallery) _menu_gallery = ui::Find<Menu_Gallery>(Menu_Gallery::kCanvasName);
  if (!_gallery_model) _gallery_model = GetComponentInChildren<Gallery_Model>(true);
  if (Menu_Gallery* menu = _menu_gallery.get()) {
    // A menu initialises while active; it starts hidden.
    menu->gameObject()->SetActive(true);
    co_yield menu->Initialize();
    co_yield menu->Close();
    // The handlers hold a reference to the controller instead of a bare `this` and do nothing when
    // it no longer yields one.
    const eng::Ref<GalleryController> self(this);
    menu->onBackHome.AddListener([self] {
      if (GalleryController* g = self.get()) g->OnBackHome();
    });
    // Adapts a member routine to a menu event: the handler returns the routine, or an empty one
    // when the controller is gone.
    auto wire = [self](RoutineEvent<>& event, Routine (GalleryController::*handler)()) {
      event.Add([self, handler]() -> Routine {
        GalleryController* g = self.get();
        return g ? (g->*handler)() : Routine();
      });
    };
    wire(menu->onBackChest, &GalleryController::OnBack);
    wire(menu->onNextPage, &GalleryController::OnNextPage);
    wire(menu->onPrevPage, &GalleryController::OnPrevPage);
    wire(menu->onUnlockForCoin, &GalleryController::OnBuySkinForCoin);
    wire(menu->onUnlockForAds, &GalleryController::OnBuySkinForAds);
    wire(menu->onUpgradeSkin, &GalleryController::UpgradeSkin);
    menu->onChangeGolden.AddListener([self] {
      if (GalleryController* g = self.get()) g->OnClickGoldButton();
    });
    menu->onChangeRegular.AddListener([self] {
      if (GalleryController* g = self.get()) g->OnClickRegularButton();
    });
  } else {
    eng::Log::Debug("gallery: no \"{}\"; the room has no buttons", Menu_Gallery::kCanvasName);
  }
  if (Gallery_Model* model = _gallery_model.get()) {
    model->Initialize();
    const eng::Ref<GalleryController> self(this);
    model->clickSkin.Add([self](int32_t id) -> Routine {
      GalleryController* g = self.get();
      return g ? g->OnClickChest(id) : Routine();
    });
  }
  // Until it opens, the room's camera would paint the hall over the home
  // screen and its taps would focus skins nobody sees.
  gameObject()->SetActive(false);
}

Routine GalleryController::Open() {
  Menu_Gallery* menu = _menu_gallery.get();
  // A menu still closing from the last visit is waited for, so that its closing does not run into
  // the new opening.
  if (menu) co_yield menu->WaitClose();
  gameObject()->SetActive(true);
  // Pages count from 1, and -1 stands for no focused skin. Both are reset here, so each visit
  // starts at the first page in the overview.
  _current_page = 1;
  _current_skin_id = -1;
  _is_focusing = false;
  _SetBlockInput(false);
  if (Gallery_Model* model = _gallery_model.get()) model->Setup();
  CoverHud(true);
  if (menu) {
    menu->Setup(true, 1);
    // Started on its own and not waited for, so the main camera is switched off without waiting
    // for the menu's opening to end.
    Co::Run(menu->Open());
  }
  // The coin counter and the confetti stay on their camera: the player sees
  // the coins they spend here and the burst of a new skin.
  ShowCameraRig(false);
}

Routine GalleryController::Close() {
  // The main camera comes back before the menu starts to close, and the room is switched off only
  // after that.
  ShowCameraRig(true);
  if (Menu_Gallery* menu = _menu_gallery.get()) co_yield menu->Close();
  gameObject()->SetActive(false);
  CoverHud(false);
  // A gold switch here changes the equipped look.
  if (Player* player = StagePool::Rent<Player>("Player")) player->ApplyModelMaterial();
}

// Leaves through the sub menu's transition to the home screen and does not call Close itself.
void GalleryController::OnBackHome() { SubMenuController::instance()->Transition(eSubMenuKind::Home); }

Routine GalleryController::OnBack() { return LeaveChest(); }

Routine GalleryController::OnNextPage() {
  if (is_last_page()) co_return;
  _SetBlockInput(true);
  // Raised before the move because the model takes the number of the page it is going to, and
  // whether that is the last one. With three pages, leaving page 2 passes 3 and true.
  ++_current_page;
  if (Gallery_Model* model = _gallery_model.get()) co_yield model->ToNextPage(_current_page, _current_page >= _max_page);
  if (Menu_Gallery* menu = _menu_gallery.get()) menu->AfterNextPage(is_last_page(), _current_page);
  _SetBlockInput(false);
}

Routine GalleryController::OnPrevPage() {
  if (is_first_page()) co_return;
  _SetBlockInput(true);
  // The mirror of OnNextPage: leaving page 2 passes 1 and true, for the first page.
  --_current_page;
  if (Gallery_Model* model = _gallery_model.get()) co_yield model->ToPrevPage(_current_page, _current_page <= 1);
  if (Menu_Gallery* menu = _menu_gallery.get()) menu->AfterPrevPage(is_first_page(), _current_page);
  _SetBlockInput(false);
}

Routine GalleryController::OnClickChest(int32_t skin_id) {
  // One skin at a time: the back button leaves it first.
  if (_current_skin_id != -1 || _is_focusing) co_return;
  // This flag covers the flight and the id covers the stay after it. The id is stored only once
  // the flight is over, so until then the buying handlers find no focused skin.
  _is_focusing = true;
  co_yield FocusChest(skin_id);
  _is_focusing = false;
  _current_skin_id = skin_id;
}

Routine GalleryController::FocusChest(int32_t id) {
  _SetBlockInput(true);
  Menu_Gallery* menu = _menu_gallery.get();
  if (menu) menu->BeforeFocusChest();
  Gallery_Model* model = _gallery_model.get();
  if (model) co_yield model->FocusChest(id);
  // The lock state is read after the flight, and a missing model counts as not locked. The menu's
  // own routine runs alongside, so input is freed without waiting for it.
  if (menu) Co::Run(menu->AfterFocusChest(id, model && model->IsLock(id)));
  _SetBlockInput(false);
}

Routine GalleryController::LeaveChest() {
  // Cleared before the flight back, so a purchase or look handler that fires meanwhile finds no
  // skin and does nothing.
  _current_skin_id = -1;
  _SetBlockInput(true);
  Menu_Gallery* menu = _menu_gallery.get();
  if (menu) Co::Run(menu->BeforeLeaveChest());
  if (Gallery_Model* model = _gallery_model.get()) co_yield model->LeaveChest();
  if (menu) menu->AfterLeaveChest();
  _SetBlockInput(false);
}

Routine GalleryController::PlayAds(std::function<void(bool)> complete) {
  _SetBlockInput(true);
  co_yield ProgressionServices::PlayRewardedVideo();
  // Read only after the video routine has ended. The callback is told the result either way, and
  // it runs before input is freed.
  const bool gained = ProgressionServices::IsGainReward();
  if (gained) ProgressionServices::SendRewardEvent(ProgressionServices::eReward::SkinGain);
  if (complete) complete(gained);
  _SetBlockInput(false);
}

Routine GalleryController::OnBuySkinForCoin() {
  const MasterData_Skin::Skin* row = _FocusedRow();
  SaveDataHolder* save = Save();
  if (!row || !save || row->skin_buy_type != eSkinBuyType::Coin) co_return;
  const int32_t id = _current_skin_id;
  const Gallery_Model* model = _gallery_model.get();
  const SaveData_Skin* record = save->system_data.PeekSkin(id);
  // The button is only there for a skin that can be bought; a stale press buys nothing twice.
  if ((record && record->isOpen) || (model && model->IsLock(id))) co_return;
  const int32_t price = row->release_count;
  // A price below nothing in the table would pay the player for the skin.
  if (price < 0) {
    eng::Log::Warning("gallery: skin {} has the price {}; it is not sold for coins", id, price);
    co_return;
  }
  // A balance equal to the price is enough: 500 coins buy a skin at 500, 499 do nothing. A price
  // of 0 passes as well.
  if (save->system_data.coinNum() < price) co_return;
  CoinReward::Spend(price);
  co_yield _GainSkin(id);
}

Routine GalleryController::OnBuySkinForAds() {
  // Copied before the video, so the reward goes to the skin that was focused when the button was
  // pressed, whatever is focused afterwards.
  const int32_t id = _current_skin_id;
  SaveDataHolder* save = Save();
  if (id < 0 || !save) co_return;
  const SaveData_Skin* record = save->system_data.PeekSkin(id);
  const Gallery_Model* model = _gallery_model.get();
  if ((record && record->isOpen) || (model && model->IsLock(id))) co_return;
  bool gained = false;
  // `gained` is captured by reference; it lives in this routine's frame, which stays in place
  // while it waits for the video.
  Routine ads = PlayAds([&gained](bool ok) { gained = ok; });
  co_yield ads;
  if (gained) co_yield _GainSkin(id);
}

Routine GalleryController::UpgradeSkin() {
  const int32_t id = _current_skin_id;
  SaveDataHolder* save = Save();
  if (id < 0 || !save) co_return;
  const SaveData_Skin* before = save->system_data.PeekSkin(id);
  // Only a skin that is owned and not yet upgraded goes on to the video.
  if (!before || !before->isOpen || before->isUpgrade()) co_return;
  bool gained = false;
  Routine ads = PlayAds([&gained](bool ok) { gained = ok; });
  co_yield ads;
  if (!gained) co_return;
  ProgressionServices::SendRewardEvent(ProgressionServices::eReward::Upgrade);
  // The upgrade must be recorded before the next call, because ValidateSkinMaterial refuses gold
  // to a skin that is not upgraded. That call also writes the save.
  if (SaveData_Skin* record = save->system_data.FindSkin(id)) record->UpGrade();
  ValidateSkinMaterial(true);
}

void GalleryController::OnClickGoldButton() { ValidateSkinMaterial(true); }

void GalleryController::OnClickRegularButton() { ValidateSkinMaterial(false); }

Routine GalleryController::_GainSkin(int32_t skin_master_id) {
  SaveDataHolder* save = Save();
  if (!save) co_return;
  SaveData_Skin* record = save->system_data.FindSkin(skin_master_id);
  if (!record) co_return;
  // Set before the menu, the model and the lock are refreshed, so that each refresh works from a
  // skin already owned.
  record->isOpen = true;
  Gallery_Model* model = _gallery_model.get();
  if (Menu_Gallery* menu = _menu_gallery.get())
    menu->UpdateMainButton(_current_skin_id, model && model->IsLock(_current_skin_id));
  if (model) model->UpdateSkinModel(skin_master_id, false);
  // Equipped before the save is written, so the new choice is saved together with the ownership.
  SetSkin(skin_master_id);
  save->SystemSave();
  // The confetti waits until the lead's lock has been updated.
  if (model) co_yield model->UpdateCurrentChestLockState();
  Menu_Confetti::Play();
}

// Records the skin as the chosen one for its type, then has the visible look rebuilt. An id
// without a row in the skin table changes nothing.
void GalleryController::SetSkin(int32_t skin_master_id) {
  const MasterData_Skin::Skin* row = SkinRow(skin_master_id);
  SaveDataHolder* save = Save();
  if (!row || !save) return;
  save->system_data.SetSkinId(row->type, skin_master_id);
  // A registered set-up hook takes precedence; the in-game display is asked directly only when
  // there is none.
  if (ProgressionServices::current().setUpSkin) {
    ProgressionServices::SetUpSkin(row->type);
  } else if (Menu_InGame* hud = ui::Find<Menu_InGame>(Menu_InGame::kCanvasName)) {
    hud->SetUpSkin(row->type);
  }
}

// Shared by the gold button, the regular button and a finished upgrade. It acts on the focused
// skin, changes the record first, then refreshes the menu and the model from it, and saves last.
void GalleryController::ValidateSkinMaterial(bool is_gold) {
  SaveDataHolder* save = Save();
  if (_current_skin_id < 0 || !save) return;
  SaveData_Skin* record = save->system_data.FindSkin(_current_skin_id);
  // Only an upgraded skin has a gold look to switch to.
  if (!record || (is_gold && !record->isUpgrade())) return;
  if (is_gold) record->ChangeGold();
  else record->ChangeRegular();
  Gallery_Model* model = _gallery_model.get();
  if (Menu_Gallery* menu = _menu_gallery.get())
    menu->UpdateMainButton(_current_skin_id, model && model->IsLock(_current_skin_id));
  if (model) model->UpdateSkinModel(_current_skin_id, true);
  save->SystemSave();
}

}  // namespace Orvane
