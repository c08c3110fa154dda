#pragma once
// Built-in assets every renderer can fall back on, and name lookups for them
// so documents can name them: meshes "Cube", "Sphere", … (see primitives.h),
// materials "Default-Material", "Default-Particle", "Default-Particle-Lit",
// "Default-Line", textures "White", "Default-Particle", shaders by their names.
#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace eng::DefaultAssets {

// Lit white, for objects without a material.
Material* DefaultMaterial();
// Soft round sprite, vertex colours, alpha blended.
Material* ParticleMaterial();
// Lit faceted, vertex colours: mesh particles.
Material* LitParticleMaterial();
// Plain vertex colours, alpha blended: trails and lines.
Material* LineMaterial();
// A 64 × 64 white disc with a soft edge.
const std::shared_ptr<Texture>& SoftCircle();

std::shared_ptr<Mesh> FindMesh(std::string_view name);
std::shared_ptr<Material> FindMaterial(std::string_view name);
std::shared_ptr<Texture> FindTexture(std::string_view name);

// Installs asset locators for Mesh, Material, Texture and Shader that find
// these built-ins: for tests, tools and programs without the asset layer
// (which installs its own and falls back on the Find functions above).
void InstallLocators();

}  // namespace eng::DefaultAssets
