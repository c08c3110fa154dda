#pragma once
// The finish-game tests' world: the cutting world (pool, tables, slicers,
// the game's assets) with a screen that keeps every bonus rate it is given,
// a stand-in for the character that moves as it is told and records how,
// and small games, groups and doors built in code.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/opponents/finish/bamboo_slash_game.h"
#include "game/opponents/finish/connect_slash_game.h"
#include "game/opponents/finish/firewood_slash_game.h"
#include "game/stage/movable.h"
#include "tests/game/cutting/cutting_world.h"

namespace Orvane::finishtest {

using stagetest::kFrame;

// The bonus rate of one stalk of a test bamboo group.
constexpr float kStalkRate = 0.05f;

// The in-game screen, keeping the bonus rates.
class ScoreHud : public stagetest::TestHud {
  ENG_COMPONENT(ScoreHud, stagetest::TestHud)
 public:
  std::vector<std::pair<eng::Vector3, float>> rates;
  void AddBonusCoinRate(eng::Vector3 pos, float rate) override { rates.emplace_back(pos, rate); }
  float total() const {
    float t = 0;
    for (const auto& r : rates) t += r.second;
    return t;
  }
};

// Moves its own object as asked, over the time asked; records each call.
class MovableStandIn : public eng::Component, public IMovable {
  ENG_COMPONENT(MovableStandIn, eng::Component)
 public:
  struct Move {
    eng::Vector3 to;
    float duration;
    bool parabola;
  };
  std::vector<Move> moves;
  std::vector<eng::Quaternion> rotations;
  int lookResets = 0;
  int follows = 0;

  Routine LerpMovement(eng::Vector3 to, float duration, std::optional<eng::AnimationCurve> curve) override;
  Routine ParabolaMovement(eng::Vector3 to, float gravity, float duration) override;
  Routine SlerpRotate(eng::Quaternion target, float duration) override;
  Routine ResetLookAt(float duration) override;
  void UpdateFollowTarget(const eng::Transform* target, float speed, eAxis update_axis) override;
  void Clear() override {}
  bool ReceivesUpdates() const override { return false; }
};

// Puts the recording screen in the pool's "Canvas_InGame".
void InstallScoreHud(ResourcePack* pack);
// The game's assets and the generated content.
void UseContentAssets();
bool HasGeneratedContent();

// A template the generated finish content pools, as its list names it.
struct GeneratedPool {
  std::string prefab;
  bool multi = false;
};
// Every pool of the generated finish content's list (a failure when the
// list cannot be read).
std::vector<GeneratedPool> GeneratedFinishPools();
// Loads the templates of those pools that `keep` accepts (all of them
// without it) and hands each to `add_pool`; a template that does not load fails the test.
void PoolGeneratedFinishGames(const std::function<void(eng::GameObject*, bool multi)>& add_pool,
                              const std::function<bool(const std::string& prefab)>& keep = {});

class FinishWorld : public cuttingtest::CuttingWorld {
 protected:
  FinishWorld();

  ScoreHud* hud() const;
  MovableStandIn* MakeMovable(eng::Vector3 at = {0, 0, 0});
  // Advances frames until the routine ends (false when it still runs after
  // `max_frames`); `each` runs before every frame.
  // Live copies of a pooled template that are switched on.
  static int ActiveCopies(const std::string& name);
  bool RunUntilDone(const Routine& routine, int max_frames, const std::function<void()>& each = {});

  // A bamboo group template of `n` stalks, each a combine piece on the cut layer.
  eng::GameObject* BambooGroupTemplate(const std::string& name, int n);
  // A game of `waves` wave points, 5 units apart, groups 3 ahead of each.
  BambooSlashGame* MakeBambooGame(int waves);
  // A firewood level template of `blocks` boxes 0.44 high, 2 wide, on the cut layer.
  eng::GameObject* FirewoodGroupTemplate(const std::string& name, int blocks);
  FirewoodSlashGame* MakeFirewoodGame();
  // A door template: a box door with its cutter and `locators` places for circles.
  eng::GameObject* DoorTemplate(const std::string& name, int locators);
  ConnectSlashGame* MakeConnectGame(int waves);
};

}  // namespace Orvane::finishtest
