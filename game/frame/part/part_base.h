#pragma once
// Base of the app's parts: one lives at a time, and the menus it loads sit
// under its menu root so that they go with it.
#include "engine/core/game_object.h"
#include "game/frame/part/part_definitions.h"
#include "game/frame/routine/routine.h"

namespace Orvane {

class PartBase : public eng::Component {
  ENG_COMPONENT(PartBase, eng::Component)
 public:
  // "<part object name>_MenuRoot", a child made when the part is created.
  eng::Ref<eng::Transform> menuRoot;

  virtual void Initialize() = 0;
  virtual Routine Setup(PartArguments arguments) = 0;
  virtual Routine Execute() = 0;
  virtual Routine OnTerminate() = 0;

 protected:
  void Awake() final;
};

}  // namespace Orvane
