#pragma once
// What stage play asks of the subsystems built above it: sound effects,
// vibration, whether a tutorial prompt holds the game, and cameras by name.
// Each world has one set of hooks; the game's start-up fills them in, tests
// fill in what they watch. An empty hook does nothing; cameras are looked for
// with the hook, then in the camera holder, then as the scene object of that name.
#include <functional>
#include <string_view>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "game/frame/pool/resource_pack.h"
#include "game/frame/settings/game_constant.h"

namespace Orvane {

struct StageServices {
  enum class eVibration { Light = 0, Heavy = 1, Medium = 2 };

  std::function<void(GameConstant::eSE)> playSE;
  std::function<void(eVibration)> vibrate;
  std::function<bool()> isWaitTutorial;
  std::function<bool()> isTutorialPlaying;
  std::function<eng::Camera*(std::string_view name)> findCamera;

  // The current world's hooks.
  static StageServices& current();

  static void PlaySE(GameConstant::eSE se);
  static void Vibrate(eVibration kind);
  static bool IsWaitTutorial();
  static bool IsTutorialPlaying();
  // "MainCamera", "UICamera", "SystemCamera".
  static eng::Camera* GetCamera(std::string_view name);
};

// Renting from the object pool of the resource scene, quiet when there is none.
namespace StagePool {

template <class T = eng::GameObject>
T* Rent(std::string_view name) {
  ResourcePack* pack = ResourcePack::instance();
  return pack ? pack->Rent<T>(name) : nullptr;
}
bool Return(eng::GameObject* object);
inline bool Return(const eng::Component* c) { return Return(c ? c->gameObject() : nullptr); }

}  // namespace StagePool
}  // namespace Orvane
