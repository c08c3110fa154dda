/*
 * Stores a shader and named properties in lists searched by name, and converts them from and to
 * JSON. The main texture has its own member, and "_MainTex" is routed there, while "_Color" is an
 * ordinary entry in the colour list. The property, shader and main texture setters advance
 * version_, which lets a holder of an older number notice the change; loading uses these setters
 * too.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace eng {

namespace {
// The pointer leads into the list and is good only until the list next changes.
template <class V>
const V* FindIn(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
  for (const auto& [k, v] : list)
    if (k == name) return &v;
  return nullptr;
}
// Replaces in place, so a name occurs at most once and keeps its position.
template <class V>
void SetIn(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
  for (auto& [k, v] : list)
    if (k == name) {
      v = std::move(value);
      return;
    }
  list.emplace_back(std::string(name), std::move(value));
}
}  // namespace

Material::Material(std::shared_ptr<Shader> shader) { setShader(std::move(shader)); }

Material::Material(const Material& other) : Asset() { *this = other; }

Material& Material::operator=(const Material& o) {
  if (this == &o) return *this;
  setName(o.name());
  shader_ = o.shader_;
  renderQueue_ = o.renderQueue_;
  mainTexture_ = o.mainTexture_;
  mainTextureScale = o.mainTextureScale;
  mainTextureOffset = o.mainTextureOffset;
  colors_ = o.colors_;
  floats_ = o.floats_;
  vectors_ = o.vectors_;
  textures_ = o.textures_;
  // Advanced rather than copied: the other material's number could equal one already seen here and
  // hide the change.
  ++version_;
  return *this;
}

std::shared_ptr<Material> Material::Create(std::string name, std::string_view shaderName, Color color) {
  // The shader lookup takes the name first; the move comes after it.
  auto m = std::make_shared<Material>(Shader::FindOrDefault(shaderName, name));
  m->setName(std::move(name));
  m->setColor(color);
  return m;
}

void Material::setShader(std::shared_ptr<Shader> s) {
  shader_ = s ? std::move(s) : Shader::Default();
  ++version_;
}

bool Material::HasProperty(std::string_view name) const {
  // True even while no texture is set.
  if (name == "_MainTex") return true;
  return FindIn(colors_, name) || FindIn(floats_, name) || FindIn(vectors_, name) || FindIn(textures_, name);
}

Color Material::GetColor(std::string_view name) const {
  if (const Color* c = FindIn(colors_, name)) return *c;
  return name == "_EmissionColor" ? Color::black() : Color::white();
}
void Material::SetColor(std::string_view name, const Color& c) {
  SetIn(colors_, name, c);
  ++version_;
}
float Material::GetFloat(std::string_view name) const {
  const float* f = FindIn(floats_, name);
  if (f) return *f;
  return name == "_Saturation" ? 1.0f : 0.0f;
}
float Material::saturation() const {
  const float s = GetFloat("_Saturation");
  // The negated test catches negatives and NaN together: -0.2 gives 0, NaN gives 1, and 1.7 falls
  // through to the last line and gives 1.
  if (!(s >= 0.0f)) return s < 0.0f ? 0.0f : 1.0f;  // NaN fails every comparison
  return s < 1.0f ? s : 1.0f;
}
void Material::SetFloat(std::string_view name, float v) {
  SetIn(floats_, name, v);
  ++version_;
}
Vector4 Material::GetVector(std::string_view name) const {
  const Vector4* v = FindIn(vectors_, name);
  return v ? *v : Vector4(0.0f);
}
void Material::SetVector(std::string_view name, const Vector4& v) {
  SetIn(vectors_, name, v);
  ++version_;
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  if (name == "_MainTex") return mainTexture_;
  const auto* t = FindIn(textures_, name);
  return t ? *t : nullptr;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
  if (name == "_MainTex") setMainTexture(std::move(t));
  else {
    SetIn(textures_, name, std::move(t));
    ++version_;
  }
}

// Entries are handled one by one, so a bad value is reported or skipped and the rest still load; a
// document that is not an object returns a default material, never null.
std::shared_ptr<Material> Material::FromJson(const Json& j, std::string name, LoadContext& ctx) {
  auto m = std::make_shared<Material>();
  m->setName(name);
  if (!j.is_object()) {
    ctx.Report("expected a material object");
    return m;
  }
  if (auto it = j.find("shader"); it != j.end()) {
    if (it->is_string()) m->setShader(Shader::FindOrDefault(it->get<std::string>(), ctx.source().empty() ? name : ctx.source()));
    else ctx.Report("shader: expected a name");
  }
  // Starts from white, as a missing colour reads. The key is pushed for this one load, so each
  // Push needs its Pop.
  auto readColor = [&](const Json& v, std::string_view key) {
    Color c = Color::white();
    ctx.Push(key);
    FieldCodec<Color>::Load(c, v, ctx);
    ctx.Pop();
    return c;
  };
  if (auto it = j.find("color"); it != j.end()) m->setColor(readColor(*it, "color"));
  // Read after "color", so a "_Color" entry here replaces it.
  if (auto it = j.find("colors"); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) m->SetColor(k, readColor(v, k));
  if (auto it = j.find("floats"); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) {
      if (v.is_number()) m->SetFloat(k, v.get<float>());
      else ctx.Report(fmt::format("floats.{}: expected a number", k));
    }
  if (auto it = j.find("vectors"); it != j.end() && it->is_object())
    for (auto& [k, v] : it->items()) {
      Vector4 x(0.0f);
      ctx.Push(k);
      FieldCodec<Vector4>::Load(x, v, ctx);
      ctx.Pop();
      m->SetVector(k, x);
    }
  if (auto it = j.find("texture"); it != j.end() && it->is_string()) {
    auto t = AssetLocator::Get<Texture>(it->get<std::string>());
    // The report does not stop the load: the main texture is then set to null.
    if (!t) ctx.Report(fmt::format("missing texture \"{}\"", it->get<std::string>()));
    m->setMainTexture(t);
  }
  if (auto it = j.find("textureScale"); it != j.end()) FieldCodec<Vector2>::Load(m->mainTextureScale, *it, ctx);
  if (auto it = j.find("textureOffset"); it != j.end()) FieldCodec<Vector2>::Load(m->mainTextureOffset, *it, ctx);
  if (auto it = j.find("renderQueue"); it != j.end()) {
    if (it->is_number_integer()) m->setRenderQueue(it->get<int>());
    else ctx.Report("renderQueue: expected an integer");
  }
  return m;
}

Json Material::ToJson() const {
  SaveContext sc;
  Json j = Json::object();
  // Relies on shader_ being non-null, which setShader keeps by putting the default in place of
  // null.
  j["shader"] = shader_->name();
  Json c;
  FieldCodec<Color>::Save(color(), c, sc);
  j["color"] = c;
  if (mainTexture_) j["texture"] = mainTexture_->name();
  Json colors = Json::object();
  // "_Color" is already written as "color" above: a list holding "_Color" and "_EmissionColor"
  // yields only the latter here.
  for (const auto& [k, v] : colors_)
    if (k != "_Color") {
      Json x;
      FieldCodec<Color>::Save(v, x, sc);
      colors[k] = x;
    }
  if (!colors.empty()) j["colors"] = colors;
  Json floats = Json::object();
  for (const auto& [k, v] : floats_) floats[k] = FloatToJsonNumber(v);
  if (!floats.empty()) j["floats"] = floats;
  Json vectors = Json::object();
  for (const auto& [k, v] : vectors_) {
    Json x;
    FieldCodec<Vector4>::Save(v, x, sc);
    vectors[k] = x;
  }
  if (!vectors.empty()) j["vectors"] = vectors;
  // -1 means the shader's queue applies; leaving it out lets a material loaded from this document
  // go on following its shader.
  if (renderQueue_ >= 0) j["renderQueue"] = renderQueue_;
  return j;
}

}  // namespace eng
