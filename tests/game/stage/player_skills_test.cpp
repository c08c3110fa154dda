// The character's slow field, hit box, skins on the character, sword
// reactions and the legendary skills.
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/render/default_assets.h"
#include "engine/render/primitives.h"
#include "game/stage/look_at_target.h"
#include "game/stage/play_data.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/thrown_weapon.h"
#include "tests/game/stage/player_world.h"

namespace Orvane::stagetest {
namespace {

class PlayerSkills : public PlayerWorld {
 protected:
  // Moves `target` into the slow field and lets physics see it.
  void IntoField(eng::Component* target) {
    // Targets are created at z = 30, outside the field, and moved in afterwards, so that the entry
    // itself is what the field reacts to. The frames give physics time to report it.
    target->transform()->setPosition({0, 1.5f, 5});
    Frames(2);
  }
};

TEST_F(PlayerSkills, SlowFieldRaisesItsModeForDefeatObjectsOnly) {
  RecordingPlayer* p = Spawn(false);
  std::vector<eSlowMode> hits;
  p->SetHitAction([&hits](eSlowMode m) { hits.push_back(m); });
  // The last argument makes this a prop and not a defeat object. It has the same tag as the bullet
  // further down, so the tag alone is not enough to start slow motion.
  TestDefeatable* prop = MakeTarget({0, 1.5f, 30}, "SlowObject", false);
  IntoField(prop);
  EXPECT_TRUE(hits.empty()) << "a prop does not start slow motion";
  TestDefeatable* untagged = MakeTarget({0, 1.5f, 30}, "Untagged");
  IntoField(untagged);
  EXPECT_TRUE(hits.empty());
  TestDefeatable* barrier = MakeTarget({0, 1.5f, 30}, "GimmickObject");
  // The barrier is a defeat object as well; only its gimmick kind keeps it from starting slow
  // motion. The kind has to be set before it moves into the field.
  barrier->gameObject()->AddComponent<TestGimmick>()->kind = eGimmickKind::BlockingBarrier;
  IntoField(barrier);
  EXPECT_TRUE(hits.empty()) << "a blocking barrier is ignored";
  TestDefeatable* bullet = MakeTarget({0, 1.5f, 30}, "SlowObject");
  IntoField(bullet);
  // All four targets are now in the field, and exactly one entry shows that the other three never
  // counted.
  EXPECT_EQ(hits, (std::vector<eSlowMode>{eSlowMode::Normal}));
}

TEST_F(PlayerSkills, BonusStageSlowsAsBonus) {
  // The stage type is changed before the character is spawned, so that it is in place when the
  // character is set up.
  stageRow().stage_type = eStageType::Bonus;
  RecordingPlayer* p = Spawn(false);
  std::vector<eSlowMode> hits;
  p->SetHitAction([&hits](eSlowMode m) { hits.push_back(m); });
  IntoField(MakeTarget({0, 1.5f, 30}, "SlowObject"));
  EXPECT_EQ(hits, (std::vector<eSlowMode>{eSlowMode::Bonus}));
}

TEST_F(PlayerSkills, Skin26MayFreezeAWave) {
  EquipLegendary(eSkinType::Character, 26);
  RecordingPlayer* p = Spawn(false);
  // A rate of 1 makes the chance certain, so the test does not depend on a random draw.
  p->slowField()->_legendSkillTriggerRate = 1.0f;
  std::vector<eSlowMode> hits;
  p->SetHitAction([&hits](eSlowMode m) { hits.push_back(m); });
  // The skill is decided when a wave begins, so the wave update has to come before the bullet
  // enters the field. An empty wave info is enough for this skill.
  Co::Run(p->OnUpdateWave({}));
  IntoField(MakeTarget({0, 1.5f, 30}, "SlowObject"));
  EXPECT_EQ(hits, (std::vector<eSlowMode>{eSlowMode::LegendarySkill}));
  auto* overlay = StagePool::Rent<TestDamageOverlay>(IDamageOverlay::kPoolName);
  EXPECT_EQ(overlay->highlights, 1);
}

TEST_F(PlayerSkills, WithoutSkin26TheWaveIsNormal) {
  RecordingPlayer* p = Spawn(false);
  // The rate is again certain, so the mode can only stay Normal because the skin is not equipped.
  p->slowField()->_legendSkillTriggerRate = 1.0f;
  Co::Run(p->OnUpdateWave({}));
  EXPECT_EQ(p->slowField()->mode(), eSlowMode::Normal);
}

// A thrown weapon that records what it was sent at.
class TestThrown : public eng::Component, public IThrownWeapon {
  ENG_COMPONENT(TestThrown, eng::Component)
 public:
  int setUps = 0;
  // Held as Refs, so that a target destroyed later reads as empty and does not leave a dangling
  // pointer.
  std::vector<eng::Ref<eng::GameObject>> targets;
  void SetUp() override { ++setUps; }
  void ShootMove(eng::GameObject* target, eng::Vector3) override { targets.emplace_back(target); }
};
ENG_REGISTER(TestThrown)

TEST_F(PlayerSkills, Weapon59WaitsForEveryGunsBulletThenThrowsAtOne) {
  EquipLegendary(eSkinType::Weapon, 59);
  RecordingPlayer* p = Spawn(false);
  p->_legendSkillTriggerRate = 1.0f;
  // The double sits on the slasher's own object, which is where the character finds its thrown
  // weapon.
  auto* thrown = p->slasher()->gameObject()->AddComponent<TestThrown>();
  std::vector<TestGun*> guns;
  StageWave::WaveInfo info;
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* g = eng::GameObject::Create("Gun");
    g->transform()->setPosition({float(i), 1.5f, 20});
    auto* gun = g->AddComponent<TestGun>();
    // The guns fire 0.1 s and 0.2 s after their Shoot call. Each Shoot is started separately, so
    // the test can hold the second one back.
    gun->delay = 0.1f * float(i + 1);
    guns.push_back(gun);
    info.guns.emplace_back(gun, gun);
  }
  Routine r = Co::Run(p->OnUpdateWave(info));
  Co::Run(guns[0]->Shoot(0));
  Frames(8);
  // The routine has to wait for one bullet from each gun, so the first bullet alone must not set
  // off the throw.
  EXPECT_TRUE(thrown->targets.empty()) << "the second gun has not fired";
  Co::Run(guns[1]->Shoot(0));
  Frames(20);
  EXPECT_FALSE(Co::IsRun(r));
  ASSERT_EQ(thrown->targets.size(), 1u);
  // Either bullet is accepted because the choice between them is not fixed; what matters is that
  // there is a single throw.
  EXPECT_TRUE(thrown->targets[0] == guns[0]->lastBullet || thrown->targets[0] == guns[1]->lastBullet);
}

TEST_F(PlayerSkills, Weapon59WithoutGunsThrowsNothing) {
  EquipLegendary(eSkinType::Weapon, 59);
  RecordingPlayer* p = Spawn(false);
  p->_legendSkillTriggerRate = 1.0f;
  auto* thrown = p->slasher()->gameObject()->AddComponent<TestThrown>();
  // With no guns there is no bullet to wait for. The routine must end by itself and not wait
  // forever.
  Routine r = Co::Run(p->OnUpdateWave({}));
  Frames(2);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_TRUE(thrown->targets.empty());
}

// A boss's attack volume.
class TestBossAttack : public TestDefeatable, public IBossAttackCollider {
  ENG_COMPONENT(TestBossAttack, TestDefeatable)
 public:
  int32_t damage = 2;
  int32_t Damage() const override { return damage; }
  // The hit box writes the damage back through this setter, which is how a used-up attack can be
  // seen from the test.
  void SetDamage(int32_t d) override { damage = d; }
};
ENG_REGISTER(TestBossAttack)

TEST_F(PlayerSkills, BossWeaponHitsOncePerAttackAndNotTheWave) {
  // With this health the character starts at 5 hit points, so one hit of 2 leaves 3.
  SetHealth(3);
  RecordingPlayer* p = Spawn(false);
  int waveDamage = 0;
  p->SetDamageAction([&waveDamage] { ++waveDamage; });
  eng::GameObject* g = eng::GameObject::Create("Axe");
  // Kept inactive while it is built, so that physics first meets it complete, with tag, place,
  // body, collider and attack.
  g->SetActive(false);
  g->setTag("BossWeapon");
  g->transform()->setPosition({0, 1, 0});
  auto* rb = g->AddComponent<eng::Rigidbody>();
  rb->setIsKinematic(true);
  g->AddComponent<eng::SphereCollider>()->setRadius(0.3f);
  auto* axe = g->AddComponent<TestBossAttack>();
  g->SetActive(true);
  Cleaner::instance()->SetUp(axe);
  Frames(2);
  EXPECT_EQ(p->gameOver()->currentHP(), 5 - 2);
  EXPECT_EQ(axe->damage, 0) << "spent on the first contact";
  EXPECT_EQ(waveDamage, 0) << "a boss weapon does not end a wave";
  // Moving out and back makes a second contact. The damage was set to 0 by the first, so the hit
  // points stay at 3.
  g->transform()->setPosition({0, 1, 10});
  Frames(2);
  g->transform()->setPosition({0, 1, 0});
  Frames(2);
  EXPECT_EQ(p->gameOver()->currentHP(), 3) << "the same attack again takes nothing";
}

TEST_F(PlayerSkills, HitBoxIgnoresHitsInTheBossPhaseAndAfterGameOver) {
  RecordingPlayer* p = Spawn(false);
  const int hp = p->gameOver()->currentHP();
  // The slow mode is static and shared by all stage objects. It is put back to None below, which
  // also keeps it from leaking into later tests.
  StageObjectBase::SlowMode = eSlowMode::Boss;
  TestDefeatable* b = MakeTarget({0, 1, 30}, "SlowObject");
  // The body is kinematic, so the target moves only when the test moves it and cannot fall out of
  // place.
  b->gameObject()->AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  b->transform()->setPosition({0, 1, 0});
  Frames(2);
  EXPECT_EQ(p->gameOver()->currentHP(), hp);
  // With the boss phase over, the game-over flag is the only thing left that can hold back the
  // hit.
  StageObjectBase::SlowMode = eSlowMode::None;
  p->gameOver()->IsGameOver = true;
  // The target already overlaps the character, so it has to leave first; only a new entry would
  // count as a hit.
  b->transform()->setPosition({0, 1, 30});
  Frames(2);
  b->transform()->setPosition({0, 1, 0});
  Frames(2);
  EXPECT_EQ(p->gameOver()->currentHP(), hp);
}

TEST_F(PlayerSkills, BonusStageRunsOutOfHitPointsWithoutTheDeathEffect) {
  stageRow().stage_type = eStageType::Bonus;
  RecordingPlayer* p = Spawn(false);
  auto* overlay = StagePool::Rent<TestDamageOverlay>(IDamageOverlay::kPoolName);
  p->gameOver()->Damage(nullptr, true, 1);
  // The second hit takes the last hit point. It shows neither the death effect nor another damage
  // effect, so the damage count stays at 1.
  p->gameOver()->Damage(nullptr, true, 1);
  EXPECT_TRUE(p->IsGameOver());
  EXPECT_EQ(overlay->dies, 0);
  EXPECT_EQ(overlay->damages, 1) << "the first hit still shows";
}

TEST_F(PlayerSkills, CharacterAndWeaponSkinsAreRentedAttachedAndLookGoldBySave) {
  // Skin id and resource id are different numbers: the save holds skin 40, whose resource 3 leads
  // to the template "Skin03". Weapon skin 41 likewise leads to "SkinWeapon07" and has a power of
  // 4.
  AddSkinRow(40, eSkinType::Character, 3);
  AddSkinRow(41, eSkinType::Weapon, 7, 4);
  PlayData::System().SetSkinId(eSkinType::Character, 40);
  PlayData::System().SetSkinId(eSkinType::Weapon, 41);
  // Only the weapon is made gold, so the model's Default material below shows that the two are
  // looked up separately.
  PlayData::System().FindSkin(41)->ChangeGold();
  eng::GameObject* model = MakeTemplate("Skin03");
  eng::GameObject* hand = eng::GameObject::Create("hand_R");
  hand->transform()->SetParent(model->transform(), false);
  eng::CreatePrimitive(eng::PrimitiveType::Capsule, eng::DefaultAssets::FindMaterial("Default-Material"))
      ->transform()
      ->SetParent(model->transform(), false);
  auto* attachment = model->AddComponent<SkinAttachment>();
  // The list is indexed by attachment type, so its order matters. The names must match objects
  // under the model; here only "hand_R" exists, which is enough for a weapon in the right hand.
  attachment->_settings.boneNames = {"head", "mouth", "eye", "hand_L", "hand_R"};
  model->AddComponent<SkinCharacterModel>();
  AddPool(model);
  eng::GameObject* weapon = MakeTemplate("SkinWeapon07");
  eng::CreatePrimitive(eng::PrimitiveType::Cube, eng::DefaultAssets::FindMaterial("Default-Material"))
      ->transform()
      ->SetParent(weapon->transform(), false);
  weapon->AddComponent<ItemAttachment>()->_attachment_type = eAttachmentType::RightHand;
  weapon->AddComponent<SkinWeapon>();
  AddPool(weapon);

  RecordingPlayer* p = Spawn();
  Frames(1);
  ASSERT_NE(p->characterModel(), nullptr);
  EXPECT_EQ(p->characterModel()->transform()->parent(), p->ModelRoot());
  SkinWeapon* right = p->_GetWeapon(eAttachmentType::RightHand);
  ASSERT_NE(right, nullptr);
  // The weapon hangs under the bone and not under the model's root, so it follows the hand.
  EXPECT_EQ(right->transform()->parent()->gameObject()->name(), "hand_R");
  EXPECT_EQ(right->materialType(), SkinBase::eMaterialType::Gold);
  EXPECT_EQ(p->characterModel()->materialType(), SkinBase::eMaterialType::Default);
  EXPECT_EQ(p->slasher()->slashStrength, 4) << "raised to the weapon's power";
  p->TearDown();
  EXPECT_EQ(p->characterModel(), nullptr);
  // The pointer is still good after TearDown because the weapon goes back to its pool, switched
  // off and not destroyed.
  EXPECT_FALSE(right->gameObject()->activeSelf()) << "returned with the model";
}

TEST_F(PlayerSkills, DrawnSwordReactionBlocksTheRaysUntilItEnds) {
  RecordingPlayer* p = Spawn();
  Frames(1);
  Routine r = Co::Run(p->DrawnSwordReaction(false));
  // The state changes as soon as the routine starts, before a frame has passed, so a stroke cannot
  // slip in ahead of it.
  EXPECT_EQ(p->state(), Player::eState::DrawnSword);
  FrameWithPointer(true, {100, 100});
  // Together with the frame before, this is a 200-pixel stroke with the button held, and it must
  // produce no ray while the sword is being drawn.
  FrameWithPointer(true, {300, 100});
  EXPECT_TRUE(p->rays.empty());
  for (int i = 0; i < 30 && Co::IsRun(r); ++i) Frames(1);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_EQ(p->state(), Player::eState::None);
  EXPECT_EQ(sounds, (std::vector<GameConstant::eSE>{GameConstant::eSE::DrawnSword}));
}

TEST_F(PlayerSkills, StorageSwordPlaysItsSoundsAndShakes) {
  RecordingPlayer* p = Spawn();
  Frames(1);
  Routine r = Co::Run(p->StorageSwordReaction());
  for (int i = 0; i < 30 && Co::IsRun(r); ++i) Frames(1);
  EXPECT_FALSE(Co::IsRun(r));
  // Compares the whole list, so the order counts and an extra or repeated sound fails too.
  EXPECT_EQ(sounds,
            (std::vector<GameConstant::eSE>{GameConstant::eSE::StorageSword, GameConstant::eSE::StorageSwordEnd}));
  EXPECT_EQ(p->state(), Player::eState::None);
}

TEST_F(PlayerSkills, AllSlashCutsEveryLiveDefeatObjectAndIgnoresGimmicks) {
  RecordingPlayer* p = Spawn(false);
  TestDefeatable* a = MakeTarget({0, 1, 10});
  TestDefeatable* b = MakeTarget({1, 1, 10});
  TestDefeatable* prop = MakeTarget({2, 1, 10}, "SlowObject", false);
  TestDefeatable* gone = MakeTarget({3, 1, 10});
  // Marked as defeated by hand, without a cut, so its count stays at 0 unless AllSlash hits it by
  // mistake.
  gone->defeated = true;
  p->AllSlash();
  EXPECT_EQ(a->defeats, 1);
  EXPECT_EQ(b->defeats, 1);
  EXPECT_EQ(prop->defeats, 0);
  EXPECT_EQ(gone->defeats, 0);
  for (const auto& call : slasherOf(p)->calls) {
    EXPECT_TRUE(call.ignoreGimmick);
    // For a direction (x, y) turned by 90 degrees the dot product is -xy + yx, which cancels
    // exactly, so the strict comparison with 0 holds.
    EXPECT_FLOAT_EQ(glm::dot(call.normal, call.dir), 0.0f) << "the normal is the direction turned 90 degrees";
  }
}

TEST_F(PlayerSkills, GoalAreaOnlyBeforeTheCharacterIsClear) {
  RecordingPlayer* p = Spawn(false);
  eng::GameObject* goal = eng::GameObject::Create("GoalArea");
  goal->setTag("GoalArea");
  goal->transform()->setPosition({0, 1, 20});
  auto* box = goal->AddComponent<eng::BoxCollider>();
  // A trigger only reports the contact and does not push the character back out of the goal.
  box->setIsTrigger(true);
  p->transform()->setPosition({0, 0, 20});
  Frames(2);
  EXPECT_TRUE(p->IsPlayingFinishGame);
}

// The fever slash: freezes everything while it plays.
class TestFever : public eng::Component, public IFeverSlash {
  ENG_COMPONENT(TestFever, eng::Component)
 public:
  // Static because the played instance is rented inside FeverSlash, out of the test's reach. The
  // count outlives a test, so the test sets it to 0 first.
  static inline int plays = 0;
  Routine Play(Player* p) override {
    ++plays;
    // The freeze is lifted by the last line of this routine; ending without it would leave every
    // slow object frozen.
    SlowObjectsHolder::instance()->SlowAll(eSlowMode::Fever);
    // The two waits keep the freeze up across frames, which gives the test time to ask for a
    // second slash.
    co_yield nullptr;
    co_yield nullptr;
    p->AllSlash();
    SlowObjectsHolder::instance()->SlowAll(eSlowMode::None);
  }
};
ENG_REGISTER(TestFever)

TEST_F(PlayerSkills, FeverSlashRentsTheSkillsTemplateCutsAndGoesBack) {
  // Resource id 4 gives the template name "FeverSlash04", the same name the pool is looked up by
  // at the end.
  AddSkinRow(90, eSkinType::SpecialSkill, 4);
  PlayData::System().SetSkinId(eSkinType::SpecialSkill, 90);
  eng::GameObject* t = MakeTemplate("FeverSlash04");
  t->AddComponent<TestFever>();
  AddPool(t);
  RecordingPlayer* p = Spawn(false);
  TestDefeatable* a = MakeTarget({0, 1, 10});
  TestFever::plays = 0;
  Routine r = Co::Run(p->FeverSlash());
  // The first slash has already set the Fever mode inside Co::Run, so this second call ends at
  // once and the play count stays at 1.
  EXPECT_FALSE(Co::IsRun(p->FeverSlash())) << "none while one freezes the stage";
  Frames(6);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_EQ(TestFever::plays, 1);
  EXPECT_EQ(a->defeats, 1);
  // The rented object is back in the pool's list, ready for the next slash.
  EXPECT_EQ(pack->FindPool("FeverSlash04")->list.size(), 1u) << "returned to its pool";
}

TEST_F(PlayerSkills, LookAtVolumeTurnsTheViewTowardItsHiddenTarget) {
  RecordingPlayer* p = Spawn(false);
  eng::GameObject* volume = eng::GameObject::Create("LookAt");
  // Inactive until the target is assigned: switching the volume on is what hides the target, so
  // the field has to be filled by then.
  volume->SetActive(false);
  volume->transform()->setPosition({0, 1, 15});
  auto* box = volume->AddComponent<eng::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize({6, 4, 2});
  eng::GameObject* target = eng::GameObject::Create("Shrine");
  target->transform()->setPosition({8, 2, 30});
  auto* look = volume->AddComponent<LookAtTarget>();
  look->_target = target->transform();
  volume->SetActive(true);
  EXPECT_FALSE(target->activeSelf()) << "the target is only a marker";
  // The character is moved into the volume at z = 15. The target at z = 30 is still ahead of it,
  // so the view has no reason to drop it as lying behind.
  p->transform()->setPosition({0, 0, 15});
  Frames(2);
  // A switched-off object keeps its transform, so the hidden marker still works as a point to look
  // at.
  EXPECT_EQ(p->movement()->lookAtTarget(), target->transform());
}

}  // namespace
}  // namespace Orvane::stagetest
