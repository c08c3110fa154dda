/*
 * Builds the objects of scene files into new scenes of the current world. LoadAdditive finds the
 * asset, creates a scene and hands both to Build, while SceneLoadOperation spreads the same work
 * over two steps. Build turns the list entries into root objects through BuildEntry, inside one
 * construction bracket, and wakes the roots afterwards. A bad entry is logged and skipped, so the
 * rest of the file still loads.
 */
#include "engine/assets/scene_loader.h"

#include "engine/assets/assets.h"
#include "engine/assets/prefab_asset.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"

namespace eng {
namespace {
// Reads an optional placement member; a malformed one is reported and ignored.
template <class T>
std::optional<T> Placement(const Json& entry, const char* key, const std::string& label) {
  // An empty result stands for both an absent and a malformed member, so the caller's option stays
  // unset in either case.
  if (!entry.contains(key)) return std::nullopt;
  LoadContext ctx(label, LogLevel::Warning);
  ctx.Push(key);
  T v{};
  if constexpr (std::is_same_v<T, Quaternion>) v = Quat::identity;
  FieldCodec<T>::Load(v, entry[key], ctx);
  ctx.Pop();
  if (ctx.problems() > 0) return std::nullopt;
  return v;
}

GameObject* BuildEntry(const Json& e, const std::string& label, Scene* scene) {
  PrefabLoadOptions o;
  o.scene = scene;
  if (!e.contains("prefab")) return Prefab::Load(e, label, o);
  if (!e["prefab"].is_string()) {
    Log::Warning("{}: \"prefab\" must name a template", label);
    return nullptr;
  }
  // The template object supplies the default name and the key to its document; the copy itself is
  // built from that document.
  std::string name = e["prefab"].get<std::string>();
  PrefabLibrary& lib = PrefabLibrary::current();
  GameObject* t = lib.Get(name);
  const Json* doc = t ? lib.DocumentOf(t) : nullptr;
  if (!doc) {
    Log::Debug("{}: missing prefab \"{}\"", label, name);
    return nullptr;
  }
  o.name = (e.contains("name") && e["name"].is_string()) ? e["name"].get<std::string>() : t->name();
  o.position = Placement<Vector3>(e, "position", label);
  o.rotation = Placement<Quaternion>(e, "rotation", label);
  GameObject* g = Prefab::Load(*doc, label + ": " + name, o);
  // Build still holds construction open here, so the flag is set before the roots are woken.
  if (g && e.contains("active") && e["active"].is_boolean()) g->SetActive(e["active"].get<bool>());
  return g;
}
}  // namespace

int SceneLoader::Build(const SceneAsset& file, Scene* scene) {
  const Json& doc = file.document();
  const Json* list = &doc;
  // Both accepted layouts end up as one array pointer; the document stays owned by the asset.
  if (doc.is_object() && doc.contains("objects")) list = &doc["objects"];
  if (!list->is_array()) {
    Log::Warning("{}: a scene file is a list of objects", file.label());
    return 0;
  }
  World& world = World::current();
  std::vector<Ref<GameObject>> roots;
  world.BeginConstruction();
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& e = (*list)[i];
    // The index counts skipped entries too, so "#2" is the third entry as written in the file.
    std::string label = file.label() + "#" + std::to_string(i);
    if (!e.is_object()) {
      Log::Warning("{}: not an object", label);
      continue;
    }
    if (GameObject* g = BuildEntry(e, label, scene)) roots.emplace_back(g);
  }
  world.EndConstruction(nullptr);
  // Woken together, once every object of the file exists.
  for (const Ref<GameObject>& g : roots) {
    // Waking an earlier root can run code that destroys a later one, so the reference is tested
    // again.
    if (!g) continue;
    world.BeginConstruction();
    world.EndConstruction(g.get());
  }
  return int(roots.size());
}

Scene* SceneLoader::LoadAdditive(std::string_view name) {
  auto file = Assets::current().Find<SceneAsset>(name);
  if (!file) {
    Log::Debug("no scene \"{}\"", name);
    return nullptr;
  }
  // The scene exists before its entries are read, so a file whose document is not a list still
  // yields an empty scene.
  Scene* scene = World::current().CreateScene(file->name());
  Build(*file, scene);
  return scene;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAdditiveAsync(std::string_view name) {
  auto op = std::make_shared<SceneLoadOperation>(std::string(name));
  Assets::current().Enqueue(op);
  return op;
}

// Returns true once the operation is over, including when nothing was found; scene_ then stays
// null. file_ keeps the asset alive between the two steps.
bool SceneLoadOperation::Step() {
  if (!read_) {
    read_ = true;
    file_ = Assets::current().Find<SceneAsset>(name_);
    if (!file_) {
      Log::Debug("no scene \"{}\"", name_);
      return true;
    }
    SetProgress(0.5f);
    return false;
  }
  scene_ = World::current().CreateScene(file_->name());
  SceneLoader::Build(*file_, scene_);
  return true;
}

}  // namespace eng
