/*
 * Prepares the services the game leans on and then builds the objects of its first scene.
 * Configure comes first: it sets the asset roots through which BuildFirstScene loads its two
 * templates, and it stores the language that the logo part reads in its Setup. The hooks it
 * installs look up their targets when called, so the sound manager and the menus need not exist
 * yet. RegisterMainCamera belongs later, once the gameplay camera's rig is there.
 */
#include "game/startup/game_setup.h"

#include "engine/assets/assets.h"
#include "engine/assets/preferences.h"
#include "engine/canvas/font.h"
#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "game/content/save/save_data_base.h"
#include "game/frame/part/part_manager.h"
#include "game/frame/settings/game_settings.h"
#include "game/progression/progression_services.h"
#include "game/progression/ui_atlas.h"
#include "game/screens/menu_in_game.h"
#include "game/screens/menu_title.h"
#include "game/services/event_log.h"
#include "game/services/vibration.h"
#include "game/sound/sound_manager.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/stage_services.h"
#include "game/startup/optional_parts.h"
#include "game/startup/part_logo.h"
#include "game/ui/fade/fade.h"
#include "game/ui/fade/fade_manager.h"
#include "game/ui/widgets/camera_holder.h"

namespace Orvane {

namespace {

void InstallStageServices() {
  StageServices& s = StageServices::current();
  s.playSE = [](GameConstant::eSE se) { SoundManager::instance()->PlaySE(se); };
  s.vibrate = [](StageServices::eVibration kind) {
    // A kind other than Heavy gives the light vibration.
    if (kind == StageServices::eVibration::Heavy) Vibration::VibrateHeavy();
    else Vibration::VibrateLight();
  };
}

// Gives null without a resource pack, and the callers test the result, so a hook fired before the
// menus exist does nothing.
template <class T>
T* PackMenu(const char* name) {
  ResourcePack* pack = ResourcePack::instance();
  return pack ? pack->Rent<T>(name) : nullptr;
}

void InstallProgressionServices() {
  ProgressionServices& p = ProgressionServices::current();
  p.setUpSkin = [](eSkinType type) {
    if (auto* hud = PackMenu<Menu_InGame>(Menu_InGame::kCanvasName)) hud->SetUpSkin(type);
  };
  p.updateTitleAfterComeBack = [] {
    if (auto* title = PackMenu<Menu_Title>(Menu_Title::kCanvasName)) title->UpdateCoinNumAfterComeBack();
  };
}

// Clearing depth alone keeps the picture drawn by cameras of lower depth. The camera is registered
// in the holder under the same name as its object.
eng::Camera* MakeInterfaceCamera(const char* name, float depth, int32_t culling_mask) {
  eng::GameObject* g = eng::GameObject::Create(name);
  auto* cam = g->AddComponent<eng::Camera>();
  cam->depth = depth;
  // Menus reach the screen through the canvas layer, not as scene objects.
  cam->clearFlags = eng::CameraClearFlags::Depth;
  cam->cullingMask = culling_mask;
  CameraHolder::instance()->Register(name, cam);
  return cam;
}

}  // namespace

void GameSetup::Configure(const GameOptions& o) {
  eng::AssetSettings s;
  s.resourcesRoot = o.assets;
  if (!o.generatedAssets.empty()) s.extraResourceRoots.push_back(o.generatedAssets);
  s.streamingAssetsPath = o.streamingAssets;
  eng::Assets::current().Configure(s);
  eng::Font::InstallDefaultLocator();
  // Before any menu document is read, so that its sprite names resolve.
  UIAtlas::Load();

  // The save, the event log and the preferences move together; with an empty dataDir none of their
  // paths is set here.
  if (!o.dataDir.empty()) {
    SaveDataBase::SetPersistentDataPath(o.dataDir);
    EventLog::SetPath(o.dataDir / EventLog::FILE_NAME);
    eng::Preferences::current().SetFile(o.dataDir / "prefs.json");
  }
  StartupLanguage::current().language = o.language;
  InstallStageServices();
  InstallProgressionServices();
  OptionalParts::InstallLinks();
}

void GameSetup::BuildFirstScene() {
  // The designers' settings, in force before anything reads them.
  if (eng::GameObject* templ = eng::Assets::current().LoadPrefab(kSettingsTemplate)) {
    eng::Instantiate(templ)->setName(kSettingsTemplate);
  } else {
    eng::Log::Warning("start-up: no \"{}\" document; the settings keep their defaults", kSettingsTemplate);
  }
  // The interface camera also draws the few models shown inside menus on the
  // interface layer (the boss in its cut-in).
  MakeInterfaceCamera("UICamera", 1, 1 << static_cast<int32_t>(GameSettings::eLayer::UI));
  // A mask of 0 matches no layer, so this camera draws no scene objects; depth 2 puts it after
  // UICamera with its 1.
  MakeInterfaceCamera("SystemCamera", 2, 0);
  FadeManager* fades = FadeManager::instance();
  if (eng::GameObject* templ = eng::Assets::current().LoadPrefab(kFadeTemplate)) {
    eng::GameObject* g = eng::Instantiate(templ);
    g->setName(kFadeTemplate);
    // The fade is registered while its object is still switched on; a template without a FadeBase
    // leaves Color with no fade from here.
    if (auto* fade = g->GetComponentInChildren<FadeBase>()) fades->AddFade(eFadeType::Color, fade);
    // The fade shows itself when it covers the screen.
    g->SetActive(false);
  } else {
    eng::Log::Warning("start-up: no \"{}\" document; scene changes are not faded", kFadeTemplate);
  }
  PartManager* parts = PartManager::instance();
  // This only names the part to begin with; entering it is left to the manager.
  parts->startPart = PartDefinitions::ePart::Logo;
}

void GameSetup::RegisterMainCamera() {
  // The test comes before instance(), so a game without the rig simply gets no MainCamera entry.
  if (!MainCameraController::IsAvailable()) return;
  MainCameraController* rig = MainCameraController::instance();
  if (eng::Camera* cam = rig->mainCamera()) CameraHolder::instance()->Register("MainCamera", cam);
}

}  // namespace Orvane
