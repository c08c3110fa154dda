// Bamboo and log pieces of the finish games: a lineage can be cut again and
// again until one of its pieces is cut more often than the limit; spent
// extra colliders make the pieces vanish; a bonus piece reports its coin
// rate on its first cut only; pieces get capsules along their longest side.
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/stage/stage_hud.h"
#include "game/cutting/mesh_combine_object.h"
#include "game/stage/cleaner.h"
#include "game/stage/stage_services.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::cuttingtest {

// The in-game screen, recording the bonus rates it is told.
class BonusRateRecorder : public stagetest::TestHud {
  ENG_COMPONENT(BonusRateRecorder, stagetest::TestHud)
 public:
  // Position and rate of each report, in the order of the calls.
  std::vector<std::pair<eng::Vector3, float>> rates;
  void AddBonusCoinRate(eng::Vector3 pos, float rate) override { rates.emplace_back(pos, rate); }
};
ENG_REGISTER(BonusRateRecorder)

namespace {

// Puts the recording screen into the pool before a stalk is cut, so the bonus rates that the
// pieces report can be read back through Recorder.
class Bamboo : public CuttingWorld {
 protected:
  Bamboo() {
    slicer = MakeSlicer();
    eng::GameObject* hud = MakeTemplate(IInGameHud::kPoolName);
    hud->AddComponent<BonusRateRecorder>();
    pack->FindPool(IInGameHud::kPoolName)->prefab = hud;
  }
  MeshCombineChildObject* Stalk(eng::Vector3 at = {0, 1, 4}) {
    eng::GameObject* g = MakeCuttable("Stalk", at, eng::Primitives::Cylinder(0.15f, 1.0f, 10));
    auto* piece = g->AddComponent<MeshCombineChildObject>();
    piece->SetUp(g->GetComponent<eng::MeshRenderer>(), nullptr, capMaterial);
    return piece;
  }
  // Slices the target at a height given in its own space and returns the pieces of the first
  // answer. The frame lets the answer arrive before the list is read; with no answer the result is
  // empty.
  std::vector<eng::Ref<eng::GameObject>> Pieces(eng::GameObject* target, float height = 0.0f) {
    std::vector<Answer> answers;
    const eng::Vector3 at = target->transform()->TransformPoint({0, height, 0});
    slicer->Cut(target->GetComponent<CutTarget>(), at, {0.2f, 1, 0}, Record(answers), target);
    Frames(1);
    return answers.empty() ? std::vector<eng::Ref<eng::GameObject>>{} : answers[0].pieces;
  }
  // Slices a piece and then hands the results to Defeat, which decides whether they fly or vanish.
  // The returned references turn false once their object is gone, and the tests use that to tell
  // the two apart.
  DefeatObjectInfo Cut(MeshCombineChildObject* piece) {
    DefeatObjectInfo info;
    info.cutObjects = Pieces(piece->gameObject());
    piece->Defeat(info);
    return info;
  }
  // Half a frame is added before truncating, so a quotient that rounding leaves at 14.99 still
  // runs 15 frames.
  void Seconds(float s) { Frames(int(s / kFrame + 0.5f)); }
  // The name must be the one behind IInGameHud::kPoolName, where the constructor put the prefab,
  // or the recorder would not be found.
  BonusRateRecorder* Recorder() { return StagePool::Rent<BonusRateRecorder>("Canvas_InGame"); }

