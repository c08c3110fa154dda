#pragma once
// Shared by the interface tests: a world stepped by whole frames, and a tween
// kind that records the factors it is given.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ui/tween/tween.h"

namespace Orvane::uitest {

// Remembers every factor it applies.
class RecordingTween : public Tween {
  ENG_COMPONENT(RecordingTween, Tween)
 public:
  std::vector<float> values;
  float last() const { return values.empty() ? -1.0f : values.back(); }
  void UpdateValue(float value) override { values.push_back(value); }
};

class WorldTest : public ::testing::Test {
 protected:
  void Frames(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  // A recording tween with a straight curve, so factors equal progress.
  RecordingTween* MakeTween(eng::GameObject* on = nullptr, std::string group = "") {
    if (!on) on = eng::GameObject::Create("Tweened");
    auto* t = on->AddComponent<RecordingTween>();
    t->_curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    t->_group_name = std::move(group);
    t->setEnabled(false);
    return t;
  }
  eng::World world;
};

}  // namespace Orvane::uitest
