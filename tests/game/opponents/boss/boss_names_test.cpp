// The names the boss is found by: controller templates by kind, models by
// world and stage type, animation states by number.
#include <gtest/gtest.h>

#include "game/opponents/boss/boss_animation.h"
#include "game/opponents/boss/boss_core.h"
#include "game/opponents/boss/boss_model.h"

namespace Orvane {
namespace {

// The last two digits separate only Boss (01) from the other types tried: MiddleBoss and Normal
// both give 00. A world of -1 names the same models as world 0, so BossModel_00_01 is what a boss
// stage asks for before a real world is set.
TEST(BossNames, ModelsAreNamedByWorldAndStageType) {
  struct Case {
    int32_t world;
    eStageType type;
    const char* name;
  };
  for (const Case& k : {Case{3, eStageType::MiddleBoss, "BossModel_03_00"}, Case{2, eStageType::Boss, "BossModel_02_01"},
                        Case{6, eStageType::Boss, "BossModel_06_01"}, Case{0, eStageType::Normal, "BossModel_00_00"},
                        Case{-1, eStageType::Boss, "BossModel_00_01"}})
    EXPECT_EQ(BossModel::TemplateName(k.world, k.type), k.name) << k.world << " " << int(k.type);
}

TEST(BossNames, ControllersAreNamedByKind) {
  EXPECT_EQ(BossCore::ControllerName(eBossKind::Normal), "Boss00");
  EXPECT_EQ(BossCore::ControllerName(eBossKind::Shield), "Boss03");
  EXPECT_EQ(BossCore::ControllerName(eBossKind::Stab), "Boss04");
}

// The list is indexed by the state's number, so a name added or dropped in the middle shifts the
// later ones and fails at AttackStab.
TEST(BossNames, EveryStateHasItsFullPathInOrder) {
  const auto& names = BossAnimation::STATE_NAMES();
  // Asserted rather than expected: indexing a list that came out too short would read past its
  // end.
  ASSERT_EQ(names.size(), size_t(BossAnimation::eState::Max));
  EXPECT_EQ(names[size_t(BossAnimation::eState::Idle)], "Base Layer.Idle");
  EXPECT_EQ(names[size_t(BossAnimation::eState::AttackSwordLeft)], "Base Layer.AttackSwordLeft");
  EXPECT_EQ(names[size_t(BossAnimation::eState::Cutin01)], "Base Layer.Cutin01");
  EXPECT_EQ(names[size_t(BossAnimation::eState::AttackStab)], "Base Layer.AttackStab");
}

}  // namespace
}  // namespace Orvane
