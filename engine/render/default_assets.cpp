/*
 * Builds the fallback materials and the round sprite on first use and finds built-in assets by
 * name. Each one lives in a function-local static, so repeated calls share one object and the raw
 * pointers handed out stay valid until static teardown. The locators wrap the same Find functions
 * for code that looks assets up by type.
 */
#include "engine/render/default_assets.h"

#include <cmath>

#include "engine/render/primitives.h"

namespace eng::DefaultAssets {

namespace {
std::shared_ptr<Material> Named(std::string name, std::string_view shader, std::shared_ptr<Texture> tex = nullptr) {
  auto m = Material::Create(std::move(name), shader);
  if (tex) m->setMainTexture(std::move(tex));
  return m;
}
const std::shared_ptr<Material>& DefaultPtr() {
  static const auto m = Named("Default-Material", "Orvane/Flat");
  return m;
}
const std::shared_ptr<Material>& ParticlePtr() {
  // SoftCircle() runs inside this initialiser, so the texture exists before the material that uses
  // it.
  static const auto m = Named("Default-Particle", "Orvane/Vertex Color", SoftCircle());
  return m;
}
const std::shared_ptr<Material>& LitParticlePtr() {
  static const auto m = Named("Default-Particle-Lit", "Orvane/Flat");
  return m;
}
const std::shared_ptr<Material>& LinePtr() {
  static const auto m = Named("Default-Line", "Orvane/Vertex Color");
  return m;
}
}  // namespace

Material* DefaultMaterial() { return DefaultPtr().get(); }
Material* ParticleMaterial() { return ParticlePtr().get(); }
Material* LitParticleMaterial() { return LitParticlePtr().get(); }
Material* LineMaterial() { return LinePtr().get(); }

const std::shared_ptr<Texture>& SoftCircle() {
  static const std::shared_ptr<Texture> t = [] {
    const int n = 64;
    auto tex = Texture::Create("Default-Particle", n, n, Color32(255, 255, 255, 0));
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Samples at pixel centres, mapped to -1..1: x = 0 gives about -0.984 and x = 63 about
        // 0.984, so the disc is symmetric.
        float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // A solid core with a short soft rim reads as a crisp dot, not a blur.
        float a = Mathf::Clamp01((1.0f - d) / 0.35f);
        // Smoothstep eases both ends of the rim: an `a` of 0.25 becomes 0.156, stored as alpha 40.
        // Up to d = 0.65 the disc is opaque, and from d = 1 it is clear.
        tex->SetPixel32(x, y, Color32(255, 255, 255, uint8_t(std::lround(a * a * (3 - 2 * a) * 255))));
      }
    return tex;
  }();
  return t;
}

std::shared_ptr<Mesh> FindMesh(std::string_view name) { return Primitives::Find(name); }

std::shared_ptr<Material> FindMaterial(std::string_view name) {
  // Looking up a name creates all four materials, since the list calls each accessor before the
  // first comparison.
  for (const auto* m : {&DefaultPtr(), &ParticlePtr(), &LitParticlePtr(), &LinePtr()})
    if ((*m)->name() == name) return *m;
  return nullptr;
}

std::shared_ptr<Texture> FindTexture(std::string_view name) {
  if (name == "White") return Texture::white();
  if (name == "Default-Particle") return SoftCircle();
  return nullptr;
}

void InstallLocators() {
  AssetLocator::Install<Mesh>([](const std::string& n) { return std::static_pointer_cast<Asset>(FindMesh(n)); });
  AssetLocator::Install<Material>([](const std::string& n) { return std::static_pointer_cast<Asset>(FindMaterial(n)); });
  AssetLocator::Install<Texture>([](const std::string& n) { return std::static_pointer_cast<Asset>(FindTexture(n)); });
  AssetLocator::Install<Shader>([](const std::string& n) { return std::static_pointer_cast<Asset>(Shader::Find(n)); });
}

}  // namespace eng::DefaultAssets
