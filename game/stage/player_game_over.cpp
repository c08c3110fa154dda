/*
 * Turns contacts with bullets, gimmicks and boss weapons into lost hit points and decides when the
 * run is lost. OnTriggerEnter filters a contact and works out its damage, then Damage either
 * shrugs it off, shows a survivable hit or raises IsGameOver. A stroke over a failure object calls
 * Damage directly and so bypasses the contact filters. SetUp has to run before a stage, because it
 * refills the hit points, clears IsGameOver and makes the overlay and camera available.
 */
#include "game/stage/player_game_over.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/parameter_tables.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/stage/cleaner.h"
#include "game/stage/defeatable.h"
#include "game/stage/main_camera_controller.h"
#include "game/stage/play_data.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"

namespace Orvane {

ENG_REGISTER(PlayerGameOver)

namespace {
eng::Component* AsComponent(IDamageOverlay* o) { return dynamic_cast<eng::Component*>(o); }
}  // namespace

int32_t PlayerGameOver::GetPlayerHP() {
  int32_t hp = GameConstant::settings().MaxPlayerHP;
  // Without the table, or without a row for the saved level, the base stands alone. With a base of
  // 3 and a matching row worth 2 the result is 5.
  if (const auto* table = MasterDataManager::Table<MasterData_ParameterHealth>()) {
    const int32_t level = PlayData::System().health_level;
    for (const auto& row : table->rows())
      if (row.level == level) {
        hp += int32_t(row.value);
        break;
      }
  }
  return hp;
}

// Refills the hit points but leaves IsGameOver as it is; only SetUp clears that.
void PlayerGameOver::ResetHP() { _current_hp = GetPlayerHP(); }

void PlayerGameOver::SetUp(const CleanerSetUpInfo*) {
  IsGameOver = false;
  if (eng::Camera* cam = StageServices::GetCamera("MainCamera"))
    _camera_ctrl = cam->GetComponentInParent<MainCameraController>(true);
  // The overlay is kept between set-ups and rented again only once the reference has gone empty.
  if (!_damage_ui) {
    if (IDamageOverlay* o = StagePool::Rent<IDamageOverlay>(IDamageOverlay::kPoolName))
      _damage_ui = eng::Ref<IDamageOverlay>(o, dynamic_cast<const eng::Object*>(o));
  }
  if (IDamageOverlay* o = _damage_ui.get()) {
    AsComponent(o)->gameObject()->SetActive(false);
    Cleaner::instance()->SetUp(o);
  }
  _current_hp = GetPlayerHP();
}

void PlayerGameOver::TearDown() {
  if (IDamageOverlay* o = _damage_ui.get()) AsComponent(o)->gameObject()->SetActive(false);
  if (MainCameraController* c = _camera_ctrl.get()) c->ResetTransform();
  if (IDamageOverlay* o = _damage_ui.get()) Cleaner::instance()->TearDown(o);
}

void PlayerGameOver::OnTriggerEnter(eng::Collider* other) {
  if (!other || IsGameOver || StageObjectBase::SlowMode == eSlowMode::Boss) return;
  const bool slow = other->CompareTag("SlowObject");
  const bool boss = other->CompareTag("BossWeapon");
  if (!slow && !boss && !other->CompareTag("GimmickObject")) return;
  const IDefeatable* d = other->GetComponent<IDefeatable>();
  // An object that has already been cut can still touch the hit box, but no longer hurts.
  if (!d || !d->IsDefeatObject() || d->IsDefeated()) return;
  int32_t damage = 1;
  if (boss)
    if (auto* attack = other->GetComponent<IBossAttackCollider>()) {
      damage = attack->Damage();
      attack->SetDamage(0);
    }
  // Boss hits pass false, so they neither call onDamage nor give the skill a chance to absorb
  // them.
  Damage(slow ? other->transform() : nullptr, !boss, damage);
}

void PlayerGameOver::_Shake() {
  if (MainCameraController* c = _camera_ctrl.get()) c->Shake(0.08f, 0.1f);
  StageServices::Vibrate(StageServices::eVibration::Heavy);
}

void PlayerGameOver::Damage(eng::Transform* other, bool is_send_damage, int32_t damage) {
  if (is_send_damage) {
    if (onDamage) onDamage();
    // The wave's handler has already been told by now, so a shrugged-off hit still counts as one
    // there; only the hit points are spared.
    if (PlayData::HasLegendarySkill(eSkinType::Character, 23) && eng::Random::value() < _legendSkillTriggerRate) {
      if (IDamageOverlay* o = _damage_ui.get()) o->PlayHighlight();
      _Shake();
      return;
    }
  }
  _current_hp -= damage;
  // With 2 points left a hit of 1 leaves 1 and play goes on; the next one reaches 0 and falls
  // through to the game over.
  if (_current_hp >= 1) {
    _ProdGameOver(nullptr, false);
    _Shake();
    return;
  }
  // A bonus stage skips the death scene but still ends through IsGameOver.
  if (!PlayData::IsNowBonusStage()) _ProdGameOver(other, true);
  IsGameOver = true;
}

void PlayerGameOver::_ProdGameOver(eng::Transform* other, bool is_die) {
  if (IDamageOverlay* o = _damage_ui.get()) {
    AsComponent(o)->gameObject()->SetActive(true);
    if (other) Co::Run(o->PlayDamage(IDamageOverlay::eHitImageType::Bullet, other->position() + eng::Vector3(0, 0, 1.2f)));
    else o->PlayDamage(is_die);
  }
  if (is_die)
    if (MainCameraController* c = _camera_ctrl.get())
      Co::Run(c->ProdDeadAnimation(MainCameraController::eDeadAnimationType::Left));
  StageServices::PlaySE(GameConstant::eSE::PlayerDamage);
}

}  // namespace Orvane
