/*
 * Gives stage code its outside services through optional functions kept per world. With a function
 * unset, sounds and vibrations do nothing and the tutorial questions answer false, so a stage can
 * run without them.
 */
#include "game/stage/stage_services.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ui/widgets/camera_holder.h"

namespace Orvane {

StageServices& StageServices::current() { return eng::World::current().service<StageServices>(); }

void StageServices::PlaySE(GameConstant::eSE se) {
  if (auto& f = current().playSE) f(se);
}

void StageServices::Vibrate(eVibration kind) {
  if (auto& f = current().vibrate) f(kind);
}

bool StageServices::IsWaitTutorial() {
  auto& f = current().isWaitTutorial;
  return f && f();
}

bool StageServices::IsTutorialPlaying() {
  auto& f = current().isTutorialPlaying;
  return f && f();
}

// Asks the world's function first, then the camera holder, then the scene for an object of that
// name. A miss falls through to the next source, and null is returned only after all three.
eng::Camera* StageServices::GetCamera(std::string_view name) {
  if (auto& f = current().findCamera)
    if (eng::Camera* c = f(name)) return c;
  if (CameraHolder::IsAvailable())
    if (eng::Camera* c = CameraHolder::instance()->GetCamera(name)) return c;
  if (eng::GameObject* g = eng::GameObject::Find(name))
    if (auto* c = g->GetComponentInChildren<eng::Camera>()) return c;
  eng::Log::Debug("stage: no camera named \"{}\"", name);
  return nullptr;
}

namespace StagePool {

// True means that the pool took the object back; null gives false.
bool Return(eng::GameObject* object) {
  if (!object) return false;
  ResourcePack* pack = ResourcePack::instance();
  if (pack && pack->Return(object)) return true;
  // Without a pool to take it back, the object is at least put away.
  object->SetActive(false);
  return false;
}

}  // namespace StagePool
}  // namespace Orvane
