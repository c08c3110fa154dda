/*
 * Runs the logo part, which loads the game's data behind the loading screen and then hands over to
 * Main. Setup starts two routines side by side: ResourceLoad does the loading, while Execute asks
 * for Main as soon as the part manager is idle. That request may come long before loading ends, so
 * OnTerminate does the holding back: it waits for _is_finished_loading, the save and the loading
 * screen before it starts the fade.
 */
#include "game/startup/part_logo.h"

#include "engine/assets/scene_loader.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/content/assets/asset_bundle_loader.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/part/part_manager.h"
#include "game/frame/routine/co.h"
#include "game/sound/sound_manager.h"
#include "game/startup/game_setup.h"
#include "game/ui/fade/fade_manager.h"
#include "game/ui/menu/menu_manager.h"

namespace Orvane {

ENG_REGISTER(Part_Logo)

StartupLanguage& StartupLanguage::current() { return eng::World::current().service<StartupLanguage>(); }

void Part_Logo::Initialize() { eng::Input::setMultiTouchEnabled(false); }

Routine Part_Logo::Setup(PartArguments) {
  MessageManager::instance()->language(StartupLanguage::current().language);
  MessageManager::instance()->LoadAll();
  {
    LoaderRelease release{AssetBundleLoader::Create(Menu_Loading::kFolder)};
    co_yield MenuManager::instance()->Load(release.loader, Menu_Loading::kCanvasName, menuRoot.get());
    Menu_Loading* loading = nullptr;
    if (MenuManager::instance()->TryGet<Menu_Loading>(Menu_Loading::kCanvasName, loading) && loading) {
      _menu_loading = loading;
      // A menu collects its tweens while it is switched on.
      loading->gameObject()->SetActive(true);
      co_yield loading->Initialize();
      // Looked up again through the Ref, because the screen may have gone during the yield above.
      if (Menu_Loading* l = _menu_loading.get()) l->gameObject()->SetActive(false);
    } else {
      eng::Log::Debug("start-up: no loading screen; loading goes on without it");
      co_yield nullptr;
    }
  }
  Co::Run(ResourceLoad());
  Co::Run(Execute());
}

Routine Part_Logo::ResourceLoad() {
  if (Menu_Loading* loading = _menu_loading.get()) Co::Run(loading->Open());
  // Not waited for here, so the master data loads alongside the sound set-up and the scene;
  // waitLoading below joins it.
  Co::Run(MasterDataManager::instance()->LoadAll());
  while (!SoundManager::instance()->isInitialized()) co_yield nullptr;

  auto scene = eng::SceneLoader::LoadAdditiveAsync(kResourceScene);
  while (!scene->isDone()) co_yield nullptr;
  if (!scene->scene()) eng::Log::Warning("start-up: no scene \"{}\"; the game has no ready-made objects", kResourceScene);
  // Has to follow the scene load, which brings in the gameplay camera.
  GameSetup::RegisterMainCamera();

  co_yield MasterDataManager::instance()->waitLoading();
  co_yield SoundManager::instance()->LoadSound(kSoundPath, nullptr);
  _is_finished_loading = true;
  // OnTerminate waits for IsLoadCompleted, which stays false as long as the screen still counts
  // itself as loading.
  if (Menu_Loading* loading = _menu_loading.get()) loading->LoadCompleate();
}

Routine Part_Logo::Execute() {
  while (PartManager::instance()->isTransiting) co_yield nullptr;
  PartManager::instance()->RequestTransition(PartDefinitions::ePart::Main);
}

Routine Part_Logo::OnTerminate() {
  while (!_is_finished_loading) co_yield nullptr;
  co_yield SaveDataHolder::instance()->SystemLoad();
  for (;;) {
    const Menu_Loading* loading = _menu_loading.get();
    // With no loading screen there is nothing to wait for.
    if (!loading || loading->IsLoadCompleted) break;
    co_yield nullptr;
  }
  co_yield FadeManager::instance()->FadeStart(eFadeType::Color);
  while (MessageManager::instance()->isLoading()) co_yield nullptr;
  _menu_loading.reset();
}

}  // namespace Orvane
