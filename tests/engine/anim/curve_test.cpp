/*
 * Checks AnimationCurve as a function of time, as an ordered list of keys and as a field loaded
 * from and saved to JSON. Evaluation is cubic Hermite between neighbouring keys and holds the end
 * values outside them. The loading tests go through FieldCodec with a LoadContext, whose problem
 * count tells a good document from a bad one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/anim/animation_curve.h"
#include "engine/assets/assets.h"
#include "engine/core/world.h"

using eng::AnimationCurve;
using eng::Json;
using eng::Keyframe;

namespace {
struct Point {
  float t, expected;
};

void ExpectCurve(const AnimationCurve& c, std::initializer_list<Point> points, const char* what) {
  for (const Point& p : points) EXPECT_NEAR(c.Evaluate(p.t), p.expected, 1e-5f) << what << " at " << p.t;
}
}  // namespace

TEST(AnimationCurveTest, ValuesAtKeysBetweenThemAndPastTheEnds) {
  ExpectCurve(AnimationCurve::EaseInOut(0, 0, 1, 1),
              {{-1, 0}, {0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}, {5, 1}}, "ease");
  ExpectCurve(AnimationCurve::Linear(1, 2, 3, 6), {{0, 2}, {1, 2}, {2, 4}, {2.5f, 5}, {3, 6}, {4, 6}}, "linear");
  // Hermite with a steep start and a flat arrival: 0.25 from the tangent, 0.5 from the end value.
  ExpectCurve(AnimationCurve({Keyframe{0, 0, 0, 2}, Keyframe{1, 1, 0, 0}}), {{0.5f, 0.75f}}, "tangents");
  // Three keys: each segment uses its own two keys.
  AnimationCurve up_down({Keyframe{0, 0, 0, 0}, Keyframe{1, 10, 0, 0}, Keyframe{3, 0, 0, 0}});
  // The second segment is 2 s long, so time 2 is its middle and gives 5, halfway from 10 down to
  // 0.
  ExpectCurve(up_down, {{1, 10}, {0.5f, 5}, {2, 5}, {3, 0}}, "three keys");
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite tangent turns the segment into a step: the value stays 1 until the next key is
  // reached.
  ExpectCurve(AnimationCurve({Keyframe{0, 1, 0, inf}, Keyframe{1, 3, inf, 0}}), {{0.99f, 1}, {1, 3}}, "step");
  ExpectCurve(AnimationCurve(), {{0, 0}, {1, 0}}, "empty");
  ExpectCurve(AnimationCurve({Keyframe{2, 7, 0, 0}}), {{0, 7}, {9, 7}}, "one key");
  // A NaN time gives a plain 0 and does not spread into the result.
  EXPECT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(std::nanf("")), 0.0f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
  AnimationCurve c({Keyframe{1, 1, 0, 0}, Keyframe{0, 0, 0, 0}});
  EXPECT_EQ(c.keys().front().time, 0.0f);
  // AddKey returns the index where the key landed, here between 0 and 1. At a taken time it
  // returns -1 and the old value of 9 stays.
  EXPECT_EQ(c.AddKey(0.5f, 9), 1);
  EXPECT_EQ(c.AddKey(0.5f, 3), -1) << "a key already sits there";
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 9);
  c.RemoveKey(1);
  EXPECT_EQ(c.length(), 2);
}

// Curves as fields of documents, in each accepted form.
TEST(AnimationCurveTest, DocumentsInEveryForm) {
  struct Case {
    const char* json;
    float at;
    float expected;
  };
  // Keys without tangents get flat ones, and pairs may come out of order. Four numbers are time,
  // value, in tangent and out tangent. Tangents are slopes per second, scaled by the segment's
  // length: the last case gives 0.3125 + 0.28125 - 0.09375 = 0.5, and without the factor of 2 on
  // the tangents it would give 0.40625.
  const Case cases[] = {
      {R"({ "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] })", 0.25f, 0.15625f},
      {R"([ [1, 1], [0, 0] ])", 0.25f, 0.15625f},
      {R"([ [0, 0, 1, 1], [2, 2, 1, 1] ])", 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    AnimationCurve curve;
    eng::LoadContext ctx("curve");
    eng::FieldCodec<AnimationCurve>::Load(curve, Json::parse(c.json), ctx);
    EXPECT_EQ(ctx.problems(), 0) << c.json;
    EXPECT_NEAR(curve.Evaluate(c.at), c.expected, 1e-5f) << c.json;
  }
}

TEST(AnimationCurveTest, AMalformedCurveIsReportedAndLeavesTheFieldAsItWas) {
  for (const char* bad : {R"({ "points": [] })", R"([ [0] ])", R"([ [0, "a"] ])", "12", R"([ { "time": "x" } ])"}) {
    // The field starts as a real curve, so one that was cleared by a failed load would be noticed.
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::LoadContext ctx("curve");
    eng::FieldCodec<AnimationCurve>::Load(curve, Json::parse(bad), ctx);
    EXPECT_GT(ctx.problems(), 0) << bad;
    EXPECT_EQ(curve, AnimationCurve::EaseInOut(0, 0, 1, 1)) << bad;
  }
}

TEST(AnimationCurveTest, WrittenAndReadBackUnchanged) {
  // In and out tangents differ within each key, so swapping them on the way out or back would
  // break the equality.
  AnimationCurve c({Keyframe{0, 0.1f, 0.5f, -2}, Keyframe{1.5f, 3, 1, 0}});
  Json j;
  eng::SaveContext save;
  eng::FieldCodec<AnimationCurve>::Save(c, j, save);
  AnimationCurve back;
  eng::LoadContext load("curve");
  eng::FieldCodec<AnimationCurve>::Load(back, j, load);
  EXPECT_EQ(back, c);
}

TEST(AnimationCurveTest, ANameCopiesACurveAsset) {
  // The process id keeps test processes that run at the same time out of each other's directories.
  auto dir = std::filesystem::temp_directory_path() / ("orvane-curve-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Curves");
  std::ofstream(dir / "Curves" / "EaseOut.curve.json") << R"([ [0, 0, 2, 2], [1, 1, 0, 0] ])";
  {
    eng::World world;
    eng::AssetSettings s;
    s.resourcesRoot = dir;
    eng::Assets::current().Configure(s);
    AnimationCurve curve;
    eng::LoadContext ctx("curve");
    eng::FieldCodec<AnimationCurve>::Load(curve, Json("EaseOut"), ctx);
    EXPECT_EQ(ctx.problems(), 0);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, 1e-5f);
    // The same context is used again, so the count of 1 comes from this load alone, the first
    // having left it at 0.
    eng::FieldCodec<AnimationCurve>::Load(curve, Json("Curves/Missing"), ctx);
    EXPECT_EQ(ctx.problems(), 1);
  }
  // The checks above are EXPECT and not ASSERT, so a failed one still reaches this cleanup.
  std::filesystem::remove_all(dir);
}
