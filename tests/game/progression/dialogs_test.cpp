// The small dialogs: the confetti burst and its restart, the network error
// dialog from the menu manager with its back key, the store review request
// and the addresses it agrees to open.
#include <gtest/gtest.h>

#include "engine/canvas/button.h"
#include "engine/core/input.h"
#include "game/frame/routine/co.h"
#include "game/frame/settings/game_constant.h"
#include "game/progression/menu_app_review.h"
#include "game/progression/menu_confetti.h"
#include "game/progression/menu_error.h"
#include "game/ui/menu/menu_manager.h"
#include "tests/game/progression/progression_test_util.h"

namespace Orvane::progtest {
namespace {

// Opens the small dialogs one at a time, presses their buttons or the back key, and checks when
// they close and when the routine that opened them ends. Confetti lets its caller go on at once,
// while the error and review dialogs hold theirs until they are closed. Input is blocked while a
// dialog opens, so tests wait for that to pass before pressing anything that should work. The
// advert service stands behind them all and records closed menus and opened addresses.
class DialogsTest : public ProgressionTest {
 protected:
  void PressEscape() {
    // The key counts as pressed for a single frame. Left set, it would be a new press in each
    // later frame.
    world.input().keyDown[int(eng::KeyCode::Escape)] = true;
    world.Frame(kFrame);
    world.input().keyDown[int(eng::KeyCode::Escape)] = false;
  }
  // Frames until the condition holds; the number taken, or -1.
  int FramesTo(const std::function<bool()>& done, int most = 900) {
    for (int i = 0; i < most; ++i) {
      // Looks before stepping, so a condition that already holds gives 0.
      if (done()) return i;
      world.Frame(kFrame);
    }
    // The last frame of the loop has not been looked at yet, so it gets one more check before the
    // answer is -1.
    return done() ? most : -1;
  }
};

TEST_F(DialogsTest, ConfettiOpensAtOnceAndClosesByItselfAfterFourSeconds) {
  auto* confetti = Menu<Menu_Confetti>("Canvas_Confetti");
  ASSERT_NE(confetti, nullptr);
  Routine open = Co::Run(confetti->Open());
  EXPECT_FALSE(Co::IsRun(open)) << "callers do not wait for the burst";
  EXPECT_TRUE(confetti->isOpen());
  // 234 frames, just short of the four seconds. The sixty after them leave room for the closing
  // animation.
  Frames(int(3.9f * 60));
  EXPECT_TRUE(confetti->isOpen());
  Frames(60);
  EXPECT_FALSE(confetti->isOpen());
}

TEST_F(DialogsTest, ASecondConfettiRequestRestartsTheBurst) {
  auto* confetti = Menu<Menu_Confetti>("Canvas_Confetti");
  ASSERT_NE(confetti, nullptr);
  Co::Run(confetti->Open());
  // One second into the first burst, so that the two can be told apart by their closing times.
  Frames(60);
  ASSERT_TRUE(confetti->isOpen());
  Co::Run(confetti->Open());
  // The first burst plays its way out, then the second opens at once.
  EXPECT_TRUE(Co::IsRun(confetti->closing()));
  const int closed_after = FramesTo([&] { return !Co::IsRun(confetti->closing()); });
  ASSERT_GE(closed_after, 0);
  // Cutting the first burst short takes less than a second, instead of the three seconds it had
  // left.
  EXPECT_LT(closed_after, 60);
  EXPECT_TRUE(confetti->isOpen());
  EXPECT_TRUE(Co::IsRun(confetti->burst()));
  // Counted from the second opening. Had the first burst's time still applied, the menu would be
  // closed by now, as more than 4.8 s have passed since that one.
  Frames(int(3.8f * 60));
  EXPECT_TRUE(confetti->isOpen()) << "four seconds from its own opening";
  Frames(int(0.9f * 60));
  EXPECT_FALSE(confetti->isOpen());
}

TEST_F(DialogsTest, TheErrorDialogIsQuietWhenItIsNotLoaded) {
  // Without a loaded dialog the routine ends at once, so a caller waiting on it is not held up.
  Routine r = Co::Run(Menu_Error::OpenWhile());
  EXPECT_FALSE(Co::IsRun(r));
}

TEST_F(DialogsTest, TheErrorDialogClosesTheAdvertMenuAndIgnoresTheBackKeyWhileOpening) {
  ASSERT_TRUE(RunToEnd(Menu_Error::Load()));
  Menu_Error* error = nullptr;
  ASSERT_TRUE(MenuManager::instance()->TryGet<Menu_Error>(Menu_Error::kCanvasName, error));
  EXPECT_FALSE(error->isOpen());

  Routine wait = Co::Run(Menu_Error::OpenWhile());
  EXPECT_TRUE(error->isOpen());
  EXPECT_EQ(ads.closed, 1) << "the advert menu goes first";
  ASSERT_TRUE(error->IsBlockInput()) << "still opening";
  // Pressed while input is blocked. The press must be dropped and not kept for later, which the
  // open dialog shows once the block is gone.
  PressEscape();
  ASSERT_TRUE(FramesUntil([&] { return !error->IsBlockInput(); }));
  EXPECT_TRUE(error->isOpen()) << "the key pressed while opening did nothing";
  EXPECT_TRUE(Co::IsRun(wait));

  Frames(5);
  // The same key works now, and closing the dialog also ends the routine that waits on it.
  PressEscape();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(wait); }));
  EXPECT_FALSE(error->isOpen());

  // The OK button closes it too.
  Routine again = Co::Run(Menu_Error::OpenWhile());
  ASSERT_TRUE(FramesUntil([&] { return !error->IsBlockInput(); }));
  ASSERT_TRUE(error->_ok_button);
  error->_ok_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(again); }));
  EXPECT_FALSE(error->isOpen());
}

