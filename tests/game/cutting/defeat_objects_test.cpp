// Defeatable objects: what counts for a wave, how a defeat hides the object
// and sends its pieces flying, when pieces become cuttable and when they go,
// props' coins, pooled and unpooled objects.
#include <algorithm>
#include <set>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/common_defeat_object.h"
#include "game/cutting/enemy_base.h"
#include "game/cutting/item_slashable.h"
#include "game/cutting/mesh_combine_child_object.h"
#include "game/cutting/slashable_object.h"
#include "game/stage/cleaner.h"
#include "game/stage/stage_services.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::cuttingtest {
namespace {

class DefeatObjects : public CuttingWorld {
 protected:
  // Each test gets its own slicer, with the long default wait, so that a cut requested in one
  // frame is answered in it.
  DefeatObjects() { slicer = MakeSlicer(); }

  // A cuttable box carrying a defeatable of type T, set up as the stage would.
  template <class T>
  T* Make(const std::string& name, eng::Vector3 at = {0, 1, 5}) {
    eng::GameObject* g = MakeCuttable(name, at);
    auto* d = g->AddComponent<T>();
    d->setResourcePack(false);
    Cleaner::instance()->SetUp(d);
    return d;
  }
  // The slicer's pieces of `target`, cut through its middle.
  std::vector<eng::Ref<eng::GameObject>> CutPieces(eng::GameObject* target) {
    // One frame is enough, because the slicer waits for its threads within the frame. If no answer
    // came, the check below fails and an empty list is returned, so the helper does not index into
    // nothing.
    std::vector<Answer> answers;
    const eng::Vector3 c = target->transform()->position();
    slicer->Cut(target->GetComponent<CutTarget>(), c, {1, 0.2f, 0}, Record(answers), target);
    Frames(1);
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? std::vector<eng::Ref<eng::GameObject>>{} : answers[0].pieces;
  }
  // Cuts first and defeats second, since the defeat needs the finished pieces. The plane it is
  // told is the one the slicer used. The returned info lets a test follow the pieces through
  // references that turn false once they are destroyed.
  DefeatObjectInfo Cut(DefeatObjectBase* d) {
    DefeatObjectInfo info;
    info.cutObjects = CutPieces(d->gameObject());
    info.plane = CutPlane{d->transform()->position(), {1, 0.2f, 0}};
    d->Defeat(info);
    return info;
  }
  // Adding a half rounds to the nearest whole frame; a quotient a hair under a whole number would
  // otherwise lose one.
  void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }
  static eng::GameObject* ContainerOf(const eng::Ref<eng::GameObject>& piece) {
    return piece ? DefeatObjectBase::ContainerOf(piece.get()) : nullptr;
  }

  MeshSlicer* slicer = nullptr;
};

// One row of the table below: a registered type name and what an object of that type must answer.
struct KindCase {
  const char* type;
  DefeatObjectBase::eDefeatKind kind;
  bool countsForWave;
};

class DefeatKinds : public DefeatObjects, public ::testing::WithParamInterface<KindCase> {};

// The component is created from its registered name, so a class missing from the registry fails
// here too. The cast gives null for a type that is not a defeatable object.
TEST_P(DefeatKinds, EachClassHasItsKindAndOnlyNormalOnesCountForTheWave) {
  eng::GameObject* g = MakeCuttable("Thing", {0, 0, 0});
  const eng::TypeInfo* type = eng::TypeRegistry::Find(GetParam().type);
  ASSERT_NE(type, nullptr);
  auto* d = dynamic_cast<DefeatObjectBase*>(g->AddComponent(*type));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->DefeatKind(), GetParam().kind);
  EXPECT_EQ(d->IsDefeatObject(), GetParam().countsForWave);
}

