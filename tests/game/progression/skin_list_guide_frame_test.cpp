// The skin list drawn offscreen in Japanese and in English, as a player
// sees it: the unlock guide beside the rarity label is drawn in each, and
// changes with the language. Frames go to <build>/test-frames/progression.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/canvas/rect_transform.h"
#include "game/frame/routine/co.h"
#include "game/progression/menu_coin.h"
#include "game/progression/menu_skin_list.h"
#include "game/progression/ui_helpers.h"
#include "tests/game/progression/progression_test_util.h"
#include "tests/support/offscreen_frame.h"

namespace Orvane::progtest {
namespace {

using eng::test::Region;

// The list panel behind the guide.
constexpr eng::Color32 kPanel{255, 247, 237, 255};

class SkinListGuideFrameTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ORVANE_REQUIRE_GL();
    ProgressionTest::SetUp();
    capture = std::make_unique<eng::test::FrameCapture>(world, "progression");
    ASSERT_TRUE(capture->ok());
    capture->DrawOnlyWhenAsked();
    Menu<Menu_Coin>("Canvas_Coin");
  }
  // The pixels of a canvas element's rectangle in the frame.
  Region RegionOf(const eng::RectTransform* rect) const {
    eng::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const eng::Camera* camera = ui::CanvasCameraOf(rect);
    const eng::Vector3 a = ui::ScreenPointOf(corners[0], camera), b = ui::ScreenPointOf(corners[2], camera);
    return {int(std::min(a.x, b.x)), int(std::min(a.y, b.y)), int(std::max(a.x, b.x)), int(std::max(a.y, b.y))};
  }
  std::unique_ptr<eng::test::FrameCapture> capture;
};

TEST_F(SkinListGuideFrameTest, TheGuideIsDrawnInEachLanguageAndChangesWithIt) {
  std::shared_ptr<eng::Texture> frames[2];
  Region guide{};
  const MessageManager::eLanguage languages[] = {MessageManager::eLanguage::JP, MessageManager::eLanguage::US};
  for (int i = 0; i < 2; ++i) {
    UseLanguage(languages[i]);
    auto* list = Menu<Menu_SkinList>(Menu_SkinList::kCanvasName);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(RunToEnd(list->Open()));
    Frames(50);
    const Item_BaseSkinPage* page = list->tabs()[0]->pages()[0].get();
    const eng::Text* text = page->_unlock_guide_text.get();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->gameObject()->activeInHierarchy());
    guide = RegionOf(dynamic_cast<const eng::RectTransform*>(text->transform()));
    capture->Draw();
    frames[i] = capture->Save(i == 0 ? "skin_list_guide_jp.png" : "skin_list_guide_us.png");
    EXPECT_GT(eng::test::CountDiffering(*frames[i], guide, kPanel, 60), 40)
        << "the guide \"" << text->text << "\" is drawn over the panel";
    ASSERT_TRUE(RunToEnd(list->Close()));
  }
  EXPECT_GT(eng::test::CountChanged(*frames[0], *frames[1], guide, 60), 40) << "the same guide in both languages";
}

}  // namespace
}  // namespace Orvane::progtest
