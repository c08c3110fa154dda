#include "game/opponents/boss/boss_action_sender.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/frame/routine/co.h"
#include "game/opponents/boss/boss_controller.h"

namespace Orvane {

ENG_REGISTER(BossActionSender)

void BossActionSender::OnTriggerEnter(eng::Collider* other) {
  BossController* boss = _boss.get();
  if (!boss) {
    setEnabled(false);
    return;
  }
  if (boss->hp() <= 0 || !other || !other->CompareTag("Player")) return;
  switch (_action_type) {
    case eActionType::Attack: boss->RunPhase(boss->AttackReaction()); break;
    case eActionType::Move: {
      const eng::Vector3 dir = eng::Vec3::Normalized(other->transform()->position() - boss->transform()->position());
      boss->RunPhase(boss->Move(dir), Co::eType::FixedUpdate);
      break;
    }
    default: break;
  }
  gameObject()->SetActive(false);
}

}  // namespace Orvane
