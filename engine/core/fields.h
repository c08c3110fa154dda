#pragma once
// Field registration: a class lists its serialisable fields once, and the same
// list loads, saves and clones it.
//
//   struct Difficulty {
//     float bulletSpeedMultiplier = 1;
//     float bulletSpeedBias = 0;
//     ENG_FIELDS(Difficulty, bulletSpeedMultiplier, bulletSpeedBias)
//   };
//
// A record that extends another record names it with `using FieldBase = Base;`
// and then lists only its own fields. Components register the same way (see
// type.h); their fields may also hold references to objects and assets.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/pp_for_each.h"

namespace eng {

class GameObject;
class Component;

// Writing side of serialisation. References are written by the context, which
// knows which objects belong to the document being written.
class SaveContext {
 public:
  virtual ~SaveContext() = default;
  virtual Json WriteReference(const Object* target);
};

// Reading side. Messages name the document and the field being read.
class LoadContext {
 public:
  explicit LoadContext(std::string source = "", LogLevel level = LogLevel::Debug)
      : source_(std::move(source)), level_(level) {}
  virtual ~LoadContext() = default;

  // Reads a reference; `assign` is called with the target (or nullptr), now or
  // once the whole document has been read.
  virtual void ReadReference(const Json& j, std::function<void(Object*)> assign);

  void Report(std::string_view message);
  const std::string& source() const { return source_; }
  int problems() const { return problems_; }

  // Field path bookkeeping for messages.
  void Push(std::string_view name) { path_.emplace_back(name); }
  void Pop() { path_.pop_back(); }
  std::string Path() const;

 private:
  std::string source_;
  LogLevel level_;
  std::vector<std::string> path_;
  int problems_ = 0;
};

struct FieldInfo {
  std::string name;
  std::function<void(const void* object, Json& out, SaveContext& ctx)> save;
  std::function<void(void* object, const Json& in, LoadContext& ctx)> load;
};

template <class T>
class FieldList;

// Marks the field lists written with ENG_FIELDS (templates, so that headers
// cost nothing until a type's fields are registered in its source file).
struct FieldsTag {};

template <class T>
concept HasMacroFields = requires { typename T::FieldsOwner; } && std::is_same_v<typename T::FieldsOwner, T>;
template <class T>
concept HasExplicitFields = requires { static_cast<void (*)(FieldList<T>&)>(&T::Fields); };
// The class lists fields of its own (not only inherited ones).
template <class T>
concept HasOwnFields = HasMacroFields<T> || HasExplicitFields<T>;

template <class T, class = void>
struct FieldCodec;  // specialised per field type below

template <class T>
concept Serializable = requires(const T& c, T& m, Json& j, const Json& cj, SaveContext& s, LoadContext& l) {
  FieldCodec<T>::Save(c, j, s);
  FieldCodec<T>::Load(m, cj, l);
};

template <class T>
class FieldList {
 public:
  explicit FieldList(std::vector<FieldInfo>& out) : out_(out) {}
  template <class M>
  FieldList& add(const char* name, M T::*member) {
    static_assert(Serializable<M>, "field type has no serialisation");
    out_.push_back(FieldInfo{
        name,
        [member](const void* o, Json& j, SaveContext& c) { FieldCodec<M>::Save(static_cast<const T*>(o)->*member, j, c); },
        [member](void* o, const Json& j, LoadContext& c) { FieldCodec<M>::Load(static_cast<T*>(o)->*member, j, c); }});
    return *this;
  }
  template <class M>
  FieldList& operator()(const char* name, M T::*member) { return add(name, member); }

 private:
  std::vector<FieldInfo>& out_;
};

// The first component of `object` (a scene object) that `matches`, or nullptr
// when `object` is no scene object or has none.
Object* FirstComponentOf(Object* object, bool (*matches)(Object*));

// Loads the named members of `in` into fields; absent members keep their value,
// unknown members are reported.
void LoadFieldsFrom(void* object, const std::vector<const std::vector<FieldInfo>*>& chain, const Json& in,
                    LoadContext& ctx, std::initializer_list<std::string_view> reserved = {});
void SaveFieldsTo(const void* object, const std::vector<const std::vector<FieldInfo>*>& chain, Json& out,
                  SaveContext& ctx);

// The fields of a record type, its bases' first.
template <class T>
const std::vector<const std::vector<FieldInfo>*>& RecordFields() {
  static const std::vector<const std::vector<FieldInfo>*> chain = [] {
    std::vector<const std::vector<FieldInfo>*> c;
    if constexpr (requires { typename T::FieldBase; }) {
      if constexpr (!std::is_same_v<typename T::FieldBase, T>) c = RecordFields<typename T::FieldBase>();
    }
    static std::vector<FieldInfo> own;
    FieldList<T> list(own);
    T::Fields(list);
    c.push_back(&own);
    return c;
  }();
  return chain;
}

// Whole-record conversions (tables, save data, settings).
template <HasOwnFields T>
Json ToJson(const T& v, SaveContext* ctx = nullptr) {
  SaveContext plain;
  Json j = Json::object();
  SaveFieldsTo(&v, RecordFields<T>(), j, ctx ? *ctx : plain);
  return j;
}
template <HasOwnFields T>
void FromJson(T& v, const Json& j, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Report("expected an object");
    return;
  }
  LoadFieldsFrom(&v, RecordFields<T>(), j, ctx);
}

