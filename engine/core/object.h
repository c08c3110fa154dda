#pragma once
// The base of every scene object and component, and the safe handle to one.
//
// Every Object takes a slot in a process-wide table; a handle (Ref) remembers
// the slot and its generation, so it reads empty as soon as the object is gone,
// however the object was destroyed. Handles are how game code refers to other
// objects across frames.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace eng {

struct TypeInfo;

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  friend bool operator==(const ObjectId&, const ObjectId&) = default;
  explicit operator bool() const { return generation != 0; }
  uint64_t packed() const { return (uint64_t(generation) << 32) | index; }
  static ObjectId FromPacked(uint64_t v) { return {uint32_t(v), uint32_t(v >> 32)}; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  ObjectId id() const { return id_; }
  // Distinct for every object ever created in this process.
  uint64_t instanceId() const { return id_.packed(); }

  // The registered type of the most derived class, when it has one.
  virtual const TypeInfo* type() const { return nullptr; }

  // The live object with this id, or nullptr.
  static Object* Resolve(ObjectId id);
  static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
  // Number of live objects (tests, leak checks).
  static size_t LiveCount();

 protected:
  // Makes every handle to this object read empty now, before its destructor
  // runs, so that nothing reaches a half-destroyed object.
  void ReleaseId();

 private:
  ObjectId id_;
  std::string name_;
};

// A handle that reads empty once its object is destroyed. T may be any class
// reachable from an Object (an interface a component implements, too): the
// handle keeps the object's id for liveness and the T pointer for access.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // From an object that is itself an Object.
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*> && std::is_base_of_v<Object, U>, int> = 0>
  Ref(U* p) : ptr_(p) {
    if (p) id_ = p->id();
  }
  // From a pointer of an interface together with the object that implements it.
  Ref(T* p, const Object* owner) : ptr_(p) {
    if (p && owner) id_ = owner->id();
    if (!owner) ptr_ = nullptr;
  }
  template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
  Ref(const Ref<U>& o) : id_(o.id()), ptr_(o.unsafe_raw()) {}

  T* get() const { return (ptr_ && Object::IsAlive(id_)) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  ObjectId id() const { return id_; }
  // The stored pointer without the liveness check; only for conversions.
  T* unsafe_raw() const { return ptr_; }

  template <class U>
  bool operator==(const Ref<U>& o) const { return get() == o.get() && (get() || id_ == o.id()); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

 private:
  ObjectId id_;
  T* ptr_ = nullptr;
};

template <class T>
Ref<T> MakeRef(T* p) { return Ref<T>(p); }

}  // namespace eng

template <class T>
struct std::hash<eng::Ref<T>> {
  size_t operator()(const eng::Ref<T>& r) const noexcept { return std::hash<uint64_t>()(r.id().packed()); }
};
