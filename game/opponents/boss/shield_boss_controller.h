#pragma once
// A boss whose weapons carry shields: copies of the shield objects sit on
// every weapon and vanish when it is cut.
#include <vector>

#include "game/opponents/boss/boss_controller.h"

namespace Orvane {

class ShieldBossController : public BossController {
  ENG_COMPONENT(ShieldBossController, BossController)
 public:
  std::vector<eng::Ref<eng::GameObject>> _shield_origins;
  ENG_FIELDS(ShieldBossController, _shield_origins)

  using BossController::SetUp;
  void SetUp(BossCore::Data& data) override;
  const std::vector<eng::Ref<eng::GameObject>>& shields() const { return _shield_list; }

 protected:
  void _TearDown() override;

 private:
  std::vector<eng::Ref<eng::GameObject>> _shield_list;
};

}  // namespace Orvane
