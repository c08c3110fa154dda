// The in-game display waits open under the home screen with its fever
// (special skill) button; the gallery's room and menu cover the home screen,
// and the button must neither show over them nor take their taps.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/canvas/rect_transform.h"
#include "game/content/save/save_data_holder.h"
#include "game/progression/ui_helpers.h"
#include "game/screens/menu_in_game.h"
#include "tests/game/gallery/gallery_test_util.h"

namespace Orvane::gallerytest {
namespace {

class GalleryHudTest : public GalleryTest {
 protected:
  void SetUp() override {
    GalleryTest::SetUp();
    ASSERT_TRUE(HaveContent()) << "the build makes the gallery content";
    eng::GameObject* prefab = eng::Assets::current().LoadPrefab(Menu_InGame::kCanvasName);
    ASSERT_NE(prefab, nullptr);
    ResourcePack::ObjectPool pool;
    pool.prefab = prefab;
    pool.parent = pack->transform();
    pack->_resource_table.push_back(pool);
    hud = pack->Rent<Menu_InGame>(Menu_InGame::kCanvasName);
    ASSERT_NE(hud, nullptr);
    hud->gameObject()->SetActive(true);
    ASSERT_TRUE(RunToEnd(hud->Initialize(), 30));
    // As its opening behind the title leaves it: a full gauge, the button on.
    data().feverGaugeAmount = 1;
    hud->SetUpFeverButton(true);
    ui::SetInteractable(hud->_fever_button, true);
    Frames(2);
  }
  bool ButtonShows() const {
    const eng::Button* b = hud->_fever_button.get();
    return b && b->gameObject()->activeInHierarchy();
  }
  bool GaugeShows() const {
    const eng::Slider* s = hud->_fever_slider.get();
    return s && s->gameObject()->activeInHierarchy();
  }
  // Taps the middle of the fever button where a player sees it; true when
  // the tap reached it (a full gauge is spent on a press).
  bool TapFeverButton() {
    auto* rect = dynamic_cast<eng::RectTransform*>(hud->_fever_button->transform());
    EXPECT_NE(rect, nullptr);
    if (!rect) return false;
    const eng::Rect r = rect->rect();
    const eng::Vector3 centre = rect->TransformPoint(eng::Vector3(r.center().x, r.center().y, 0));
    const eng::Vector3 at = ui::ScreenPointOf(centre, ui::CanvasCameraOf(rect));
    data().feverGaugeAmount = 1;
    Press({at.x, at.y});
    Frames(2);
    return data().feverGaugeAmount == 0;
  }

  Menu_InGame* hud = nullptr;
};

TEST_F(GalleryHudTest, TheFeverButtonIsGoneWhileTheGalleryIsOpenAndBackWhenItCloses) {
  ASSERT_TRUE(ButtonShows());
  GalleryController* g = OpenGallery();
  ASSERT_NE(g, nullptr);
  EXPECT_FALSE(ButtonShows()) << "the fever button over the gallery";
  EXPECT_FALSE(GaugeShows()) << "the fever gauge over the gallery";
  EXPECT_TRUE(hud->isCovered());
  EXPECT_FALSE(TapFeverButton()) << "a tap where the button was reached it";

  ASSERT_TRUE(RunToEnd(g->Close(), 120));
  EXPECT_FALSE(hud->isCovered());
  EXPECT_TRUE(ButtonShows()) << "back on the home screen";
  EXPECT_TRUE(GaugeShows());
  ui::SetInteractable(hud->_fever_button, true);
  EXPECT_TRUE(TapFeverButton()) << "the same tap on the home screen reaches the button";
}

// The display may finish opening (or a play's set-up may switch the button
// on) while the gallery is already open: it stays hidden until it closes.
TEST_F(GalleryHudTest, TheButtonSwitchedOnWhileTheGalleryIsOpenWaitsForItToClose) {
  GalleryController* g = OpenGallery();
  ASSERT_NE(g, nullptr);
  hud->SetUpFeverButton(true);
  EXPECT_FALSE(ButtonShows());
  EXPECT_TRUE(hud->isEnableFeverButton());
  ASSERT_TRUE(RunToEnd(g->Close(), 120));
  EXPECT_TRUE(ButtonShows());

  // A button switched off (a boss's charge) is not brought back by the gallery.
  hud->SetUpFeverButton(false);
  g = OpenGallery();
  ASSERT_TRUE(RunToEnd(g->Close(), 120));
  EXPECT_FALSE(ButtonShows());
  EXPECT_TRUE(GaugeShows());
}

}  // namespace
}  // namespace Orvane::gallerytest
