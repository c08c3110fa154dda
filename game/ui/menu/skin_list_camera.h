#pragma once
// What the sub-menu transitions ask of the gameplay camera: move into the
// skin-list view, or back out of it (`is_reverse`). The gameplay camera
// implements this and hands itself to SubMenuController::SetCamera.
namespace Orvane {

class ISkinListCamera {
 public:
  virtual ~ISkinListCamera() = default;
  virtual void SkinListCamera(bool is_reverse) = 0;
};

}  // namespace Orvane
