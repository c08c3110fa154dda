/*
 * Turns coloured shapes into merged meshes, keeps them with the materials by logical path, and
 * saves object trees as documents. MeshBuilder gives each triangle three vertices of its own, and
 * both the flat shading and the per-face tinting rest on that. The Library holds assets in memory
 * until Flush writes them, whereas Write puts a document on disk at once. Trees start from an
 * inactive Root, grow through Child and Part, and end in SaveAndDestroy.
 */
#include "tools/stagegen/kit.h"

#include <cmath>
#include <fstream>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/render/default_assets.h"
#include "engine/render/mesh_renderer.h"

namespace stagegen {

Color Hex(uint32_t rgb) {
  return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, 1.0f};
}
Color Mix(const Color& a, const Color& b, float t) { return eng::Lerp(a, b, t); }
// Factors above 1 brighten and are capped per channel: 0.8 by 1.1 gives 0.88, 0.95 by 1.1 gives 1.
// Alpha is left alone.
Color Shade(const Color& c, float k) {
  return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

// A xorshift step. The state must not be zero, which maps to itself. The top 24 bits are divided
// by 2^24; a float holds them exactly, so the result can be 0 but never reaches 1.
float Rng::Next() {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return float(s >> 8) / float(1u << 24);
}

// Grows the list on demand, leaving skipped sub-meshes empty so that indices still match the
// renderer's materials. The reference holds until the next call, which may move the lists.
std::vector<uint32_t>& MeshBuilder::Sub(int sub) {
  if (sub < 0) sub = 0;
  if (size_t(sub) >= indices_.size()) indices_.resize(size_t(sub) + 1);
  return indices_[size_t(sub)];
}

void MeshBuilder::Add(const eng::Mesh& shape, const Vector3& pos, const Vector3& scale, const Vector3& euler,
                      const Color& color, int sub) {
  const eng::Quaternion q = eng::Quat::Euler(euler);
  const auto& v = shape.vertices();
  auto& out = Sub(sub);
  // A mirrored scale turns faces inside out; the winding follows.
  const bool flip = scale.x * scale.y * scale.z < 0;
  // All of the shape's own sub-meshes are merged into the one chosen by the caller.
  for (int s = 0; s < shape.subMeshCount(); ++s) {
    const auto& tri = shape.GetTriangles(s);
    for (size_t t = 0; t + 2 < tri.size(); t += 3)
      for (size_t k = 0; k < 3; ++k) {
        const uint32_t i = tri[t + (flip ? 2 - k : k)];
        out.push_back(uint32_t(vertices_.size()));
        vertices_.push_back(pos + q * (v[i] * scale));
        colors_.push_back(color);
      }
  }
}

void MeshBuilder::Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color, int sub) {
  auto& out = Sub(sub);
  for (const Vector3& p : {a, b, c}) {
    out.push_back(uint32_t(vertices_.size()));
    vertices_.push_back(p);
    colors_.push_back(color);
  }
}

// Steps through the colours in threes, one face at a time, and gives all three corners the same
// factor: an amount of 0.2 yields 0.9 to 1.1. Faces added later are untouched, and a second call
// multiplies on top of the first.
void MeshBuilder::Jitter(float amount, uint32_t seed) {
  for (size_t f = 0; f + 2 < colors_.size(); f += 3) {
    uint32_t h = uint32_t(f) * 2654435761u ^ seed;
    h = (h ^ (h >> 15)) * 2246822519u;
    const float k = 1.0f + amount * (float(h & 1023) / 1023.0f - 0.5f);
    for (size_t i = f; i < f + 3; ++i) colors_[i] = Shade(colors_[i], k);
  }
}

std::shared_ptr<eng::Mesh> MeshBuilder::Build(const std::string& name) const {
  auto m = eng::Mesh::Create(name);
  m->SetVertices(vertices_);
  m->SetColors(colors_);
  for (size_t i = 0; i < indices_.size(); ++i) m->SetTriangles(indices_[i], int(i));
  return m;
}

std::shared_ptr<eng::Material> Library::Mat(const std::string& path, const Color& color, const Color& emission,
                                            const std::string& shader) {
  // The first call for a path decides the material; later calls get it back and their colour,
  // emission and shader are ignored.
  if (auto it = materials_.find(path); it != materials_.end()) return it->second;
  auto m = eng::Material::Create(path, shader, color);
  if (emission.r > 0 || emission.g > 0 || emission.b > 0) m->SetColor("_EmissionColor", emission);
  materials_[path] = m;
  return m;
}

std::shared_ptr<eng::Material> Library::VertexLit() { return Mat("Materials/Common/VertexLit", Color::white()); }

std::shared_ptr<eng::Mesh> Library::AddMesh(const std::string& path, const MeshBuilder& b) {
  auto m = b.Build(path);
  // Unlike Mat, the last mesh stored under a path wins. Pointers handed out earlier keep the old
  // mesh, but Flush writes the new one.
  meshes_[path] = m;
  return m;
}

