#pragma once
// Materials: a shader and its named properties. The renderer reads "_Color"
// (main colour, also `color()`), "_EmissionColor" (added after lighting),
// "_MainTex" (also `mainTexture`, with its scale and offset) and "_Saturation"
// (also `saturation()`: 1, the default, full colour; 0 grey, each pixel its
// own brightness; in between, part way); other properties are kept for game
// code and effects that read them back.
//
// Material documents (the asset layer reads them by name):
//   { "shader": "Orvane/Flat", "color": [1, 0.8, 0.2, 1], "texture": "Atlas",
//     "colors": { "_EmissionColor": [0.2, 0.1, 0, 1] }, "floats": { "_Glossiness": 0.5 },
//     "vectors": { "_Wind": [1, 0, 0, 0] }, "renderQueue": 3000 }
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace eng {

class Material : public Asset {
 public:
  Material() : shader_(Shader::Default()) {}
  explicit Material(std::shared_ptr<Shader> shader);
  // Copies shader and every property; the copy is a new, separate material.
  Material(const Material& other);
  Material& operator=(const Material& other);

  static std::shared_ptr<Material> Create(std::string name, std::string_view shaderName = "Orvane/Flat",
                                          Color color = Color::white());

  const std::shared_ptr<Shader>& shader() const { return shader_; }
  // A null shader becomes the default one.
  void setShader(std::shared_ptr<Shader> s);

  // The queue it draws in: its own when set (≥ 0), else its shader's.
  int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue; }
  void setRenderQueue(int q) { renderQueue_ = q; }

  Color color() const { return GetColor("_Color"); }
  void setColor(const Color& c) { SetColor("_Color", c); }
  const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
  void setMainTexture(std::shared_ptr<Texture> t) {
    mainTexture_ = std::move(t);
    ++version_;
  }
  Vector2 mainTextureScale{1, 1};
  Vector2 mainTextureOffset{0, 0};

  bool HasProperty(std::string_view name) const;
  // The shaded colour's saturation, read within [0, 1] whatever was stored
  // (a value that is not a number reads 1): 0 draws the material grey.
  float saturation() const;
  void setSaturation(float s) { SetFloat("_Saturation", s); }

  // Missing colours read white ("_EmissionColor" black), missing numbers 0
  // ("_Saturation" 1).
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& c);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& v);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t);

  uint64_t version() const { return version_; }

  // See the document form above; problems are reported to `ctx` and leave defaults.
  static std::shared_ptr<Material> FromJson(const Json& j, std::string name, LoadContext& ctx);
  Json ToJson() const;

 private:
  std::shared_ptr<Shader> shader_;
  int renderQueue_ = -1;
  std::shared_ptr<Texture> mainTexture_;
  std::vector<std::pair<std::string, Color>> colors_;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, Vector4>> vectors_;
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> textures_;
  uint64_t version_ = 1;
};

}  // namespace eng
