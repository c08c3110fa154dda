// The slicer component: requests return at once; answers come on the main
// thread in the frame's late update, once per request, those of one frame in
// the order asked; pieces stand where the cut object stood, carry its materials and
// the cut material, and can be cut again.
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/mesh_stats.h"
#include "engine/slice/solids.h"
#include "game/cutting/splat_effect.h"
#include "game/stage/slasher_base.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::cuttingtest {
namespace {

using eng::Vector3;

// The segment and ring counts decide how much work a cut is: the ordering test asks for 400 by 200
// to get a slow one, the destruction test for 200 by 100. The size stays 0.5 whatever the counts,
// so a plane 0.1 above the centre still crosses the ball.
std::shared_ptr<eng::Mesh> SphereMesh(int segments, int rings) {
  auto mesh = eng::Mesh::Create("Ball");
  eng::CopyToMesh(eng::SliceSolids::Sphere(0.5f, segments, rings), *mesh);
  return mesh;
}

class MeshSlicerTest : public CuttingWorld {
 protected:
  // A slicer that does not wait for its worker answers in whichever frame the
  // worker finishes, so a busy machine's worker is given real time to answer.
  bool UntilAnswered(const std::vector<Answer>& answers) {
    // The sleep runs only while no answer is there. Each unanswered check gives the worker at
    // least 1 ms, so the limit of 5000 comes to five seconds or more of real time before the test
    // gives up. The list must be the one handed to Record, since it is watched by reference.
    return FramesUntil(
        [&] {
          if (answers.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return !answers.empty();
        },
        5000);
  }
};

TEST_F(MeshSlicerTest, CutReturnsAtOnceAndTheAnswerComesInALaterUpdateOnTheMainThread) {
  MeshSlicer* slicer = MakeSlicer(0.0f);
  eng::GameObject* box = MakeCuttable("Crate", {0, 1, 5});
  std::vector<Answer> answers;
  slicer->Cut(box->GetComponent<CutTarget>(), {0, 1, 5}, {1, 0, 0}, Record(answers), box);
  EXPECT_TRUE(answers.empty()) << "the request only queues";
  EXPECT_EQ(slicer->pendingCount(), 1u);
  ASSERT_TRUE(UntilAnswered(answers));
  // Frames run on after the first answer, so that a second answer to the same request would show
  // up in the count below.
  Frames(3);
  ASSERT_EQ(answers.size(), 1u) << "one answer per request";
  EXPECT_TRUE(answers[0].success);
  // The frames are driven by the test's own thread, so that is the thread a callback has to run
  // on, although the cutting is done by a worker.
  EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
  EXPECT_EQ(answers[0].userData.get(), box);
  EXPECT_EQ(slicer->pendingCount(), 0u);
}

TEST_F(MeshSlicerTest, TheFrameThatAsksWaitsForTheCutSoPiecesFlyInThatFrame) {
  // With so long a wait the late update holds the frame until the worker is done. That is why a
  // single frame is enough here, where the test above has to poll with UntilAnswered.
  MeshSlicer* slicer = MakeSlicer(5000.0f);
  eng::GameObject* box = MakeCuttable("Crate", {0, 1, 5});
  std::vector<Answer> answers;
  slicer->Cut(box->GetComponent<CutTarget>(), {0, 1, 5}, {1, 0, 0}, Record(answers), box);
  // Read after the request and before the next frame runs. A request made while the count is 10
  // must be answered while it is 11.
  const int64_t asked = eng::Time::frameCount();
  Frames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].frame, asked + 1) << "the next frame's late update; the request was made between frames";
}

TEST_F(MeshSlicerTest, AnswersOfOneFrameComeInTheOrderAsked) {
  // A heavy mesh asked for first finishes after a light one asked for next;
  // answered in the order the threads happened to finish, two runs of one
  // seed would make their pieces differently.
  MeshSlicer* slicer = MakeSlicer(20000.0f, 2);
  eng::GameObject* heavy = MakeCuttable("Heavy", {0, 0, 0}, SphereMesh(400, 200));
  eng::GameObject* light = MakeCuttable("Light", {3, 0, 0});
  std::vector<Answer> answers;
  // Both planes are level and pass 0.1 above the object's centre, so both cuts succeed and only
  // the size of the mesh makes one slower than the other.
  slicer->Cut(heavy->GetComponent<CutTarget>(), {0, 0.1f, 0}, {0, 1, 0}, Record(answers), heavy);
  slicer->Cut(light->GetComponent<CutTarget>(), {3, 0.1f, 0}, {0, 1, 0}, Record(answers), light);
  Frames(1);
  ASSERT_EQ(answers.size(), 2u);
  // Told apart by user data, since both answers arrive in the same frame and their frame numbers
  // cannot show which came first.
  EXPECT_EQ(answers[0].userData.get(), heavy);
  EXPECT_EQ(answers[1].userData.get(), light);
  EXPECT_TRUE(answers[0].success && answers[1].success);
}