std::shared_ptr<eng::Mesh> Library::Shape(const std::string& name, const std::shared_ptr<eng::Mesh>& shape) {
  const std::string path = "Meshes/Shapes/" + name;
  // An existing name returns the stored mesh without looking at the shape, so shapes with
  // different counts need different names.
  if (auto m = FindMesh(path)) return m;
  MeshBuilder b;
  b.Add(*shape, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, Color::white());
  return AddMesh(path, b);
}

std::shared_ptr<eng::Mesh> Library::FindMesh(const std::string& path) const {
  auto it = meshes_.find(path);
  return it == meshes_.end() ? nullptr : it->second;
}

void Library::Write(const std::string& relative, const eng::Json& doc) const {
  // The path must be relative: joining an absolute one would discard the output root.
  const std::filesystem::path file = out_ / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << doc.dump(0) << '\n';
  if (!f) eng::Log::Error("stagegen: cannot write {}", file.string());
  ++written_;
}

namespace {
// Three decimals are finer than any facet and keep the documents small.
double Round(float v) { return std::round(double(v) * 1000.0) / 1000.0; }
}  // namespace

// Writes what the maps hold at this moment, so it belongs after the last Mat or AddMesh call. The
// maps are sorted by path, which keeps the order the same from run to run.
void Library::Flush() const {
  for (const auto& [path, m] : materials_) Write(path + ".mat.json", m->ToJson());
  for (const auto& [path, m] : meshes_) {
    eng::Json v = eng::Json::array(), c = eng::Json::array(), idx = eng::Json::array();
    for (const auto& p : m->vertices()) v.push_back({Round(p.x), Round(p.y), Round(p.z)});
    for (const auto& k : m->colors()) c.push_back({Round(k.r), Round(k.g), Round(k.b), Round(k.a)});
    for (int s = 0; s < m->subMeshCount(); ++s) idx.push_back(m->GetTriangles(s));
    Write(path + ".mesh.json", {{"vertices", v}, {"colors", c}, {"subMeshes", idx}});
  }
}

void Library::InstallLocators() const {
  // The locators capture copies, so they don't depend on the Library's lifetime, but assets added
  // after this call are not found through them.
  auto materials = materials_;
  auto meshes = meshes_;
  eng::AssetLocator::Install<eng::Material>([materials](const std::string& n) -> std::shared_ptr<eng::Asset> {
    if (auto it = materials.find(n); it != materials.end()) return it->second;
    return eng::DefaultAssets::FindMaterial(n);
  });
  eng::AssetLocator::Install<eng::Mesh>([meshes](const std::string& n) -> std::shared_ptr<eng::Asset> {
    if (auto it = meshes.find(n); it != meshes.end()) return it->second;
    return eng::DefaultAssets::FindMesh(n);
  });
}

eng::GameObject* Root(const std::string& name) {
  eng::GameObject* g = eng::GameObject::Create(name);
  g->SetActive(false);
  return g;
}

eng::GameObject* Child(eng::GameObject* parent, const std::string& name, const Vector3& pos, const Vector3& euler,
                       const Vector3& scale) {
  eng::GameObject* g = eng::GameObject::Create(name);
  if (parent) {
    // Parented before any component is added, so under an inactive root the components arrive on
    // an inactive object. The layer is copied once; a later change on the parent doesn't follow.
    g->transform()->SetParent(parent->transform(), false);
    g->setLayer(parent->layer());
  }
  g->transform()->localPosition = pos;
  g->transform()->setLocalEulerAngles(euler);
  g->transform()->localScale = scale;
  return g;
}

eng::GameObject* Part(eng::GameObject* parent, const std::string& name, const std::shared_ptr<eng::Mesh>& mesh,
                      const std::shared_ptr<eng::Material>& material, const Vector3& pos, const Vector3& scale,
                      const Vector3& euler) {
  eng::GameObject* g = Child(parent, name, pos, euler, scale);
  g->AddComponent<eng::MeshFilter>()->sharedMesh = mesh;
  g->AddComponent<eng::MeshRenderer>()->sharedMaterials = {material};
  return g;
}

eng::GameObject* Part(eng::GameObject* parent, const std::string& name, eng::PrimitiveType type,
                      const std::shared_ptr<eng::Material>& material, const Vector3& pos, const Vector3& scale,
                      const Vector3& euler) {
  return Part(parent, name, eng::Primitives::Get(type), material, pos, scale, euler);
}

eng::Json SaveAndDestroy(eng::GameObject* root) {
  eng::Json doc = eng::Prefab::Save(root);
  // Root left the tree inactive, so the flag is changed in the document alone. Activating the
  // object itself would wake its components.
  doc["active"] = true;
  eng::World::current().DestroyImmediate(root);
  return doc;
}

eng::Json TRef(const std::string& path) { return {{"ref", path}, {"component", "eng.Transform"}}; }
eng::Json CRef(const std::string& path, const std::string& type) { return {{"ref", path}, {"component", type}}; }

}  // namespace stagegen
