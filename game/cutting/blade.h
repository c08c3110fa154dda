#pragma once
// A trigger volume that cuts like a stroke: characters it sweeps through are
// cut at the point nearest the blade (their effect freezing as in a boss
// fight), slow objects at their centre, and touching a failure part fails
// the blade. Inert until something sets CanSlash.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/cutting/slasher.h"
#include "game/stage/cleanable.h"

namespace Orvane {

class Blade : public eng::Component, public ICleanable {
  ENG_COMPONENT(Blade, eng::Component)
 public:
  static constexpr float kTurnRate = 12.0f;

  bool CanSlash = false;
  bool IsFailed = false;

  void SetUp(const CleanerSetUpInfo* info) override;
  void TearDown() override {}

  void SetTransform(const eng::Vector3& pos, const eng::Vector3& forward, const eng::Vector3& dir);
  void SetDefeatAction(std::function<void(const std::vector<eng::Ref<eng::GameObject>>&, const CutPlane&,
                                          IDefeatable*)> on_defeat);
  void ReleaseSlashPause();

  Slasher* slasher() const { return _slasher.get(); }
  const eng::Vector3& direction() const { return _direction; }

  void Update() override;
  void OnTriggerStay(eng::Collider* other) override;

 private:
  eng::Vector3 _direction{0, 0, 0};
  eng::Quaternion _target_rot = eng::Quat::identity;
  eng::Ref<Slasher> _slasher;
};

}  // namespace Orvane
