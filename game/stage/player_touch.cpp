// The character's touch handling: a held touch is sampled along 20 rays per
// frame between its last and its present position, and what the rays hit is
// cut by the rules of its tag.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/physics/collider.h"
#include "game/frame/settings/game_settings.h"
#include "game/stage/defeatable.h"
#include "game/stage/gimmick.h"
#include "game/stage/play_data.h"
#include "game/stage/player.h"
#include "game/stage/extend_trail_renderer.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_services.h"

namespace Orvane {

namespace {

// Touch rays see this layer only; an object on another layer cannot be cut by a stroke.
constexpr int32_t kCutObjectMask = GameSettings::LayerMask(GameSettings::eLayer::CutObject);

// Most cuts go through the middle of the target, not the point a ray touched, so the plane does
// not depend on which ray hit first.
eng::Vector3 BoundsCenter(const eng::Collider* c, const eng::GameObject* fallback) {
  if (c) return c->bounds().center;
  return fallback ? fallback->transform()->position() : eng::Vec3::zero;
}

// Whether a registered type of that name exists and `object` is one of it;
// for classes of later parts that stage play must pass over.
bool IsOfType(const eng::Object* object, std::string_view type_name, bool exact) {
  const eng::TypeInfo* wanted = eng::TypeRegistry::Find(type_name);
  const eng::TypeInfo* have = object ? object->type() : nullptr;
  if (!wanted || !have) return false;
  // An exact match leaves derived classes out; otherwise they count as the wanted type.
  return exact ? have == wanted : have->IsA(*wanted);
}

}  // namespace

bool Player::_CastTouchRay(const eng::Vector3& screen_point, eng::RaycastHit& hit, eng::Ray& ray) {
  eng::Camera* cam = _main_camera.get();
  if (!cam) return false;
  ray = cam->ScreenPointToRay(screen_point);
  return eng::Physics::Raycast(ray, hit, _max_ray_dist, kCutObjectMask, eng::QueryTriggerInteraction::Collide);
}

void Player::_Cut(eng::GameObject* target, const eng::Vector3& hit_pos, const eng::Vector3& normal,
                  const eng::Vector3& dir, float pause) {
  if (SlasherBase* s = _slasher.get()) s->Cut(target, hit_pos, normal, dir, pause, false);
}

// Runs one frame of touch handling. _prev_mouse_pos is the start of the stroke that _Raycast
// samples, so it must be set on a press before the rays are cast and moved to the touch only after
// them.
void Player::_UpdateMouseEvent() {
  if (IsClear) return;
  if (eng::Input::GetMouseButtonUp(0)) _is_hit_ray = false;
  const eng::Vector3 touch = eng::Input::mousePosition();
  if (eng::Input::GetMouseButtonDown(0)) {
    // Without this the first stroke would run from where the last touch ended, cutting everything
    // between.
    _prev_mouse_pos = touch;
    if (eng::TrailRenderer* t = _trail_renderer.get()) ExtendTrailRenderer::Reset(t);
  }
  if (_state != eState::None || !eng::Input::GetMouseButton(0)) return;

  _Raycast(touch);
  if (PlayData::HasLegendarySkill(eSkinType::Weapon, 57)) {
    // A second stroke, twice this frame's movement long, crossing it at its
    // middle at a right angle; it shows effects but never cuts harder.
    const eng::Vector3 d = touch - _prev_mouse_pos;
    // Moving from (0,0) to (10,0) gives the middle (5,0) and perp (0,10), so the second stroke
    // runs from (5,-10) to (5,10).
    const eng::Vector3 mid = _prev_mouse_pos + d * 0.5f;
    const eng::Vector3 perp(-d.y, d.x, d.z);
    _prev_mouse_pos = mid - perp;
    SlasherBase* s = _slasher.get();
    const int32_t strength = s ? s->slashStrength : 0;
    // Zero strength lasts for the second stroke only. The slasher is fetched again before
    // restoring, because a cut may run handlers that remove it.
    if (s) s->slashStrength = 0;
    _Raycast(mid + perp);
    if (SlasherBase* again = _slasher.get()) again->slashStrength = strength;
  }
  // Also undoes the start point borrowed by the second stroke.
  _prev_mouse_pos = touch;

  if (eng::TrailRenderer* t = _trail_renderer.get()) {
    eng::Camera* ui = _ui_camera ? _ui_camera.get() : _main_camera.get();
    const eng::Camera* main = _main_camera.get();
    if (ui && main) {
      const float depth = std::fabs(main->transform()->position().z);
      t->transform()->setPosition(ui->ScreenToWorldPoint(eng::Vector3(touch.x, touch.y, depth)));
    }
  }
}

void Player::_Raycast(eng::Vector3 pos) {
  if (StageServices::IsWaitTutorial() || SlowMode == eSlowMode::Fever) return;
  const eng::Vector3 d = pos - _prev_mouse_pos;
  const eng::Vector3 n = eng::Vec3::Normalized(d);
  // The direction is already normalized, so this tests whether the touch moved at all, not how
  // many pixels it covered.
  if (glm::dot(n, n) < kMinMoveSq) return;
  // A move of 40 pixels puts a ray every 2 pixels, from 2 to 40. The start itself is left out, as
  // the previous frame's last ray covered it.
  const eng::Vector3 step = d / float(kRaysPerFrame);
  const bool slow = SlowMode != eSlowMode::None;

  for (int i = 1; i <= kRaysPerFrame; ++i) {
    eng::RaycastHit hit;
    eng::Ray ray;
    if (!_CastTouchRay(_prev_mouse_pos + step * float(i), hit, ray)) {
      // A ray over empty space re-arms gimmicks just as lifting the finger does.
      _is_hit_ray = false;
      continue;
    }
    eng::Collider* col = hit.collider;
    if (!col) continue;
    eng::GameObject* target = col->gameObject();
    // Perpendicular to both the view ray and the stroke, so the cut plane follows the line drawn
    // on screen.
    const eng::Vector3 normal = glm::cross(ray.direction, d);

    if (col->CompareTag("Character") || col->CompareTag("Item")) {
      // Characters and items can be cut only in the boss fight, at the exact point touched and
      // with a 0.12 effect pause.
      if (SlowMode == eSlowMode::Boss && _is_battle_boss) {
        if (SlasherBase* s = _slasher.get()) s->Cut(target, hit.point, normal, n, 0.12f, false);
      }
    } else if (col->CompareTag("FailureObject")) {
      if (!slow) continue;
      // The failure object is only the touched part; its parent holds the defeatable. A gimmick
      // parent gets cut, while for others the mistake costs one hit point, which the skill may
      // still absorb.
      eng::Transform* parent = col->transform()->parent();
      IDefeatable* d_parent = parent ? parent->gameObject()->GetComponent<IDefeatable>() : nullptr;
      if (!d_parent || d_parent->IsDefeated() || StageServices::IsTutorialPlaying()) continue;
      d_parent->FailureReaction();
      if (parent->gameObject()->GetComponent<IGimmick>()) _Cut(target, BoundsCenter(col, target), normal, n, -1.0f);
      else if (PlayerGameOver* g = _game_over.get()) g->Damage(nullptr, true, 1);
    } else if (col->CompareTag("SlowObject")) {
      if (slow) _Cut(target, BoundsCenter(col, target), normal, n, -1.0f);
    } else if (col->CompareTag("GimmickObject")) {
      if (_is_hit_ray) continue;
      // Outside slow motion nothing is cut, yet the gimmick still uses up the touch and ends this
      // frame's sampling.
      if (slow) _Cut(target, BoundsCenter(col, target), normal, n, -1.0f);
      // One gimmick per press.
      _is_hit_ray = true;
      return;
    } else {
      const IDefeatable* defeatable = target->GetComponent<IDefeatable>();
      // Objects that count as defeat objects need slow motion; other defeatables can be cut at any
      // time.
      if (!defeatable || (defeatable->IsDefeatObject() && !slow)) continue;
      _Cut(target, BoundsCenter(col, target), normal, n, -1.0f);
    }
  }
}

// Cuts every eligible registered object in a random direction. Targets are gathered first and held
// by reference, since one cut may destroy others still waiting in the list.
void Player::AllSlash() {
  SlasherBase* slasher = _slasher.get();
  if (!slasher) return;
  std::vector<eng::Ref<eng::GameObject>> targets;
  SlowObjectsHolder::instance()->ForEach([&targets](ISlowable& s) {
    const auto* d = dynamic_cast<const IDefeatable*>(&s);
    const auto* c = dynamic_cast<const eng::Component*>(&s);
    if (!d || !c) return;
    if (IsOfType(c, "Orvane.BossController", false) || IsOfType(c, "Orvane.CommonDefeatObject", false) ||
        IsOfType(c, "Orvane.ItemSlashable", false) || IsOfType(c, "Orvane.BulletGroup", true))
      return;
    if (!d->IsDefeatObject() || d->IsDefeated()) return;
    targets.emplace_back(c->gameObject());
  });
  for (const auto& t : targets) {
    eng::GameObject* target = t.get();
    if (!target) continue;
    const IDefeatable* d = target->GetComponent<IDefeatable>();
    const eng::Vector3 v(eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f), 0.0f);
    // A quarter turn of the direction: (0.6, 0.2) gives (-0.2, 0.6), and their dot product is 0.
    const eng::Vector3 normal(-v.y, v.x, 0.0f);
    if (SlasherBase* s = _slasher.get())
      s->Cut(target, BoundsCenter(d ? d->Collider() : nullptr, target), normal, v, -1.0f, true);
  }
}

}  // namespace Orvane
