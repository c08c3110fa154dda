#pragma once
// Prefab documents stored as assets ("Gun.prefab.json"). The document is the
// asset; its template, a sleeping object tree to copy, lives in the world's
// prefab library under the asset's path.
#include <string>

#include "engine/core/asset.h"
#include "engine/core/json.h"

namespace eng {

class GameObject;

class PrefabAsset : public Asset {
 public:
  PrefabAsset(std::string path, Json document, std::string label)
      : path_(std::move(path)), document_(std::move(document)), label_(std::move(label)) {}
  // The logical path (or bundle entry name) it was loaded from.
  const std::string& path() const { return path_; }
  const Json& document() const { return document_; }
  const std::string& label() const { return label_; }
  // The template in the current world, made on first use; copy it with Instantiate.
  GameObject* Template() const;

 private:
  std::string path_;
  Json document_;
  std::string label_;
};

// Scene files ("resource.scene.json"): a list of prefab documents; see scene_loader.h.
class SceneAsset : public Asset {
 public:
  SceneAsset(Json document, std::string label) : document_(std::move(document)), label_(std::move(label)) {}
  const Json& document() const { return document_; }
  const std::string& label() const { return label_; }

 private:
  Json document_;
  std::string label_;
};

}  // namespace eng