  MeshSlicer* slicer = nullptr;
};

struct CountCase {
  int32_t cutsBefore;
  bool flies;
};

class BambooCounts : public Bamboo, public ::testing::WithParamInterface<CountCase> {};

// The limit is 10: the tenth cut of a lineage (9 before it) still flies, the
// eleventh (10 before it) makes the pieces vanish.
TEST_P(BambooCounts, ALineageFliesUntilItIsCutMoreOftenThanTheLimit) {
  MeshCombineChildObject* stalk = Stalk();
  ASSERT_EQ(stalk->_max_cut_num, 10);
  // Gives an uncut stalk the history of a longer lineage, which saves making the earlier cuts one
  // by one.
  stalk->SetCutState(false, GetParam().cutsBefore);
  const DefeatObjectInfo info = Cut(stalk);
  // The slicer makes two pieces even for a cut over the limit; they are removed afterwards.
  ASSERT_EQ(info.cutObjects.size(), 2u);
  EXPECT_EQ(stalk->cutCount(), GetParam().cutsBefore + 1);
  // The removal shows only after another frame.
  Frames(1);
  for (const auto& p : info.cutObjects) {
    EXPECT_EQ(bool(p), GetParam().flies);
    if (p) {
      EXPECT_NE(p->GetComponent<eng::Rigidbody>(), nullptr);
    }
  }
  EXPECT_EQ(stalk->GetComponent<eng::MeshRenderer>()->enabled(), !GetParam().flies)
      << "a vanishing cut leaves the stalk as it is drawn";
}

// 9 and 10 sit on either side of the limit, 0 and 14 well away from it. The count also names the
// case, so no two cases may share one.
INSTANTIATE_TEST_SUITE_P(Limits, BambooCounts,
                         ::testing::Values(CountCase{0, true}, CountCase{9, true}, CountCase{10, false},
                                           CountCase{14, false}),
                         [](const auto& info) { return "before" + std::to_string(info.param.cutsBefore); });

TEST_F(Bamboo, PiecesCarryTheLineageOnAndAreCutAgain) {
  MeshCombineChildObject* stalk = Stalk();
  // Lowering the limit before the first cut lets three cuts cover the whole life of a lineage.
  stalk->_max_cut_num = 2;
  DefeatObjectInfo first = Cut(stalk);
  Seconds(0.25f);
  std::vector<MeshCombineChildObject*> generation;
  for (const auto& p : first.cutObjects) {
    auto* child = p->GetComponent<MeshCombineChildObject>();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isCutted());
    EXPECT_EQ(child->cutCount(), 1);
    EXPECT_EQ(child->_max_cut_num, 2) << "the stalk's limit goes with it";
    EXPECT_EQ(child->Collider(), p->GetComponent<eng::CapsuleCollider>());
    EXPECT_EQ(child->cutTarget()->cutMaterial(), capMaterial);
    EXPECT_TRUE(p->GetComponent<eng::Rigidbody>()->useGravity());
    generation.push_back(child);
  }
  // Second cut of the lineage flies; the third is over the limit of 2.
  DefeatObjectInfo second = Cut(generation[0]);
  Frames(1);
  ASSERT_FALSE(second.cutObjects.empty());
  for (const auto& p : second.cutObjects) EXPECT_TRUE(p);
  Seconds(0.25f);
  auto* grandchild = second.cutObjects[0]->GetComponent<MeshCombineChildObject>();
  ASSERT_NE(grandchild, nullptr);
  // The count is handed down and not started afresh: the stalk's cut made it 1, the child's 2, and
  // the next one makes it 3, over the limit of 2.
  EXPECT_EQ(grandchild->cutCount(), 2);
  DefeatObjectInfo third = Cut(grandchild);
  Frames(1);
  for (const auto& p : third.cutObjects) EXPECT_FALSE(p);
}

TEST_F(Bamboo, ASpentExtraColliderMakesThePiecesVanish) {
  MeshCombineChildObject* stalk = Stalk();
  // The collider sits on an object of its own, so it is still there for a second stalk after the
  // first has been cut.
  eng::GameObject* node = eng::GameObject::Create("Node");
  auto* extra = node->AddComponent<eng::SphereCollider>();
  stalk->AddCollider(extra);
  DefeatObjectInfo first = Cut(stalk);
  Frames(1);
  for (const auto& p : first.cutObjects) EXPECT_TRUE(p);
  EXPECT_FALSE(extra->enabled()) << "spent by the cut";

  MeshCombineChildObject* again = Stalk({2, 1, 4});
  // The collider is already disabled when this stalk is cut. That alone makes the pieces vanish,
  // since the stalk has no earlier cuts and is far from its limit.
  again->AddCollider(extra);
  DefeatObjectInfo second = Cut(again);
  Frames(1);
  for (const auto& p : second.cutObjects) EXPECT_FALSE(p);
}

