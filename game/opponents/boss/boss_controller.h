#pragma once
// The boss itself, a defeatable enemy that runs the fight: it readies and
// fires its gun while the camera looks on, charges the character, attacks
// once per weapon (each attack waits in slow motion for the user to cut the
// weapon, and hurts the character when it is not cut in time), falters, and
// is cut apart 14 times; then every piece is blown away.
//
// A cut of the body or of any piece adds a controller to each new piece that
// shares the boss's status, so every cut lowers the one hit-point count.
//
// Variants (the duel, shields, stabs, summons) replace single steps through
// the virtual operations below. Set-up goes through SetUp(data), tear-down
// through the cleanable TearDown, which the variants extend in _TearDown.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"
#include "game/cutting/common_defeat_object.h"
#include "game/cutting/enemy_base.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/boss_settings.h"
#include "game/opponents/boss/boss_action_sender.h"
#include "game/opponents/boss/boss_animation.h"
#include "game/opponents/boss/boss_attack_collider.h"
#include "game/opponents/boss/boss_core.h"
#include "game/opponents/boss/boss_model.h"
#include "game/screens/item_hp_gauge.h"
#include "game/screens/item_tutorial.h"
#include "game/skins/skin_attachment.h"
#include "game/stage/stage_gun.h"

namespace Orvane {

class BossController : public EnemyBase {
  ENG_COMPONENT(BossController, EnemyBase)
 public:
  static constexpr float BOSS_READY_MOTION_SPEED = 0.6f;
  static constexpr int32_t BOSS_HP_MAX = 14;
  // Seconds a cut piece drifts before the finale, and its slowing per frame.
  static constexpr float kDriftSeconds = 10.0f;
  static constexpr float kDriftDamping = 0.99f;

  struct ExplosionInfo {
    float power = 6.0f;
    float radius = 4.0f;
    float upPower = 0.2f;
    ENG_FIELDS(ExplosionInfo, power, radius, upPower)
  };

  // Shared by the boss and every piece cut from it.
  struct Status {
    int32_t hp = 0;
    // The slicer's holders of the pieces, gone with the fight.
    std::vector<eng::Ref<eng::GameObject>> containers;
  };

  eng::Ref<eng::Rigidbody> _self_rb;
  float _move_speed = 1100.0f;
  eng::Ref<eng::GameObject> _falter_effect_obj;
  ExplosionInfo _explosion_info;
  BossDataSettings::Info _info;
  eng::Ref<BossAttackCollider> _attack_collider;
  eng::Ref<BossActionSender> _move_action_sender;
  eng::Ref<BossActionSender> _attack_action_sender;
  Item_Tutorial::eTutorialKind _tutorial_kind = Item_Tutorial::eTutorialKind::BossSword;
  ENG_FIELDS(BossController, _self_rb, _move_speed, _falter_effect_obj, _explosion_info, _info, _attack_collider,
             _move_action_sender, _attack_action_sender, _tutorial_kind)

  bool IsDead() const { return _status && _status->hp <= 0; }
  eng::Transform* HandPoint() const { return _hand_point.get(); }

  using StageObjectBase::SetUp;
  virtual void SetUp(BossCore::Data& data);
  void SetUpModel(BossCore::Data& data);
  // A physics-step routine: runs at the character while the Run state lasts.
  virtual Routine Move(eng::Vector3 dir);
  virtual Routine AttackReaction();
  Routine FalterReaction();
  Routine ShootReadyReaction();
  Routine ShootReaction(int32_t difficulty_level);
  // Starts a phase of the fight (a charge, an attack, the falter) and keeps
  // its handle: a fight torn down half way ends its phases, so none of them
  // reaches into the next stage that rents this boss.
  Routine RunPhase(Routine phase, Co::eType type = Co::eType::Update);

  // What tests and the variants read.
  int32_t hp() const { return _status ? _status->hp : 0; }
  const std::shared_ptr<Status>& status() const { return _status; }
  int32_t currentWeaponIndex() const { return _current_weapon_index; }
  const std::vector<eng::Ref<CommonDefeatObject>>& weapons() const { return _weapons; }
  BossModel* model() const { return _model.get(); }
  BossAnimation* anim() const { return _boss_anim.get(); }
  bool isDefeatObj() const { return _is_defeat_obj; }
  bool isDefeatReact() const { return _is_defeat_react; }
  eng::Vector3 defeatMoveVelocity() const { return _defeat_move_velocity; }
  const Routine& checkSwordDefeatRoutine() const { return _check_sword_defeat_co; }
  Item_HPGauge* hpGauge() const { return _hp_gauge.get(); }
  Item_HPGauge* tapGauge() const { return _tap_gauge.get(); }
  IGun* gun() const { return _gun.get(); }
  eng::GameObject* gunModel() const { return _gun_model.get(); }

  void Awake() override;

 protected:
  virtual void _SetAttackAnim();
  virtual Routine _CheckSwordDefeat(eng::Ref<CommonDefeatObject> defeatable);
  // The clash with the weapon in hand, one of `weapon_count`: the stage slows
  // for it, the attack starts after its wait unless a tutorial holds it, and
  // it ends when the weapon is cut or a blow lands (the last weapon must be
  // cut); then the next weapon's turn.
  Routine _SwordClash(eng::Ref<CommonDefeatObject> defeatable, int32_t weapon_count);
  void _TearDown() override;
  void _Defeat(const DefeatObjectInfo& info) override;
  Routine _DefeatReaction(DefeatObjectInfo info) override;

  // Arms the attack collider for the weapon at `index`: the last one hits hard.
  void _ArmAttack(int32_t index, int32_t weapon_count);
  void _SetBodyCollider(bool enabled);
  // The common start of an attack once its wait is over: the swing crawls,
  // the boss stands still, the weapon may be cut, the prompt pops up.
  Routine _BeginAttack(eng::Ref<CommonDefeatObject> weapon);
  Routine _DefeatMove(eng::Ref<eng::GameObject> obj, eng::Vector3 velocity);
  Routine _DelayAddCollider(eng::Ref<eng::GameObject> piece);
  Routine _FallPiece(eng::Ref<eng::GameObject> piece);
  Routine _ReactPiece(eng::Ref<eng::GameObject> piece);
  void _ShowWeapon(int32_t index, bool show);
  // The weapon at `index` in hand, the gun put away.
  void _DrawWeapon(int32_t index);
  CommonDefeatObject* _Weapon(int32_t index) const;

  eng::Ref<BossAnimation> _boss_anim;
  eng::Ref<BossModel> _model;
  eng::Ref<Item_HPGauge> _hp_gauge;
  eng::Ref<Item_HPGauge> _tap_gauge;
  BossCore::eAttackSwordPattern _attack_sword_pattern = BossCore::eAttackSwordPattern::Pattern00;
  std::vector<Routine> _defeat_move_co_list;
  struct Phase {
    Routine routine;
    Co::eType type;
  };
  std::vector<Phase> _phase_co_list;
  eng::Vector3 _defeat_move_velocity{0, 0, 0};
  bool _is_defeat_obj = false;
  std::shared_ptr<Status> _status;
  bool _is_defeat_react = false;
  Routine _check_sword_defeat_co;
  eng::Ref<SkinAttachment> _attachment;
  int32_t _current_weapon_index = 0;
  eng::Ref<IGun> _gun;
  eng::Ref<eng::Transform> _hand_point;
  eng::Ref<eng::GameObject> _gun_model;
  std::vector<eng::Ref<CommonDefeatObject>> _weapons;
};

}  // namespace Orvane
