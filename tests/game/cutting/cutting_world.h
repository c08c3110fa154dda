#pragma once
// The cutting tests' world: the stage test world with the game's content
// (the slash effects and their holder, the splat) in the pool, a slicer that
// answers within the frame of the request, and cuttable boxes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "game/cutting/cut_target.h"
#include "game/cutting/mesh_slicer.h"
#include "tests/game/stage/stage_test_util.h"

namespace Orvane::cuttingtest {

using stagetest::kFrame;

// One answer of the slicer, as a callback saw it.
struct Answer {
  bool success = false;
  std::vector<eng::Ref<eng::GameObject>> pieces;
  CutPlane plane;
  eng::Ref<eng::Object> userData;
  int64_t frame = -1;
  std::thread::id thread;
};

class CuttingWorld : public stagetest::StageWorld {
 protected:
  CuttingWorld();
  ~CuttingWorld() override;

  // The game's assets (and the generated stage content when it was built).
  static void UseGameAssets();
  // Pools of the real content templates by name.
  void PoolContent(const std::vector<std::string>& names, bool multi = true);
  // A stand-in weapon skin model "SkinWeapon01" in its pool.
  void PoolTestWeapon();

  // A slicer on its own object; answers wait for the cut within the frame.
  MeshSlicer* MakeSlicer(float wait_ms = 5000.0f, int threads = 2);
  // A cuttable object: a mesh (a unit box unless given) with a renderer, a
  // box collider on the cut layer, and a cut-target with `cut_material`.
  eng::GameObject* MakeCuttable(const std::string& name, eng::Vector3 at, std::shared_ptr<eng::Mesh> mesh = nullptr,
                                std::shared_ptr<eng::Material> cut_material = nullptr);
  // A callback that records answers into `answers`.
  CutCallback Record(std::vector<Answer>& answers);
  // Runs frames until `done` holds (at most `max_frames`).
  bool FramesUntil(const std::function<bool()>& done, int max_frames = 300);

  std::shared_ptr<eng::Material> bodyMaterial;
  std::shared_ptr<eng::Material> capMaterial;
};

// Volume of a mesh in its own space (a closed mesh facing out is positive).
double MeshVolume(const eng::Mesh& mesh);
// Live objects whose name contains `part`.
std::vector<eng::GameObject*> ObjectsNamed(const std::string& part);

}  // namespace Orvane::cuttingtest
