#pragma once
// The cameras of the game by name: "MainCamera" (play), "UICamera" (menus),
// "SystemCamera" (coin counter, coin effects and the screens that convert
// positions for them). Menus bind their canvases through it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/camera.h"
#include "game/frame/singleton_component.h"

namespace Orvane {

class CameraHolder : public SingletonComponent<CameraHolder> {
  ENG_COMPONENT(CameraHolder, SingletonComponent<CameraHolder>)
 public:
  // Registered under their objects' names when the holder is created.
  std::vector<eng::Ref<eng::Camera>> _cameras;
  ENG_FIELDS(CameraHolder, _cameras)

  bool ReceivesUpdates() const override { return false; }

  // The first registration of a name wins, while its camera lives.
  void Register(const std::string& name, eng::Camera* camera);
  eng::Camera* GetCamera(std::string_view name) const;
  // Switches the named camera's object on or off; nothing for an unknown name.
  void SetActiveCamera(std::string_view name, bool enable);

 protected:
  void OnAwake() override;

 private:
  std::map<std::string, eng::Ref<eng::Camera>, std::less<>> _camera_table;
};

}  // namespace Orvane
