/*
 * Defeats a target on the spot and reports the result, without slicing a mesh. Cut ignores targets
 * that are missing, not slashable or already defeated, so repeated rays over one object do no harm
 * once it is defeated.
 */
#include "game/stage/slasher_base.h"

namespace Orvane {

ENG_REGISTER(SlasherBase)

void SlasherBase::SetUp() { OnCut.RemoveAllListeners(); }

void SlasherBase::Cut(eng::GameObject* target, eng::Vector3 hit_pos, eng::Vector3 normal, eng::Vector3,
                      float, bool) {
  if (!target) return;
  IDefeatable* defeatable = target->GetComponent<IDefeatable>();
  if (!defeatable || !defeatable->CanSlash() || defeatable->IsDefeated()) return;
  DefeatObjectInfo info;
  info.plane = CutPlane{hit_pos, normal};
  // Handlers may destroy the target; the defeatable is reached through its object.
  eng::Ref<eng::GameObject> held(target);
  defeatable->Defeat(info);
  if (!held) return;
  // Waves hear only of defeat objects; anything else reacts by itself.
  if (defeatable->IsDefeatObject()) OnCut.Invoke(info.cutObjects, info.plane, defeatable);
  else defeatable->DefeatReaction(info);
}

Routine SlasherBase::ReleasePause() { co_return; }

}  // namespace Orvane
