/*
 * Switches a model between its looks by swapping material lists and tinting colours. _Create
 * collects the renderers, flattens their materials into one list with a count per renderer,
 * records the authored colours and prepares a gold list of equal length. ValidateMaterial then
 * tints and hands out the right list through _Assign, which cuts it back into one slice per
 * renderer. The lists and counts must stay in renderer order for the slices to match.
 */
#include "game/skins/skin_base.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Orvane {

ENG_REGISTER(SkinBase)

std::shared_ptr<eng::Material> SkinBase::_LoadGold() {
  std::shared_ptr<eng::Material> gold;
  // Resources are asked only while a world exists; without one the fallback below serves.
  if (eng::World::currentOrNull()) gold = eng::Resources::Load<eng::Material>(kGoldMaterialPath);
  if (!gold) {
    // Without the content's gold the look still reads as gold.
    eng::Log::Debug("skin: no material at \"{}\"; a plain gold is used", kGoldMaterialPath);
    // Built on first need and shared by every model that falls back, so a change to this material
    // shows on all of them.
    static const std::shared_ptr<eng::Material> fallback = [] {
      auto m = eng::Material::Create("Gold", "Orvane/Flat", eng::Color(1.0f, 0.76f, 0.22f, 1.0f));
      m->SetColor("_EmissionColor", eng::Color(0.28f, 0.18f, 0.02f, 1.0f));
      return m;
    }();
    gold = fallback;
  }
  return gold;
}

void SkinBase::_Create() {
  if (!_renderer) _renderer = GetComponentInChildren<eng::Renderer>(true);
  if (!_renderer) return;
  if (_renderers.empty()) {
    // The main renderer takes index 0 and is skipped in the search below, so it is not listed
    // twice.
    _renderers.push_back(_renderer);
    for (eng::Renderer* r : gameObject()->GetComponentsInChildren<eng::Renderer>(true))
      if (r != _renderer.get()) _renderers.emplace_back(r);
  }
  if (_default_materials.empty()) {
    _material_counts.clear();
    for (const auto& r : _renderers) {
      const auto& own = r->materials();
      // Two renderers with 2 and 1 materials give the counts {2, 1} and a flat list of 3.
      _material_counts.push_back(own.size());
      _default_materials.insert(_default_materials.end(), own.begin(), own.end());
    }
  } else if (_material_counts.empty()) {
    // A list filled beforehand carries no split by renderer, so all of it is counted to the first
    // one.
    _material_counts.assign(_renderers.size(), 0);
    _material_counts.front() = _default_materials.size();
  }
  // Has to happen before the first tint, since every later tint starts from these colours.
  if (_authored.empty())
    for (const auto& m : _default_materials)
      if (m) _authored.emplace_back(m.get(), m->color());
  if (_upgrade_materials.empty()) {
    const auto gold = _LoadGold();
    _upgrade_materials.assign(_default_materials.size(), gold);
  }
}

void SkinBase::_Assign(const std::vector<std::shared_ptr<eng::Material>>& list) {
  size_t at = 0;
  for (size_t i = 0; i < _renderers.size(); ++i) {
    eng::Renderer* r = _renderers[i].get();
    const size_t n = i < _material_counts.size() ? _material_counts[i] : 0;
    // A slice that would run past the end of the list is skipped, and that renderer keeps what it
    // has.
    if (r && at + n <= list.size())
      r->setMaterials(std::vector<std::shared_ptr<eng::Material>>(list.begin() + long(at), list.begin() + long(at + n)));
    // Advances even when the renderer is gone, so those after it still get their own slices.
    at += n;
  }
}

void SkinBase::_SetMaterialColor(const eng::Color& color,
                                 const std::vector<std::shared_ptr<eng::Material>>& materials) {
  for (const auto& m : materials) {
    if (!m) continue;
    eng::Color base = eng::Color::white();
    // Starting from the authored colour keeps tints from piling up: a red of 0.5 becomes 0.15
    // under GRAY however often it is applied, and white brings back 0.5. A material not recorded
    // counts as white.
    for (const auto& [p, c] : _authored)
      if (p == m.get()) base = c;
    m->setColor({base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a});
  }
}

void SkinBase::ValidateMaterial(eMaterialType material_type) {
  // Covers a call that comes before Awake has run the creation step.
  if (!_renderer) _Create();
  if (!_renderer) return;
  switch (material_type) {
    case eMaterialType::Default:
      _SetMaterialColor(eng::Color::white(), _default_materials);
      _Assign(_default_materials);
      break;
    case eMaterialType::Gray:
      _SetMaterialColor(GRAY, _default_materials);
      _Assign(_default_materials);
      break;
    case eMaterialType::Gold:
      _Assign(_upgrade_materials);
      break;
  }
  _material_type = material_type;
  UpdateMaterialObjectVisible(material_type);
}

void SkinBase::UpdateMaterialObjectVisible(eMaterialType material_type) {
  for (size_t i = 0; i < _showMaterialObject.size(); ++i)
    if (eng::GameObject* g = _showMaterialObject[i].get()) g->SetActive(int32_t(i) == int32_t(material_type));
}

}  // namespace Orvane
