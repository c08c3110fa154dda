/*
 * Prepares the boss for a stage, swaps its model, runs the opening shots and the charge, and takes
 * everything down again. SetUp resets the fight's state and then calls SetUpModel, which fills the
 * weapons, gun and animator the routines use. Phases started through RunPhase are remembered so
 * that _TearDown can end them. The references may be cleared between frames, so routines fetch
 * them again after each yield.
 */
#include "game/opponents/boss/boss_controller.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/cutting/cut_target.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/opponents/boss/boss_hud.h"
#include "game/stage/cleaner.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(BossController)

void BossController::Awake() {
  EnemyBase::Awake();
  if (!_self_rb) _self_rb = GetComponent<eng::Rigidbody>();
  // The boss core rents and returns the controller; pieces are never pooled.
  setResourcePack(false);
}

void BossController::SetUp(BossCore::Data& data) {
  StageObjectBase::SetUp(nullptr);
  if (data.bossData) _info = data.bossData->settings.info;
  _attack_sword_pattern = data.attackSwordPattern;
  _is_defeat_react = false;
  _hp_gauge = data.hpGauge;
  _tap_gauge = data.tapGauge;

  if (Item_HPGauge* g = _hp_gauge.get()) {
    g->gameObject()->SetActive(false);
    Co::Run(g->SetSliderValue(1.0f, 1.0f, true));
  }
  if (Item_HPGauge* g = _tap_gauge.get()) {
    g->gameObject()->SetActive(false);
    Co::Run(g->SetSliderValue(0.5f, 1.0f, true));
  }

  // A new object rather than a reset one: a piece still holding the previous fight's status cannot
  // lower this fight's count.
  _status = std::make_shared<Status>();
  _status->hp = BOSS_HP_MAX;
  if (eng::Rigidbody* rb = _self_rb.get()) {
    // _BeginAttack leaves the body kinematic, and forces do not move a kinematic body, so the next
    // charge depends on this.
    rb->setIsKinematic(false);
    rb->setUseGravity(true);
  }
  _defeat_move_velocity = eng::Vec3::zero;
  _is_defeat_obj = false;
  _current_weapon_index = 0;
  _defeat_move_co_list.clear();
  if (eng::GameObject* e = _falter_effect_obj.get()) e->SetActive(false);
  _tutorial_kind = Item_Tutorial::eTutorialKind::BossSword;

  // A sender switches itself off when it fires; activating it here arms it again for this fight.
  if (BossActionSender* s = _move_action_sender.get()) {
    s->gameObject()->SetActive(true);
    s->transform()->localPosition = data.moveSenderPoint.Pos;
  }
  if (BossActionSender* s = _attack_action_sender.get()) {
    s->gameObject()->SetActive(true);
    s->transform()->localPosition = data.attackSenderPoint.Pos;
  }

  SetUpModel(data);
  // Must follow SetUpModel, which fills _weapons. With two weapons the first blow is armed with 1;
  // with a single weapon it is already the last and gets 10.
  _ArmAttack(0, int32_t(_weapons.size()));
}

void BossController::SetUpModel(BossCore::Data& data) {
  // Read before the old model is returned, while _weapons still refers to that model's objects. It
  // decides below whether the new model shows its weapon or its gun.
  const bool weapon_shown = [this] {
    const CommonDefeatObject* w = _Weapon(_current_weapon_index);
    return w && w->gameObject()->activeSelf();
  }();
  // Carried over to the new model's animator, so a swap keeps the state the boss was in.
  const int32_t old_state = _boss_anim ? _boss_anim->State() : 0;
  if (BossModel* old = _model.get()) {
    StagePool::Return(old);
    ExtendMethodSceneObject::ResetTransform(old->transform());
  }
  _model.reset();

  const auto* row = PlayData::CurrentStage();
  const int32_t world = PlayData::System().world.currentWorldId;
  const std::string name = BossModel::TemplateName(world, row ? row->stage_type : eStageType::Normal);
  BossModel* model = StagePool::Rent<BossModel>(name);
  if (!model) {
    eng::Log::Debug("{}: no boss model \"{}\" in the pool", gameObject()->name(), name);
    // Without a model the old one's parts must not stay referenced. An empty _weapons makes
    // _Weapon return null for every index, and the routines skip a null animator or gun.
    _boss_anim.reset();
    _weapons.clear();
    _gun.reset();
    _gun_model.reset();
    _hand_point.reset();
    return;
  }
  _model = model;
  model->gameObject()->SetActive(true);
  model->transform()->SetParent(transform(), false);

  _boss_anim = model->Anim();
  eng::Transform* body = model->GetParts(BossModel::eParts::Body);
  if (CutTarget* target = GetComponent<CutTarget>()) target->setTarget(body);
  model->SetUp();

  _weapons = model->GetWeapon(data.weaponKind);
  _gun = model->_gun;
  eng::Transform* gun_part = model->GetParts(BossModel::eParts::Gun);
  _gun_model = gun_part ? gun_part->gameObject() : nullptr;
  _renderer = model->skinRenderer();
  _hand_point = model->GetParts(BossModel::eParts::HandPoint);
  _attachment = model->attachment();

  // A world outside the list, or one with no materials, leaves the model with those it came with.
  if (world >= 0 && size_t(world) < data.matDatas.size() && !data.matDatas[size_t(world)].mats.empty())
    if (eng::Renderer* r = _renderer.get()) r->sharedMaterials = data.matDatas[size_t(world)].mats;

  if (BossAnimation* anim = _boss_anim.get()) Cleaner::instance()->SetUp(anim);
  if (!weapon_shown) {
    if (eng::GameObject* g = _gun_model.get()) g->SetActive(true);
  } else {
    _ShowWeapon(_current_weapon_index, true);
  }
  if (BossAnimation* anim = _boss_anim.get()) anim->SetState(old_state);
}