// The case name drops the seven characters of "Orvane.", because a test name may not contain a
// dot: "Orvane.EnemyBase" is listed as EnemyBase.
INSTANTIATE_TEST_SUITE_P(
    Classes, DefeatKinds,
    ::testing::Values(KindCase{"Orvane.SlashableObject", DefeatObjectBase::eDefeatKind::Busy, false},
                      KindCase{"Orvane.CommonDefeatObject", DefeatObjectBase::eDefeatKind::Normal, true},
                      KindCase{"Orvane.ItemSlashable", DefeatObjectBase::eDefeatKind::Busy, false},
                      KindCase{"Orvane.EnemyBase", DefeatObjectBase::eDefeatKind::Normal, true},
                      KindCase{"Orvane.MeshCombineChildObject", DefeatObjectBase::eDefeatKind::Busy, false}),
    [](const auto& info) { return std::string(info.param.type).substr(7); });

// The object is hidden by switching off its collider and renderer. The pieces must be bodies
// without gravity that, a few frames later, move outward.
TEST_F(DefeatObjects, DefeatHidesTheObjectAndBlowsThePiecesAwayFromItsCentre) {
  EnemyBase* enemy = Make<EnemyBase>("Enemy");
  const eng::Vector3 centre = enemy->transform()->position();
  const DefeatObjectInfo info = Cut(enemy);
  ASSERT_EQ(info.cutObjects.size(), 2u);
  EXPECT_TRUE(enemy->IsDefeated());
  EXPECT_FALSE(enemy->GetComponent<eng::Collider>()->enabled());
  EXPECT_FALSE(enemy->GetComponent<eng::MeshRenderer>()->enabled());
  for (const auto& p : info.cutObjects) {
    auto* body = p->GetComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->useGravity());
    EXPECT_GE(body->mass(), 0.1f);
    EXPECT_LE(body->mass(), 0.5f);
    ASSERT_NE(p->GetComponent<eng::BoxCollider>(), nullptr);
  }
  Frames(3);
  for (const auto& p : info.cutObjects) {
    // The direction is taken from the piece's centre of mass. A positive dot product only asks
    // that the velocity lies within 90 degrees of it, which leaves room for spread.
    const eng::Vector3 away = p->GetComponent<eng::Rigidbody>()->worldCenterOfMass() - centre;
    const eng::Vector3 v = p->GetComponent<eng::Rigidbody>()->velocity();
    EXPECT_GT(glm::length(v), 1.0f);
    EXPECT_GT(glm::dot(v, away), 0.0f) << "away from the centre";
  }
}

// The checks fall at 0.1, 0.25, 1.95 and 2.35 seconds after the defeat. The frame spent on the cut
// does not count, as it runs before Defeat is called.
TEST_F(DefeatObjects, PiecesBecomeCuttablePropsAfterAMomentAndAreGoneAfterTwoSeconds) {
  EnemyBase* enemy = Make<EnemyBase>("Enemy");
  const DefeatObjectInfo info = Cut(enemy);
  ASSERT_FALSE(info.cutObjects.empty());
  Seconds(0.1f);
  for (const auto& p : info.cutObjects) EXPECT_EQ(p->GetComponent<SlashableObject>(), nullptr) << "not yet";
  Seconds(0.15f);
  for (const auto& p : info.cutObjects) {
    auto* prop = p->GetComponent<SlashableObject>();
    ASSERT_NE(prop, nullptr);
    EXPECT_FALSE(prop->IsDefeatObject());
    EXPECT_FALSE(prop->_is_drop_coin) << "pieces drop no coins";
    EXPECT_EQ(prop->Collider(), p->GetComponent<eng::Collider>());
    EXPECT_TRUE(p->GetComponent<eng::Rigidbody>()->useGravity());
    // A piece carries on the cut-face material of the object it came from, while its target is the
    // piece itself, so a second cut works on the piece.
    EXPECT_EQ(p->GetComponent<CutTarget>()->cutMaterial(), capMaterial);
    EXPECT_EQ(p->GetComponent<CutTarget>()->target(), p->transform());
  }
  Seconds(1.7f);
  for (const auto& p : info.cutObjects) EXPECT_TRUE(p) << "still there at 2 s";
  Seconds(0.4f);
  for (const auto& p : info.cutObjects) EXPECT_FALSE(p) << "gone at 2.2 s";
  EXPECT_TRUE(ObjectsNamed("Cutterd").empty());
}

