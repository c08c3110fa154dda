// Tutorial prompts: each kind shown once for the life of the progress
// record, the scene frozen while it shows, and the freeze released when the
// prompt is learnt (by the player's action or after its time), except for
// the boss's sword, whose attack decides.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "game/frame/routine/co.h"
#include "game/screens/item_tutorial.h"
#include "game/stage/cleaner.h"
#include "game/stage/stage_object_base.h"
#include "game/stage/stage_services.h"
#include "tests/game/screens/screens_test_util.h"

namespace Orvane::screentest {
namespace {

using eKind = Item_Tutorial::eTutorialKind;

// Places the real prompt under the in-game menu, with a bare camera for finding screen positions
// and the Cleaner in charge of its set-up and teardown. Tests drive it through WaitTutorial, PopUp
// and Success, and read the outcome from the static flags, the scene's slow scale and the progress
// record.
class TutorialTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    auto* cam = eng::GameObject::Create("MainCamera")->AddComponent<eng::Camera>();
    CameraHolder_Register(cam);
    menu_root = Menu<MenuBase>("Canvas_InGame");
    tutorial = Menu<Item_Tutorial>("Item_Tutorial");
    ASSERT_NE(tutorial, nullptr);
    tutorial->transform()->SetParent(menu_root->transform(), false);
    // Menu leaves a menu switched off after initialising it, and a child of an inactive object is
    // not active in the scene, so the parent is switched on by hand.
    menu_root->gameObject()->SetActive(true);
    // AllTearDown in the stage-leaving test reaches the prompt through this registration.
    Cleaner::instance()->Register(tutorial, nullptr);
    Cleaner::instance()->SetUp(tutorial);
  }
  static void CameraHolder_Register(eng::Camera* cam) {
    StageServices::current().findCamera = [cam](std::string_view name) -> eng::Camera* {
      return name == "MainCamera" ? cam : nullptr;
    };
  }
  // at() throws for a kind beyond the list, where plain indexing would read past its end.
  bool Learnt(eKind k) { return data().tutorialSuccessfulList.at(size_t(k)); }
  // Pops a prompt up the way a bullet does: wait half a second, then show.
  void Meet(eKind k) {
    // The wait is run to its end first, so frames counted after Meet start from the moment the
    // prompt shows.
    ASSERT_TRUE(RunToEnd(tutorial->WaitTutorial(0.5f, k)));
    tutorial->PopUp({0, 1, 8}, k);
  }

  MenuBase* menu_root = nullptr;
  Item_Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, AnEmptyTutorialListGainsOneUnlearntEntryPerKind) {
  // The fixture's own set-up has already filled the empty list to six entries. The second half
  // starts from a list of one and checks that padding keeps the learnt entry.
  EXPECT_EQ(data().tutorialSuccessfulList, std::vector<bool>(6, false));
  data().tutorialSuccessfulList = {true};
  tutorial->SetUp(nullptr);
  EXPECT_EQ(data().tutorialSuccessfulList, (std::vector<bool>{true, false, false, false, false, false}));
}

TEST_F(TutorialTest, DoingNothingEndsThePromptAfterSixSecondsAndUnfreezes) {
  Meet(eKind::NormalBullet);
  EXPECT_TRUE(Item_Tutorial::IsPlaying);
  EXPECT_EQ(StageObjectBase::WholeSlowScale, 0.0f) << "the scene freezes";
  EXPECT_TRUE(tutorial->gameObject()->activeSelf());
  EXPECT_TRUE(tutorial->_operation_texts[0]->activeSelf());
  EXPECT_FALSE(tutorial->_cores[0]->_objs[0]->activeSelf()) << "still at first";
  // At 60 frames a second this is just past the first second, the point where the prompt stops
  // standing still.
  Frames(65);
  EXPECT_FALSE(Item_Tutorial::IsWaitTutorial) << "after a second the prompt animates";
  EXPECT_TRUE(tutorial->_cores[0]->_objs[0]->activeSelf());
  EXPECT_TRUE(Item_Tutorial::IsPlaying);
  // 65 frames and these 305 make 370, a little over the 360 that six seconds take.
  Frames(60 * 5 + 5);
  EXPECT_FALSE(Item_Tutorial::IsPlaying);
  EXPECT_EQ(StageObjectBase::WholeSlowScale, 1.0f);
  EXPECT_TRUE(Learnt(eKind::NormalBullet));
  EXPECT_EQ(data().currentTutorialIndex, 1);
  EXPECT_FALSE(tutorial->gameObject()->activeSelf());
}

