#pragma once
// The first part: the loading screen with its bar while the messages, the
// designer tables, the resource scene with every ready-made object and the
// sounds load; as it ends, the progress record is read from the save file
// and the screen fades out. It then hands over to Main.
#include "game/content/message/message_manager.h"
#include "game/frame/part/part_base.h"
#include "game/startup/menu_loading.h"

namespace Orvane {

class Part_Logo : public PartBase {
  ENG_COMPONENT(Part_Logo, PartBase)
 public:
  // The additive scene that holds the pack of every menu and pooled object.
  static constexpr const char* kResourceScene = "resource";
  static constexpr const char* kSoundPath = "AssetBundles/InApp/Sound";

  void Initialize() override;
  Routine Setup(PartArguments arguments) override;
  Routine Execute() override;
  Routine OnTerminate() override;

  bool isFinishedLoading() const { return _is_finished_loading; }
  Menu_Loading* menuLoading() const { return _menu_loading.get(); }

 private:
  Routine ResourceLoad();

  bool _is_finished_loading = false;
  eng::Ref<Menu_Loading> _menu_loading;
};

// The message language the start-up loads; Japanese unless the command line
// chose another. Kept per world.
struct StartupLanguage {
  MessageManager::eLanguage language = MessageManager::eLanguage::JP;
  static StartupLanguage& current();
};

}  // namespace Orvane
