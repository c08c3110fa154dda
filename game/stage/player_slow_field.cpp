/*
 * Settles a slow mode once per wave and announces it through OnHit when an eligible object enters
 * the trigger. OnUpdateWave must come before the wave's contacts, since OnTriggerEnter only reads
 * the stored mode. The field does not remember having fired, so each further eligible contact
 * raises OnHit again.
 */
#include "game/stage/player_slow_field.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/stage/defeatable.h"
#include "game/stage/gimmick.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(PlayerSlowField)

namespace {
eng::Ref<IDamageOverlay> RentOverlay() {
  IDamageOverlay* o = StagePool::Rent<IDamageOverlay>(IDamageOverlay::kPoolName);
  if (!o) return {};
  return eng::Ref<IDamageOverlay>(o, dynamic_cast<const eng::Object*>(o));
}
void Hide(const eng::Ref<IDamageOverlay>& o) {
  if (auto* c = dynamic_cast<eng::Component*>(o.get())) c->gameObject()->SetActive(false);
}
}  // namespace

void PlayerSlowField::SetUp(const CleanerSetUpInfo*) {
  // Listeners do not survive a set-up, so they must be added after it.
  OnHit.RemoveAllListeners();
  if (!_damage_ui) {
    _damage_ui = RentOverlay();
    Hide(_damage_ui);
  }
}

void PlayerSlowField::OnUpdateWave(bool is_reset) {
  // The skill's unlock is not checked here; the caller passes true to rule the freeze out. At a
  // rate of 0.25 a roll of 0.1 freezes and 0.6 does not.
  if (is_reset) _mode = eSlowMode::Normal;
  else _mode = eng::Random::value() < _legendSkillTriggerRate ? eSlowMode::LegendarySkill : eSlowMode::Normal;
}

void PlayerSlowField::OnTriggerEnter(eng::Collider* other) {
  if (!other) return;
  if (!other->CompareTag("SlowObject") && !other->CompareTag("FailureObject") && !other->CompareTag("GimmickObject"))
    return;
  if (const IGimmick* g = other->GetComponent<IGimmick>(); g && g->GimmickKind() == eGimmickKind::BlockingBarrier)
    return;
  const IDefeatable* d = other->GetComponent<IDefeatable>();
  if (!d || d->IsDefeated() || !d->IsDefeatObject()) return;
  eSlowMode mode = _mode;
  // Overrides a rolled freeze, so the highlight stays off too.
  if (PlayData::IsNowBonusStage()) mode = eSlowMode::Bonus;
  if (mode == eSlowMode::LegendarySkill)
    if (IDamageOverlay* o = _damage_ui.get()) o->PlayHighlight();
  OnHit.Invoke(mode);
}

}  // namespace Orvane