TEST_F(DefeatObjects, AnUnpooledObjectGoesEightSecondsAfterItsDefeatAPooledOneStays) {
  EnemyBase* unpooled = Make<EnemyBase>("Loose");
  EnemyBase* pooled = Make<EnemyBase>("Pooled", {3, 1, 5});
  pooled->setResourcePack(true);
  // References are taken before the wait, because the raw pointer to the unpooled enemy dangles
  // once that object is destroyed.
  const eng::Ref<EnemyBase> a(unpooled), b(pooled);
  Cut(unpooled);
  Cut(pooled);
  Seconds(7.8f);
  EXPECT_TRUE(a);
  Seconds(0.4f);
  EXPECT_FALSE(a);
  EXPECT_TRUE(b);
}

TEST_F(DefeatObjects, APropDropsTheStagesPropCoinsOnceAndItsPiecesDropNone) {
  auto* hud = StagePool::Rent<stagetest::TestHud>("Canvas_InGame");
  ASSERT_NE(hud, nullptr);
  // A range of three amounts, small enough to see each of them. If they are equally likely, 40
  // draws miss one of them about once in four million runs.
  stageRow().min_deco_obj_drop_coin = 2;
  stageRow().max_deco_obj_drop_coin = 4;
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    eng::GameObject* g = MakeCuttable("Lamp", {float(i), 0, 0});
    auto* prop = g->AddComponent<SlashableObject>();
    prop->SetUpAsProp(true);
    EXPECT_FALSE(prop->isResourcePack());
    const size_t before = hud->coins.size();
    DefeatObjectInfo info;
    // Defeated with an empty info: the coins do not depend on there being pieces.
    prop->Defeat(info);
    ASSERT_EQ(hud->coins.size(), before + 1);
    seen.insert(hud->coins.back());
  }
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4})) << "both ends included";

  // The second half uses a real cut, because the question is now whether a piece, defeated in its
  // turn, pays out again.
  eng::GameObject* g = MakeCuttable("Lamp", {0, 0, 9});
  auto* prop = g->AddComponent<SlashableObject>();
  prop->SetUpAsProp(true);
  DefeatObjectInfo info;
  info.cutObjects = CutPieces(g);
  prop->Defeat(info);
  const size_t after_first = hud->coins.size();
  // Long enough for the pieces to have become props; the test on their timing already finds them
  // so at 0.25 seconds.
  Seconds(0.3f);
  auto* piece = info.cutObjects[0]->GetComponent<SlashableObject>();
  ASSERT_NE(piece, nullptr);
  DefeatObjectInfo again;
  piece->Defeat(again);
  EXPECT_EQ(hud->coins.size(), after_first);
}

TEST_F(DefeatObjects, DefeatObjectsDebrisIsNeverCutAgainAndGoesInHalfASecond) {
  auto* shield = Make<CommonDefeatObject>("Shield");
  const DefeatObjectInfo info = Cut(shield);
  ASSERT_FALSE(info.cutObjects.empty());
  for (const auto& p : info.cutObjects) EXPECT_FLOAT_EQ(p->GetComponent<eng::Rigidbody>()->mass(), 0.6f);
  Seconds(0.3f);
  for (const auto& p : info.cutObjects) EXPECT_EQ(p->GetComponent<SlashableObject>(), nullptr);
  Seconds(0.25f);
  for (const auto& p : info.cutObjects) EXPECT_FALSE(p);
}

