/*
 * Takes the game from the end of loading to the title screen and settles which world the save
 * starts in. Setup runs everything in sequence, waiting for one menu's Initialize to end before it
 * starts the next, then wires the sub-menu actions, prepares the world data and opens the title.
 * World data has to be set up before the world's bullets are registered, because the bullets are
 * chosen by the current world id that step may have just written. Execute and OnTerminate end at
 * once.
 */
#include "game/startup/part_main.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/stage_table.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/pool/resource_pack.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/menu_error.h"
#include "game/progression/menu_skin_list.h"
#include "game/screens/menu_title.h"
#include "game/screens/screen_links.h"
#include "game/services/vantry_sdk.h"
#include "game/services/vibration.h"
#include "game/stage/main_camera_controller.h"
#include "game/startup/optional_parts.h"
#include "game/ui/menu/sub_menu_controller.h"

namespace Orvane {

ENG_REGISTER(Part_Main)

Routine InitializeRentedMenu(const char* name, MenuBase** out) {
  ResourcePack* pack = ResourcePack::instance();
  eng::GameObject* g = pack ? pack->Rent(name) : nullptr;
  MenuBase* menu = g ? g->GetComponent<MenuBase>() : nullptr;
  // Written before the first wait and also on failure, so the caller reads nullptr when the pack
  // has no such menu.
  if (out) *out = menu;
  if (!menu) {
    eng::Log::Debug("start-up: no menu \"{}\" in the resource pack", name);
    co_return;
  }
  // The object can be destroyed while Initialize is waited for, so what follows goes through these
  // references and not the raw pointers.
  eng::Ref<eng::GameObject> object(g);
  eng::Ref<MenuBase> ref(menu);
  // Has to come before Initialize, which collects only the tweens that are active at that moment.
  g->SetActive(true);
  co_yield menu->Initialize();
  // Every menu starts closed: a screen left switched on would count as open,
  // and opening it later would do nothing. One that began opening while it
  // was set up stays as it is.
  MenuBase* m = ref.get();
  if (eng::GameObject* o = object.get(); o && m && !Co::IsRun(m->opening())) o->SetActive(false);
}

Routine Part_Main::_InitializeMenu(const char* name) {
  MenuBase* menu = nullptr;
  co_yield InitializeRentedMenu(name, &menu);
  // The pointer is only tested here, not followed; names the pack could not supply are not
  // counted.
  if (menu) ++_initialized;
}

Routine Part_Main::Setup(PartArguments) {
  VantrySDK::Analytics().Initialize();
  AndroidVibration::Initialize();

  for (const char* name : kMenuOrder) co_yield _InitializeMenu(name);
  co_yield OptionalParts::InitializeGallery(kGallery);
  co_yield _InitializeMenu(Menu_SkinList::kCanvasName);
  co_yield _InitializeMenu(Menu_SkinList::kCharaCanvasName);
  co_yield _InitializeMenu(Menu_Title::kCanvasName);
  // The network error dialog lives outside the resource scene.
  co_yield Menu_Error::Load();

  _RegisterSubMenus();
  VantrySDK::CrossPromo().ShowInterstitial(nullptr);
  VantrySDK::CrossPromo().RequestSquare();
  SetupSaveWorldData();
  RegisterWorldResources();

  ResourcePack* pack = ResourcePack::instance();
  if (Menu_Title* title = pack ? pack->Rent<Menu_Title>(Menu_Title::kCanvasName) : nullptr) {
    co_yield title->Open(true);
  } else {
    eng::Log::Warning("start-up: no title screen in the resource pack");
  }
  Co::Run(Execute());
}

void Part_Main::_RegisterSubMenus() {
  SubMenuController* sub = SubMenuController::instance();
  ResourcePack* pack = ResourcePack::instance();
  if (!pack) return;
  const auto both = [&](eSubMenuKind kind, MenuBase* menu) {
    if (!menu) return;
    eng::Ref<MenuBase> ref(menu);
    // The action holds a reference, not a raw pointer, so a menu destroyed later yields an empty
    // routine instead of a call on a dead object.
    sub->RegisterOpenAction(kind, [ref]() -> Routine {
      MenuBase* m = ref.get();
      return m ? m->OpenSubMenu() : Routine();
    });
    sub->RegisterCloseAction(kind, [ref]() -> Routine {
      MenuBase* m = ref.get();
      return m ? m->CloseSubMenu() : Routine();
    });
  };
  both(eSubMenuKind::Home, pack->Rent<Menu_Title>(Menu_Title::kCanvasName));
  both(eSubMenuKind::Skin, pack->Rent<Menu_SkinList>(Menu_SkinList::kCanvasName));
  both(eSubMenuKind::CharaSkin, pack->Rent<Menu_SkinList>(Menu_SkinList::kCharaCanvasName));
  OptionalParts::RegisterGallerySubMenu(*sub, kGallery);
  if (MainCameraController::IsAvailable()) {
    MainCameraController* rig = MainCameraController::instance();
    sub->SetCamera(rig, rig);
  }
}

Routine Part_Main::Execute() { co_return; }
Routine Part_Main::OnTerminate() { co_return; }

int32_t Part_Main::GetWorldIdFromStageData(int32_t stage_id) {
  const auto* table = MasterDataManager::Table<MasterData_StageTable>();
  // Rows are looked up one above the stage id: stage 0 reads row 1.
  const auto* row = table ? table->Find(stage_id + 1) : nullptr;
  if (!row) return 0;
  // At least one world is assumed so that the clamp's upper bound cannot fall below 0.
  const int32_t worlds = std::max(1, GameConstant::settings().MaxWorldNum);
  // With 5 worlds, skin 18 gives world 2, skin 30 gives 14 and is held to 4, and skin 10 gives -6
  // and is held to 0.
  return std::clamp(row->environment_skin_id - 16, 0, worlds - 1);
}

void Part_Main::SetupSaveWorldData() {
  SystemSaveData& data = SaveDataHolder::instance()->system_data;
  SaveData_World& world = data.world;
  // World 0's flag doubles as the mark that this setup has been done; it is set below whatever
  // world the stage maps to, so later launches stop here.
  if (world.IsWorldSelectFlag(0)) return;
  const int32_t id = GetWorldIdFromStageData(data.stage);
  world.currentWorldId = id;
  world.SetWorldSelectFlag(id, true);
  world.SetWorldSelectFlag(0, true);
  world.LotteryNextWorld();
}

void Part_Main::RegisterWorldResources() {
  const SystemSaveData& data = SaveDataHolder::instance()->system_data;
  OptionalParts::RegisterWorldBullets(data.world.currentWorldId);
}

}  // namespace Orvane
