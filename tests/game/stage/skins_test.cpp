// Skin models: looks, attachments by size, mounting over an item, and the
// animation wrapper's state queries.
#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/render/default_assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/frame/routine/co.h"
#include "game/skins/skin_character_model.h"
#include "game/skins/skin_weapon.h"
#include "game/skins/sword_animation.h"
#include "game/stage/cleaner.h"
#include "tests/game/stage/stage_test_util.h"

namespace Orvane::stagetest {
namespace {

// The two builders fit together: the weapon's item asks for the right hand, and the character has
// a hand_R bone to take it. A weapon can be rented only after WeaponTemplate has pooled one under
// the same name.
class Skins : public StageWorld {
 protected:
  // A weapon: a blade part and its attachment offsets. Pooled copies are
  // made from documents, so their material must be one found by name.
  eng::GameObject* WeaponTemplate(const std::string& name, bool pooled = true) {
    eng::GameObject* g = pooled ? MakeTemplate(name) : eng::GameObject::Create(name);
    // The unpooled weapon gets a material of its own with a known colour, which the test of the
    // looks compares against.
    auto material = pooled ? eng::DefaultAssets::FindMaterial("Default-Material")
                           : eng::Material::Create("Blade", "Orvane/Flat", eng::Color(0.8f, 0.9f, 1.0f));
    auto* blade = eng::CreatePrimitive(eng::PrimitiveType::Cube, material);
    blade->transform()->SetParent(g->transform(), false);
    auto* item = g->AddComponent<ItemAttachment>();
    item->_attachment_type = eAttachmentType::RightHand;
    // One offset for each attachment size, from XS at index 0 to XL at index 4. Each differs by
    // 0.1 in y, so the local height alone tells which entry was used: M gives 0.2 and L gives 0.3.
    for (int i = 0; i < 5; ++i) item->_info.localPositions[size_t(i)] = {0, 0.1f * float(i), 0};
    item->_info.localAngle = {0, 0, 90};
    g->AddComponent<SkinWeapon>();
    if (pooled) AddPool(g);
    return g;
  }
  SkinCharacterModel* Character(eAttachmentSize size) {
    eng::GameObject* g = eng::GameObject::Create("Skin01");
    // Kept inactive until the bones, body and attachment settings are in place, then switched on
    // as a whole.
    g->SetActive(false);
    eng::GameObject* hand = eng::GameObject::Create("hand_R");
    eng::GameObject* arm = eng::GameObject::Create("arm_R");
    arm->transform()->SetParent(g->transform(), false);
    // The hand hangs under the arm and not directly under the model, so a search of the direct
    // children alone would miss it.
    hand->transform()->SetParent(arm->transform(), false);
    auto* body = eng::CreatePrimitive(eng::PrimitiveType::Capsule, eng::Material::Create("Suit"));
    
    body->transform()->SetParent(g->transform(), false);
    auto* a = g->AddComponent<SkinAttachment>();
    // Only hand_R has an object in this small skeleton; the other names match nothing here.
    a->_settings.boneNames = {"head", "mouth", "eye", "hand_L", "hand_R"};
    a->_attachment_size = size;
    auto* model = g->AddComponent<SkinCharacterModel>();
    g->SetActive(true);
    return model;
  }
  SkinWeapon* RentWeapon(const std::string& name) {
    SkinWeapon* w = StagePool::Rent<SkinWeapon>(name);
    w->gameObject()->SetActive(true);
    return w;
  }
};

TEST_F(Skins, ItemHangsAtTheOffsetOfTheCharactersSize) {
  WeaponTemplate("SkinWeapon01");
  // The two ends and the middle of the size range, so an index that is off by one shows up.
  for (auto [size, y] : {std::pair{eAttachmentSize::XS, 0.0f}, std::pair{eAttachmentSize::M, 0.2f},
                         std::pair{eAttachmentSize::XL, 0.4f}}) {
    SkinCharacterModel* model = Character(size);
    SkinWeapon* w = RentWeapon("SkinWeapon01");
    // The checks follow with no frame in between, so the Normal method has to finish within the
    // call that starts it.
    Co::Run(model->Attachment()->Attach(eng::Ref<ItemAttachment>(w->ItemAttachment()),
                                        SkinAttachment::eAttachMethod::Normal));
    EXPECT_EQ(w->transform()->parent()->gameObject()->name(), "hand_R") << "the bone at any depth";
    EXPECT_NEAR(w->transform()->localPosition.y, y, 1e-6f);
    EXPECT_NEAR(w->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    // Tearing the model down also frees the pooled weapon, which the next pass of the loop rents
    // again by the same name.
    model->TearDown();
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "back to the pool with the model's tear-down";
  }
}

// Both weapons claim the right hand, and a slot holds one item. Attaching the second must
// therefore push out the first, which goes back under the pool's root, inactive.
TEST_F(Skins, SecondRightHandWeaponReturnsTheFirstToThePool) {
  WeaponTemplate("SkinWeapon01");
  WeaponTemplate("SkinWeapon02");
  SkinCharacterModel* model = Character(eAttachmentSize::M);
  SkinWeapon* first = RentWeapon("SkinWeapon01");
  SkinWeapon* second = RentWeapon("SkinWeapon02");
  SkinAttachment* a = model->Attachment();
  Co::Run(a->Attach(eng::Ref<ItemAttachment>(first->ItemAttachment()), SkinAttachment::eAttachMethod::Normal));
  Co::Run(a->Attach(eng::Ref<ItemAttachment>(second->ItemAttachment()), SkinAttachment::eAttachMethod::Normal));
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->transform()->parent(), poolRoot);
  // On the M character the weapon hung at y = 0.2, so a zero here shows that the offset was
  // cleared on return.
  EXPECT_EQ(first->transform()->localPosition, eng::Vector3(0, 0, 0)) << "reset for its next use";
  EXPECT_EQ(a->GetAttachment(eAttachmentType::RightHand), second->ItemAttachment());
  EXPECT_EQ(a->attachmentCount(), 1u);
}

TEST_F(Skins, LerpAttachStartsWhereTheItemIsAndEndsOnItsOffset) {
  WeaponTemplate("SkinWeapon01");
  SkinCharacterModel* model = Character(eAttachmentSize::L);
  SkinWeapon* w = RentWeapon("SkinWeapon01");
  // The handle is kept so that the test can ask whether the blend is still going. Unlike the
  // Normal method, this one must be unfinished right after the call.
  Routine r = Co::Run(
      model->Attachment()->Attach(eng::Ref<ItemAttachment>(w->ItemAttachment()), SkinAttachment::eAttachMethod::Lerp));
  EXPECT_TRUE(Co::IsRun(r));
  Frames(30);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_NEAR(w->transform()->localPosition.y, 0.3f, 1e-6f);
}

TEST_F(Skins, DetachWithoutThePoolKeepsTheLocalPlacement) {
  WeaponTemplate("SkinWeapon01");
  SkinCharacterModel* model = Character(eAttachmentSize::S);
  SkinWeapon* w = RentWeapon("SkinWeapon01");
  Co::Run(model->Attachment()->Attach(eng::Ref<ItemAttachment>(w->ItemAttachment()),
                                      SkinAttachment::eAttachMethod::Normal));
  // With false the item is let go but stays active and has no parent. Its local numbers are kept
  // as they were, 0.1 in y for size S, so its place in the world may change when the parent goes.
  model->Attachment()->Detach(eAttachmentType::RightHand, false);
  EXPECT_EQ(w->transform()->parent(), nullptr);
  EXPECT_NEAR(w->transform()->localPosition.y, 0.1f, 1e-6f);
  EXPECT_TRUE(w->gameObject()->activeSelf());
  model->Attachment()->Detach(eAttachmentType::RightHand, true);  // nothing mounted: nothing
}

// The suit's material is white, so the gray look gives exactly GRAY. A coloured material is scaled
// instead, as the next test checks.
TEST_F(Skins, GrayThenDefaultReturnsWhiteMaterialsToWhite) {
  SkinCharacterModel* model = Character(eAttachmentSize::M);
  auto* r = model->GetComponentInChildren<eng::MeshRenderer>(true);
  model->ValidateMaterial(SkinBase::eMaterialType::Gray);
  EXPECT_EQ(r->sharedMaterials.front()->color(), SkinBase::GRAY);
  model->ValidateMaterial(SkinBase::eMaterialType::Default);
  EXPECT_EQ(r->sharedMaterials.front()->color(), eng::Color::white());
}

TEST_F(Skins, LooksKeepPaletteColoursAndGoldCoversEveryPart) {
  SkinWeapon* w = WeaponTemplate("SkinWeapon01", false)->GetComponent<SkinWeapon>();
  auto* r = w->GetComponentInChildren<eng::MeshRenderer>(true);
  ASSERT_NE(r->sharedMaterials.front(), nullptr);
  // Must stay equal to the blade colour that WeaponTemplate gives an unpooled weapon.
  const eng::Color authored(0.8f, 0.9f, 1.0f);
  w->ValidateMaterial(SkinBase::eMaterialType::Gray);
  const eng::Color g = r->sharedMaterials.front()->color();
  // Gray darkens each channel to 0.3 of the authored value and keeps the hue: red goes from 0.8 to
  // 0.24 and blue from 1.0 to 0.3.
  EXPECT_NEAR(g.r, authored.r * 0.3f, 1e-5f);
  EXPECT_NEAR(g.b, authored.b * 0.3f, 1e-5f);
  w->ValidateMaterial(SkinBase::eMaterialType::Gold);
  EXPECT_EQ(r->sharedMaterials.front()->name(), "Gold");
  // Default comes after both Gray and Gold, so the authored colour has to be remembered from
  // before the first change; restoring the look just before would give gray or gold.
  w->ValidateMaterial(SkinBase::eMaterialType::Default);
  EXPECT_EQ(r->sharedMaterials.front()->color(), authored);
  EXPECT_NE(r->sharedMaterials.front()->name(), "Gold");
}

TEST_F(Skins, MaterialObjectsShowOnlyForTheirLook) {
  SkinCharacterModel* model = Character(eAttachmentSize::M);
  eng::GameObject* ornament = eng::GameObject::Create("Crown");
  ornament->transform()->SetParent(model->transform(), false);
  // The list is read by look. The first entry is empty and has to be passed over without harm; the
  // second is the crown, which Gold shows and Default hides.
  model->_showMaterialObject = {eng::Ref<eng::GameObject>(), eng::Ref<eng::GameObject>(ornament)};
  model->ValidateMaterial(SkinBase::eMaterialType::Default);
  EXPECT_FALSE(ornament->activeSelf());
  model->ValidateMaterial(SkinBase::eMaterialType::Gold);
  EXPECT_TRUE(ornament->activeSelf());
}

// ---- animation -----------------------------------------------------------------

std::shared_ptr<eng::AnimatorController> SwordController() {
  // The state numbers are the values that SetState is given. DrawnSword leaves for Idle by itself
  // at the end of its 0.4 s clip with a 0.2 s blend, while PutSword has no exit.
  const eng::Json doc = eng::Json::parse(R"({
    "layers": [ { "name": "Base Sword Layer", "defaultState": "Idle", "states": [
      { "name": "Idle", "number": 0, "clip": { "length": 1, "wrapMode": "loop", "tracks": [] } },
      { "name": "DrawnSword", "number": 1, "blend": 0.1,
        "clip": { "length": 0.4, "tracks": [] }, "exit": { "to": "Idle", "at": 1.0, "blend": 0.2 } },
      { "name": "PutSword", "number": 2, "clip": { "length": 0.4, "tracks": [] } } ] } ] })");
  return eng::AnimatorController::FromJson(doc, "Sword", "test");
}

TEST_F(Skins, DrawnSwordPlaysThroughItsTransitionOut) {
  eng::GameObject* g = eng::GameObject::Create("Sword");
  auto* animator = g->AddComponent<eng::Animator>();
  animator->controller = SwordController();
  auto* sword = g->AddComponent<SwordAnimation>();
  Cleaner::instance()->SetUp(sword);
  Frames(2);
  EXPECT_FALSE(sword->IsPlaying(int32_t(SwordAnimation::eState::DrawnSword)));
  sword->SetState(int32_t(SwordAnimation::eState::DrawnSword));
  Frames(1);
  int playing = 0;
  bool sawExitBlend = false;
  // The limit of 60 frames keeps a state that never ends from hanging the test; the count then
  // reaches 60 and the last check fails.
  for (int i = 0; i < 60; ++i) {
    if (!sword->IsPlaying(int32_t(SwordAnimation::eState::DrawnSword))) break;
    // Idle as the next state marks the blend out. During the blend in, the next state is
    // DrawnSword, so that one does not set the flag.
    if (animator->IsInTransition(0) && animator->GetNextAnimatorStateInfo(0).IsName("Idle")) sawExitBlend = true;
    ++playing;
    Frames(1);
  }
  EXPECT_TRUE(sawExitBlend) << "still playing while it blends into the next state";
  // At 60 frames a second the clip alone lasts 0.4 * 60 = 24 frames. A larger count means that the
  // exit blend was counted as playing too.
  EXPECT_GT(playing, 24) << "0.4 s plus the blends";
  EXPECT_LT(playing, 60);
}

TEST_F(Skins, SlowMotionSetsTheAnimationSpeed) {
  eng::GameObject* g = eng::GameObject::Create("Sword");
  auto* animator = g->AddComponent<eng::Animator>();
  animator->controller = SwordController();
  auto* sword = g->AddComponent<SwordAnimation>();
  Cleaner::instance()->SetUp(sword);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
  sword->Slow(eSlowMode::Normal);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.3f);
  sword->Slow(eSlowMode::Fever);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
  // One release brings the speed straight back to 1 after two Slow calls, so the modes replace
  // each other and do not stack.
  sword->ReleaseSlow();
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
  EXPECT_EQ(sword->State(), 0);
}

}  // namespace
}  // namespace Orvane::stagetest
