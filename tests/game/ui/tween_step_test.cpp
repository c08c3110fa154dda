// The per-frame step of a tween: delay, time, and the end rules of each play type.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;
using Orvane::uitest::RecordingTween;
using ePlayType = Tween::ePlayType;

namespace {

// Frames are 0.25 s unless a test passes another step, and the tweens here last one second by
// default, so _current_time can be read directly as progress.
class TweenStepTest : public uitest::WorldTest {};

// The fields up to frames are the input; the rest is the state expected once those frames have
// run.
struct StepCase {
  const char* name;
  ePlayType type;
  bool reverse;
  float dt;
  int frames;
  float time;       // _current_time afterwards
  float value;      // last factor applied
  bool enabled;     // still running
  int finished;     // onFinished calls
  bool reverseAfter;
};

class TweenStepTable : public TweenStepTest, public ::testing::WithParamInterface<StepCase> {};

// MakeTween returns a disabled tween, so nothing moves until Play enables it. The listener is
// added before Play to count from the start. last() gives -1 when nothing was recorded, so a
// missing start pose fails for both directions.
TEST_P(TweenStepTable, EndRules) {
  const StepCase& k = GetParam();
  RecordingTween* t = MakeTween();
  t->_play_type = k.type;
  int finished = 0;
  t->onFinished.AddListener([&finished] { ++finished; });
  t->Play(k.reverse);
  EXPECT_FLOAT_EQ(t->last(), k.reverse ? 1.0f : 0.0f) << "the start pose is applied at once";
  Frames(k.frames, k.dt);
  EXPECT_NEAR(t->_current_time, k.time, 1e-5) << k.name;
  EXPECT_NEAR(t->last(), k.value, 1e-5) << k.name;
  EXPECT_EQ(t->enabled(), k.enabled) << k.name;
  EXPECT_EQ(finished, k.finished) << k.name;
  EXPECT_EQ(t->_is_reverse, k.reverseAfter) << k.name;
}

// Steps of 0.3 overshoot the end, which shows what happens to the excess. Four of them make 1.2: a
// loop carries on at 0.2, or at 0.8 in reverse, where -0.2 gains a full turn. Ping-pong keeps the
// 1.2 and flips direction, so the fifth frame is at 0.9. PlayOnce puts the time back on the end
// and disables itself.
INSTANTIATE_TEST_SUITE_P(
    Types, TweenStepTable,
    ::testing::Values(
        // Reaching the end exactly does not finish yet; passing it does.
        StepCase{"OnceExactlyAtEnd", ePlayType::PlayOnce, false, 0.25f, 4, 1.0f, 1.0f, true, 0, false},
        StepCase{"OncePastEnd", ePlayType::PlayOnce, false, 0.25f, 5, 1.0f, 1.0f, false, 1, false},
        StepCase{"OnceReverse", ePlayType::PlayOnce, true, 0.25f, 5, 0.0f, 0.0f, false, 1, true},
        StepCase{"OnceReverseHalfway", ePlayType::PlayOnce, true, 0.25f, 2, 0.5f, 0.5f, true, 0, true},
        StepCase{"LoopWraps", ePlayType::Loop, false, 0.3f, 4, 0.2f, 0.2f, true, 1, false},
        StepCase{"LoopWrapsTwice", ePlayType::Loop, false, 0.3f, 7, 0.1f, 0.1f, true, 2, false},
        StepCase{"LoopReverseWraps", ePlayType::Loop, true, 0.3f, 4, 0.8f, 0.8f, true, 1, true},
        // The turn frame takes its factor just beyond the end (the curve holds it).
        StepCase{"PingPongTurns", ePlayType::PingPong, false, 0.3f, 4, 1.2f, 1.0f, true, 1, true},
        StepCase{"PingPongComesBack", ePlayType::PingPong, false, 0.3f, 5, 0.9f, 0.9f, true, 1, true},
        StepCase{"PingPongFromReverse", ePlayType::PingPong, true, 0.3f, 4, -0.2f, 0.0f, true, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Frame four reaches 1.2 and turns. Four more frames bring the time back to about 0, where
// rounding decides whether it already turns; by frame nine it has turned in either case. Each turn
// counts as one finish and neither stops the tween.
TEST_F(TweenStepTest, PingPongTurnsAtBothEnds) {
  RecordingTween* t = MakeTween();
  t->_play_type = ePlayType::PingPong;
  int finished = 0;
  t->onFinished.AddListener([&finished] { ++finished; });
  t->Play(false);
  Frames(9, 0.3f);  // 2.7 s: out past 1, back past 0, out again
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(t->_is_reverse);
  EXPECT_TRUE(t->enabled());
}

// Play replaces a zero duration with 1, because progress is time divided by duration. Two frames
// then give 0.5, and three more reach 1.25, past the end.
TEST_F(TweenStepTest, ZeroDurationPlaysOverOneSecond) {
  RecordingTween* t = MakeTween();
  t->_duration = 0;
  t->Play(false);
  EXPECT_EQ(t->_duration, 1.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(t->last(), 0.5f);
  Frames(3);
  EXPECT_FALSE(t->enabled());
}

// The check in Play is not enough, since the duration can be changed afterwards. The step has to
// repair it as well, before it divides.
TEST_F(TweenStepTest, DurationSetToZeroWhileRunningNeverDividesByZero) {
  RecordingTween* t = MakeTween();
  t->Play(false);
  Frames(1);
  t->_duration = 0;  // as SetDuration without a group stores it
  Frames(1);
  for (float v : t->values) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(t->_duration, 1.0f);
}

// Two frames of 0.25 s fill the delay exactly, yet the frame that fills it does not move
// _current_time. Time starts with the third frame.
TEST_F(TweenStepTest, DelayHoldsTheStartPoseBeforeTimeRuns) {
  RecordingTween* t = MakeTween();
  t->_delay = 0.5f;
  t->Play(false);
  Frames(2);
  EXPECT_EQ(t->_current_time, 0.0f);
  EXPECT_FLOAT_EQ(t->_current_delay, 0.5f);
  EXPECT_EQ(t->last(), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(t->_current_time, 0.25f);
  // A reset starts the delay over.
  t->Reset(false);
  EXPECT_EQ(t->_current_delay, 0.0f);
}

// The first recorded factor is the start pose, 1 in reverse. Five frames are enough to pass 0; the
// other five show that a finished tween does not call its listeners again.
TEST_F(TweenStepTest, ReversePlayOnceStartsAtTheEndAndFinishesOnce) {
  RecordingTween* t = MakeTween();
  int finished = 0;
  t->onFinished.AddListener([&finished] { ++finished; });
  t->Play(true);
  EXPECT_EQ(t->values.front(), 1.0f);
  Frames(10);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(t->last(), 0.0f);
}

// Pause and Resume pick tweens from the array by group name, so the tween is made with the name
// "g". Neither resets the time.
TEST_F(TweenStepTest, PauseHalfWayAndResumeContinuesFromTheSameTime) {
  RecordingTween* t = MakeTween(nullptr, "g");
  TweenArray all{t};
  t->Play(false);
  Frames(2);
  TweenUtility::Pause(all, "g");
  Frames(3);
  EXPECT_FLOAT_EQ(t->_current_time, 0.5f);
  TweenUtility::Resume(all, "g", false);
  Frames(1);
  EXPECT_FLOAT_EQ(t->_current_time, 0.75f);
  TweenUtility::Pause(all, "g");
  // The last argument only sets the direction, so from 0.75 one frame back gives 0.5 instead of a
  // jump to the end.
  TweenUtility::Resume(all, "g", true);  // back from where it is
  Frames(1);
  EXPECT_FLOAT_EQ(t->_current_time, 0.5f);
  EXPECT_FLOAT_EQ(t->last(), 0.5f);
}

// SlowScale multiplies the frame time of an ordinary tween: two frames of 0.25 s at 0.5 add 0.25.
// A tween that ignores the time scale ignores this factor too.
TEST_F(TweenStepTest, SlowScaleZeroFreezesUnlessTheTweenIgnoresTimeScale) {
  RecordingTween* scaled = MakeTween();
  RecordingTween* unscaled = MakeTween();
  unscaled->_is_ignore_timescale = true;
  scaled->SlowScale = 0;
  unscaled->SlowScale = 0;
  scaled->Play(false);
  unscaled->Play(false);
  Frames(2);
  EXPECT_EQ(scaled->_current_time, 0.0f);
  EXPECT_FLOAT_EQ(unscaled->_current_time, 0.5f);
  scaled->SlowScale = 0.5f;
  Frames(2);
  EXPECT_FLOAT_EQ(scaled->_current_time, 0.25f);
}

// The tween stays enabled throughout; it is the inactive object that keeps it from stepping, and
// the two frames missed are not made up later.
TEST_F(TweenStepTest, TweensOnInactiveObjectsDoNotStep) {
  RecordingTween* t = MakeTween();
  t->Play(false);
  t->gameObject()->SetActive(false);
  Frames(2);
  EXPECT_EQ(t->_current_time, 0.0f);
  t->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(t->_current_time, 0.25f);
}

// Reset draws both the time, within the one second duration, and the elapsed delay, within 2. The
// fixed seed makes the draw repeatable. Both being 0 would look like an ordinary reset, hence the
// last check.
TEST_F(TweenStepTest, RandomPlayStartsSomewhereInTheDelayAndDuration) {
  world.random().Seed(7);
  RecordingTween* t = MakeTween();
  t->_is_random_play = true;
  t->_delay = 2.0f;
  t->Reset(false);
  EXPECT_GE(t->_current_time, 0.0f);
  EXPECT_LE(t->_current_time, 1.0f);
  EXPECT_GE(t->_current_delay, 0.0f);
  EXPECT_LE(t->_current_delay, 2.0f);
  EXPECT_FALSE(t->_current_time == 0.0f && t->_current_delay == 0.0f);
}

// The listener runs inside the step of a, so Play is called while the tweens are being stepped.
// The size limit keeps a from restarting without end.
TEST_F(TweenStepTest, AFinishListenerMayPlayAnotherTweenOrTheSameAgain) {
  RecordingTween* a = MakeTween();
  RecordingTween* b = MakeTween();
  a->onFinished.AddListener([a, b] {
    b->Play(false);
    if (a->values.size() < 20) a->Play(false);
  });
  a->Play(false);
  Frames(5);  // a finishes on the fifth frame and starts both again
  // A finishing tween must not be disabled after its listeners ran, or the Play call made from the
  // listener would be undone.
  EXPECT_TRUE(a->enabled());
  EXPECT_TRUE(b->enabled());
  EXPECT_EQ(b->_current_time, 0.0f) << "started during the pass, stepped from the next frame";
  Frames(1);
  EXPECT_FLOAT_EQ(b->_current_time, 0.25f);
  EXPECT_FLOAT_EQ(a->_current_time, 0.25f);
}

}  // namespace
