/*
 * Holds the lookup tables for a boss's look: parts by eParts and weapons by weapon kind.
 * AuthoringDefaults fills the references from the child hierarchy, SetUp prepares weapons and body
 * for play, and the getters check the index, so a short table gives a null part or an empty weapon
 * list.
 */
#include "game/opponents/boss/boss_model.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "game/frame/settings/game_settings.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/cleaner.h"

namespace Orvane {

ENG_REGISTER(BossModel)

std::string BossModel::TemplateName(int32_t world_id, eStageType stage_type) {
  return fmt::format("BossModel_{:02}_{}", world_id < 0 ? 0 : world_id, stage_type == eStageType::Boss ? "01" : "00");
}

void BossModel::AuthoringDefaults() {
  // Sized before the search so that a part whose child is not found leaves an empty entry and the
  // others keep their eParts index.
  _parts.assign(size_t(kPartCount), {});
  for (int32_t i = 0; i < kPartCount; ++i)
    if (eng::GameObject* g = ExtendMethodSceneObject::FindChildObject(this, kPartNames[i], true))
      _parts[size_t(i)] = g->transform();
  _gun.reset();
  // IGun is an interface, so the reference is also given the eng::Object behind it, found by a
  // cross cast.
  if (eng::GameObject* g = ExtendMethodSceneObject::FindChildObject(this, kGunName, true))
    if (IGun* gun = g->GetComponent<IGun>()) _gun = eng::Ref<IGun>(gun, dynamic_cast<const eng::Object*>(gun));
  _renderer.reset();
  if (eng::Transform* body = GetParts(eParts::Body)) _renderer = body->GetComponent<eng::SkinnedMeshRenderer>();
  _attachment = GetComponent<SkinAttachment>();
  _anim = GetComponent<BossAnimation>();
  // The list only grows here, so weapons already entered by the author are kept.
  if (_weapon_infos.size() < size_t(kWeaponKindCount)) _weapon_infos.resize(size_t(kWeaponKindCount));
}

void BossModel::SetUp() {
  const int32_t cut_layer = int32_t(GameSettings::eLayer::CutObject);
  for (const WeaponInfo& info : _weapon_infos)
    for (const auto& ref : info.weapons) {
      CommonDefeatObject* weapon = ref.get();
      if (!weapon) continue;
      Cleaner::instance()->SetUp(weapon);
      ExtendMethodSceneObject::SetLayerchildren(weapon, cut_layer);
      weapon->gameObject()->SetActive(false);
    }
  if (eng::SkinnedMeshRenderer* r = _renderer.get()) r->setEnabled(true);
}

eng::Transform* BossModel::GetParts(eParts parts_type) const {
  // A negative value turns into a very large size_t and fails the same range test.
  const size_t i = size_t(parts_type);
  return i < _parts.size() ? _parts[i].get() : nullptr;
}

const std::vector<eng::Ref<CommonDefeatObject>>& BossModel::GetWeapon(eBossWeaponKind kind) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<eng::Ref<CommonDefeatObject>> none;
  const size_t i = size_t(kind);
  return i < _weapon_infos.size() ? _weapon_infos[i].weapons : none;
}

}  // namespace Orvane