TEST_F(Bamboo, ABonusPieceReportsItsRateOnItsFirstCutOnly) {
  MeshCombineChildObject* stalk = Stalk({1, 2, 4});
  stalk->SetBambooType(MeshCombineChildObject::kBonusType, 0.3f);
  DefeatObjectInfo first = Cut(stalk);
  ASSERT_NE(Recorder(), nullptr);
  ASSERT_EQ(Recorder()->rates.size(), 1u);
  EXPECT_EQ(Recorder()->rates[0].first, eng::Vector3(1, 2, 4));
  EXPECT_FLOAT_EQ(Recorder()->rates[0].second, 0.3f);
  Seconds(0.25f);
  auto* child = first.cutObjects[0]->GetComponent<MeshCombineChildObject>();
  ASSERT_NE(child, nullptr);
  // The child is made a bonus piece once more by hand, so only its having been cut already can
  // keep it from reporting.
  child->SetBambooType(MeshCombineChildObject::kBonusType, 0.3f);
  Cut(child);
  EXPECT_EQ(Recorder()->rates.size(), 1u) << "a piece of a cut stalk is no bonus again";

  // A stalk without the bonus type reports nothing even on its first cut.
  MeshCombineChildObject* plain = Stalk({4, 1, 4});
  Cut(plain);
  EXPECT_EQ(Recorder()->rates.size(), 1u);
}

// The size of a box and the capsule expected for it.
struct CapsuleCase {
  eng::Vector3 size;
  eng::CapsuleDirection direction;
  float height, radius;
};

class BambooCapsules : public Bamboo, public ::testing::WithParamInterface<CapsuleCase> {};

TEST_P(BambooCapsules, APieceGetsACapsuleAlongItsLongestSide) {
  const CapsuleCase& c = GetParam();
  eng::GameObject* piece = MakeCuttable("Piece", {0, 0, 0}, eng::Primitives::Box(c.size));
  auto* capsule = MeshCombineChildObject::AddFittedCapsuleCollider(piece);
  EXPECT_EQ(capsule->direction(), c.direction);
  EXPECT_FLOAT_EQ(capsule->height(), c.height);
  EXPECT_FLOAT_EQ(capsule->radius(), c.radius);
}

// The height is the longest side and the radius half of one fixed cross side, not of the larger
// one. A capsule along Y takes x, so 0.2 gives 0.1 although z is 0.3; along Z or X it takes y, so
// 0.3 gives 0.15.
INSTANTIATE_TEST_SUITE_P(Sizes, BambooCapsules,
                         ::testing::Values(CapsuleCase{{0.2f, 1.0f, 0.3f}, eng::CapsuleDirection::Y, 1.0f, 0.1f},
                                           CapsuleCase{{0.2f, 0.3f, 1.0f}, eng::CapsuleDirection::Z, 1.0f, 0.15f},
                                           CapsuleCase{{1.0f, 0.3f, 0.2f}, eng::CapsuleDirection::X, 1.0f, 0.15f}));

TEST_F(Bamboo, AStalkGroupIsDefeatedWhenAnyOfItsPiecesIs) {
  eng::GameObject* group = eng::GameObject::Create("BambooGroup");
  auto* combine = group->AddComponent<MeshCombineObject>();
  std::vector<MeshCombineChildObject*> pieces;
  for (int i = 0; i < 3; ++i) {
    MeshCombineChildObject* p = Stalk({0, float(i), 4});
    // The group's SetUp gathers the pieces from below its transform, so they have to be attached
    // before it runs.
    p->transform()->SetParent(group->transform(), true);
    pieces.push_back(p);
  }
  combine->SetUp();
  ASSERT_EQ(combine->children().size(), 3u);
  EXPECT_FALSE(combine->IsDefeat());
  for (auto* p : pieces) EXPECT_FALSE(p->isResourcePack());
  // Only the middle piece is cut; the other two stay whole, and the group counts as defeated all
  // the same.
  Cut(pieces[1]);
  EXPECT_TRUE(combine->IsDefeat());
  combine->SetUp();
  EXPECT_FALSE(combine->IsDefeat()) << "set up again, whole again";
  // Tearing down empties the list of pieces, which SetUp had filled again just before.
  combine->TearDown();
  EXPECT_TRUE(combine->children().empty());
}

}  // namespace
}  // namespace Orvane::cuttingtest
