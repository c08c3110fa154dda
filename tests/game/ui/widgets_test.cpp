// Interface widgets: the camera registry, the camera and canvas fits, the
// input blocker and the two text effects.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text.h"
#include "game/ui/widgets/blocking_graphic.h"
#include "game/ui/widgets/camera_holder.h"
#include "game/ui/widgets/camera_scaler.h"
#include "game/ui/widgets/canvas_scaler_controller.h"
#include "game/ui/widgets/gradation_text.h"
#include "game/ui/widgets/lengthen_text.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;

namespace {

// Supplies cameras, interface objects with a RectTransform, and hand-made text meshes, so the
// widgets can be tested without a font or a drawn canvas. UiObject leaves the object without a
// parent when none is given.
class WidgetsTest : public uitest::WorldTest {
 protected:
  eng::Camera* MakeCamera(const char* name) { return eng::GameObject::Create(name)->AddComponent<eng::Camera>(); }
  eng::GameObject* UiObject(const char* name, eng::Transform* parent = nullptr) {
    eng::GameObject* g = world.CreateObject(name, nullptr, &eng::RectTransform::StaticType());
    if (parent) g->transform()->SetParent(parent, false);
    return g;
  }
  // A quad stream of n characters, every vertex grey.
  static eng::UIVertexStream Quads(int n) {
    eng::UIVertexStream s;
    // Character i covers x from i to i + 1 and y from 0 to 1, so a vertex position tells which
    // character and which edge it belongs to. The grey differs from the colours the gradation test
    // sets.
    for (int i = 0; i < n; ++i)
      eng::AddRectQuad(s, {float(i), 0}, {float(i) + 1, 1}, {0, 0}, {1, 1}, {128, 128, 128, 255});
    return s;
  }
};

// Two cameras share one name on purpose: the second registration is ignored instead of replacing
// the first. Switching by name therefore affects the first camera's object and leaves the second
// active. An unknown name gives null.
TEST_F(WidgetsTest, CameraHolderKeepsTheFirstRegistrationOfAName) {
  eng::Camera* first = MakeCamera("UICamera");
  eng::Camera* second = MakeCamera("UICamera");
  CameraHolder* holder = CameraHolder::instance();
  holder->Register("UICamera", first);
  holder->Register("UICamera", second);
  EXPECT_EQ(holder->GetCamera("UICamera"), first);
  EXPECT_EQ(holder->GetCamera("MainCamera"), nullptr);
  holder->SetActiveCamera("UICamera", false);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(second->gameObject()->activeSelf());
  holder->SetActiveCamera("Nobody", false);  // harmless
  // Once the first camera is gone its name can be taken again.
  world.Destroy(first->gameObject());
  Frames(1);
  // A destroyed camera must read as null, and its old entry must not block the name for the next
  // registration.
  EXPECT_EQ(holder->GetCamera("UICamera"), nullptr);
  holder->Register("UICamera", second);
  EXPECT_EQ(holder->GetCamera("UICamera"), second);
}

// The object is inactive while _cameras is filled, because the list is registered when the holder
// becomes active. Each camera goes in under the name of its object, and the authored holder
// becomes the one instance() returns.
TEST_F(WidgetsTest, CameraHolderRegistersItsAuthoredCamerasByObjectName) {
  eng::Camera* main = MakeCamera("MainCamera");
  eng::Camera* sys = MakeCamera("SystemCamera");
  eng::GameObject* g = eng::GameObject::Create("Holder");
  g->SetActive(false);
  auto* holder = g->AddComponent<CameraHolder>();
  holder->_cameras = {main, sys};
  g->SetActive(true);
  EXPECT_EQ(CameraHolder::instance(), holder);
  EXPECT_EQ(holder->GetCamera("MainCamera"), main);
  EXPECT_EQ(holder->GetCamera("SystemCamera"), sys);
}

// defaultSize and expected are an orthographic size or a field of view in degrees, depending on
// the orthographic flag.
struct FitCase {
  const char* name;
  bool orthographic;
  float defaultSize;
  float screenW, screenH;
  float expected;  // size or field of view
};

class CameraFitTable : public WidgetsTest, public ::testing::WithParamInterface<FitCase> {};

// Fit is called directly with the screen size, so no frame or real screen is involved. The camera
// and default size are set by hand because AuthoringDefaults is not run here.
TEST_P(CameraFitTable, WidensTheViewOnNarrowerScreens) {
  const FitCase& k = GetParam();
  eng::Camera* cam = MakeCamera("Cam");
  cam->orthographic = k.orthographic;
  auto* s = cam->gameObject()->AddComponent<CameraScaler>();
  s->_camera = cam;
  s->_default_size = k.defaultSize;
  s->Fit(k.screenW, k.screenH);
  const float got = k.orthographic ? cam->orthographicSize : cam->fieldOfView;
  EXPECT_NEAR(got, k.expected, 0.01f) << k.name;
}

// The target shape is 16:9. On a 1080 by 1920 screen the ratio of the two shapes is 0.3164, and
// dividing 5 by it keeps the visible half width at about 8.89. A field of view is not linear, so
// the tangent of its half angle is divided instead. On 2400 by 1080 the ratio is 1.25, which would
// shrink 5 to 4, but wider screens keep the default.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraFitTable,
    ::testing::Values(
        // 5 / ((9 / 16) / (16 / 9))
        FitCase{"PortraitOrthographic", true, 5, 1080, 1920, 15.8025f},
        FitCase{"SameShape", true, 5, 1920, 1080, 5.0f},
        FitCase{"WiderOrthographic", true, 5, 2400, 1080, 5.0f},
        // 2 * atan(tan(30 deg) / 0.31640625)
        FitCase{"PortraitPerspective", false, 60, 1080, 1920, 122.5517f},
        FitCase{"WiderPerspective", false, 60, 2400, 1080, 60.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// AuthoringDefaults reads the camera's size as the default, so the size has to be set before it.
// Nothing changes until frames run; the scaler then fits once and disables itself, which spares
// the work in later frames.
TEST_F(WidgetsTest, CameraScalerFitsOnceInTheFrameAfterItIsEnabled) {
  world.screen().width = 1080;
  world.screen().height = 1920;
  eng::Camera* cam = MakeCamera("Cam");
  cam->orthographic = true;
  cam->orthographicSize = 5;
  auto* s = cam->gameObject()->AddComponent<CameraScaler>();
  s->AuthoringDefaults();
  EXPECT_EQ(s->GetSize(), 5.0f);
  EXPECT_EQ(cam->orthographicSize, 5.0f);
  Frames(2);
  EXPECT_NEAR(cam->orthographicSize, 15.8f, 0.01f);
  EXPECT_FALSE(s->enabled());
  // SetSize enables the scaler again for one more fit. The fit starts from the stored default and
  // not from the camera's current 15.8, so 2 / 0.3164 gives 6.32 and repeated fits do not build on
  // each other.
  s->SetSize(2);
  EXPECT_TRUE(s->enabled());
  Frames(1);
  EXPECT_NEAR(cam->orthographicSize, 6.32f, 0.01f);
  EXPECT_FALSE(s->enabled());
  // A camera without a usable target resolution is left alone.
  s->_target_resolution = {0, 0};
  s->Fit(1080, 1920);
  EXPECT_NEAR(cam->orthographicSize, 6.32f, 0.01f);
}

// A match of 0 scales the canvas by width, 1 by height.
struct MatchCase {
  float w, h, match;
};
class CanvasMatchTable : public WidgetsTest, public ::testing::WithParamInterface<MatchCase> {};

// The scaler begins in another mode and at 0.5, values that no row expects, so both must have been
// written by Fit. The comparison is exact because the result is a switch between 0 and 1, not a
// blend.
TEST_P(CanvasMatchTable, MatchesHeightOnWiderScreensElseWidth) {
  const MatchCase& k = GetParam();
  eng::GameObject* g = UiObject("Canvas");
  auto* scaler = g->AddComponent<eng::CanvasScaler>();
  scaler->screenMatchMode = eng::CanvasScaler::ScreenMatchMode::Expand;
  scaler->matchWidthOrHeight = 0.5f;
  auto* c = g->AddComponent<CanvasScalerController>();
  c->_scaler = scaler;
  c->Fit(k.w, k.h);
  EXPECT_EQ(scaler->screenMatchMode, eng::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  EXPECT_EQ(scaler->matchWidthOrHeight, k.match);
}

// 1080 by 1920, a ratio of 0.5625, still matches the width, as does the taller 1080 by 2400. 1440
// by 1920, at 0.75, is still portrait but already matches the height.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasMatchTable,
                         ::testing::Values(MatchCase{1080, 1920, 0}, MatchCase{1440, 1920, 1},
                                           MatchCase{1080, 2400, 0}, MatchCase{1920, 1080, 1}));

// Anchors from 0 to 1 with no extra size stretch the mask over the whole canvas, so the touch
// point lies inside it. The hit must come from the rectangle, since the mesh is empty.
TEST_F(WidgetsTest, BlockingGraphicDrawsNothingButCatchesTouches) {
  eng::GameObject* root = UiObject("Canvas");
  root->AddComponent<eng::Canvas>();
  eng::GameObject* mask = UiObject("Mask", root->transform());
  auto* rect = dynamic_cast<eng::RectTransform*>(mask->transform());
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* blocker = mask->AddComponent<BlockingGraphic>();
  eng::UIVertexStream s;
  blocker->BuildMesh(s);
  EXPECT_TRUE(s.empty());
  auto hits = eng::CanvasSystem::current().RaycastAll({540, 960});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().graphic, blocker);
  // Turning raycastTarget off lets touches through again; the empty list also shows that nothing
  // else was catching them.
  blocker->raycastTarget = false;
  EXPECT_TRUE(eng::CanvasSystem::current().RaycastAll({540, 960}).empty());
}

// The colours replace the grey of the stream: multiplying would halve the red to 128. Two quads
// are used to check that the pattern starts again for each character.
TEST_F(WidgetsTest, GradationTextColoursTopAndBottomCorners) {
  eng::GameObject* g = UiObject("Label");
  auto* grad = g->AddComponent<GradationText>();
  grad->setTop({1, 0, 0, 1});
  grad->setBottom({0, 0, 1, 0.5f});
  eng::UIVertexStream s = Quads(2);
  grad->ModifyMesh(s);
  // The bottom alpha of 0.5 is 127.5 in bytes and rounds up to 128.
  const eng::Color32 top(255, 0, 0, 255), bottom(0, 0, 255, 128);
  for (size_t i = 0; i < s.size(); ++i) {
    // A quad is two triangles, six vertices. Corners 0, 1 and 5 are at the top, and 2, 3 and 4 at
    // the bottom.
    const size_t corner = i % 6;
    const bool isTop = corner == 0 || corner == 1 || corner == 5;
    EXPECT_EQ(s[i].color, isTop ? top : bottom) << "vertex " << i;
    // The corner order of the canvas layer puts the top corners at the higher y.
    EXPECT_EQ(s[i].position.y, isTop ? 1.0f : 0.0f) << "vertex " << i;
  }
}

// shown is the number of characters left in the mesh, and stored is what length() reports after
// the mesh was cut.
struct LengthCase {
  int length;
  int shown;
  int stored;
};
class LengthTable : public WidgetsTest, public ::testing::WithParamInterface<LengthCase> {};

// _length is written directly, past the setter, so the limiting has to happen in ModifyMesh, where
// the number of characters is known.
TEST_P(LengthTable, ShowsTheFirstCharactersOnly) {
  const LengthCase& k = GetParam();
  eng::GameObject* g = UiObject("Label");
  auto* len = g->AddComponent<LengthenText>();
  len->_length = k.length;
  eng::UIVertexStream s = Quads(5);
  len->ModifyMesh(s);
  EXPECT_EQ(int(s.size()), k.shown * 6);
  EXPECT_EQ(len->length(), k.stored);
  // The last kept character ends at x equal to shown. A later one would reach at least shown + 1,
  // so this catches a cut that keeps the right count but the wrong characters.
  for (size_t i = 0; i < s.size(); ++i) EXPECT_LT(s[i].position.x, float(k.shown) + 0.5f);
}

// Asking for 10 out of 5 characters shows 5 and stores 5; -2 shows none and stores 0.
INSTANTIATE_TEST_SUITE_P(Lengths, LengthTable,
                         ::testing::Values(LengthCase{3, 3, 3}, LengthCase{10, 5, 5}, LengthCase{5, 5, 5},
                                           LengthCase{0, 0, 0}, LengthCase{-2, 0, 0}));

// Here the Text component builds the mesh and applies both effects itself. Real glyphs are needed,
// so the test is skipped where no default font exists.
TEST_F(WidgetsTest, TextEffectsEditARealTextMesh) {
  if (!eng::Font::Default()) GTEST_SKIP() << "no default font installed";
  eng::GameObject* root = UiObject("Canvas");
  root->AddComponent<eng::Canvas>();
  eng::GameObject* g = UiObject("Label", root->transform());
  dynamic_cast<eng::RectTransform*>(g->transform())->sizeDelta = {600, 100};
  auto* text = g->AddComponent<eng::Text>();
  text->text = "HELLO";
  auto* len = g->AddComponent<LengthenText>();
  auto* grad = g->AddComponent<GradationText>();
  grad->setBottom({0, 0, 0, 1});
  len->setLength(3);
  eng::UIVertexStream s;
  text->BuildMesh(s);
  // Three characters of six vertices make 18. Vertex 0 is a top corner and white, as no top colour
  // was set; vertex 2 is a bottom corner and black.
  EXPECT_EQ(s.size(), 18u);
  EXPECT_EQ(s[0].color, eng::Color32(255, 255, 255, 255));
  EXPECT_EQ(s[2].color, eng::Color32(0, 0, 0, 255));
  len->setLength(10);
  s.clear();
  text->BuildMesh(s);
  // The shorter length cut the mesh and not the string, so a rebuild brings back all five letters,
  // 30 vertices, and the length of 10 is lowered to 5. The stream is cleared first so that the
  // count covers this build alone.
  EXPECT_EQ(s.size(), 30u);
  EXPECT_EQ(len->length(), 5);
}

}  // namespace
