#include "game/ui/widgets/camera_holder.h"

#include "engine/core/game_object.h"

namespace Orvane {

ENG_REGISTER(CameraHolder)

void CameraHolder::OnAwake() {
  for (const auto& c : _cameras)
    if (eng::Camera* cam = c.get()) Register(cam->gameObject()->name(), cam);
}

void CameraHolder::Register(const std::string& name, eng::Camera* camera) {
  if (!camera) return;
  auto it = _camera_table.find(name);
  // A name whose camera has been destroyed is free again, or a scene that
  // rebuilds its camera could never register it.
  if (it != _camera_table.end() && it->second) return;
  _camera_table[name] = camera;
}

eng::Camera* CameraHolder::GetCamera(std::string_view name) const {
  auto it = _camera_table.find(name);
  return it == _camera_table.end() ? nullptr : it->second.get();
}

void CameraHolder::SetActiveCamera(std::string_view name, bool enable) {
  if (eng::Camera* c = GetCamera(name)) c->gameObject()->SetActive(enable);
}

}  // namespace Orvane
