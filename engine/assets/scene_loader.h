#pragma once
// Scene files, loaded additively: each becomes a new scene of the world that
// holds the file's objects beside every scene already loaded.
//
// A scene file ("resource.scene.json", found by name like any asset) is a list
// of prefab documents, or an object with that list as "objects":
//   { "objects": [
//       { "name": "ResourcePack", "components": [ ... ], "children": [ ... ] },
//       { "prefab": "Player", "name": "Player", "position": [0, 0, 0], "rotation": [0, 90, 0] } ] }
// An entry with "prefab" places a copy of that template (optionally renamed and
// placed); any other entry is a whole prefab document. References between
// different entries are not resolved; keep objects that refer to each other in
// one tree. Every object of the file wakes in the same frame, once all are built.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/async_operation.h"

namespace eng {

class Scene;
class SceneAsset;

class SceneLoader {
 public:
  // The new scene, named after the file; nullptr when no scene file has that name.
  static Scene* LoadAdditive(std::string_view name);
  static std::shared_ptr<class SceneLoadOperation> LoadAdditiveAsync(std::string_view name);
  // Builds the objects of a scene document into `scene`; returns how many roots.
  static int Build(const SceneAsset& file, Scene* scene);
};

// Reads the file on the first frame and builds the scene on the next.
class SceneLoadOperation : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string name) : name_(std::move(name)) {}
  // The loaded scene once done; nullptr when the file was not found.
  Scene* scene() const { return scene_; }

 protected:
  bool Step() override;

 private:
  std::string name_;
  std::shared_ptr<SceneAsset> file_;
  bool read_ = false;
  Scene* scene_ = nullptr;
};

}  // namespace eng