// ---- codecs ---------------------------------------------------------------

template <>
struct FieldCodec<bool> {
  static void Save(bool v, Json& j, SaveContext&) { j = v; }
  static void Load(bool& v, const Json& j, LoadContext& c) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j.get<int64_t>() != 0;
    else c.Report("expected true or false");
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Save(T v, Json& j, SaveContext&) { j = v; }
  static void Load(T& v, const Json& j, LoadContext& c) {
    if (j.is_number_integer()) {
      if constexpr (std::is_signed_v<T>) {
        if (j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<T>::max())) {
          c.Report("number out of range");
          return;
        }
        int64_t x = j.get<int64_t>();
        if (x < int64_t(std::numeric_limits<T>::min()) || x > int64_t(std::numeric_limits<T>::max())) {
          c.Report("number out of range");
          return;
        }
        v = static_cast<T>(x);
      } else {
        if (!j.is_number_unsigned() || j.get<uint64_t>() > uint64_t(std::numeric_limits<T>::max())) {
          c.Report("number out of range");
          return;
        }
        v = static_cast<T>(j.get<uint64_t>());
      }
    } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
      // A whole number past what 64 bits hold has no integer to convert to.
      const double d = j.get<double>();
      if (!(d >= -0x1p63 && d < 0x1p63)) {
        c.Report("number out of range");
        return;
      }
      Json as_int = static_cast<int64_t>(d);
      Load(v, as_int, c);
    } else {
      c.Report("expected an integer");
    }
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static void Save(T v, Json& j, SaveContext& c) { FieldCodec<U>::Save(static_cast<U>(v), j, c); }
  static void Load(T& v, const Json& j, LoadContext& c) {
    U u = static_cast<U>(v);
    FieldCodec<U>::Load(u, j, c);
    v = static_cast<T>(u);
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Save(T v, Json& j, SaveContext&) {
    if constexpr (std::is_same_v<T, float>) j = FloatToJsonNumber(v);
    else j = std::isfinite(v) ? double(v) : 0.0;
  }
  static void Load(T& v, const Json& j, LoadContext& c) {
    if (j.is_number()) v = static_cast<T>(j.get<double>());
    else c.Report("expected a number");
  }
};

template <>
struct FieldCodec<std::string> {
  static void Save(const std::string& v, Json& j, SaveContext&) { j = v; }
  static void Load(std::string& v, const Json& j, LoadContext& c) {
    if (j.is_string()) v = j.get<std::string>();
    else if (j.is_null()) v.clear();
    else c.Report("expected a text");
  }
};

namespace detail {
template <int N>
void SaveFloats(const float* p, Json& j) {
  j = Json::array();
  for (int i = 0; i < N; ++i) j.push_back(FloatToJsonNumber(p[i]));
}
// Reads up to N numbers; a shorter array sets only its leading components.
bool LoadFloats(float* p, int n, const Json& j, LoadContext& c);
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
  static void Save(const Vector2& v, Json& j, SaveContext&) { detail::SaveFloats<2>(&v.x, j); }
  static void Load(Vector2& v, const Json& j, LoadContext& c) { detail::LoadFloats(&v.x, 2, j, c); }
};
template <>
struct FieldCodec<Vector3> {
  static void Save(const Vector3& v, Json& j, SaveContext&) { detail::SaveFloats<3>(&v.x, j); }
  static void Load(Vector3& v, const Json& j, LoadContext& c) { detail::LoadFloats(&v.x, 3, j, c); }
};
template <>
struct FieldCodec<Vector4> {
  static void Save(const Vector4& v, Json& j, SaveContext&) { detail::SaveFloats<4>(&v.x, j); }
  static void Load(Vector4& v, const Json& j, LoadContext& c) { detail::LoadFloats(&v.x, 4, j, c); }
};
// Rotations are written as Euler angles in degrees when given three numbers,
// or as x, y, z, w when given four.
template <>
struct FieldCodec<Quaternion> {
  static void Save(const Quaternion& q, Json& j, SaveContext&) {
    float v[4] = {q.x, q.y, q.z, q.w};
    detail::SaveFloats<4>(v, j);
  }
  static void Load(Quaternion& q, const Json& j, LoadContext& c);
};
template <>
struct FieldCodec<Color> {
  static void Save(const Color& v, Json& j, SaveContext&) { detail::SaveFloats<4>(&v.r, j); }
  static void Load(Color& v, const Json& j, LoadContext& c);
};