TEST_F(MeshSlicerTest, PiecesAreChildrenOfAContainerWhereTheObjectStandsWithItsMaterialsAndTheCap) {
  MeshSlicer* slicer = MakeSlicer();
  eng::GameObject* box = MakeCuttable("Crate", {1, 2, 6});
  // The turn and the uneven scale make the object's own space differ from the world's. A plane or
  // a piece left in the wrong space then fails the side test below, which an upright box of scale
  // 1 might let through.
  box->transform()->setEulerAngles({0, 30, 10});
  box->transform()->localScale = {2, 1, 1};
  // MeshVolume gets only the mesh, without the transform, so the scale is put in by hand: 2 * 1 *
  // 1 = 2. Turning does not change a volume. The pieces get the same factor below.
  const double volume = MeshVolume(*box->GetComponent<eng::MeshFilter>()->sharedMesh) * 2.0;
  std::vector<Answer> answers;
  const Vector3 point{1.3f, 2, 6};
  // Unit length matters for the check further down: only then is the dot product with it a
  // distance in world units that can be held against 1e-4.
  const Vector3 normal = eng::Vec3::Normalized(Vector3(1, 0.3f, 0));
  slicer->Cut(box->GetComponent<CutTarget>(), point, normal, Record(answers), box);
  Frames(1);
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].success);
  ASSERT_EQ(answers[0].pieces.size(), 2u);
  EXPECT_EQ(answers[0].plane.position, point);

  eng::Transform* container = answers[0].pieces[0]->transform()->parent();
  ASSERT_NE(container, nullptr);
  EXPECT_NE(container->gameObject()->name().find("Cutterd"), std::string::npos);
  EXPECT_LT(eng::Vec3::Distance(container->position(), box->transform()->position()), 1e-5f);
  EXPECT_LT(eng::Quat::Angle(container->rotation(), box->transform()->rotation()), 0.01f);
  double pieces_volume = 0;
  int above = 0;
  for (const auto& ref : answers[0].pieces) {
    eng::GameObject* piece = ref.get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->transform()->parent(), container) << "every piece in the same container";
    EXPECT_EQ(piece->layer(), int(GameSettings::eLayer::CutObject));
    const auto* renderer = piece->GetComponent<eng::MeshRenderer>();
    const auto& mesh = piece->GetComponent<eng::MeshFilter>()->sharedMesh;
    ASSERT_TRUE(renderer && mesh);
    // Submesh 0 is the old surface and submesh 1 the cut face, and materials are matched to them
    // by index. Both counts are asserted first because the lines below index into the lists.
    ASSERT_EQ(mesh->subMeshCount(), 2);
    ASSERT_EQ(renderer->sharedMaterials.size(), 2u);
    EXPECT_EQ(renderer->sharedMaterials[0], bodyMaterial);
    EXPECT_EQ(renderer->sharedMaterials[1], capMaterial);
    EXPECT_FALSE(mesh->GetTriangles(1).empty()) << "a cap";
    // A piece's target points at the piece itself and hands on the cut material. That makes it a
    // valid argument for another Cut, as the next test does.
    const auto* target = piece->GetComponent<CutTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->target(), piece->transform());
    EXPECT_EQ(target->cutMaterial(), capMaterial);
    pieces_volume += MeshVolume(*mesh) * 2.0;
    // In the world, each piece lies on one side of the plane.
    float lo = 1e9f, hi = -1e9f;
    for (const Vector3& v : mesh->vertices()) {
      // Signed distance from the plane: a vertex 0.2 out on the side the normal points to gives
      // 0.2, one as far behind it gives -0.2. The cap's vertices lie in the plane and come out
      // near zero, hence the tolerance.
      const float d = glm::dot(piece->transform()->TransformPoint(v) - point, normal);
      lo = std::min(lo, d);
      hi = std::max(hi, d);
    }
    EXPECT_TRUE(lo > -1e-4f || hi < 1e-4f) << lo << " .. " << hi;
    if (lo > -1e-4f) ++above;
  }
  // The loop only shows that no piece straddles the plane. With two pieces, a count of one also
  // shows that they lie on opposite sides; two copies of the same half would give 0 or 2.
  EXPECT_EQ(above, 1);
  // Pieces that overlap or lose material change the sum. The tolerance is relative: a volume of 2
  // may be off by 0.0002.
  EXPECT_NEAR(pieces_volume, volume, 1e-4 * volume);
  EXPECT_TRUE(box->activeSelf()) << "the slicer leaves the cut object to its owner";
}

