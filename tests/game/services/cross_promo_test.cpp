// The cross-promotion square: requested, shown where asked, kept on screen, hidden.
#include <gtest/gtest.h>

#include "tests/game/services/services_test_util.h"

namespace Orvane::servicetest {
namespace {

class CrossPromoTest : public ServicesTest {
 protected:
  VantrySDK::CrossPromoManager& promo() { return VantrySDK::CrossPromo(); }
};

// The assets are in place here, so it is the absent request, not a missing template, that keeps
// the square away. The ignored call leaves no event either.
TEST_F(CrossPromoTest, NothingShowsBeforeTheSquareIsRequested) {
  UseGameAssets();
  promo().ShowSquare({500, 500});
  EXPECT_FALSE(promo().isSquareShown());
  EXPECT_EQ(promo().square(), nullptr);
  EXPECT_TRUE(Events().empty());
}

TEST_F(CrossPromoTest, TheSquareShowsWhereAskedAndStaysOnScreen) {
  UseGameAssets();
  promo().RequestSquare();
  CrossPromoSquare* square = promo().square();
  ASSERT_NE(square, nullptr) << "the Canvas_CPSquare template";
  EXPECT_FALSE(square->isShown()) << "ready, not shown";
  // The reference screen is 1080 x 1920, the square 260 units wide and kept 16 from the edges.
  struct Case {
    const char* what;
    eng::Vector2 position;
    eng::Vector2 fraction;
  } cases[] = {
      {"the middle", {540, 960}, {0.5f, 0.5f}},
      {"the result screen's spot, near the top right", {540 + 510, 960 + 770}, {1 - 146 / 1080.0f, 1730 / 1920.0f}},
      {"off the bottom left", {-100, -100}, {146 / 1080.0f, 146 / 1920.0f}},
  };
  // Half the square plus the margin is 130 + 16 = 146, so its centre is held to 146 .. 934 across
  // and 146 .. 1774 up. The result screen asks for (1050, 1730): x is pulled back to 934, y
  // already fits. (-100, -100) ends at (146, 146).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    promo().ShowSquare(c.position);
    Frames(1);
    EXPECT_TRUE(promo().isSquareShown());
    EXPECT_TRUE(square->isShown());
    EXPECT_NEAR(square->shownFraction().x, c.fraction.x, 1e-3);
    EXPECT_NEAR(square->shownFraction().y, c.fraction.y, 1e-3);
    // The manager reports the position as it was asked for; only the square itself applies the
    // limits.
    EXPECT_EQ(promo().squarePosition(), c.position);
  }
  promo().HideSquare();
  EXPECT_FALSE(square->isShown());
  EXPECT_FALSE(promo().isSquareShown());
  promo().HideSquare();
  EXPECT_EQ(Count("cross_promo_square_hide"), 1u) << "hiding a hidden square is no event";
  square->_button->Press();  // hidden: not interactable
  EXPECT_EQ(Count("cross_promo_square_click"), 0u);
  // The same press counts once the square is shown again, so the zero above came from its being
  // hidden and not from an unwired button.
  promo().ShowSquare({540, 960});
  square->_button->Press();
  EXPECT_EQ(Count("cross_promo_square_click"), 1u);
}

TEST_F(CrossPromoTest, WithoutTheTemplateOnlyTheStateIsKept) {
  eng::AssetSettings empty;
  // The resource root is a folder without content, so the request finds no template. Showing and
  // hiding must still work with a null square.
  empty.resourcesRoot = dir.path() / "no-content";
  eng::Assets::current().Configure(empty);
  promo().RequestSquare();
  EXPECT_EQ(promo().square(), nullptr);
  promo().ShowSquare({10, 20});
  EXPECT_TRUE(promo().isSquareShown());
  promo().HideSquare();
  EXPECT_FALSE(promo().isSquareShown());
}

TEST_F(CrossPromoTest, TheInterstitialIsOnlyRecorded) {
  int closed = 0;
  // The callback runs before ShowInterstitial returns, as no frame passes before the check. A null
  // callback is accepted and the call is still recorded.
  promo().ShowInterstitial([&] { ++closed; });
  promo().ShowInterstitial(nullptr);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Count("cross_promo_interstitial"), 2u);
}

}  // namespace
}  // namespace Orvane::servicetest