TEST_F(DefeatObjects, ShownObjectsAreHiddenOnDefeatAndTheExtraListIsClearedAtTearDown) {
  EnemyBase* enemy = Make<EnemyBase>("Enemy");
  eng::GameObject* shown = eng::GameObject::Create("Eyes");
  eng::GameObject* extra = eng::GameObject::Create("Shield");
  // Hidden by hand first, so that finding it shown afterwards proves the set-up did it.
  shown->SetActive(false);
  enemy->_inactive_objs = {shown};
  // Make has already run one set-up, but with the list still empty, so a second is needed for the
  // entry to take effect.
  Cleaner::instance()->SetUp(enemy);
  EXPECT_TRUE(shown->activeSelf()) << "shown at set-up";
  // This second list is filled after set-up. Its objects are hidden at the defeat like the others,
  // and tear-down must empty it so that the next use starts without them.
  enemy->InactiveObjList.emplace_back(extra);
  DefeatObjectInfo info;
  enemy->Defeat(info);
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_FALSE(extra->activeSelf());
  Cleaner::instance()->TearDown(enemy);
  EXPECT_TRUE(enemy->InactiveObjList.empty());
}

TEST_F(DefeatObjects, APooledObjectGoesBackToItsPoolAtTearDownWithItsPlacementZeroed) {
  eng::GameObject* t = MakeTemplate("Guard");
  t->AddComponent<eng::BoxCollider>();
  t->AddComponent<CutTarget>();
  t->AddComponent<EnemyBase>();
  AddPool(t, true);
  auto* enemy = StagePool::Rent<EnemyBase>("Guard");
  ASSERT_NE(enemy, nullptr);
  enemy->gameObject()->SetActive(true);
  // A placement other than zero, so that the reset at tear-down can be seen.
  enemy->transform()->localPosition = {1, 2, 3};
  Cleaner::instance()->SetUp(enemy);
  Cleaner::instance()->TearDown(enemy);
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
  EXPECT_EQ(enemy->transform()->parent(), poolRoot);
  EXPECT_EQ(enemy->transform()->localPosition, eng::Vec3::zero);
  // The same pointer comes back, which shows that the object was reused and not replaced by a new
  // copy.
  EXPECT_EQ(StagePool::Rent<EnemyBase>("Guard"), enemy) << "ready for the next rent";
}

// Both go through the same tear-down. The item is watched through a reference and checked a frame
// later, when its destruction has taken effect.
TEST_F(DefeatObjects, AnItemIsDestroyedAtTearDownAPropIsLeftAlone) {
  ItemSlashable* item = Make<ItemSlashable>("Gift");
  EXPECT_FALSE(item->isResourcePack());
  SlashableObject* prop = Make<SlashableObject>("Barrel", {4, 0, 0});
  prop->SetUpAsProp(false);
  const eng::Ref<ItemSlashable> i(item);
  Cleaner::instance()->TearDown(item);
  Cleaner::instance()->TearDown(prop);
  Frames(1);
  EXPECT_FALSE(i);
  EXPECT_TRUE(prop->gameObject()->activeSelf());
}

// Unlike Defeat, this leaves the renderer on; only the collider is switched off, so the object can
// no longer be hit.
TEST_F(DefeatObjects, AFailureReactionDefeatsTheObjectWithoutPieces) {
  EnemyBase* bomb = Make<EnemyBase>("Bomb");
  bomb->FailureReaction();
  EXPECT_TRUE(bomb->IsDefeated());
  EXPECT_FALSE(bomb->GetComponent<eng::Collider>()->enabled());
  EXPECT_TRUE(bomb->GetComponent<eng::MeshRenderer>()->enabled()) << "it stays in view";
}

TEST_F(DefeatObjects, SetUpBringsADefeatedObjectBack) {
  EnemyBase* enemy = Make<EnemyBase>("Enemy");
  Cut(enemy);
  // Slashing is switched off as well, so that the set-up has one more state to restore besides the
  // defeat itself.
  enemy->SetCanSlash(false);
  Cleaner::instance()->SetUp(enemy);
  EXPECT_FALSE(enemy->IsDefeated());
  EXPECT_TRUE(enemy->CanSlash());
  EXPECT_TRUE(enemy->GetComponent<eng::Collider>()->enabled());
  EXPECT_TRUE(enemy->GetComponent<eng::MeshRenderer>()->enabled());
  // The test assigns no pivot, so set-up must have fallen back on the enemy's own transform.
  EXPECT_EQ(enemy->_explosion_pivot.get(), enemy->transform());
}

}  // namespace
}  // namespace Orvane::cuttingtest
