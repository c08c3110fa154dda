#pragma once
// Everything the game needs before its first scene, and the first scene
// itself. Configure points the asset layer at the content, the save file,
// event log and preferences at the data folder, and fills in the hooks the
// subsystems ask of the start-up (sounds and vibration for stage play, the
// skin re-dressing and title refresh for the progression screens, the
// opponents' links). BuildFirstScene makes the interface cameras, the
// colour fade and the part manager, which enters Logo on the next frame.
//
//   eng::World world;
//   GameSetup::Configure(options);
//   GameSetup::BuildFirstScene();
//   eng::App(world, platform).Run();
#include <filesystem>

#include "game/content/message/message_manager.h"

namespace Orvane {

struct GameOptions {
  // The built-in resources, then the content the build generated.
  std::filesystem::path assets;
  std::filesystem::path generatedAssets;
  // Where bundle files are shipped; empty: none (the JSON tables are read).
  std::filesystem::path streamingAssets;
  // Save file, event log and preferences; empty: the user's data folder.
  std::filesystem::path dataDir;
  MessageManager::eLanguage language = MessageManager::eLanguage::JP;
};

struct GameSetup {
  static constexpr const char* kFadeTemplate = "Canvas_Fade";
  static constexpr const char* kSettingsTemplate = "GameConstant";

  static void Configure(const GameOptions& options);
  static void BuildFirstScene();
  // After the resource scene has loaded: the gameplay camera goes into the
  // camera holder as "MainCamera".
  static void RegisterMainCamera();
};

}  // namespace Orvane
