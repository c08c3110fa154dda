/*
 * Turns trigger contacts into cuts. SetTransform moves the object at once but only stores the
 * rotation, which Update then eases towards; OnTriggerStay chooses the cut by the tag of what it
 * touches and hands it to the Slasher found in SetUp. SetUp has to run first, and because it
 * clears CanSlash, the blade is enabled after it.
 */
#include "game/cutting/blade.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/frame/routine/co.h"
#include "game/stage/defeatable.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(Blade)

void Blade::SetUp(const CleanerSetUpInfo*) {
  _slasher = GetComponent<Slasher>();
  CanSlash = false;
  IsFailed = false;
  if (Slasher* s = _slasher.get()) s->SetUp();
}

void Blade::Update() {
  // At 60 frames a second the factor is 12 / 60 = 0.2, so a frame closes about a fifth of the
  // remaining turn.
  transform()->setRotation(eng::Quat::Slerp(transform()->rotation(), _target_rot, eng::Time::deltaTime() * kTurnRate));
}

void Blade::SetTransform(const eng::Vector3& pos, const eng::Vector3& forward, const eng::Vector3& dir) {
  transform()->setPosition(pos);
  _direction = dir;
  _target_rot = eng::Quat::LookRotation(forward, glm::cross(forward, dir));
}

void Blade::SetDefeatAction(
    std::function<void(const std::vector<eng::Ref<eng::GameObject>>&, const CutPlane&, IDefeatable*)> on_defeat) {
  if (Slasher* s = _slasher.get()) s->OnCut.AddListener(std::move(on_defeat));
}

void Blade::ReleaseSlashPause() {
  if (Slasher* s = _slasher.get()) Co::Run(s->ReleasePause());
}

void Blade::OnTriggerStay(eng::Collider* other) {
  if (!other || !CanSlash || IsFailed) return;
  Slasher* slasher = _slasher.get();
  if (!slasher) return;
  // The cut plane holds both the stroke direction and the blade's forward axis, so their cross
  // product is its normal.
  const eng::Vector3 normal = glm::cross(_direction, transform()->forward());
  eng::GameObject* target = other->gameObject();
  if (other->CompareTag("Character")) {
    slasher->Cut(target, other->ClosestPointOnBounds(transform()->position()), normal, _direction, 0.12f, false);
  } else if (other->CompareTag("SlowObject")) {
    slasher->Cut(target, other->bounds().center, normal, _direction, -1.0f, false);
  } else if (other->CompareTag("FailureObject")) {
    const eng::Transform* parent = other->transform()->parent();
    IDefeatable* owner = parent ? parent->gameObject()->GetComponent<IDefeatable>() : nullptr;
    if (!owner || owner->IsDefeated() || StageServices::IsTutorialPlaying()) return;
    owner->FailureReaction();
    IsFailed = true;
  }
}

}  // namespace Orvane
