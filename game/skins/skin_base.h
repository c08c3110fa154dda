#pragma once
// The base of every skin model, with its three looks: its own materials, the
// gold look of upgraded skins and the grey look of locked ones.
//
// A model made of several parts takes the look on every part: the renderers
// below the model when it is created (`_renderer` first) share one material
// list, in renderer order. Tints multiply each material's authored colour, so
// white-authored materials read exactly white or GRAY, and palette-coloured
// parts keep their colour in the normal look.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Orvane {

class SkinBase : public eng::Component {
  ENG_COMPONENT(SkinBase, eng::Component)
 public:
  enum class eMaterialType : int32_t { Default = 0, Gold = 1, Gray = 2 };

  static constexpr eng::Color GRAY{0.3f, 0.3f, 0.3f, 1.0f};
  static constexpr const char* kGoldMaterialPath = "AssetBundles/InApp/Material/Gold";

  // Object i is shown only while the look is i (a gold-only ornament at 1).
  std::vector<eng::Ref<eng::GameObject>> _showMaterialObject;
  // The first renderer below the model when left empty.
  eng::Ref<eng::Renderer> _renderer;
  ENG_FIELDS(SkinBase, _showMaterialObject, _renderer)

  // Filled at creation when empty: the renderers' own copies, and as many
  // gold materials.
  std::vector<std::shared_ptr<eng::Material>> _default_materials;
  std::vector<std::shared_ptr<eng::Material>> _upgrade_materials;

  void ValidateMaterial(eMaterialType material_type);
  // Each material's colour becomes its authored colour times `color`.
  void _SetMaterialColor(const eng::Color& color, const std::vector<std::shared_ptr<eng::Material>>& materials);
  void UpdateMaterialObjectVisible(eMaterialType material_type);

  eMaterialType materialType() const { return _material_type; }
  const std::vector<eng::Ref<eng::Renderer>>& renderers() const { return _renderers; }

  void Awake() override { _Create(); }
  bool ReceivesUpdates() const override { return false; }

 protected:
  // The creation step: finds the renderers and fills the material lists.
  virtual void _Create();

 private:
  void _Assign(const std::vector<std::shared_ptr<eng::Material>>& list);
  static std::shared_ptr<eng::Material> _LoadGold();

  std::vector<eng::Ref<eng::Renderer>> _renderers;
  std::vector<size_t> _material_counts;  // per renderer
  std::vector<std::pair<const eng::Material*, eng::Color>> _authored;
  eMaterialType _material_type = eMaterialType::Default;
};

}  // namespace Orvane
