#pragma once
// A boss that attacks with the same weapon again and again, MAX times, each
// attack quicker than the one before, cycling through its sword swings.
#include <cstdint>
#include <vector>

#include "game/opponents/boss/boss_controller.h"

namespace Orvane {

class SummonsBossController : public BossController {
  ENG_COMPONENT(SummonsBossController, BossController)
 public:
  int32_t MAX = 4;
  std::vector<int32_t> _ids{6, 5, 7, 5, 6, 7};
  ENG_FIELDS(SummonsBossController, MAX, _ids)

  using BossController::SetUp;
  void SetUp(BossCore::Data& data) override;
  Routine AttackReaction() override;
  // The attack state of attack `index`.
  int32_t AttackState(int32_t index) const;

 protected:
  Routine _CheckSwordDefeat(eng::Ref<CommonDefeatObject> defeatable) override;
};

}  // namespace Orvane
