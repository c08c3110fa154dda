/*
 * Builds the fixed table of built-in shaders once, on first use, and looks entries up by exact
 * name. Lookups hand out the table's own objects, so callers asking for the same name share one,
 * and a change to it reaches them all.
 */
#include "engine/render/shader.h"

#include "engine/core/log.h"

namespace eng {

namespace {
std::shared_ptr<Shader> Make(std::string name, ShaderProgram p, BlendMode b, CullMode c, bool zWrite, bool zTest,
                             bool fog, int queue, bool smooth = false) {
  auto s = std::make_shared<Shader>();
  s->setName(std::move(name));
  s->program = p;
  s->blend = b;
  s->cull = c;
  s->zWrite = zWrite;
  s->zTest = zTest;
  s->fog = fog;
  s->renderQueue = queue;
  s->smoothNormals = smooth;
  return s;
}
}  // namespace

const std::vector<std::shared_ptr<Shader>>& Shader::All() {
  using P = ShaderProgram;
  using B = BlendMode;
  using C = CullMode;
  // "Orvane/Flat" has to stay first, because Default() returns the front entry. The three flags in
  // a row are depth write, depth test and fog. The additive entry goes without fog, since mixing
  // in a fog colour would add that colour to the background.
  static const std::vector<std::shared_ptr<Shader>> all = {
      Make("Orvane/Flat", P::Lit, B::Opaque, C::Back, true, true, true, RenderQueue::Geometry),
      Make("Orvane/Flat Smooth", P::Lit, B::Opaque, C::Back, true, true, true, RenderQueue::Geometry, true),
      Make("Orvane/Flat Transparent", P::Lit, B::Alpha, C::Back, false, true, true, RenderQueue::Transparent),
      Make("Orvane/Unlit", P::Unlit, B::Opaque, C::Back, true, true, true, RenderQueue::Geometry),
      Make("Orvane/Unlit Transparent", P::Unlit, B::Alpha, C::Back, false, true, true, RenderQueue::Transparent),
      Make("Orvane/Vertex Color", P::Unlit, B::Alpha, C::Off, false, true, true, RenderQueue::Transparent),
      Make("Orvane/Vertex Color Additive", P::Unlit, B::Additive, C::Off, false, true, false, RenderQueue::Transparent),
      Make("Orvane/UI", P::Unlit, B::Alpha, C::Off, false, false, false, RenderQueue::Overlay),
      Make("Orvane/Silhouette", P::Solid, B::Alpha, C::Back, true, true, false, RenderQueue::LastOpaque),
  };
  return all;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  for (const auto& s : All())
    if (s->name() == name) return s;
  return nullptr;
}

const std::shared_ptr<Shader>& Shader::Default() { return All().front(); }

std::shared_ptr<Shader> Shader::FindOrDefault(std::string_view name, std::string_view context) {
  if (auto s = Find(name)) return s;
  // An empty context is logged as "material". The caller gets a usable shader either way, not
  // null.
  Log::Warning("{}: unknown shader \"{}\", drawn with {}", context.empty() ? "material" : context, name,
               Default()->name());
  return Default();
}

}  // namespace eng