void BossController::_TearDown() {
  if (eng::Rigidbody* rb = _self_rb.get()) {
    rb->setVelocity(eng::Vec3::zero);
    rb->setAngularVelocity(eng::Vec3::zero);
  }
  // Routines end before the references below are dropped, so none of them goes on with a boss that
  // is partly taken down.
  Co::End(_check_sword_defeat_co);
  // Each phase is ended with the type it was started with, as the charge runs on the physics step
  // and the others on the frame update.
  for (Phase& p : _phase_co_list) Co::End(p.routine, p.type);
  _phase_co_list.clear();
  for (Routine& r : _defeat_move_co_list) Co::End(r);
  _defeat_move_co_list.clear();
  if (BossAttackCollider* c = _attack_collider.get()) c->TearDown();
  if (BossModel* m = _model.get()) {
    StagePool::Return(m);
    ExtendMethodSceneObject::ResetTransform(m->transform());
  }
  // A fight left half way leaves its pieces behind; they belong to this play.
  if (!_is_defeat_obj && _status) {
    for (const auto& c : _status->containers)
      if (eng::GameObject* g = c.get()) eng::Destroy(g);
    _status->containers.clear();
  }
  _renderer.reset();
  _attachment.reset();
  _model.reset();
  _hp_gauge.reset();
  _boss_anim.reset();
  _gun.reset();
  _hand_point.reset();
  _gun_model.reset();
  _weapons.clear();
  EnemyBase::_TearDown();
}

// Ends when the animator leaves Ready. The slowed speed of 0.6 stays in force afterwards, until
// ShootReaction puts it back to 1.
Routine BossController::ShootReadyReaction() {
  BossAnimation* anim = _boss_anim.get();
  if (!anim) co_return;
  anim->SetAnimSpeed(BOSS_READY_MOTION_SPEED);
  anim->SetState(BossAnimation::eState::Ready);
  // The animator takes the new state at its next evaluation.
  co_yield nullptr;
  while (_boss_anim && _boss_anim->IsPlaying(BossAnimation::eState::Ready)) co_yield nullptr;
}

Routine BossController::ShootReaction(int32_t difficulty_level) {
  if (BossAnimation* anim = _boss_anim.get()) anim->SetState(BossAnimation::eState::Shoot);
  // Started alongside and not awaited: this routine goes on after one frame, whatever time the
  // gun's own routine takes.
  if (IGun* gun = _gun.get()) Co::Run(gun->Shoot(difficulty_level));
  co_yield nullptr;
  if (BossAnimation* anim = _boss_anim.get()) {
    anim->SetState(BossAnimation::eState::Ready);
    anim->SetAnimSpeed(1.0f);
  }
}

Routine BossController::Move(eng::Vector3 dir) {
  BossHud::SetUpFeverButton(false);
  _DrawWeapon(_current_weapon_index);
  if (BossAnimation* anim = _boss_anim.get()) anim->SetState(BossAnimation::eState::Run);
  // The height is dropped without normalizing again, so a steep direction pushes less: (0, 0.6,
  // 0.8) leaves a length of 0.8.
  const eng::Vector3 flat(dir.x, 0.0f, dir.z);
  for (;;) {
    BossAnimation* anim = _boss_anim.get();
    // Changing the animation state is what stops the charge: _SetAttackAnim leaves Run, and the
    // loop ends at its next step.
    if (!anim || anim->State() != int32_t(BossAnimation::eState::Run) || IsDefeated()) co_return;
    // With a speed of 1100, a step of 0.02 s and a unit direction, this is an acceleration of 22,
    // independent of the body's mass.
    if (eng::Rigidbody* rb = _self_rb.get())
      rb->AddForce(flat * _move_speed * eng::Time::fixedDeltaTime(), eng::ForceMode::Acceleration);
    co_yield nullptr;
  }
}

Routine BossController::RunPhase(Routine phase, Co::eType type) {
  // Drops finished handles first, so the list does not grow with every attack of a long fight.
  std::erase_if(_phase_co_list, [](const Phase& p) { return !Co::IsRun(p.routine); });
  Routine handle = Co::Run(std::move(phase), type);
  _phase_co_list.push_back({handle, type});
  return handle;
}

void BossController::_ArmAttack(int32_t index, int32_t weapon_count) {
  // With three weapons, indices 0 and 1 carry 1 and index 2 carries 10. SetUp also parks the
  // collider, so arming ends any flight.
  if (BossAttackCollider* c = _attack_collider.get()) c->SetUp(index == weapon_count - 1 ? 10 : 1);
}

void BossController::_SetBodyCollider(bool enabled) {
  if (eng::Collider* c = _collider.get()) c->setEnabled(enabled);
}

CommonDefeatObject* BossController::_Weapon(int32_t index) const {
  // Out-of-range indices give null, so callers may ask while there is no model or no weapon.
  if (index < 0 || size_t(index) >= _weapons.size()) return nullptr;
  return _weapons[size_t(index)].get();
}

void BossController::_DrawWeapon(int32_t index) {
  _ShowWeapon(index, true);
  if (eng::GameObject* g = _gun_model.get()) g->SetActive(false);
}

void BossController::_ShowWeapon(int32_t index, bool show) {
  if (CommonDefeatObject* w = _Weapon(index)) w->gameObject()->SetActive(show);
}

}  // namespace Orvane
