#pragma once
// Components: behaviour attached to a scene object.
//
// Life of a component: Awake when its object is first active in the hierarchy,
// OnEnable / OnDisable as it becomes active and enabled or stops being so,
// Start before its first update, then FixedUpdate on each physics step and
// Update and LateUpdate once per frame while active and enabled, OnDestroy at
// the end of the frame in which it (or its object) was destroyed.
#include "engine/core/object.h"
#include "engine/core/type.h"

namespace eng {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
 public:
  using Super = Component;
  static TypeInfo& StaticType();
  const TypeInfo* type() const override { return &StaticType(); }

  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}

  // Whether this component takes part in the per-frame passes at all.
  virtual bool ReceivesUpdates() const { return true; }

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and no OnDisable since
  bool destroyQueued_ = false;
  bool destroyed_ = false;       // OnDestroy delivered
  int32_t passIndex_ = -1;       // slot in the world's pass list
  int64_t wokenFrame_ = 0;       // components woken during a frame start in the next one
};

}  // namespace eng
