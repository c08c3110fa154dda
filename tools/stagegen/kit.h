#pragma once
// The stage content generator's building blocks: palette materials and
// merged, vertex-coloured meshes kept by logical path and written as
// documents, parts made of the engine's primitives, and object trees built
// inactive so that nothing wakes before the document is saved.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"

namespace stagegen {

using eng::Color;
using eng::Vector3;

Color Hex(uint32_t rgb);
Color Mix(const Color& a, const Color& b, float t);
Color Shade(const Color& c, float k);

// Deterministic numbers for layouts: the same seed always builds the same content.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  float Next();
  float Range(float a, float b) { return a + (b - a) * Next(); }
  int Int(int lo, int hi) { return lo + int(Next() * float(hi - lo + 1)) % (hi - lo + 1); }
};

// Appends primitive shapes, placed and coloured, into one flat-shaded mesh.
class MeshBuilder {
 public:
  // Into sub-mesh `sub` (drawn with the renderer's material of that index).
  void Add(const eng::Mesh& shape, const Vector3& pos, const Vector3& scale, const Vector3& euler, const Color& color,
           int sub = 0);
  void Add(eng::PrimitiveType type, const Vector3& pos, const Vector3& scale, const Vector3& euler, const Color& color,
           int sub = 0) {
    Add(*eng::Primitives::Get(type), pos, scale, euler, color, sub);
  }
  // One triangle facing the way of cross(b - a, c - a).
  void Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color, int sub = 0);
  // Each vertex's colour lifted or lowered a little by a hash of its face,
  // so large surfaces read as facets.
  void Jitter(float amount, uint32_t seed);
  bool empty() const { return vertices_.empty(); }
  size_t vertexCount() const { return vertices_.size(); }
  std::shared_ptr<eng::Mesh> Build(const std::string& name) const;

  std::vector<Vector3>& vertices() { return vertices_; }
  std::vector<Color>& colors() { return colors_; }
  int subMeshCount() const { return int(indices_.size()); }

 private:
  std::vector<uint32_t>& Sub(int sub);
  std::vector<Vector3> vertices_;
  std::vector<Color> colors_;
  std::vector<std::vector<uint32_t>> indices_;
};

// Every material and mesh the content names, by logical path, and the
// documents written for them.
class Library {
 public:
  explicit Library(std::filesystem::path out) : out_(std::move(out)) {}
  const std::filesystem::path& out() const { return out_; }

  // A lit palette material ("Materials/<group>/<name>").
  std::shared_ptr<eng::Material> Mat(const std::string& path, const Color& color, const Color& emission = {0, 0, 0, 1},
                                     const std::string& shader = "Orvane/Flat");
  // The white lit material vertex-coloured meshes are drawn with.
  std::shared_ptr<eng::Material> VertexLit();
  std::shared_ptr<eng::Mesh> AddMesh(const std::string& path, const MeshBuilder& b);
  std::shared_ptr<eng::Mesh> FindMesh(const std::string& path) const;
  // A shape of the engine's primitives with its own counts, white, kept as
  // "Meshes/Shapes/<name>" so that documents can name it.
  std::shared_ptr<eng::Mesh> Shape(const std::string& name, const std::shared_ptr<eng::Mesh>& shape);

  // Writes a JSON document under the output root; the folder is made.
  void Write(const std::string& relative, const eng::Json& doc) const;
  // Writes every material and mesh document.
  void Flush() const;
  // Finds the library's assets by name while documents are loaded back (previews).
  void InstallLocators() const;

  int written() const { return written_; }

 private:
  std::filesystem::path out_;
  std::map<std::string, std::shared_ptr<eng::Material>> materials_;
  std::map<std::string, std::shared_ptr<eng::Mesh>> meshes_;
  mutable int written_ = 0;
};

// An inactive object tree under construction.
eng::GameObject* Root(const std::string& name);
eng::GameObject* Child(eng::GameObject* parent, const std::string& name, const Vector3& pos = {0, 0, 0},
                       const Vector3& euler = {0, 0, 0}, const Vector3& scale = {1, 1, 1});
// A child drawing `mesh` with `material`.
eng::GameObject* Part(eng::GameObject* parent, const std::string& name, const std::shared_ptr<eng::Mesh>& mesh,
                      const std::shared_ptr<eng::Material>& material, const Vector3& pos, const Vector3& scale,
                      const Vector3& euler = {0, 0, 0});
eng::GameObject* Part(eng::GameObject* parent, const std::string& name, eng::PrimitiveType type,
                      const std::shared_ptr<eng::Material>& material, const Vector3& pos, const Vector3& scale,
                      const Vector3& euler = {0, 0, 0});

// The saved document of a tree, active at its root; the tree is destroyed.
eng::Json SaveAndDestroy(eng::GameObject* root);
// A reference to a transform of the same document.
eng::Json TRef(const std::string& path);
eng::Json CRef(const std::string& path, const std::string& type);

}  // namespace stagegen
