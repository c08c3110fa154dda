#pragma once
// A character standing at the origin with the gameplay camera at its eyes,
// its per-frame routine running, and a slasher and player that record.
#include <string>
#include <vector>

#include "game/frame/routine/co.h"
#include "game/stage/cleaner.h"
#include "game/stage/gimmick.h"
#include "game/stage/player.h"
#include "tests/game/stage/stage_test_util.h"

namespace Orvane::stagetest {

class RecordingSlasher : public SlasherBase {
  ENG_COMPONENT(RecordingSlasher, SlasherBase)
 public:
  struct Call {
    eng::Ref<eng::GameObject> target;
    eng::Vector3 hitPos, normal, dir;
    float pause;
    bool ignoreGimmick;
    int32_t strength;
  };
  std::vector<Call> calls;
  void Cut(eng::GameObject* target, eng::Vector3 hit_pos, eng::Vector3 normal, eng::Vector3 dir, float pause,
           bool ignore) override {
    calls.push_back({eng::Ref<eng::GameObject>(target), hit_pos, normal, dir, pause, ignore, slashStrength});
    SlasherBase::Cut(target, hit_pos, normal, dir, pause, ignore);
  }
};

class RecordingPlayer : public Player {
  ENG_COMPONENT(RecordingPlayer, Player)
 public:
  std::vector<eng::Vector3> rays;
  std::vector<int32_t> strengths;

 protected:
  bool _CastTouchRay(const eng::Vector3& p, eng::RaycastHit& hit, eng::Ray& ray) override {
    rays.push_back(p);
    strengths.push_back(slasher() ? slasher()->slashStrength : -1);
    return Player::_CastTouchRay(p, hit, ray);
  }
};

class TestGimmick : public eng::Component, public IGimmick {
  ENG_COMPONENT(TestGimmick, eng::Component)
 public:
  eGimmickKind kind = eGimmickKind::SlashAngle;
  eGimmickKind GimmickKind() const override { return kind; }
  bool CanSlash(GimmickConditionsInfo&) override { return true; }
  Routine GimmickReaction() override { co_return; }
};

class PlayerWorld : public StageWorld {
 protected:
  PlayerWorld() {
    camera = MakeMainCamera({0, 1.5f, 0});
    PlayerTemplate("Orvane.stagetest.RecordingPlayer", "Orvane.stagetest.RecordingSlasher");
    start = eng::GameObject::Create("Start")->transform();
  }
  // Rents and sets up the character; runs its per-frame routine when asked.
  RecordingPlayer* Spawn(bool run = true) {
    auto* p = dynamic_cast<RecordingPlayer*>(StagePool::Rent<Player>("Player"));
    EXPECT_NE(p, nullptr);
    if (!p) return nullptr;
    p->gameObject()->SetActive(true);
    Cleaner::instance()->Register(p, CleanerSetUpInfo{start});
    Cleaner::instance()->SetUp(p);
    if (run) Co::Run(p->Execute());
    return p;
  }
  RecordingSlasher* slasherOf(Player* p) { return dynamic_cast<RecordingSlasher*>(p->slasher()); }
  // The pixel where a world point shows.
  eng::Vector2 Screen(eng::Vector3 world) const {
    const eng::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Presses at `from` and drags to `to` in one frame each.
  void Stroke(eng::Vector2 from, eng::Vector2 to) {
    FrameWithPointer(true, from);
    FrameWithPointer(true, to);
    FrameWithPointer(false, to);
  }

  eng::Camera* camera = nullptr;
  eng::Transform* start = nullptr;
};

}  // namespace Orvane::stagetest
