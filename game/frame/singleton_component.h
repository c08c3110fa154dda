#pragma once
// Base of the one-per-app managers. `instance()` finds or makes the manager on
// a scene object named after the class ("Orvane.SoundManager"); a second copy
// of a manager removes itself as soon as it is created.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Orvane {

template <class T>
class SingletonComponent : public eng::Component {
 public:
  // Transparent to the type registry: T's base there is Component.
  static eng::TypeInfo& StaticType() { return eng::Component::StaticType(); }

  static T* instance() {
    if (T* t = s_instance.get()) return t;
    const std::string name = ObjectName();
    eng::GameObject* g = eng::GameObject::Find(name);
    if (!g) g = eng::GameObject::Create(name);
    T* c = g->AddComponent<T>();
    // On an inactive object the creation step has not run yet; store it anyway.
    if (!s_instance) s_instance = c;
    return s_instance.get();
  }
  static bool IsAvailable() { return static_cast<bool>(s_instance); }
  static std::string ObjectName() { return eng::ReadableTypeName(typeid(T)); }

 protected:
  // Managers put their own creation work in OnAwake, which runs only for the
  // copy that became the instance.
  void Awake() final {
    if (T* existing = s_instance.get(); existing && existing != this) {
      eng::Destroy(this);
      return;
    }
    s_instance = static_cast<T*>(this);
    OnAwake();
  }
  virtual void OnAwake() {}

 private:
  static inline eng::Ref<T> s_instance;
};

}  // namespace Orvane
