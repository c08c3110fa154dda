// What each tween kind writes, and how kinds are authored in documents.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/camera.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/ui/tween/tween_alpha.h"
#include "game/ui/tween/tween_camera_size.h"
#include "game/ui/tween/tween_color.h"
#include "game/ui/tween/tween_material.h"
#include "game/ui/tween/tween_position.h"
#include "game/ui/tween/tween_rotation.h"
#include "game/ui/tween/tween_scale.h"
#include "game/ui/tween/tween_text_font_size.h"
#include "game/ui/tween/tween_timescale.h"
#include "tests/game/ui/ui_test_util.h"

using namespace Orvane;

namespace {

// The world comes from WorldTest. UiObject makes an object whose transform is a RectTransform
// instead of a plain one, which the layout, text and image cases need. Most cases call UpdateValue
// directly, so no frame has to run and the factor is exactly the one written in the test.
class TweenKindsTest : public uitest::WorldTest {
 protected:
  eng::GameObject* UiObject(const char* name) {
    return world.CreateObject(name, nullptr, &eng::RectTransform::StaticType());
  }
};

// The factor goes to UpdateValue as it stands, without passing through a curve, so it may lie
// beyond 1.
struct FontCase {
  float from, to, factor;
  int size;
};

class TextSizeTable : public TweenKindsTest, public ::testing::WithParamInterface<FontCase> {};

// The tween is given no pointer to the Text; it has to find the one on its own object. The
// interpolated float is cast down to the integer fontSize, and that cut is what the table pins.
TEST_P(TextSizeTable, SizeIsCutTowardZero) {
  const FontCase& k = GetParam();
  eng::GameObject* g = UiObject("Label");
  auto* text = g->AddComponent<eng::Text>();
  auto* t = g->AddComponent<Tween_TextFontSize>();
  t->_from = k.from;
  t->_to = k.to;
  t->UpdateValue(k.factor);
  EXPECT_EQ(text->fontSize, k.size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextSizeTable,
                         ::testing::Values(FontCase{20, 30, 0.55f, 25}, FontCase{20, 30, 0.59f, 25},
                                           FontCase{20, 30, 1.0f, 30}, FontCase{20, 30, 1.2f, 32},
                                           FontCase{-20, -30, 0.55f, -25}));

// The flags in frozen stand for x, y and z in that order and are copied to _is_nvalid. A true flag
// means the axis is left as it was.
struct PositionCase {
  const char* name;
  std::array<bool, 3> frozen;
  eng::Vector3 expected;
};

class LocalPositionTable : public TweenKindsTest, public ::testing::WithParamInterface<PositionCase> {};

// The parent sits at 100 on each axis so that a mix-up of spaces shows: writing the halfway point
// (5, 5, 5) as a world position would leave a local position of -95 per axis.
TEST_P(LocalPositionTable, FlaggedAxesKeepTheirCoordinate) {
  const PositionCase& k = GetParam();
  eng::GameObject* parent = eng::GameObject::Create("Parent");
  parent->transform()->localPosition = {100, 100, 100};
  eng::GameObject* g = eng::GameObject::Create("Moved");
  g->transform()->SetParent(parent->transform(), false);
  // The three starting coordinates differ from each other and from the halfway value 5, so a kept
  // axis can't be mistaken for a written one.
  g->transform()->localPosition = {1, 7, 3};
  auto* t = g->AddComponent<Tween_Position>();
  t->_from = {0, 0, 0};
  t->_to = {10, 10, 10};
  t->_is_nvalid = k.frozen;
  t->UpdateValue(0.5f);
  EXPECT_EQ(g->transform()->localPosition, k.expected) << k.name;
}

// With y flagged, x and z move to 5 and y stays 7; with x and z flagged, they stay 1 and 3 and y
// moves to 5. The lambda turns the case name into the test's suffix, so names must be unique and
// hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Axes, LocalPositionTable,
                         ::testing::Values(PositionCase{"none", {false, false, false}, {5, 5, 5}},
                                           PositionCase{"y", {false, true, false}, {5, 7, 5}},
                                           PositionCase{"xz", {true, false, true}, {1, 5, 3}},
                                           PositionCase{"all", {true, true, true}, {1, 7, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// One kind writes to three possible places. A RectTransform gets its anchoredPosition from x and
// y, _is_world selects the world position, and otherwise the local position is written, as
// LocalPositionTable checks.
TEST_F(TweenKindsTest, PositionPrefersTheLayoutRectangleThenWorldThenLocal) {
  eng::GameObject* ui = UiObject("Panel");
  auto* t = ui->AddComponent<Tween_Position>();
  t->_to = {40, -20, 9};
  t->UpdateValue(1.0f);
  // transform() hands back the base type, so the cast is needed to reach anchoredPosition. It
  // can't be null here because UiObject asked for a RectTransform.
  auto* rect = dynamic_cast<eng::RectTransform*>(ui->transform());
  EXPECT_EQ(rect->anchoredPosition, eng::Vector2(40, -20));

  eng::GameObject* parent = eng::GameObject::Create("Parent");
  parent->transform()->localPosition = {0, 10, 0};
  eng::GameObject* g = eng::GameObject::Create("World");
  g->transform()->SetParent(parent->transform(), false);
  auto* w = g->AddComponent<Tween_Position>();
  w->_is_world = true;
  w->_is_nvalid = {true, true, true};  // only the local form looks at these
  w->_to = {2, 4, 6};
  w->UpdateValue(0.5f);
  // Half of the way from the default start 0 to 4 is a world y of 2. Under a parent at y 10 that
  // is a local y of -8, which proves the world form was used and that the flags did not hold the
  // axis.
  EXPECT_NEAR(g->transform()->position().y, 2.0f, 1e-5);
  EXPECT_NEAR(g->transform()->localPosition.y, -8.0f, 1e-5);
}

// Half of the x target 80 would be 40, but the frozen axis keeps the 10 it had before the tween
// was added. The z axis is free and goes from the default 0 to 45.
TEST_F(TweenKindsTest, RotationKeepsFrozenAxes) {
  eng::GameObject* g = eng::GameObject::Create("Spinner");
  g->transform()->setLocalEulerAngles({10, 0, 0});
  auto* t = g->AddComponent<Tween_Rotation>();
  t->_to = {80, 0, 90};
  t->_is_freeze_x = true;
  t->UpdateValue(0.5f);
  eng::Vector3 e = g->transform()->localEulerAngles();
  EXPECT_NEAR(e.x, 10.0f, 1e-3);
  EXPECT_NEAR(e.z, 45.0f, 1e-3);
}

// A curve may rise above 1 to make a bounce, and the scale has to follow it: 2 times 1.25 gives
// 2.5 instead of stopping at 2.
TEST_F(TweenKindsTest, ScaleOvershootsWithTheCurve) {
  eng::GameObject* g = eng::GameObject::Create("Bouncy");
  auto* t = g->AddComponent<Tween_Scale>();
  t->_from = {0, 0, 0};
  t->_to = {2, 2, 2};
  t->UpdateValue(1.25f);  // lerp is not clamped
  EXPECT_EQ(g->transform()->localScale, eng::Vector3(2.5f, 2.5f, 2.5f));
}

// The group sits on a child of the tweened object, so the search must reach below the object
// itself. Once a group is found, the image on the panel keeps its alpha of 1 even though it is
// nearer.
TEST_F(TweenKindsTest, AlphaPrefersTheCanvasGroupThenTheGraphicAndKeepsColour) {
  eng::GameObject* panel = UiObject("Panel");
  eng::GameObject* inner = UiObject("Inner");
  inner->transform()->SetParent(panel->transform());
  auto* group = inner->AddComponent<eng::CanvasGroup>();
  auto* image = panel->AddComponent<eng::Image>();
  image->color = {0.2f, 0.4f, 0.6f, 1.0f};
  auto* t = panel->AddComponent<Tween_Alpha>();
  t->UpdateValue(0.25f);
  EXPECT_FLOAT_EQ(group->alpha, 0.25f);
  EXPECT_EQ(image->color.a, 1.0f);

  eng::GameObject* plain = UiObject("Plain");
  auto* img = plain->AddComponent<eng::Image>();
  img->color = {0.2f, 0.4f, 0.6f, 1.0f};
  auto* t2 = plain->AddComponent<Tween_Alpha>();
  // With no group the graphic's colour is written, and just its alpha: the default range is 0 to
  // 1, so 0.5 is the alpha itself and red, green and blue stay.
  t2->UpdateValue(0.5f);
  EXPECT_EQ(img->color, eng::Color(0.2f, 0.4f, 0.6f, 0.5f));
  // _temp_color holds the colour last written to the graphic.
  EXPECT_EQ(t2->_temp_color, img->color);
}

// Both renderers start on one shared material. A tween that wrote into it would recolour each
// object using it, so the update has to give the renderer a material of its own first.
TEST_F(TweenKindsTest, RendererColoursChangeThisObjectsOwnMaterialOnly) {
  auto shared = eng::Material::Create("Paint");
  eng::GameObject* a = eng::GameObject::Create("A");
  eng::GameObject* b = eng::GameObject::Create("B");
  for (eng::GameObject* g : {a, b}) g->AddComponent<eng::MeshRenderer>()->setSharedMaterial(shared);
  auto* t = a->AddComponent<Tween_Color>();
  t->_from = {1, 0, 0, 1};
  t->_to = {0, 0, 1, 1};
  t->UpdateValue(0.5f);
  // Halfway from red to blue gives 0.5 in both channels. The other object still shows the
  // untouched white.
  EXPECT_EQ(a->GetComponent<eng::MeshRenderer>()->sharedMaterial()->color(), eng::Color(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(b->GetComponent<eng::MeshRenderer>()->sharedMaterial()->color(), eng::Color::white());

  auto* f = b->AddComponent<Tween_MaterialFloat>();
  f->_target_property_name = "_Glow";
  f->_to = 4;
  f->UpdateValue(0.25f);
  // A quarter of the way from 0 to 4 is 1 on this object's material, while the shared one still
  // reads 0 for the same property.
  EXPECT_FLOAT_EQ(b->GetComponent<eng::MeshRenderer>()->sharedMaterial()->GetFloat("_Glow"), 1.0f);
  EXPECT_EQ(shared->GetFloat("_Glow"), 0.0f);
}

// AuthoringDefaults takes the camera's present size as the start value, so a new tween begins
// where the camera already is. That size is 5, hence 10 halfway to 15.
TEST_F(TweenKindsTest, CameraSizeFollowsTheLerp) {
  eng::GameObject* g = eng::GameObject::Create("Cam");
  auto* cam = g->AddComponent<eng::Camera>();
  auto* t = g->AddComponent<Tween_CameraSize>();
  t->AuthoringDefaults();
  EXPECT_EQ(t->_from, cam->orthographicSize);
  t->_to = 15;
  t->UpdateValue(0.5f);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 10.0f);
}

// This tween changes the very scale that would slow it. Run on scaled time it could never leave 0,
// so a new component must already have _is_ignore_timescale set.
TEST_F(TweenKindsTest, TimescaleTweenRunsAtTimeScaleZero) {
  eng::Time::setTimeScale(0);
  eng::GameObject* g = eng::GameObject::Create("Slow");
  auto* t = g->AddComponent<Tween_Timescale>();
  EXPECT_TRUE(t->_is_ignore_timescale);
  t->_curve = eng::AnimationCurve::Linear(0, 0, 1, 1);
  t->_from = 0;
  t->_to = 1;
  t->Play(false);
  // Play writes the start value at once; two frames of 0.25 s out of a one second duration then
  // bring the scale to 0.5.
  EXPECT_EQ(eng::Time::timeScale(), 0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.5f);
  t->UpdateValue(3.0f);  // the factor is clamped
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

// A document names the component by $type and its fields by their member names. Arrays fill
// vectors, the number 2 selects PingPong, and each curve key is a list of four numbers, the last
// being the outgoing tangent. Fields left out keep their defaults.
TEST_F(TweenKindsTest, KindsAreAuthoredInDocuments) {
  eng::Json doc = eng::Json::parse(R"({
    "name": "Badge",
    "components": [
      { "$type": "Orvane.Tween_Scale", "$enabled": false, "_group_name": "in", "_from": [0.5, 0.5, 1],
        "_to": [1, 1, 1], "_duration": 0.25, "_delay": 0.1, "_play_type": 2,
        "_curve": [[0, 0, 0, 2], [1, 1, 0, 0]], "_is_ignore_timescale": true },
      { "$type": "Orvane.Tween_Alpha", "_group_name": "out", "_from": 1, "_to": 0 }
    ]})");
  eng::GameObject* g = eng::Prefab::Load(doc, "badge test");
  ASSERT_NE(g, nullptr);
  auto* s = g->GetComponent<Tween_Scale>();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->enabled());
  EXPECT_EQ(s->_group_name, "in");
  EXPECT_EQ(s->_from, eng::Vector3(0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(s->_duration, 0.25f);
  EXPECT_FLOAT_EQ(s->_delay, 0.1f);
  EXPECT_EQ(s->_play_type, Tween::ePlayType::PingPong);
  EXPECT_TRUE(s->_is_ignore_timescale);
  EXPECT_EQ(s->_curve.length(), 2);
  EXPECT_FLOAT_EQ(s->_curve.keys()[0].outTangent, 2.0f);
  auto* a = g->GetComponent<Tween_Alpha>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->_from, 1.0f);
  EXPECT_EQ(a->_to, 0.0f);
  // The default curve is the S-shaped ease: flat at both ends, half way at the middle.
  Tween_Alpha fresh;
  EXPECT_FLOAT_EQ(fresh._curve.Evaluate(0.5f), 0.5f);
  // A straight line would give exactly 0.1 here, so a smaller value shows the slow start.
  EXPECT_LT(fresh._curve.Evaluate(0.1f), 0.1f);
  // Outside 0 to 1 the curve holds its end values, so a time slightly past the end still gives a
  // factor inside the range.
  EXPECT_EQ(fresh._curve.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(fresh._curve.Evaluate(2.0f), 1.0f);
}

}  // namespace