TEST_F(TutorialTest, ThePlayersActionEndsTheFreezeAtOnceAndThePromptNeverComesBack) {
  Meet(eKind::Bomb);
  Frames(70);
  tutorial->Success(eKind::Bomb, true, 1.0f);
  EXPECT_EQ(StageObjectBase::WholeSlowScale, 1.0f);
  EXPECT_FALSE(Item_Tutorial::IsPlaying);
  EXPECT_TRUE(Learnt(eKind::Bomb));
  // The routine's own time-out later finds the kind learnt and does nothing more.
  StageObjectBase::WholeSlowScale = 0.3f;
  // 0.3 is neither the freeze's 0 nor the release's 1, so a late write of either would show. With
  // the 70 frames before, this runs well past the time-out.
  Frames(60 * 6);
  EXPECT_EQ(StageObjectBase::WholeSlowScale, 0.3f);
  // Still 1: the time-out must not count the same prompt a second time.
  EXPECT_EQ(data().currentTutorialIndex, 1);

  Routine wait = Co::Run(tutorial->WaitTutorial(0.5f, eKind::Bomb));
  EXPECT_FALSE(Co::IsRun(wait)) << "a learnt kind does not wait";
  EXPECT_FALSE(Item_Tutorial::IsWaitTutorial);
  tutorial->PopUp({0, 1, 8}, eKind::Bomb);
  EXPECT_FALSE(Item_Tutorial::IsPlaying);
  EXPECT_EQ(StageObjectBase::WholeSlowScale, 0.3f);
}

TEST_F(TutorialTest, TheBossSwordPromptNeverReleasesTheFreezeItself) {
  Meet(eKind::BossSword);
  Frames(60 * 6 + 10);
  EXPECT_TRUE(Learnt(eKind::BossSword));
  EXPECT_FALSE(Item_Tutorial::IsPlaying);
  // The prompt is over and learnt, yet the scene stays at 0; whoever runs the boss's attack has to
  // set the scale back.
  EXPECT_EQ(StageObjectBase::WholeSlowScale, 0.0f) << "on time-out";
  StageObjectBase::WholeSlowScale = 0.0f;
  // Unlearnt by hand, since a learnt kind would neither wait nor pop up again.
  data().tutorialSuccessfulList[size_t(eKind::BossSword)] = false;
  Meet(eKind::BossSword);
  Frames(70);
  tutorial->Success(eKind::BossSword, false, 1.0f);
  EXPECT_EQ(StageObjectBase::WholeSlowScale, 0.0f) << "nor on success";
}

TEST_F(TutorialTest, KindsOutOfRangeAreIgnored) {
  // A kind is an index into a list of six, so 42 would reach far past its end if it were not
  // turned away. The three calls must leave the flags and the index as they were.
  for (eKind k : {eKind::None, eKind::Max, static_cast<eKind>(42)}) {
    Routine wait = Co::Run(tutorial->WaitTutorial(0.5f, k));
    EXPECT_FALSE(Co::IsRun(wait));
    tutorial->PopUp({0, 0, 0}, k);
    tutorial->Success(k, true, 1.0f);
  }
  EXPECT_FALSE(Item_Tutorial::IsWaitTutorial);
  EXPECT_FALSE(Item_Tutorial::IsPlaying);
  EXPECT_EQ(data().currentTutorialIndex, 0);
}

TEST_F(TutorialTest, LeavingAStageDropsAPromptThatWasShowing) {
  Meet(eKind::ObstacleSplash);
  ASSERT_TRUE(Item_Tutorial::IsPlaying);
  Cleaner::instance()->AllTearDown();
  EXPECT_FALSE(Item_Tutorial::IsPlaying);
  EXPECT_FALSE(Item_Tutorial::IsWaitTutorial) << "nothing holds the next play's input";
  EXPECT_FALSE(Learnt(eKind::ObstacleSplash)) << "not learnt: it comes back next time";
  // Longer than the six-second time-out: if the teardown left the prompt's routine running, it
  // would mark the kind as learnt here.
  Frames(60 * 7);
  EXPECT_FALSE(Learnt(eKind::ObstacleSplash));
}

TEST_F(TutorialTest, StagePlayReadsThePromptFlagsThroughItsHooks) {
  EXPECT_FALSE(StageServices::IsWaitTutorial());
  Routine wait = Co::Run(tutorial->WaitTutorial(0.5f, eKind::NormalBullet));
  EXPECT_TRUE(StageServices::IsWaitTutorial());
  // The half-second wait takes about 30 frames, so it is over before the prompt is popped up.
  Frames(40);
  tutorial->PopUp({0, 1, 8}, eKind::NormalBullet);
  EXPECT_TRUE(StageServices::IsTutorialPlaying());
}

TEST_F(TutorialTest, ThePromptIsPlacedOverTheThreat) {
  // The camera looks along +z from the origin: +x is the right of the screen.
  ASSERT_TRUE(RunToEnd(tutorial->WaitTutorial(0.1f, eKind::NormalBullet)));
  tutorial->PopUp({2, 0, 8}, eKind::NormalBullet);
  auto* right = tutorial->_cores[0]->SelfRectTrans();
  ASSERT_NE(right, nullptr);
  // The threat is 2 to the right at the camera's own height, so the prompt moves well to the right
  // while y stays near the middle.
  EXPECT_GT(right->localPosition.x, 100.0f);
  EXPECT_NEAR(right->localPosition.y, 0.0f, 5.0f);
  ASSERT_TRUE(RunToEnd(tutorial->WaitTutorial(0.1f, eKind::Bomb)));
  tutorial->PopUp({-2, 0, 8}, eKind::Bomb);
  // The bomb has its own core at index 1, so this reads a different object from the bullet's at
  // index 0.
  EXPECT_LT(tutorial->_cores[1]->SelfRectTrans()->localPosition.x, -100.0f);
}

}  // namespace
}  // namespace Orvane::screentest
