#pragma once
// Shaders as materials name them. The engine has a small fixed set, each a
// program plus the render state it is drawn with; the GL programs behind
// them belong to the renderer.
//
//   "Orvane/Flat"                  lit by the sun and ambient, faceted normals, fog; opaque
//   "Orvane/Flat Smooth"           the same with the mesh's own normals
//   "Orvane/Flat Transparent"      lit, alpha blended, sorted back to front
//   "Orvane/Unlit"                 colour × texture × vertex colour, fog; opaque
//   "Orvane/Unlit Transparent"     the same, alpha blended
//   "Orvane/Vertex Color"          particles, trails, lines: alpha blended, both faces, no depth writes
//   "Orvane/Vertex Color Additive" the same, added to what is behind
//   "Orvane/UI"                    interface geometry: no fog, no depth, alpha blended
//   "Orvane/Silhouette"            the material's colour and nothing else (no light, texture,
//                                  vertex colour, emission or fog), its alpha blended; drawn
//                                  after the opaque scene, nearest first, writing depth, so
//                                  where one part hides another the colour is laid once
//
// Lit and unlit shaders take the material's "_Saturation" (see material.h):
// 1 full colour, 0 grey, applied to the shaded colour before fog.
//
// A name that is not found falls back to "Orvane/Flat" with a logged warning
// (see Shader::FindOrDefault), so content with a typo still draws.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace eng {

enum class ShaderProgram { Lit = 0, Unlit = 1, Solid = 2 };
enum class BlendMode { Opaque = 0, Alpha = 1, Additive = 2 };
enum class CullMode { Back = 0, Front = 1, Off = 2 };

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int LastOpaque = 2500;  // the last queue sorted near first
inline constexpr int Transparent = 3000;  // and above: sorted back to front
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Shader : public Asset {
 public:
  ShaderProgram program = ShaderProgram::Lit;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool zWrite = true;
  bool zTest = true;
  bool fog = true;
  bool smoothNormals = false;  // lit: use the mesh's normals instead of facets
  int renderQueue = RenderQueue::Geometry;

  bool transparent() const { return blend != BlendMode::Opaque; }

  // A built-in shader by name, or nothing.
  static std::shared_ptr<Shader> Find(std::string_view name);
  // The named shader, or "Orvane/Flat" with a warning naming `context`.
  static std::shared_ptr<Shader> FindOrDefault(std::string_view name, std::string_view context = {});
  static const std::vector<std::shared_ptr<Shader>>& All();
  static const std::shared_ptr<Shader>& Default();  // "Orvane/Flat"
};

}  // namespace eng