TEST_F(MeshSlicerTest, APieceIsCutAgainLikeAnyObject) {
  MeshSlicer* slicer = MakeSlicer();
  eng::GameObject* box = MakeCuttable("Crate", {0, 0, 0});
  std::vector<Answer> first, second;
  slicer->Cut(box->GetComponent<CutTarget>(), {0, 0, 0}, {1, 0, 0}, Record(first), box);
  Frames(1);
  ASSERT_EQ(first.size(), 1u);
  eng::GameObject* piece = first[0].pieces[0].get();
  // This plane is at right angles to the first cut, so it crosses the piece whichever of the two
  // halves came first in the list.
  slicer->Cut(piece->GetComponent<CutTarget>(), {0, 0.1f, 0}, {0, 1, 0}, Record(second), piece);
  Frames(1);
  ASSERT_EQ(second.size(), 1u);
  ASSERT_TRUE(second[0].success);
  EXPECT_EQ(second[0].pieces.size(), 2u);
  // The piece's first cap has to be part of the mesh that is cut the second time. If it were
  // dropped, the new pieces would be open along the old cut.
  for (const auto& p : second[0].pieces)
    EXPECT_TRUE(eng::MeasureMesh(eng::SliceInputOf(*p->GetComponent<eng::MeshFilter>()->sharedMesh)).closed);
}

// With mesh set to false the target loses its mesh before the request. The plane of that case is a
// good one, so the missing mesh is the only reason left to fail.
struct FailureCase {
  const char* what;
  Vector3 point;
  Vector3 normal;
  bool mesh = true;
};

class MeshSlicerFailures : public CuttingWorld, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MeshSlicerFailures, AFailedCutIsAnsweredWithoutPiecesAndLeavesTheObjectWhole) {
  const FailureCase& c = GetParam();
  MeshSlicer* slicer = MakeSlicer();
  eng::GameObject* box = MakeCuttable("Crate", {0, 0, 0});
  if (!c.mesh) box->GetComponent<eng::MeshFilter>()->setMesh(nullptr);
  std::vector<Answer> answers;
  // Counted before the request and compared afterwards, so that a failed cut cannot leave an empty
  // container behind.
  const size_t containers = ObjectsNamed("Cutterd").size();
  slicer->Cut(box->GetComponent<CutTarget>(), c.point, c.normal, Record(answers), box);
  Frames(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].success);
  EXPECT_TRUE(answers[0].pieces.empty());
  EXPECT_EQ(answers[0].userData.get(), box);
  EXPECT_EQ(ObjectsNamed("Cutterd").size(), containers);
  EXPECT_TRUE(box->activeSelf());
}

// Test names come from the index, 0 giving A and 3 giving D, because GoogleTest does not accept
// the spaces in the descriptions as part of a name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshSlicerFailures,
    ::testing::Values(FailureCase{"the plane misses the mesh", {0, 5, 0}, {0, 1, 0}},
                      FailureCase{"a zero normal", {0, 0, 0}, {0, 0, 0}},
                      FailureCase{"a point that is not a number", {NAN, 0, 0}, {0, 1, 0}},
                      FailureCase{"no mesh on the target", {0, 0, 0}, {0, 1, 0}, false}),
    [](const auto& info) { return std::string(1, char('A' + info.index)); });

TEST_F(MeshSlicerTest, AnObjectDestroyedBeforeTheAnswerGetsAFailure) {
  MeshSlicer* slicer = MakeSlicer(0.0f);
  eng::GameObject* box = MakeCuttable("Crate", {0, 0, 0});
  std::vector<Answer> answers;
  slicer->Cut(box->GetComponent<CutTarget>(), {0, 0, 0}, {1, 0, 0}, Record(answers), box);
  // Gone at once: a worker quick enough to answer within this frame would
  // otherwise still find the object there at the end of the frame.
  eng::World::current().DestroyImmediate(box);
  // The request is still answered, not dropped, so a caller that waits for its callback is not
  // left waiting when the target goes.
  ASSERT_TRUE(UntilAnswered(answers));
  EXPECT_FALSE(answers[0].success);
  EXPECT_EQ(answers[0].userData.get(), nullptr) << "the user data is gone with it";
  EXPECT_TRUE(ObjectsNamed("Cutterd").empty());
}

