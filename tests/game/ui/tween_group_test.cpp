// Group operations: collecting tweens, waiting for a group, and where the
// older static helpers differ.
#include <gtest/gtest.h>

#include "game/frame/routine/co.h"
#include "game/ui/tween/tween_utility.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;
using Orvane::uitest::RecordingTween;

namespace {

// Root and Child carry three tweens on active objects, two in "in" and one in "out". Hidden adds a
// further "in" tween on an inactive object, which collecting must leave out.
class TweenGroupTest : public uitest::WorldTest {
 protected:
  void SetUp() override {
    root = eng::GameObject::Create("Root");
    child = eng::GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    hidden = eng::GameObject::Create("Hidden");
    hidden->transform()->SetParent(root->transform());
    a = MakeTween(root, "in");
    b = MakeTween(child, "in");
    c = MakeTween(child, "out");
    h = MakeTween(hidden, "in");
    hidden->SetActive(false);
  }
  eng::GameObject *root, *child, *hidden;
  RecordingTween *a, *b, *c, *h;
};

TEST_F(TweenGroupTest, GetTweensCollectsActiveObjectsOnlyAndFiltersByGroup) {
  TweenArray all = TweenUtility::GetTweens(root->transform());
  ASSERT_EQ(all.size(), 3u);
  // The order is fixed: the root's tweens come first, then the child's in the order they were
  // added.
  EXPECT_EQ(all[0], a);
  EXPECT_EQ(all[1], b);
  EXPECT_EQ(all[2], c);
  TweenArray in = TweenUtility::GetTweens(root->transform(), "in");
  EXPECT_EQ(in.size(), 2u);
  EXPECT_TRUE(TweenUtility::GetTweens(nullptr).empty());
  EXPECT_TRUE(TweenUtility::GetTweens(root->transform(), "nothing").empty());
  // Each call hands out its own array.
  TweenArray again = TweenUtility::GetTweens(root->transform(), "out");
  // The earlier result keeps its size after another call, so callers may hold several arrays at
  // once.
  EXPECT_EQ(in.size(), 2u);
  EXPECT_EQ(again.size(), 1u);
}

TEST_F(TweenGroupTest, OperationsSkipDestroyedTweensAndOtherGroups) {
  TweenArray all = TweenUtility::GetTweens(root->transform());
  world.Destroy(child);
  // The array still has three entries, but the two that belonged to the child now refer to
  // destroyed tweens.
  Frames(1);
  TweenUtility::PlayForward(all, "in");
  EXPECT_TRUE(a->enabled());
  TweenUtility::PlayForward(all, "");
  TweenUtility::Pause(all, "");
  EXPECT_FALSE(a->enabled());
  EXPECT_FALSE(TweenUtility::IsPlaying(all));
  TweenUtility::PlayForward({}, "in");  // an empty array does nothing
}

TEST_F(TweenGroupTest, PlayWhileEndWaitsForTheLastOneShotTween) {
  TweenArray all = TweenUtility::GetTweens(root->transform());
  // Makes the two "in" tweens end at different times: b after 0.5 s and a after its default of 1
  // s. The wait has to follow the longer one, and it learns of the end one frame late because
  // routines step before tweens do.
  b->_duration = 0.5f;
  Routine wait = Co::Run(TweenUtility::PlayWhileEnd(all, "in", false));
  EXPECT_TRUE(Co::IsRun(wait));
  EXPECT_TRUE(a->enabled());
  EXPECT_FALSE(c->enabled()) << "other groups are left alone";
  Frames(3);  // b has finished, a still runs
  EXPECT_FALSE(b->enabled());
  EXPECT_TRUE(Co::IsRun(wait));
  Frames(2);  // a passed its end in this frame's tween pass
  EXPECT_FALSE(a->enabled());
  EXPECT_TRUE(Co::IsRun(wait)) << "noticed at the next step";
  Frames(1);
  EXPECT_FALSE(Co::IsRun(wait));
}

TEST_F(TweenGroupTest, PlayWhileEndOnAnEmptyGroupEndsInItsFirstStep) {
  TweenArray all = TweenUtility::GetTweens(root->transform());
  Routine none = Co::Run(TweenUtility::PlayWhileEnd(all, "nothing", false));
  // No frame has been stepped, so with nothing to wait for the routine must finish inside Co::Run.
  EXPECT_FALSE(Co::IsRun(none));
  Routine empty = Co::Run(TweenUtility::PlayWhileEnd({}, "in", false));
  EXPECT_FALSE(Co::IsRun(empty));
}

TEST_F(TweenGroupTest, LoopingGroupWaitEndsOnlyWhenTheObjectGoesInactive) {
  a->_play_type = Tween::ePlayType::Loop;
  TweenArray only{a};
  Routine wait = Co::Run(TweenUtility::PlayWhileEnd(only, "in", false));
  // Long enough for the tween to run past its duration several times, so the wait is not simply
  // slow to notice an end.
  Frames(12);
  EXPECT_TRUE(Co::IsRun(wait));
  root->SetActive(false);
  Frames(1);
  EXPECT_FALSE(Co::IsRun(wait));
}

// The three points where the older static helpers on Tween differ.
TEST_F(TweenGroupTest, OlderHelpersIgnoreTheObjectsActiveStateAndKeepDirections) {
  a->_play_type = Tween::ePlayType::Loop;
  TweenArray only{a};
  // Both waits watch the same looping tween, so a difference between them comes from the helpers
  // and not from the tween.
  Routine newer = Co::Run(TweenUtility::PlayWhileEnd(only, "in", false));
  Routine older = Co::Run(Tween::PlayWhileEnd(only, "in", false));
  root->SetActive(false);
  Frames(2);
  EXPECT_FALSE(Co::IsRun(newer));
  EXPECT_TRUE(Co::IsRun(older)) << "still enabled, though its object is off";
  EXPECT_FALSE(TweenUtility::IsPlaying(only, "in"));
  EXPECT_TRUE(Tween::IsPlaying(only, "in"));
  EXPECT_TRUE(TweenUtility::IsPlaying(only, "")) << "without a group only the enabled flag counts";
  // The older wait would go on for as long as the tween stays enabled, so it is stopped by hand.
  Co::End(older);

  root->SetActive(true);
  a->Play(true);
  Tween::Pause(only);
  Tween::Resume(only, "in");
  EXPECT_TRUE(a->enabled());
  EXPECT_TRUE(a->_is_reverse) << "the older Resume keeps each tween's direction";
  Tween::Pause(only);
  // The newer helper takes the direction as an argument, and false turns the reversed tween
  // forward again.
  TweenUtility::Resume(only, "in", false);
  EXPECT_FALSE(a->_is_reverse);
}

TEST_F(TweenGroupTest, SetDurationWithAndWithoutAGroup) {
  TweenArray all = TweenUtility::GetTweens(root->transform());
  TweenUtility::SetDuration(all, 0.0f, "in");
  // The call with a group raises a duration of 0 to 0.01, and c keeps its 1.0 because it belongs
  // to "out".
  EXPECT_FLOAT_EQ(a->_duration, 0.01f);
  EXPECT_FLOAT_EQ(c->_duration, 1.0f);
  TweenUtility::SetDuration(all, -2.0f, "");
  // The call without a group stores the value as given, even a negative one. Reset then brings
  // back the original duration of 1.0.
  EXPECT_FLOAT_EQ(c->_duration, -2.0f);
  c->Reset(false);
  EXPECT_FLOAT_EQ(c->_duration, 1.0f);
}

TEST_F(TweenGroupTest, ResetAppliesTheStartPoseWithoutEnabling) {
  TweenArray all = TweenUtility::GetTweens(root->transform());
  TweenUtility::Reset(all, "out", true);
  EXPECT_FALSE(c->enabled());
  // Resetting in reverse applies the value 1 and records the direction, but c stays disabled until
  // something plays it.
  EXPECT_EQ(c->last(), 1.0f);
  EXPECT_TRUE(c->_is_reverse);
  TweenUtility::PlayReverse(all, "in");
  EXPECT_TRUE(a->enabled());
  // Playing in reverse starts from the far end, so the current time is 1 before any frame has run.
  EXPECT_EQ(a->_current_time, 1.0f);
}

}  // namespace