TEST_F(DialogsTest, WhileTheNetworkIsDownTheErrorDialogComesBack) {
  ASSERT_TRUE(RunToEnd(Menu_Error::Load()));
  Menu_Error* error = MenuManager::instance()->Get<Menu_Error>(Menu_Error::kCanvasName);
  ads.network = false;
  Routine check = Co::Run(Menu_Error::CheckNetworkOpen());
  // Two rounds show that the dialog returns after each OK for as long as the network is down, and
  // not just once.
  for (int shown = 0; shown < 2; ++shown) {
    ASSERT_TRUE(FramesUntil([&] { return error->isOpen() && !error->IsBlockInput(); })) << shown;
    error->OnClickOK();
    ASSERT_TRUE(FramesUntil([&] { return !error->isOpen(); }));
  }
  // Set as soon as the dialog has closed, so that the next look at the network finds it up and the
  // check ends instead of opening a third time.
  ads.network = true;
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(check); }));
  EXPECT_FALSE(error->isOpen());
}

TEST_F(DialogsTest, TheReviewRequestOpensTheStorePageFromTheSettingsAndWaitsToBeClosed) {
  // Works on a copy, so the other settings keep their values when it is put back with the new
  // address.
  GameSettings s = GameConstant::settings();
  s.AndroidStoreURL = "https://play.example.com/store/apps/details?id=com.orvane.slash";
  GameConstant::SetSettings(s);
  auto* review = Menu<Menu_AppReview>("Canvas_AppReview");
  ASSERT_NE(review, nullptr);
  Routine open = Co::Run(review->Open());
  ASSERT_TRUE(FramesUntil([&] { return !review->IsBlockInput(); }));
  ASSERT_TRUE(review->_review_button);
  review->_review_button->Press();
  // The address is recorded by the test's service, which lets the test compare it with the
  // setting.
  ASSERT_EQ(ads.opened.size(), 1u);
  EXPECT_EQ(ads.opened[0], s.AndroidStoreURL);
  Frames(10);
  EXPECT_TRUE(review->isOpen()) << "the dialog stays";
  // Pressing the review button does not end the dialog. Its routine runs on until the close button
  // is pressed.
  EXPECT_TRUE(Co::IsRun(open)) << "its opener waits";
  ASSERT_TRUE(review->_close_button);
  review->_close_button->Press();
  ASSERT_TRUE(FramesUntil([&] { return !Co::IsRun(open); }));
  EXPECT_FALSE(review->isOpen());
}

TEST(StoreAddress, OnlyPlainWebAndStoreAddressesAreOpened) {
  struct Case {
    const char* address;
    bool safe;
  } cases[] = {
      {"https://play.example.com/store/apps/details?id=a.b", true},
      {"http://example.com/", true},
      {"market://details?id=com.orvane.slash", true},
      {"", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.com/ --help", false},
      {"https://example.com/\"; rm -rf ~", false},
      {"https://example.com/`id`", false},
      {"https://example.com/\nsecond", false},
      {"-https://example.com/", false},
  };
  // The whole address is judged, not just its start. Web and market addresses pass, but a space,
  // quote, backtick or line break further on refuses them, as does a scheme with nothing behind it
  // or a character in front of it.
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressionServices::IsSafeStoreAddress(c.address), c.safe) << c.address;
  }
}

TEST_F(DialogsTest, AnUnsafeStoreAddressIsNotOpened) {
  // Refusal is told by the return value, and the empty list below shows that the address was not
  // passed on.
  EXPECT_FALSE(ProgressionServices::OpenStoreAddress("file:///etc/passwd"));
  EXPECT_FALSE(ProgressionServices::OpenStoreAddress(""));
  EXPECT_TRUE(ads.opened.empty());
}

}  // namespace
}  // namespace Orvane::progtest
