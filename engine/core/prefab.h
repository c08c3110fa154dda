#pragma once
// Prefabs: object trees as JSON documents, and copies of live objects.
//
// Document form (every member optional except where a default makes no sense):
//   { "name": "Gun", "tag": "Untagged", "layer": 0, "active": true,
//     "transform": { "$type": "eng.Transform", "localPosition": [0, 1, 0],
//                    "localRotation": [0, 90, 0], "localScale": [1, 1, 1] },
//     "components": [ { "$type": "Orvane.Gun", "$enabled": true, "interval": 0.5,
//                       "muzzle": { "ref": "Barrel/Muzzle" } } ],
//     "children": [ { "name": "Barrel", ... } ] }
//
// References in fields:
//   { "ref": "A/B" }                            an object of the same document, by
//                                               child names from the root ("" is the
//                                               root; "B#1" is the second child named B)
//   { "ref": "A/B", "component": "Orvane.Gun" } a component on it ("Orvane.Gun#1" the second)
//   { "prefab": "Bullet" }                      another prefab, by name (with "component" too)
//   { "id": 123 }                               a live object outside the document (copies only)
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/json.h"

namespace eng {

struct PrefabLoadOptions {
  Transform* parent = nullptr;
  Scene* scene = nullptr;  // the parent's scene, or the active one
  std::optional<Vector3> position;     // world placement applied before anything wakes
  std::optional<Quaternion> rotation;
  std::optional<std::string> name;
};

class Prefab {
 public:
  // The document of an object tree. References to objects outside the tree are
  // written as prefab names where they name templates, otherwise left empty.
  static Json Save(const GameObject* root);
  // Builds an object tree; problems are reported naming `source` and the field,
  // and loading goes on. Returns nullptr only when `doc` is not an object.
  static GameObject* Load(const Json& doc, const std::string& source, const PrefabLoadOptions& options = {});
  static GameObject* LoadFile(const std::filesystem::path& file, const PrefabLoadOptions& options = {});

  // The document used for copying: references outside the tree keep pointing
  // at the same live objects.
  static Json SaveForCopy(const GameObject* root);
};

// Prefab templates of the current world by name, kept inactive in the
// template scene. The asset layer tells the library where documents are.
class PrefabLibrary {
 public:
  // Finds the document of a prefab name: the document and a label for messages.
  using Source = std::function<std::optional<std::pair<Json, std::string>>(const std::string& name)>;

  static PrefabLibrary& current();

  void SetSource(Source s) { source_ = std::move(s); }
  // Documents named "<dir>/<name>.prefab.json" (the default source).
  void SetDirectory(std::filesystem::path dir);
  // Registers a document under a name; replaces an earlier template.
  GameObject* Add(const std::string& name, Json doc, const std::string& source = "");
  // The template, loaded on first use; nullptr (reported at debug level) when unknown.
  GameObject* Get(const std::string& name);
  // Template root bookkeeping.
  const Json* DocumentOf(const GameObject* templateRoot) const;
  std::string NameOf(const GameObject* templateRoot) const;
  void Clear();

 private:
  struct Entry {
    Ref<GameObject> root;
    Json doc;
  };
  Source source_;
  std::unordered_map<std::string, Entry> entries_;
  std::unordered_map<uint64_t, std::string> names_;  // template root id -> name
  std::map<std::string, bool> loading_;
};

// Copies of objects: the clone is named after the original with "(Clone)"
// appended. Without a parent the copy sits where the original is in the world.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Copies the component's object and returns the copy's matching component.
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr, bool worldPositionStays = false) {
  if (!component) return nullptr;
  const GameObject* g = component->gameObject();
  size_t index = 0;
  for (; index < g->components().size(); ++index)
    if (g->components()[index].get() == component) break;
  GameObject* copy = Instantiate(g, parent, worldPositionStays);
  if (!copy || index >= copy->components().size()) return nullptr;
  return dynamic_cast<T*>(copy->components()[index].get());
}

}  // namespace eng
