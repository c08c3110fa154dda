/*
 * Starts the boss's charge or attack once the player reaches this object. A trigger contact and a
 * position check in Update both lead to _Fire, which switches the object off and so closes both
 * routes. Activating it again runs OnEnable, which clears the watch.
 */
#include "game/opponents/boss/boss_action_sender.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/frame/routine/co.h"
#include "game/opponents/boss/boss_controller.h"
#include "game/opponents/boss/boss_hud.h"

namespace Orvane {

ENG_REGISTER(BossActionSender)

void BossActionSender::OnEnable() {
  _player_looked_for = false;
  _player_ahead = false;
  _player.reset();
}

void BossActionSender::OnTriggerEnter(eng::Collider* other) {
  BossController* boss = _boss.get();
  if (!boss) {
    setEnabled(false);
    return;
  }
  if (boss->hp() <= 0 || !other || !other->CompareTag("Player")) return;
  _Fire(other->transform()->position());
}

void BossActionSender::Update() {
  const BossController* boss = _boss.get();
  if (!boss || boss->hp() <= 0) return;
  // Looked up once per activation, even if nothing is found; then only the trigger can fire.
  if (!_player_looked_for) {
    _player = BossHud::StagePlayer();
    _player_looked_for = true;
  }
  const Player* player = _player.get();
  if (!player || !player->gameObject()->activeInHierarchy()) return;
  // Along the boss's facing: the character comes from in front of the line
  // and has reached it once it stands no further out than the sender.
  const eng::Transform* frame = boss->transform();
  const eng::Vector3 at = player->transform()->position();
  // With the sender at z 5 in the boss's space, a player at z 8 is noted as ahead and fires on
  // reaching 5 or less. One first seen at z 4 does not fire here.
  const bool ahead = frame->InverseTransformPoint(at).z > frame->InverseTransformPoint(transform()->position()).z;
  if (ahead) {
    _player_ahead = true;
    return;
  }
  if (_player_ahead) _Fire(at);
}

void BossActionSender::_Fire(const eng::Vector3& at) {
  BossController* boss = _boss.get();
  if (!boss) return;
  switch (_action_type) {
    case eActionType::Attack: boss->RunPhase(boss->AttackReaction()); break;
    case eActionType::Move: {
      const eng::Vector3 dir = eng::Vec3::Normalized(at - boss->transform()->position());
      boss->RunPhase(boss->Move(dir), Co::eType::FixedUpdate);
      break;
    }
    default: break;
  }
  gameObject()->SetActive(false);
}

}  // namespace Orvane