template <class T>
struct FieldCodec<std::vector<T>, std::enable_if_t<Serializable<T>>> {
  static void Save(const std::vector<T>& v, Json& j, SaveContext& c) {
    j = Json::array();
    for (const T& e : v) {
      Json x;
      FieldCodec<T>::Save(e, x, c);
      j.push_back(std::move(x));
    }
  }
  static void Load(std::vector<T>& v, const Json& j, LoadContext& c) {
    if (j.is_null()) {
      v.clear();
      return;
    }
    if (!j.is_array()) {
      c.Report("expected a list");
      return;
    }
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      c.Push(std::to_string(i));
      FieldCodec<T>::Load(v[i], j[i], c);
      c.Pop();
    }
  }
};

// std::vector<bool> hands out proxies, not bool&.
template <>
struct FieldCodec<std::vector<bool>> {
  static void Save(const std::vector<bool>& v, Json& j, SaveContext&) {
    j = Json::array();
    for (bool b : v) j.push_back(b);
  }
  static void Load(std::vector<bool>& v, const Json& j, LoadContext& c) {
    if (j.is_null()) {
      v.clear();
      return;
    }
    if (!j.is_array()) {
      c.Report("expected a list");
      return;
    }
    v.assign(j.size(), false);
    for (size_t i = 0; i < j.size(); ++i) {
      bool b = false;
      c.Push(std::to_string(i));
      FieldCodec<bool>::Load(b, j[i], c);
      c.Pop();
      v[i] = b;
    }
  }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>, std::enable_if_t<Serializable<T>>> {
  static void Save(const std::array<T, N>& v, Json& j, SaveContext& c) {
    j = Json::array();
    for (const T& e : v) {
      Json x;
      FieldCodec<T>::Save(e, x, c);
      j.push_back(std::move(x));
    }
  }
  static void Load(std::array<T, N>& v, const Json& j, LoadContext& c) {
    if (!j.is_array()) {
      c.Report("expected a list");
      return;
    }
    if (j.size() > N) c.Report(fmt::format("list longer than {}; extra entries ignored", N));
    for (size_t i = 0; i < N && i < j.size(); ++i) {
      c.Push(std::to_string(i));
      FieldCodec<T>::Load(v[i], j[i], c);
      c.Pop();
    }
  }
};

template <HasOwnFields T>
struct FieldCodec<T> {
  static void Save(const T& v, Json& j, SaveContext& c) {
    j = Json::object();
    SaveFieldsTo(&v, RecordFields<T>(), j, c);
  }
  static void Load(T& v, const Json& j, LoadContext& c) {
    if (j.is_null()) return;
    if (!j.is_object()) {
      c.Report("expected an object");
      return;
    }
    LoadFieldsFrom(&v, RecordFields<T>(), j, c);
  }
};

// Object references: to objects and components of the same document by path,
// to templates by name; see prefab.h for the forms.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Save(const Ref<T>& r, Json& j, SaveContext& c) {
    const Object* o = nullptr;
    if (T* p = r.get()) {
      if constexpr (std::is_base_of_v<Object, T>) o = p;
      else o = dynamic_cast<const Object*>(p);
    }
    j = c.WriteReference(o);
  }
  static void Load(Ref<T>& r, const Json& j, LoadContext& c) {
    r.reset();
    c.ReadReference(j, [&r, &c](Object* o) {
      if (!o) {
        r.reset();
        return;
      }
      T* t = dynamic_cast<T*>(o);
      if (!t) {
        // A reference to an object fills a component field with the
        // object's first component of that type ({"ref": "Arm"} for a transform).
        if (Object* comp = FirstComponentOf(o, [](Object* x) { return dynamic_cast<T*>(x) != nullptr; })) {
          r = Ref<T>(dynamic_cast<T*>(comp), comp);
          return;
        }
        c.Report("reference to an object of another type");
        return;
      }
      r = Ref<T>(t, o);
    });
  }
};

template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static void Save(const std::shared_ptr<A>& a, Json& j, SaveContext&) {
    if (a) j = a->name();
    else j = nullptr;
  }
  static void Load(std::shared_ptr<A>& a, const Json& j, LoadContext& c) {
    if (j.is_null()) {
      a.reset();
      return;
    }
    if (!j.is_string()) {
      c.Report("expected an asset name");
      return;
    }
    a = AssetLocator::Get<A>(j.get<std::string>());
    if (!a) c.Report(fmt::format("missing asset \"{}\"", j.get<std::string>()));
  }
};

}  // namespace eng

#define ENG_FIELD_ENTRY_(Class, m) f.add(#m, &Class::m);
// Declares the serialisable fields of a record or component, in order.
#define ENG_FIELDS(Class, ...)                   \
  using FieldsOwner = Class;                     \
  template <class FieldListT>                    \
  static void Fields(FieldListT& f, ::eng::FieldsTag = {}) { ENG_PP_FOR_EACH(ENG_FIELD_ENTRY_, Class, __VA_ARGS__) }
