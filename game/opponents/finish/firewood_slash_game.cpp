/*
 * Lays a random stack from the firewood table, then sinks a blade through it frame by frame until
 * the stack is cut or the blade is past the goal line. SetUp picks pattern and variant and calls
 * LayStack, which also fixes the landing point and the start of the first cast. Execute then
 * repeats MoveWeapon, CutStep and the character's follow; CutStep finds blocks by sphere casts,
 * and _CutObject hands them to the cutter, whose callback marks them defeated. TearDown gives the
 * groups and the weapon skin back to the pool.
 */
#include "game/opponents/finish/firewood_slash_game.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "game/content/master/firewood_data_table.h"
#include "game/content/master/master_data_manager.h"
#include "game/frame/routine/co.h"
#include "game/frame/routine/wait.h"
#include "game/frame/settings/game_constant.h"
#include "game/frame/settings/game_settings.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/defeatable.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_services.h"
#include "game/ui/tween/tween_utility.h"

namespace Orvane {

ENG_REGISTER(FirewoodSlashGame)

std::string FirewoodSlashGame::GroupName(int32_t variant, int32_t pattern) {
  // A variant outside the array falls back to the first stem, so variant 9 with pattern 3 gives
  // "Firewood03".
  const char* stem = variant >= 0 && size_t(variant) < _variants.size() ? _variants[size_t(variant)] : _variants[0];
  return fmt::format("{}{:02}", stem, pattern);
}

void FirewoodSlashGame::SetUp(IMovable* player_movable) {
  FinishGameBase::SetUp(player_movable);
  // Execute leaves the root switched off and sunk. It has to be back at its origin before
  // LayStack, which takes _prev_pos from it; otherwise the first CutStep would sweep from the old
  // depth.
  if (eng::Transform* root = _weapon_root.get()) {
    root->gameObject()->SetActive(true);
    root->localPosition = eng::Vec3::zero;
  }
  _is_cutting_dict.clear();
  std::vector<int32_t> pattern;
  if (const auto* table = MasterDataManager::Table<MasterData_FirewoodData>(); table && !table->rows().empty()) {
    const auto& rows = table->rows();
    pattern = rows[size_t(eng::Random::Range(0, int(rows.size())))].array_pattern;
  } else {
    eng::Log::Debug("{}: no firewood table; the stack is empty", gameObject()->name());
  }
  // Chosen before LayStack, which builds the group names from it.
  _current_variant = ChooseVariantAvoidingTwo(_variant_ids);
  LayStack(pattern);
  if (MeshSlicer* cutter = _cutter.get()) {
    cutter->Initialize();
    cutter->SetUp();
  }
}

void FirewoodSlashGame::LayStack(const std::vector<int32_t>& array_pattern) {
  _ReturnGroups();
  eng::Transform* root = _firewood_root.get();
  // Each level sits right under the one above it, whatever their heights.
  float top = 0.0f;
  // `top` runs downward from 0. With groups of 3 and 2 blocks of 0.44, the levels lie at 0 and
  // -1.32 and the floor at -2.2; the collider is then centred at -1.1 with a y scale of 2.2. A
  // group the pool lacks is skipped without leaving a gap.
  for (int32_t entry : array_pattern) {
    const std::string name = GroupName(_current_variant, entry);
    FirewoodGroup* group = StagePool::Rent<FirewoodGroup>(name);
    if (!group) {
      eng::Log::Debug("{}: no firewood group \"{}\" in the pool", gameObject()->name(), name);
      continue;
    }
    group->gameObject()->SetActive(true);
    group->transform()->SetParent(root, false);
    ExtendMethodSceneObject::ResetTransform(group->transform());
    group->transform()->localPosition = {0, top, 0};
    group->SetUp();
    top -= group->Height();
    _firewoods.emplace_back(group);
  }
  if (eng::Transform* floor = _floor.get()) {
    eng::Vector3 p = floor->localPosition;
    p.y = top;
    floor->localPosition = p;
  }
  if (eng::Transform* start = _start_point.get()) {
    _end_pos = start->position();
    // Reads the floor's world position, so the floor must have been moved already. Half the skin
    // height is added to the floor's y.
    if (const eng::Transform* floor = _floor.get()) _end_pos.y = floor->position().y + _skin_height * 0.5f;
  }
  if (eng::Transform* col = _collider.get()) {
    eng::Vector3 p = col->localPosition;
    p.y = top * 0.5f;
    col->localPosition = p;
    eng::Vector3 s = col->localScale;
    s.y = std::fabs(top);
    col->localScale = s;
  }
  // The blade's casts start two units in front of it; so does the first one.
  if (const eng::Transform* w = _weapon_root.get()) _prev_pos = w->position() - w->forward() * 2.0f;
}

bool FirewoodSlashGame::IsAllDefeated() const {
  // An empty stack counts as defeated, so with no table Execute leaves its loop at the first
  // check.
  for (const auto& ref : _firewoods)
    if (const FirewoodGroup* g = ref.get(); g && !g->IsDefeat()) return false;
  return true;
}

float FirewoodSlashGame::_InputAxis() {
  float axis = eng::Input::GetAxis("Mouse X");
  if (eng::Input::touchCount() > 0)
    axis = std::clamp(eng::Input::GetTouch(0).deltaPosition.x / GameConstant::INPUT_X_SCALE(), -1.0f, 1.0f);
  return axis;
}

void FirewoodSlashGame::MoveWeapon(float axis, bool is_hold, float dt) {
  eng::Transform* w = _weapon_root.get();
  if (!w) return;
  // _drag_speed is relative to the sinking, since both are scaled by _weapon_move_speed. With 0.5
  // and 0.2, a held axis of 1 moves the blade 0.1 sideways and 0.2 down in a second.
  eng::Vector3 p = w->localPosition + eng::Vector3(is_hold ? _drag_speed * axis : 0.0f, -1.0f, 0.0f) * dt *
                                          _weapon_move_speed;
  p.x = std::clamp(p.x, -_limit_move_x, _limit_move_x);
  w->localPosition = p;
}

void FirewoodSlashGame::CutStep() {
  const eng::Transform* w = _weapon_root.get();
  if (!w) return;
  const eng::Vector3 forward = w->forward();
  const eng::Vector3 p = w->position() - forward * 2.0f;
  const eng::Vector3 moved = p - _prev_pos;
  // Moves shorter than 0.01 return without touching _prev_pos, so they add up over frames. Under
  // an unscaled parent, sinking 0.004 a frame gets its casts on the third frame, at 0.012.
  if (glm::dot(moved, moved) < 0.0001f) return;
  const eng::Vector3 step = moved / float(kCastSteps);
  const int mask = GameSettings::LayerMask(GameSettings::eLayer::CutObject);
  const eng::Vector3 normal = w->right();
  // Both ends are included, which makes seven casts for six steps. The first one that hits
  // anything supplies the targets, and the others are not made.
  for (int i = 0; i <= kCastSteps; ++i) {
    const eng::Ray ray{_prev_pos + step * float(i), forward};
    const std::vector<eng::RaycastHit> hits = eng::Physics::SphereCastAll(ray, kCastRadius, _max_ray_dist, mask);
    if (hits.empty()) continue;
    std::vector<std::pair<eng::Ref<eng::GameObject>, eng::Vector3>> targets;
    for (const eng::RaycastHit& hit : hits)
      if (hit.collider) targets.emplace_back(hit.collider->gameObject(), hit.point);
    for (const auto& [target, point] : targets)
      if (eng::GameObject* g = target.get()) _CutObject(g, point, normal);
    break;
  }
  _prev_pos = p;
}

void FirewoodSlashGame::_CutObject(eng::GameObject* target, const eng::Vector3& point, const eng::Vector3& normal) {
  CutTarget* cut_target = target->GetComponent<CutTarget>();
  IDefeatable* defeatable = target->GetComponent<IDefeatable>();
  MeshSlicer* cutter = _cutter.get();
  if (!cut_target || !defeatable || defeatable->IsDefeated() || !cutter) return;
  const uint64_t key = target->id().packed();
  if (_is_cutting_dict[key]) return;
  // Set before the call to Cut: if the callback ran before Cut returned, setting it afterwards
  // would leave the mark behind and bar this object from further cuts.
  _is_cutting_dict[key] = true;
  eng::Ref<FirewoodSlashGame> self(this);
  eng::Ref<eng::GameObject> held(target);
  cutter->Cut(
      cut_target, point, normal,
      [self, held, key](bool success, const std::vector<eng::Ref<eng::GameObject>>& pieces, const CutPlane& plane,
                        eng::Object*) {
        // The target is looked up and checked again, since it may be gone or defeated by the time
        // the result comes.
        if (eng::GameObject* g = held.get(); g && success)
          if (IDefeatable* d = g->GetComponent<IDefeatable>(); d && !d->IsDefeated()) {
            DefeatObjectInfo info;
            info.cutObjects = pieces;
            info.plane = plane;
            d->Defeat(info);
            StageServices::Vibrate(StageServices::eVibration::Medium);
          }
        // Erased after a failed cut too, so the blade can try that block again; a block that was
        // cut is kept out by IsDefeated instead.
        if (FirewoodSlashGame* game = self.get()) game->_is_cutting_dict.erase(key);
      },
      target);
}

Routine FirewoodSlashGame::Execute() {
  const std::string weapon_name =
      PlayData::TemplateName("SkinWeapon", PlayData::EquippedResourceId(eSkinType::Weapon));
  _weapon = StagePool::Rent<SkinWeapon>(weapon_name);
  if (SkinWeapon* weapon = _weapon.get()) {
    weapon->gameObject()->SetActive(true);
    weapon->transform()->SetParent(_weapon_parent.get(), false);
    ExtendMethodSceneObject::ResetTransform(weapon->transform());
  }
  if (IMovable* m = _player_movable.get()) {
    // The two turns run alongside the jump, and only the jump is waited for. The second turn and
    // the jump share a duration.
    Co::Run(m->ResetLookAt(0.2f));
    Co::Run(m->SlerpRotate(eng::Quat::Euler(_player_angle), _start_move_duration));
    if (eng::Transform* start = _start_point.get()) {
      Routine jump = m->ParabolaMovement(start->position(), -2.0f, _start_move_duration);
      co_yield jump;
    }
  }
  co_yield Wait::Seconds(0.3f);
  // The blade does not sink until the first press. After that, letting go stops the steering but
  // not the sinking.
  Routine hold = Wait::Until([] { return eng::Input::GetMouseButton(0) || eng::Input::touchCount() > 0; });
  co_yield hold;
  TweenUtility::PlayForward(_tweens, "weapon_rot");

  for (;;) {
    const eng::Transform* w = _weapon_root.get();
    // With the floor at -2.2, a skin height of 1 and an offset of -2, _end_pos.y is -1.7 and the
    // ride ends below -3.7, well under the floor.
    if (!w || IsAllDefeated() || w->position().y < _end_pos.y + _offset_goal_line) break;
    const bool held = eng::Input::GetMouseButton(0) || eng::Input::touchCount() > 0;
    MoveWeapon(_InputAxis(), held, eng::Time::deltaTime());
    CutStep();
    if (IMovable* m = _player_movable.get()) m->UpdateFollowTarget(_weapon_root.get(), _player_follow_speed, eAxis::Y);
    co_yield nullptr;
  }

  if (eng::Transform* w = _weapon_root.get()) w->gameObject()->SetActive(false);
  if (IMovable* m = _player_movable.get()) {
    Co::Run(m->SlerpRotate(eng::Quat::identity, 0.3f));
    Routine land = m->LerpMovement(_end_pos, 0.5f, std::nullopt);
    co_yield land;
  }
}

void FirewoodSlashGame::_ReturnGroups() {
  for (const auto& ref : _firewoods)
    if (FirewoodGroup* group = ref.get()) {
      group->TearDown();
      StagePool::Return(group);
      ExtendMethodSceneObject::ResetTransform(group->transform());
    }
  // Emptied so that a later LayStack or TearDown does not return the same groups twice.
  _firewoods.clear();
}

void FirewoodSlashGame::TearDown() {
  FinishGameBase::TearDown();
  _ReturnGroups();
  if (SkinWeapon* weapon = _weapon.get()) {
    StagePool::Return(weapon);
    ExtendMethodSceneObject::ResetTransform(weapon->transform());
  }
  _weapon.reset();
  if (MeshSlicer* cutter = _cutter.get()) cutter->SetUp();
  _is_cutting_dict.clear();
}

}  // namespace Orvane
