#pragma once
// A slasher ready to cut: the gameplay camera, the slash effects, the miss
// effect, the weapon holder and a weapon in the pool, and a slicer that
// answers within the frame unless told otherwise.
#include <vector>

#include "engine/core/camera.h"
#include "game/cutting/cutting_hooks.h"
#include "game/cutting/slasher.h"
#include "game/stage/gimmick.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::cuttingtest {

// A gimmick that answers as told and keeps what it was asked.
class ScriptedGimmick : public eng::Component, public IGimmick, public IShurikenGimmick {
  ENG_COMPONENT(ScriptedGimmick, eng::Component)
 public:
  eGimmickKind kind = eGimmickKind::SlashAngle;
  bool allow = false;
  std::vector<GimmickConditionsInfo> asked;
  int shurikenSetUps = 0;
  eGimmickKind GimmickKind() const override { return kind; }
  bool CanSlash(GimmickConditionsInfo& info) override {
    asked.push_back(info);
    return allow;
  }
  Routine GimmickReaction() override { co_return; }
  void SetUp(Slasher*, SlashableObject*) override { ++shurikenSetUps; }
  bool ReceivesUpdates() const override { return false; }
};

class SlasherWorld : public CuttingWorld {
 protected:
  SlasherWorld();

  // A defeatable test object that can be cut.
  stagetest::TestDefeatable* Target(const std::string& name, eng::Vector3 at, bool defeat_object = true);
  // Cuts `target` across its middle with the stroke direction `dir`.
  void Slash(eng::GameObject* target, eng::Vector3 dir = {1, 0, 0}, float pause = -1.0f, bool ignore_gimmick = false);
  // Live copies of a pooled template that are switched on.
  static int ActiveCopies(const std::string& name);

  eng::Camera* camera = nullptr;
  MeshSlicer* slicer = nullptr;
  Slasher* slasher = nullptr;
  std::vector<size_t> cutEvents;  // pieces per OnCut
};

}  // namespace Orvane::cuttingtest
