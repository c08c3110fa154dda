// Materials and meshes stored as documents in the built-in resources, so that
// models, stage layouts and map objects can name them:
//   "Materials/Standard/Grass.mat.json"  a material document (see material.h)
//   "Meshes/Rock.mesh.json"              { "vertices": [[x, y, z], ...],
//                                          "colors": [[r, g, b, a], ...], "uv": [[u, v], ...],
//                                          "subMeshes": [[0, 1, 2, ...], ...] }
// A name is looked for among the engine's built-in meshes and materials first
// ("Cube", "Default-Material"), then in the resources.
#include <memory>
#include <string>

#include "engine/assets/asset_types.h"
#include "engine/assets/assets.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/default_assets.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Orvane {
namespace {

// Exceptions are switched off, so broken text gives a discarded value instead of a throw. The
// caller gets nothing and returns a null asset.
std::optional<eng::Json> Parse(const eng::AssetSource& s) {
  eng::Json doc = eng::Json::parse(s.bytes, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    eng::Log::Warning("{}: not a JSON object", s.label);
    return std::nullopt;
  }
  return doc;
}

// Builds a mesh as far as the document allows: a missing list stays empty, and one that does not
// fit the vertices is reported and dropped while the rest still loads.
std::shared_ptr<eng::Mesh> MeshFromJson(const eng::Json& doc, const std::string& name, eng::LoadContext& ctx) {
  auto mesh = eng::Mesh::Create(name);
  std::vector<eng::Vector3> vertices;
  std::vector<eng::Color> colors;
  std::vector<eng::Vector2> uv;
  std::vector<std::vector<uint32_t>> subs;
  auto read = [&](const char* key, auto& out) {
    if (auto it = doc.find(key); it != doc.end()) {
      // The key is on the context's path while its value loads, so messages can name the member;
      // each Push needs its Pop.
      ctx.Push(key);
      eng::FieldCodec<std::remove_reference_t<decltype(out)>>::Load(out, *it, ctx);
      ctx.Pop();
    }
  };
  read("vertices", vertices);
  read("colors", colors);
  read("uv", uv);
  read("subMeshes", subs);
  const size_t n = vertices.size();
  // Four vertices with three colors lose the colors; an empty list is accepted without a message.
  if (!colors.empty() && colors.size() != n) {
    ctx.Report("colors: not one per vertex; dropped");
    colors.clear();
  }
  if (!uv.empty() && uv.size() != n) {
    ctx.Report("uv: not one per vertex; dropped");
    uv.clear();
  }
  for (size_t s = 0; s < subs.size(); ++s) {
    auto& idx = subs[s];
    // With four vertices, [0, 1, 2] passes, [0, 1, 4] points past the end and [0, 1] is no whole
    // triangle.
    const bool inRange = std::all_of(idx.begin(), idx.end(), [n](uint32_t i) { return i < n; });
    if (!inRange || idx.size() % 3 != 0) {
      ctx.Report(fmt::format("subMeshes.{}: indices out of range or not whole triangles; dropped", s));
      // Emptied but not removed, so the submeshes after it keep their numbers.
      idx.clear();
    }
  }
  mesh->SetVertices(std::move(vertices));
  mesh->SetColors(std::move(colors));
  mesh->SetUVs(std::move(uv));
  for (size_t s = 0; s < subs.size(); ++s) mesh->SetTriangles(std::move(subs[s]), int(s));
  return mesh;
}

// Sets how a name becomes an asset of type A. A built-in asset wins over a resource of the same
// name.
template <class A, class BuiltIn>
void InstallLocator(BuiltIn builtIn) {
  eng::AssetLocator::Install<A>([builtIn](const std::string& name) -> std::shared_ptr<eng::Asset> {
    if (auto a = builtIn(name)) return a;
    // The resources are asked for only while a world exists; without one, a name that is not built
    // in finds nothing.
    if (!eng::World::currentOrNull()) return nullptr;
    return eng::Assets::current().Find(typeid(A), name);
  });
}

// The initializer runs as part of static initialization and registers the loaders and locators;
// the value itself only gives it something to initialize.
const bool kRegistered = [] {
  eng::AssetTypes::Register<eng::Material>("Material", {".mat.json"}, [](const eng::AssetSource& s) {
    auto doc = Parse(s);
    // The null is spelled with its type because the lambda's return type is deduced and both
    // returns must agree.
    if (!doc) return std::shared_ptr<eng::Material>();
    eng::LoadContext ctx(s.label);
    return eng::Material::FromJson(*doc, s.name, ctx);
  });
  eng::AssetTypes::Register<eng::Mesh>("Mesh", {".mesh.json"}, [](const eng::AssetSource& s) {
    auto doc = Parse(s);
    if (!doc) return std::shared_ptr<eng::Mesh>();
    eng::LoadContext ctx(s.label);
    return MeshFromJson(*doc, s.name, ctx);
  });
  InstallLocator<eng::Material>([](const std::string& n) { return eng::DefaultAssets::FindMaterial(n); });
  InstallLocator<eng::Mesh>([](const std::string& n) { return eng::DefaultAssets::FindMesh(n); });
  return true;
}();

}  // namespace
}  // namespace Orvane