TEST_F(MeshSlicerTest, SetUpForgetsRequestsNotYetAnswered) {
  MeshSlicer* slicer = MakeSlicer(0.0f);
  eng::GameObject* box = MakeCuttable("Crate", {0, 0, 0});
  std::vector<Answer> answers;
  for (int i = 0; i < 5; ++i)
    slicer->Cut(box->GetComponent<CutTarget>(), {0, 0.1f * float(i), 0}, {0, 1, 0}, Record(answers), box);
  // No frame has run since the requests were made, so none of the five can have been answered
  // before they are forgotten.
  slicer->SetUp();
  Frames(10);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(slicer->pendingCount(), 0u);
  slicer->Cut(box->GetComponent<CutTarget>(), {0, 0, 0}, {0, 1, 0}, Record(answers), box);
  ASSERT_TRUE(UntilAnswered(answers));
  // Results of the forgotten cuts may still come out of the workers at this point. The extra
  // frames give them time to appear, and the count must stay at the one new answer.
  Frames(30);
  ASSERT_EQ(answers.size(), 1u) << "the forgotten ones never come";
  EXPECT_TRUE(answers[0].success) << "and goes on cutting";
}

TEST_F(MeshSlicerTest, OneThrowingCallbackDoesNotSwallowTheOthers) {
  MeshSlicer* slicer = MakeSlicer();
  eng::GameObject* a = MakeCuttable("A", {0, 0, 0});
  eng::GameObject* b = MakeCuttable("B", {3, 0, 0});
  std::vector<Answer> answers;
  eng::ScopedLogCapture log(eng::LogLevel::Error);
  // The throwing request goes first. Answers come in the order asked, so the second callback runs
  // after the exception; the other way round the test would prove nothing.
  slicer->Cut(a->GetComponent<CutTarget>(), {0, 0, 0}, {1, 0, 0},
              [](bool, const std::vector<eng::Ref<eng::GameObject>>&, const CutPlane&, eng::Object*) {
                throw std::runtime_error("handler trouble");
              },
              a);
  slicer->Cut(b->GetComponent<CutTarget>(), {3, 0, 0}, {1, 0, 0}, Record(answers), b);
  Frames(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].success);
  EXPECT_TRUE(log.contains("handler trouble"));
}

TEST_F(MeshSlicerTest, DestroyingTheSlicerWithCutsInFlightIsQuiet) {
  MeshSlicer* slicer = MakeSlicer(0.0f, 4);
  auto ball = SphereMesh(200, 100);
  std::vector<Answer> answers;
  for (int i = 0; i < 12; ++i) {
    eng::GameObject* g = MakeCuttable("Ball", {float(i), 0, 0}, ball);
    slicer->Cut(g->GetComponent<CutTarget>(), {float(i), 0, 0}, {0, 1, 0}, Record(answers), g);
  }
  // No frame runs between the twelve requests and this, so all of them are still unanswered when
  // the slicer goes. Their callbacks write to the local list, which must stay empty.
  eng::Destroy(slicer->gameObject());
  Frames(3);
  EXPECT_TRUE(answers.empty());
}

TEST_F(MeshSlicerTest, TheSplatIsLaidBeforeTheCallback) {
  eng::GameObject* floor = eng::GameObject::Create("Floor");
  SplatEffect::floor = floor->transform();
  MeshSlicer* slicer = MakeSlicer();
  eng::GameObject* box = MakeCuttable("PaintBullet", {0, 1, 4});
  box->AddComponent<GimmickSplatterEffect>()->color = eng::Color(1, 0, 0, 1);
  size_t splats_at_callback = 0;
  // The splats are counted inside the callback, because a count taken after the frame could not
  // tell which of the two came first.
  slicer->Cut(box->GetComponent<CutTarget>(), {0, 1, 4}, {1, 0, 0},
              [&](bool ok, const std::vector<eng::Ref<eng::GameObject>>&, const CutPlane&, eng::Object*) {
                if (ok) splats_at_callback = ObjectsNamed("Splatter").size();
              },
              box);
  Frames(1);
  EXPECT_EQ(splats_at_callback, 1u);
  // The floor is static and outlives this test's world, so it is cleared here to keep the next
  // test from starting with a floor that is gone.
  SplatEffect::floor.reset();
}

}  // namespace
}  // namespace Orvane::cuttingtest
