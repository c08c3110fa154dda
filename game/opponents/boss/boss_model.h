#pragma once
// The rented look of a boss, "BossModel_" + world + "_00" (a middle boss)
// or "_01" (a stage's last boss): the body mesh the user cuts apart, the hand
// and gun points, the weapons of every kind (hidden until used) and the
// animation.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/common_defeat_object.h"
#include "game/frame/settings/boss_weapon_kind.h"
#include "game/frame/settings/enums.h"
#include "game/opponents/boss/boss_animation.h"
#include "game/skins/skin_attachment.h"
#include "game/stage/stage_gun.h"

namespace Orvane {

class BossModel : public eng::Component {
  ENG_COMPONENT(BossModel, eng::Component)
 public:
  enum class eParts : int32_t { Body = 0, HandPoint = 1, Gun = 2, Sword = 3, Max = 4 };
  static constexpr int32_t kPartCount = int32_t(eParts::Max);
  static constexpr int32_t kWeaponKindCount = int32_t(eBossWeaponKind::Max);

  struct WeaponInfo {
    std::vector<eng::Ref<CommonDefeatObject>> weapons;
    ENG_FIELDS(WeaponInfo, weapons)
  };

  // Indexed by eParts.
  std::vector<eng::Ref<eng::Transform>> _parts;
  eng::Ref<IGun> _gun;
  // Indexed by the weapon kind.
  std::vector<WeaponInfo> _weapon_infos;
  eng::Ref<eng::SkinnedMeshRenderer> _renderer;
  eng::Ref<SkinAttachment> _attachment;
  eng::Ref<BossAnimation> _anim;
  ENG_FIELDS(BossModel, _parts, _gun, _weapon_infos, _renderer, _attachment, _anim)

  // Child names of the parts, indexed by eParts.
  static constexpr const char* kPartNames[kPartCount] = {"body", "HandPoint", "BossGun", "SwordPoint"};
  static constexpr const char* kGunName = "Gun";

  // What an author starts from: the parts found by their child names at any
  // depth, the gun under "Gun", the body's skinned renderer, this object's
  // attachment and animation. Weapons are the author's to list.
  void AuthoringDefaults();

  // "BossModel_" + world (two digits, the first world before one is chosen)
  // + "_01" on a boss stage, else "_00".
  static std::string TemplateName(int32_t world_id, eStageType stage_type);

  // Every weapon set up for play on the cut layer and hidden; the body drawn.
  void SetUp();

  eng::Transform* GetParts(eParts parts_type) const;
  // The weapons of a kind (empty for a kind the model lacks).
  const std::vector<eng::Ref<CommonDefeatObject>>& GetWeapon(eBossWeaponKind kind) const;

  IGun* gun() const { return _gun.get(); }
  eng::SkinnedMeshRenderer* skinRenderer() const { return _renderer.get(); }
  SkinAttachment* attachment() const { return _attachment.get(); }
  BossAnimation* Anim() const { return _anim.get(); }

  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
