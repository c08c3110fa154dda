// The connect finish game's door: one cut sets off cuts of its pieces until
// each lineage was cut three times, every cut through the first door's
// centre at a steeper angle.
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/cutting/door_cutter.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::cuttingtest {
namespace {

class Door : public CuttingWorld {
 protected:
  DoorCutter* MakeDoor(eng::Transform* root) {
    eng::GameObject* g = MakeCuttable("Door", {0, 1.2f, 6}, eng::Primitives::Box({1.2f, 2.2f, 0.15f}));
    auto* door = g->AddComponent<DoorCutter>();
    door->_cut_target = g->GetComponent<CutTarget>();
    door->_cutted_root = root;
    door->_mesh_renderer = g->GetComponent<eng::MeshRenderer>();
    return door;
  }
};

// Every cut passes through the first door's centre, so the three cuts are
// lines through one point: up to eight pieces (six when no piece is missed
// by the lines through its corner).
TEST_F(Door, OneCutBreaksTheDoorIntoUpToEightDoorPiecesUnderTheRoot) {
  MeshSlicer* slicer = MakeSlicer();
  eng::Transform* root = eng::GameObject::Create("Pieces")->transform();
  DoorCutter* door = MakeDoor(root);
  const double volume = MeshVolume(*door->GetComponent<eng::MeshFilter>()->sharedMesh);
  door->MeshCut(slicer);
  auto active = [root] {
    int n = 0;
    for (eng::Transform* child : root->children()) n += child->gameObject()->activeSelf() ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(FramesUntil([&] { return slicer->pendingCount() == 0 && active() >= 6; }, 20));
  Frames(2);
  EXPECT_FALSE(door->gameObject()->activeSelf());
  EXPECT_EQ(door->currentCutNum(), 1);
  int leaves = 0;
  double pieces = 0;
  for (eng::Transform* child : root->children()) {
    auto* piece = child->gameObject()->GetComponent<DoorCutter>();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->_mesh_renderer.get(), door->_mesh_renderer.get()) << "all cut through the first door";
    EXPECT_EQ(piece->_cutted_root.get(), root);
    EXPECT_EQ(piece->_cut_target->cutMaterial(), capMaterial);
    EXPECT_NE(child->gameObject()->GetComponent<eng::BoxCollider>(), nullptr);
    EXPECT_GE(piece->currentCutNum(), 2);
    EXPECT_LE(piece->currentCutNum(), 3);
    // Pieces cut again are switched off; the rest stand as the broken door.
    if (child->gameObject()->activeSelf()) {
      ++leaves;
      pieces += MeshVolume(*child->gameObject()->GetComponent<eng::MeshFilter>()->sharedMesh);
    }
  }
  EXPECT_GE(leaves, 6);
  EXPECT_LE(leaves, 8);
  EXPECT_NEAR(pieces, volume, 1e-4 * volume);
  EXPECT_TRUE(ObjectsNamed("Cutterd").empty()) << "the containers are emptied and gone";
}

TEST_F(Door, EachCutOfALineageTurnsFurther) {
  eng::Transform* root = eng::GameObject::Create("Pieces")->transform();
  DoorCutter* door = MakeDoor(root);
  for (float roll : {180.0f, 200.0f}) {
    const eng::Vector3 n = door->CutNormal(roll);
    const float degrees = std::atan2(n.y, n.x) * eng::Mathf::Rad2Deg;
    EXPECT_NEAR(eng::Mathf::DeltaAngle(degrees, roll / 3.0f), 0.0f, 1e-3f) << roll;
  }
}

TEST_F(Door, AFailedCutLeavesTheDoorWhole) {
  MeshSlicer* slicer = MakeSlicer();
  eng::Transform* root = eng::GameObject::Create("Pieces")->transform();
  DoorCutter* door = MakeDoor(root);
  door->GetComponent<eng::MeshFilter>()->setMesh(nullptr);
  door->MeshCut(slicer);
  Frames(3);
  EXPECT_TRUE(door->gameObject()->activeSelf());
  EXPECT_EQ(door->currentCutNum(), 0);
  EXPECT_EQ(root->childCount(), 0);
}

TEST_F(Door, ADoorGoneBeforeTheAnswerIsLeftAlone) {
  MeshSlicer* slicer = MakeSlicer(0.0f);
  eng::Transform* root = eng::GameObject::Create("Pieces")->transform();
  DoorCutter* door = MakeDoor(root);
  door->MeshCut(slicer);
  // Gone at once, before any late update could answer.
  world.DestroyImmediate(door);
  Frames(5);
  EXPECT_TRUE(FramesUntil([&] { return slicer->pendingCount() == 0; }));
  EXPECT_EQ(root->childCount(), 0);
}

}  // namespace
}  // namespace Orvane::cuttingtest
