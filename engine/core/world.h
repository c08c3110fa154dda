#pragma once
// The world: every scene object, the frame passes, time, random numbers and
// input. One world is current at a time; tests make their own.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace eng {

class Scene {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  // Templates live in a hidden scene: never updated, never found by name.
  bool hidden() const { return hidden_; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class World;
  std::string name_;
  bool loaded_ = true;
  bool hidden_ = false;
};

// Where engine systems (physics, animation, rendering) hook into the frame.
enum class FramePhase {
  FrameStart,     // after input, before the physics steps
  PhysicsStep,    // once per physics step, after the components' FixedUpdate
  AfterUpdate,    // after every Update
  AfterLateUpdate,// after every LateUpdate: animators, tweens, particles
  Render,
  EndOfFrame,     // after deferred destruction
  Count
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* currentOrNull();

  // Objects and scenes. `transformType` must be Transform or derive from it.
  GameObject* CreateObject(std::string name, Scene* scene = nullptr, const TypeInfo* transformType = nullptr);
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene* s) { activeScene_ = s; }
  Scene* CreateScene(std::string name);
  Scene* GetSceneByName(std::string_view name) const;
  Scene* templateScene() const { return templateScene_; }
  // Destroys every object of the scene at the end of the frame and forgets it.
  void UnloadScene(Scene* scene);
  const std::vector<GameObject*>& objects() const { return objects_; }
  void MoveToScene(GameObject* root, Scene* scene);

  // Destruction happens at the end of the frame (or once `delay` seconds of
  // game time have passed); handles read empty from then on.
  void Destroy(Object* o, float delay = 0.0f);
  // Destroys at once; for engine code that owns the object outright.
  void DestroyImmediate(Object* o);

  // One whole frame: physics steps, updates, late updates, systems, render,
  // destruction. `unscaledDelta` is the real time since the last frame.
  void Frame(float unscaledDelta);
  // The parts of a frame, for hosts that interleave their own work.
  void BeginFrame(float unscaledDelta);
  void RunFixedSteps();
  void RunUpdate();
  void RunLateUpdate();
  void EndFrame();

  // Hooks for engine systems, run in registration order within a phase.
  int AddSystem(FramePhase phase, std::function<void()> fn);
  void RemoveSystem(int id);

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // Per-world engine services (physics world, prefab library, ...), made on
  // first use and destroyed after every object, newest first.
  template <class T>
  T& service() {
    for (auto& [k, v] : services_)
      if (k == std::type_index(typeid(T))) return *static_cast<T*>(v.get());
    auto p = std::make_shared<T>();
    T& ref = *p;
    services_.emplace_back(std::type_index(typeid(T)), std::move(p));
    return ref;
  }
  template <class T>
  T* findService() {
    for (auto& [k, v] : services_)
      if (k == std::type_index(typeid(T))) return static_cast<T*>(v.get());
    return nullptr;
  }

  TimeState& time() { return time_; }
  RandomState& random() { return random_; }
  InputState& input() { return input_; }
  ScreenState& screen() { return screen_; }
  int maxFixedStepsPerFrame = 8;

  // Component life, called by GameObject and Component.
  void OnComponentAttached(Component* c);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  // While loading a document, components wake only when it is complete.
  void BeginConstruction() { ++constructing_; }
  void EndConstruction(GameObject* root);
  bool constructing() const { return constructing_ > 0; }

 private:
  template <class F>
  void RunPass(F&& f);
  void RunSystems(FramePhase phase);
  void ProcessDestruction();
  void DestroyObjectNow(GameObject* g);
  void DestroyComponentNow(Component* c);
  void DeleteTree(GameObject* g);
  void Wake(GameObject* g);

  struct PendingDestroy {
    ObjectId id;
    float due;
  };
  struct System {
    int id;
    FramePhase phase;
    std::shared_ptr<std::function<void()>> fn;
  };

  World* previous_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* activeScene_ = nullptr;
  Scene* templateScene_ = nullptr;
  std::vector<GameObject*> objects_;  // owned; deleted by DeleteTree
  std::vector<Component*> pass_;      // components in the frame passes; holes compacted per frame
  size_t passHoles_ = 0;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<System> systems_;
  int nextSystemId_ = 1;
  int constructing_ = 0;
  float fixedAccumulator_ = 0;
  TimeState time_;
  RandomState random_;
  InputState input_;
  ScreenState screen_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
  bool tearingDown_ = false;
};

// Shorthands for the current world.
inline void Destroy(Object* o, float delay = 0.0f) { World::current().Destroy(o, delay); }

}  // namespace eng
