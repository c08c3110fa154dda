// The fight once the boss stands before the character: the attacks, the
// falter, the cuts with their drifting pieces, and the finale.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/cut_target.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/opponents/boss/boss_controller.h"
#include "game/opponents/boss/boss_hud.h"
#include "game/stage/slow_objects_holder.h"

namespace Orvane {

namespace {

// The wait before the attack of weapon `index`; a boss with more weapons than
// waits takes the last wait for the rest.
float SlowWait(const BossDataSettings::Info& info, int32_t index) {
  // No waits means no delay. With waits of 1.0 and 0.5, index 0 gives 1.0 and index 3 gives 0.5; a
  // negative index counts as 0.
  if (info.waitSlowAttacks.empty()) return 0.0f;
  const size_t i = std::min(size_t(std::max(index, 0)), info.waitSlowAttacks.size() - 1);
  return info.waitSlowAttacks[i];
}

void SlowAll(eSlowMode mode) { SlowObjectsHolder::instance()->SlowAll(mode); }

// The unit direction of a cut plane's normal; a plane with no normal drifts
// its pieces straight up.
eng::Vector3 DriftDirection(const eng::Vector3& normal) {
  const float length = glm::length(normal);
  // Written as a negated comparison so that a NaN length is caught too; the second test catches an
  // infinite one.
  if (!(length > 1e-6f) || !std::isfinite(length)) return eng::Vec3::up;
  return normal / length;
}

}  // namespace

// One link of a chain: _BeginAttack starts _CheckSwordDefeat, which starts either the next
// AttackReaction or the falter. No loop runs over the weapons; _current_weapon_index carries the
// progress.
Routine BossController::AttackReaction() {
  const float wait = SlowWait(_info, _current_weapon_index);
  if (_current_weapon_index > 0) co_yield Wait::Seconds(_info.waitNextAttack);
  // The charge shows the first weapon; a boss that attacks without having
  // charged must not swing a hidden weapon that no stroke can reach.
  _DrawWeapon(_current_weapon_index);
  _SetAttackAnim();
  // Keeps 2% of the charge's speed, so the boss nearly stops now and only becomes kinematic after
  // the wait.
  if (eng::Rigidbody* rb = _self_rb.get()) rb->setVelocity(rb->velocity() * 0.02f);
  StageObjectBase::AllSlow(0.0f, 0.1f);
  co_yield Wait::Seconds(wait);
  co_yield _BeginAttack(eng::Ref<CommonDefeatObject>(_Weapon(_current_weapon_index)));
}

Routine BossController::_BeginAttack(eng::Ref<CommonDefeatObject> weapon) {
  if (BossAnimation* anim = _boss_anim.get()) anim->SetAnimSpeed(_info.attackAnimSpeed);
  if (eng::Rigidbody* rb = _self_rb.get()) rb->setIsKinematic(true);
  // Off for the length of the clash, so the body's own collider takes no hits; FalterReaction
  // switches it on again.
  _SetBodyCollider(false);
  // Two checks running together would each advance the weapon index and start a following phase,
  // so the earlier one ends first.
  Co::End(_check_sword_defeat_co);
  // Runs beside this routine and not after it, because the clash does its own waiting for the
  // tutorial.
  _check_sword_defeat_co = Co::Run(_CheckSwordDefeat(weapon));
  Item_Tutorial* tutorial = BossHud::Tutorial();
  if (!tutorial) co_return;
  // The tutorial may be gone after the wait, so it is kept as a reference and tested again, as the
  // weapon is.
  eng::Ref<Item_Tutorial> held(tutorial);
  co_yield tutorial->WaitTutorial(0.5f, _tutorial_kind);
  if (Item_Tutorial* t = held.get())
    if (CommonDefeatObject* w = weapon.get()) t->PopUp(w->transform()->position(), _tutorial_kind);
}

void BossController::_SetAttackAnim() {
  // Odd weapons shift the state by 3. With a pattern value of 0, weapon 0 plays 5 (right), weapon
  // 1 plays 8 (left) and weapon 2 plays 5 again.
  if (BossAnimation* anim = _boss_anim.get())
    anim->SetState(int32_t(BossAnimation::eState::AttackSwordRight) + int32_t(_attack_sword_pattern) +
                   3 * (_current_weapon_index % 2));
}

Routine BossController::_SwordClash(eng::Ref<CommonDefeatObject> defeatable, int32_t weapon_count) {
  co_yield Wait::Seconds(0.1f);
  SlowAll(eSlowMode::BossWeapon);
  while (BossHud::IsWaitTutorial() && !BossHud::IsTutorialPlaying()) co_yield nullptr;

  // Taken before the index moves on at the end; it decides whether a landed blow may finish this
  // clash.
  const bool last = _current_weapon_index >= weapon_count - 1;
  float start = eng::Time::time();
  bool attacked = false;
  // A weapon that is missing or already cut skips the loop, and the turn passes at once.
  while (defeatable && !defeatable->IsDefeated()) {
    if (BossHud::IsTutorialPlaying()) {
      if (BossAnimation* anim = _boss_anim.get()) anim->SetAnimSpeed(0.0f);
      // Restarted on every frame of the tutorial, so the user gets the whole waitActivateAttack
      // once it closes.
      start = eng::Time::time();
    } else if (!attacked && eng::Time::time() - start >= _info.waitActivateAttack) {
      // `attacked` lets the blow fly once per clash; without it every later frame would add
      // another impulse.
      if (BossAttackCollider* c = _attack_collider.get()) c->AttackMove();
      attacked = true;
      if (BossAnimation* anim = _boss_anim.get()) anim->SetAnimSpeed(0.0f);
    }
    const BossAttackCollider* c = _attack_collider.get();
    // The blow is armed with 1 or 10, so 0 here means its damage has been taken since. The last
    // weapon ignores this and waits for the cut.
    if (c && c->Damage() == 0 && !last) break;
    co_yield nullptr;
  }

  if (BossAttackCollider* c = _attack_collider.get()) c->TearDown();
  if (BossAnimation* anim = _boss_anim.get()) anim->SetAnimSpeed(1.0f);
  BossHud::TutorialSuccess(_tutorial_kind);
  // Advances after a cut and after a landed blow alike; _CheckSwordDefeat reads the new value.
  ++_current_weapon_index;
}

Routine BossController::_CheckSwordDefeat(eng::Ref<CommonDefeatObject> defeatable) {
  const int32_t count = int32_t(_weapons.size());
  co_yield _SwordClash(defeatable, count);
  // With two weapons, the first clash leaves the index at 1, so the collider is armed with 10 and
  // another attack starts. The second leaves it at 2, and the falter follows.
  if (_current_weapon_index < count) {
    SlowAll(eSlowMode::None);
    _ArmAttack(_current_weapon_index, count);
    RunPhase(AttackReaction());
  } else {
    // Brings the index back to the last weapon, or to 0 when there are none, so it is usable if
    // the model is set up again.
    _current_weapon_index = std::max(count - 1, 0);
    RunPhase(FalterReaction());
  }
}

Routine BossController::FalterReaction() {
  if (BossAnimation* anim = _boss_anim.get()) anim->SetState(BossAnimation::eState::Falter);
  BossHud::HiddenTopUI();
  if (Item_HPGauge* g = _hp_gauge.get()) g->gameObject()->SetActive(true);
  SlowAll(eSlowMode::Boss);
  // _BeginAttack switched this off; from here on strokes can reach the body.
  _SetBodyCollider(true);
  if (eng::GameObject* e = _falter_effect_obj.get()) e->SetActive(true);
  BossHud::SetVignetteMask(true);
  co_yield Wait::Seconds(1.2f);
  if (eng::GameObject* e = _falter_effect_obj.get()) e->SetActive(false);
}

void BossController::_Defeat(const DefeatObjectInfo& info) {
  // Several strokes may reach the same object; only the first cuts it and lowers the count. Each
  // piece has its own flag.
  if (_is_defeated) return;
  _is_defeated = true;
  // Controllers added to pieces never went through SetUp, so their collider and renderer may have
  // to be found here.
  if (!_collider) _collider = GetComponent<eng::Collider>();
  if (!_renderer) _renderer = GetComponent<eng::Renderer>();
  if (eng::Collider* c = _collider.get()) c->setEnabled(false);
  if (eng::Renderer* r = _renderer.get()) r->setEnabled(false);
  if (eng::Rigidbody* rb = _self_rb.get()) rb->setUseGravity(false);
  if (SkinAttachment* a = _attachment.get()) a->AllDetach(false);

  // A stroke's plane normal is as long as the stroke moved on the screen in
  // its frame; as a drift it would fling the pieces of a fast stroke tens of
  // metres away, out of reach, and the falter could never be cut to its end.
  CutPlane plane = info.plane;
  // A normal of (0, 30, 40) becomes (0, 0.6, 0.8). Only its direction matters for the side test
  // below.
  plane.normal = DriftDirection(plane.normal);
  const std::shared_ptr<eng::Material> cut_material = CutMaterial();
  for (const auto& ref : info.cutObjects) {
    eng::GameObject* piece = ref.get();
    if (!piece) continue;
    // SetUp is not run on a piece, so it has just the fields copied here; the rest keep their
    // defaults.
    auto* ctrl = piece->AddComponent<BossController>();
    ctrl->_explosion_pivot = _explosion_pivot;
    ctrl->_explosion_info = _explosion_info;
    ctrl->_hp_gauge = _hp_gauge;
    ctrl->_status = _status;
    ctrl->_is_defeat_obj = true;
    CutTarget* target = piece->GetComponent<CutTarget>();
    if (!target) target = piece->AddComponent<CutTarget>();
    target->Set(piece->transform(), cut_material);
    if (_status)
      if (eng::GameObject* container = ContainerOf(piece)) _status->containers.emplace_back(container);

    eng::Vector3 velocity = plane.normal;
    const eng::Renderer* r = piece->GetComponent<eng::Renderer>();
    const eng::Vector3 centre = r ? r->bounds().center : piece->transform()->position();
    // Pieces behind the plane take the reversed normal, so the two sides part. A normal of (0.6,
    // 0.8, 0) becomes (-0.6, -0.8, 0), then (0.6, 0, 0) once x is mirrored and y is kept from
    // pointing down. A parent drift of (0, 0, 1) makes it (0.6, 0, 0.8).
    if (glm::dot(centre - plane.position, plane.normal) < 0.0f) velocity = -velocity;
    velocity.x = -velocity.x;
    velocity.y = std::max(velocity.y, 0.0f);
    velocity += 0.8f * _defeat_move_velocity;
    // Keeps the starting velocity: _DefeatMove slows its own copy, so a piece cut later passes on
    // 0.8 of this undamped value.
    ctrl->_defeat_move_velocity = velocity;
    _defeat_move_co_list.push_back(Co::Run(_DefeatMove(ref, velocity)));
    Co::Run(_DelayAddCollider(ref));
  }

  if (Status* s = _status.get()) {
    // Strokes in the frame of the last cut may still land; the count stops at the end.
    s->hp = std::max(s->hp - 1, 0);
    // The first cut takes 14 to 13, showing 1 hit and a gauge of 13/14.
    BossHud::SetHitNum(BOSS_HP_MAX - s->hp);
    if (Item_HPGauge* g = _hp_gauge.get()) Co::Run(g->SetFrontSliderValue(float(s->hp) / float(BOSS_HP_MAX), true));
  }
  BossHud::ShakeCamera();
}

Routine BossController::_DefeatMove(eng::Ref<eng::GameObject> obj, eng::Vector3 velocity) {
  for (float elapsed = 0.0f; elapsed < kDriftSeconds; elapsed += eng::Time::deltaTime()) {
    eng::GameObject* g = obj.get();
    if (!g) co_return;
    // The slowing is applied per frame, so the distance depends on the frame rate. At a steady
    // 1/60 s a unit velocity covers about 0.08 units in all.
    g->transform()->setPosition(g->transform()->position() + velocity * 0.05f * eng::Time::deltaTime());
    velocity *= kDriftDamping;
    co_yield nullptr;
  }
}

Routine BossController::_DelayAddCollider(eng::Ref<eng::GameObject> piece) {
  // A new piece gets no collider from here for 0.2 s, and it may be destroyed meanwhile, hence the
  // test after the wait.
  co_yield Wait::Seconds(0.2f);
  eng::GameObject* g = piece.get();
  if (!g) co_return;
  auto* sphere = g->AddComponent<eng::SphereCollider>();
  // The radius a sphere fitted around the piece's mesh would have.
  if (const auto* filter = g->GetComponent<eng::MeshFilter>(); filter && filter->sharedMesh) {
    const eng::Bounds b = filter->sharedMesh->bounds();
    sphere->setCenter(b.center);
    const eng::Vector3 e = b.extents;
    // Half extents of (0.5, 0.2, 0.1) give a radius of 0.3; the floor of 0.01 keeps an empty or
    // tiny mesh from getting a zero radius.
    sphere->setRadius(std::max(0.6f * std::max({e.x, e.y, e.z}), 0.01f));
  } else {
    sphere->setRadius(0.6f * sphere->radius());
  }
  g->setTag("Character");
  // Lets the piece's own _Defeat switch this collider off when it is cut in turn.
  if (BossController* ctrl = g->GetComponent<BossController>()) ctrl->_collider = sphere;
}

Routine BossController::_DefeatReaction(DefeatObjectInfo info) {
  _is_defeat_react = true;
  // The drift writes positions directly and would work against the rigid bodies added below, so it
  // stops first.
  for (Routine& r : _defeat_move_co_list) Co::End(r);
  _defeat_move_co_list.clear();

  for (const auto& ref : info.cutObjects) {
    if (eng::GameObject* piece = ref.get()) {
      auto* rb = piece->GetComponent<eng::Rigidbody>();
      if (!rb) rb = piece->AddComponent<eng::Rigidbody>();
      // Marks the piece as cut, so a late stroke returns at the top of _Defeat and makes no
      // further pieces.
      if (BossController* ctrl = piece->GetComponent<BossController>()) ctrl->_is_defeated = true;
      // Without gravity or rotation the piece holds its pose until the blast; _FallPiece lifts
      // both limits.
      rb->setUseGravity(false);
      rb->setConstraints(eng::RigidbodyConstraints::FreezeRotation);
      Co::Run(_ReactPiece(ref));
    }
    co_yield nullptr;
  }

  // Controllers on pieces stop here, so only the boss itself empties and hides the shared gauge.
  if (_is_defeat_obj) co_return;
  if (Item_HPGauge* g = _hp_gauge.get()) co_yield g->SetBackSliderValue(0.0f, false);
  co_yield Wait::Seconds(0.4f);
  if (Item_HPGauge* g = _hp_gauge.get()) g->gameObject()->SetActive(false);
  BossHud::HiddenHitNum();
}

Routine BossController::_ReactPiece(eng::Ref<eng::GameObject> piece) {
  co_yield nullptr;
  eng::GameObject* g = piece.get();
  if (!g) co_return;
  if (auto* rb = g->GetComponent<eng::Rigidbody>()) {
    // Cleared first, so the blast alone sets the speed; as a velocity change it does not depend on
    // the piece's mass.
    rb->setVelocity(eng::Vec3::zero);
    rb->setAngularVelocity(eng::Vec3::zero);
    const eng::Transform* pivot = _explosion_pivot ? _explosion_pivot.get() : transform();
    rb->AddExplosionForce(_explosion_info.power, pivot->position(), _explosion_info.radius, _explosion_info.upPower,
                          eng::ForceMode::VelocityChange);
  }
  co_yield _FallPiece(piece);
}

Routine BossController::_FallPiece(eng::Ref<eng::GameObject> piece) {
  // The blast acts for 0.08 s before gravity and free rotation return.
  co_yield Wait::Seconds(0.08f);
  eng::GameObject* g = piece.get();
  if (!g) co_return;
  if (auto* rb = g->GetComponent<eng::Rigidbody>()) {
    rb->setUseGravity(true);
    rb->setConstraints(eng::RigidbodyConstraints::None);
  }
  // The container is destroyed 1.5 s later, which leaves the piece time to be seen falling.
  if (eng::GameObject* container = ContainerOf(g)) eng::Destroy(container, 1.5f);
}

}  // namespace Orvane
