// Screen fades on real time.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "game/frame/routine/co.h"
#include "game/ui/fade/fade.h"
#include "game/ui/fade/fade_manager.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;

namespace {

// Runs screen fades through their manager and reads the image's colour back after a known number
// of quarter-second frames. The fixture puts a clear image with its fade on a canvas and enters
// the fade in the manager's colour slot. A started fade stays switched on and keeps the screen
// covered until FadeEnd has run.
class FadeTest : public uitest::WorldTest {
 protected:
  void SetUp() override {
    canvasObject = world.CreateObject("Canvas_Fade", nullptr, &eng::RectTransform::StaticType());
    canvas = canvasObject->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
    eng::GameObject* g = world.CreateObject("Fade", nullptr, &eng::RectTransform::StaticType());
    g->transform()->SetParent(canvasObject->transform(), false);
    image = g->AddComponent<eng::Image>();
    image->color = eng::Color::clear();
    fade = g->AddComponent<Fade>();
    // Starts switched off, so an active fade object later shows that the manager turned it on.
    g->SetActive(false);
    manager = FadeManager::instance();
    manager->AddFade(eFadeType::Color, fade);
  }
  eng::GameObject* canvasObject = nullptr;
  eng::Canvas* canvas = nullptr;
  eng::Image* image = nullptr;
  Fade* fade = nullptr;
  FadeManager* manager = nullptr;
};

TEST_F(FadeTest, FadeStartTakesItsDurationOfRealTimeEvenWhenTheGameIsStopped) {
  // With the time scale at 0 a fade on game time would never move.
  eng::Time::setTimeScale(0);
  // Co::Run takes the first step at once, so the checks below hold before any frame has run.
  Routine r = Co::Run(manager->FadeStart());
  EXPECT_TRUE(fade->gameObject()->activeSelf());
  EXPECT_TRUE(manager->IsFade());
  EXPECT_EQ(manager->GetFadeType(), int(eFadeType::Color));
  // The first step ran at 0 s; a routine started between ticks is next
  // stepped in the second frame, 0.5 s of real time later.
  Frames(2);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
  EXPECT_EQ(image->color.r, 0.0f);
  // Four frames make 1.0 s, the whole duration. The image is fully covered, yet the routine needs
  // one more step to end.
  Frames(2);
  EXPECT_NEAR(image->color.a, 1.0f, 1e-4);
  EXPECT_TRUE(Co::IsRun(r)) << "ends at the step after the whole duration was seen";
  Frames(1);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_EQ(image->color, eng::Color(0, 0, 0, 1));
  EXPECT_TRUE(fade->gameObject()->activeSelf()) << "the screen stays covered";
}

TEST_F(FadeTest, FadeEndUncoversAndSwitchesTheFadeOff) {
  Co::Run(manager->FadeStart());
  // Eight frames are two seconds, enough for the one-second fade and its closing step.
  Frames(8);
  Routine r = Co::Run(manager->FadeEnd());
  Frames(8);
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_EQ(image->color, eng::Color::clear());
  EXPECT_FALSE(fade->gameObject()->activeSelf());
  EXPECT_FALSE(manager->IsFade());
  EXPECT_EQ(manager->GetFadeType(), int(eFadeType::Max));
}

// The image is still clear, so there is nothing to animate, but the object must be switched off
// all the same or it would stay active.
TEST_F(FadeTest, FadeEndOnAnUncoveredScreenEndsAtOnceAndStillSwitchesOff) {
  fade->gameObject()->SetActive(true);
  Routine r = Co::Run(manager->FadeEnd());
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_FALSE(fade->gameObject()->activeSelf());
}

TEST_F(FadeTest, ColoursChangeWhollyUnlessOnlyTheAlphaDiffers) {
  // The fade is started directly here, without the manager that would otherwise switch the object
  // on.
  fade->gameObject()->SetActive(true);
  fade->setStartColor({1, 1, 1, 1});
  fade->setEndColor({0, 0, 0, 1});
  fade->setDuration(1);
  Co::Run(fade->FadeStart());
  // Half of the one second has passed: red is halfway from 1 to 0, and alpha is 1 at both ends and
  // so does not move.
  Frames(2);
  EXPECT_NEAR(image->color.r, 0.5f, 1e-4);
  EXPECT_EQ(image->color.a, 1.0f);
}

// The end colour has to be set within the first step, with no frame to wait for.
TEST_F(FadeTest, AZeroDurationCoversAtOnce) {
  fade->setDuration(0);
  Routine r = Co::Run(manager->FadeStart());
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_EQ(image->color, eng::Color(0, 0, 0, 1));
}

// The canvas begins as a camera canvas with order 3, so both its mode and its order must be
// changed by the start of the fade.
TEST_F(FadeTest, TheFadeCanvasIsDrawnOverEveryMenu) {
  canvas->sortingOrder = 3;
  Co::Run(manager->FadeStart());
  EXPECT_EQ(canvas->renderMode, eng::RenderMode::ScreenSpaceOverlay);
  EXPECT_GE(canvas->sortingOrder, FadeManager::kFadeSortingOrder);
}

TEST_F(FadeTest, SlotsAndMissingFades) {
  EXPECT_EQ(manager->GetFade<Fade>(eFadeType::Color), fade);
  EXPECT_FALSE(manager->IsFade(-1));
  EXPECT_FALSE(manager->IsFade(7));
  manager->RemoveFade(eFadeType::Color);
  EXPECT_EQ(manager->GetFade<Fade>(eFadeType::Color), nullptr);
  // With the slot empty the routine ends at once, so a caller waiting for the fade is not held up.
  Routine r = Co::Run(manager->FadeStart());
  EXPECT_FALSE(Co::IsRun(r));
  EXPECT_FALSE(fade->gameObject()->activeSelf());
  manager->AddFade(eFadeType::Max, fade);  // no such slot
  EXPECT_EQ(manager->_fades.size(), 1u);
}

}  // namespace
