/*
 * Runs an Animator against a small sword controller written as JSON. Each test writes parameters
 * or calls Play, advances the world by chosen steps, then reads back the state info and the
 * transforms the clips drive. A written State shows its effect after a frame, while Play changes
 * the current state before one. The expected numbers follow from the clip keys, the blend lengths
 * and the sum of the steps, so a change to kController or to a step shifts them.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

using eng::Animator;
using eng::AnimatorController;
using eng::Json;

namespace {
// The sword: a blade that rises while drawn (y = time in seconds over a
// two-second clip), a sheath that grows, a glow that comes on half way.
const char* kController = R"({
  "parameters": [ { "name": "State", "type": "int" }, { "name": "Speed", "type": "float", "default": 1 },
                  { "name": "Hit", "type": "trigger" } ],
  "blend": 0.125,
  "layers": [ { "name": "Base Sword Layer", "defaultState": "Idle", "states": [
    { "name": "Idle", "number": 0, "clip": { "wrapMode": "loop", "length": 1, "tracks": [
        { "path": "Blade", "property": "localPosition", "keys": [ { "time": 0, "value": [0, 0, 0] } ] } ] } },
    { "name": "DrawnSword", "number": 1, "blend": 0.25,
      "clip": { "tracks": [
        { "path": "Blade", "property": "localPosition", "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 2, "value": [0, 2, 0] } ] },
        { "path": "Sheath", "property": "localScale", "keys": [ { "time": 0, "value": [1, 1, 1] }, { "time": 2, "value": [3, 3, 3] } ] },
        { "path": "Blade/Glow", "property": "active", "keys": [ { "time": 0, "value": false }, { "time": 1, "value": true } ] } ] },
      "exit": { "to": "Idle", "at": 1, "blend": 0.5 } },
    { "name": "PutSword", "number": 2, "blend": 0.25, "clip": { "tracks": [
        { "path": "Blade", "property": "localPosition", "keys": [ { "time": 0, "value": [0, -1, 0] } ] } ] } } ] } ]
})";

// GoogleTest builds a new fixture for each test, so no state or pose carries over. The object
// names and nesting must match the track paths in kController, which is why Glow hangs below
// Blade.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sword = eng::GameObject::Create("Sword");
    blade = Child("Blade", sword);
    sheath = Child("Sheath", sword);
    glow = Child("Glow", blade);
    // Glow is off before the animator is added, so off is the rest value it returns to under Idle,
    // which has no track for it.
    glow->SetActive(false);
    animator = sword->AddComponent<Animator>();
    animator->controller = AnimatorController::FromJson(Json::parse(kController), "Sword", "sword");
  }
  eng::GameObject* Child(const char* name, eng::GameObject* parent) {
    eng::GameObject* g = eng::GameObject::Create(name);
    g->transform()->SetParent(parent->transform(), false);
    return g;
  }
  // Frame times are multiples of 1/8 s so that times add up exactly.
  void Frame(float dt = 0.125f) { world.Frame(dt); }
  float BladeY() const { return blade->transform()->localPosition.y; }
  eng::AnimatorStateInfo Current() { return animator->GetCurrentAnimatorStateInfo(0); }
  eng::AnimatorStateInfo Next() { return animator->GetNextAnimatorStateInfo(0); }

  eng::World world;
  eng::GameObject *sword, *blade, *sheath, *glow;
  Animator* animator;
};
}  // namespace

TEST_F(AnimatorTest, TheStateParameterMovesThroughABlendAndTheExitComesBack) {
  Frame();
  EXPECT_TRUE(Current().IsName("Base Sword Layer.Idle"));
  EXPECT_TRUE(Current().IsName("Idle"));
  EXPECT_EQ(Current().fullPathHash, Animator::StringToHash("Base Sword Layer.Idle"));

  animator->SetInteger("State", 1);
  EXPECT_FALSE(animator->IsInTransition(0)) << "writes take effect at the next evaluation";
  // One step of 0.125 s is half of DrawnSword's 0.25 s blend. The target clip already runs while
  // it blends in: 0.125 s of its 2 s is a normalised time of 0.0625.
  Frame();
  ASSERT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(Current().IsName("Idle"));
  EXPECT_TRUE(Next().IsName("DrawnSword"));
  EXPECT_FLOAT_EQ(Next().normalizedTime, 0.0625f);
  EXPECT_FLOAT_EQ(BladeY(), 0.0625f) << "half way from Idle's 0 to DrawnSword's 0.125";

  // The blend is now full, and DrawnSword keeps the 0.25 s it gathered while blending, which is
  // 0.125 of the clip. Glow's key at 1 s is still ahead.
  Frame();
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(Current().IsName("DrawnSword"));
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.125f);
  EXPECT_FLOAT_EQ(BladeY(), 0.25f);
  EXPECT_FALSE(glow->activeSelf());

  animator->SetFloat("Speed", 2);
  Frame();
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.25f) << "Speed 2 plays twice as fast";
  EXPECT_FLOAT_EQ(Current().speedMultiplier, 2.0f);
  animator->SetFloat("Speed", 0);
  Frame();
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.25f) << "Speed 0 holds";

  animator->SetFloat("Speed", 1);
  // Six steps of 0.25 s add 1.5 s to the 0.5 s already played and land exactly on the clip's end.
  // The exit starts in that frame with no weight on Idle yet, so the blade still shows the full 2.
  for (int i = 0; i < 6; ++i) Frame(0.25f);
  EXPECT_FLOAT_EQ(BladeY(), 2.0f);
  EXPECT_TRUE(glow->activeSelf());
  ASSERT_TRUE(animator->IsInTransition(0)) << "normalised time 1 starts the exit";
  EXPECT_TRUE(Current().IsName("DrawnSword"));
  EXPECT_TRUE(Next().IsName("Idle"));

  // Half of the 0.5 s exit blend: the blade is midway from 2 to Idle's 0, and the sheath midway
  // from 3 to its rest scale of 1.
  Frame(0.25f);
  EXPECT_FLOAT_EQ(BladeY(), 1.0f);
  EXPECT_FLOAT_EQ(sheath->transform()->localScale.x, 2.0f);
  Frame(0.25f);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(Current().IsName("Idle"));
  EXPECT_FLOAT_EQ(sheath->transform()->localScale.x, 1.0f) << "what Idle does not animate goes back to rest";
  EXPECT_FALSE(glow->activeSelf());

  animator->SetInteger("State", 1);
  Frame();
  EXPECT_TRUE(Next().IsName("DrawnSword")) << "writing the number again enters the state again";
}

TEST_F(AnimatorTest, WritingTheNumberOfTheStateItIsInChangesNothing) {
  animator->SetInteger("State", 1);
  Frame();
  Frame();
  ASSERT_TRUE(Current().IsName("DrawnSword"));
  // DrawnSword is still current, so this write must neither restart the clip nor blend the state
  // into itself. Three steps of 0.125 s make 0.375 s, and 0.375 / 2 = 0.1875 shows that time ran
  // straight on.
  animator->SetInteger("State", 1);
  Frame();
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.1875f);
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndUnknownStatesAreIgnored) {
  animator->Play("Base Sword Layer.PutSword");
  EXPECT_TRUE(Current().IsName("PutSword"));
  EXPECT_FALSE(animator->IsInTransition(0));
  Frame();
  EXPECT_FLOAT_EQ(BladeY(), -1.0f);

  // A start at 0.5 is 1 s into the 2 s clip, where the blade is at 1. The zero step that follows
  // applies the pose without moving time on.
  animator->Play(Animator::StringToHash("DrawnSword"), 0, 0.5f);
  Frame(0);
  EXPECT_FLOAT_EQ(BladeY(), 1.0f);
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5f);

  eng::ScopedLogCapture log;
  animator->Play("Base Sword Layer.Nowhere");
  EXPECT_TRUE(Current().IsName("DrawnSword"));
  EXPECT_TRUE(log.contains("no state")) << log.text();
  EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Nowhere")));
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Base Sword Layer.Idle")));
}

TEST_F(AnimatorTest, AnInterruptedBlendGoesOnFromWhatIsShown) {
  animator->SetInteger("State", 1);
  Frame();
  ASSERT_FLOAT_EQ(BladeY(), 0.0625f);
  animator->SetInteger("State", 2);
  // A tiny step isolates the moment of interruption. PutSword's weight is (1/1024) / 0.25 = 1/256,
  // which moves the blade from 0.0625 to about 0.058. Starting from DrawnSword's own pose, near
  // 0.125, would miss the tolerance.
  Frame(1.0f / 1024);
  EXPECT_NEAR(BladeY(), 0.0625f, 0.01f) << "no jump when a blend is interrupted";
  EXPECT_TRUE(Current().IsName("DrawnSword"));
  EXPECT_TRUE(Next().IsName("PutSword"));
  Frame(0.25f);
  EXPECT_TRUE(Current().IsName("PutSword"));
  EXPECT_FLOAT_EQ(BladeY(), -1.0f);
}

TEST_F(AnimatorTest, DeactivationStartsOverWhileDisablingPauses) {
  animator->SetInteger("State", 1);
  animator->SetFloat("Speed", 2);
  Frame();
  Frame();
  animator->setEnabled(false);
  float paused = Current().normalizedTime;
  Frame();
  EXPECT_FLOAT_EQ(Current().normalizedTime, paused);
  animator->setEnabled(true);
  Frame();
  EXPECT_GT(Current().normalizedTime, paused);

  // Switching the object off and on brings back the default state and the parameters' defaults
  // without a frame. The blade is checked only after the next frame, which writes Idle's pose.
  sword->SetActive(false);
  sword->SetActive(true);
  EXPECT_TRUE(Current().IsName("Idle"));
  EXPECT_EQ(animator->GetInteger("State"), 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
  Frame();
  EXPECT_FLOAT_EQ(BladeY(), 0.0f);
}

TEST_F(AnimatorTest, ParametersAreListedAndMisuseIsIgnored) {
  std::vector<std::string> names;
  for (const auto& p : animator->parameters()) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"State", "Speed", "Hit"}));
  EXPECT_EQ(animator->parameters()[0].nameHash, Animator::StringToHash("State"));

  animator->SetTrigger("Hit");
  EXPECT_TRUE(animator->GetBool("Hit"));
  animator->ResetTrigger("Hit");
  EXPECT_FALSE(animator->GetBool("Hit"));
  // Neither write changes anything, and reading an undeclared int gives 0, so a caller cannot tell
  // it from a parameter that holds 0.
  animator->SetFloat("State", 3);  // wrong type
  animator->SetInteger("Nothing", 3);
  EXPECT_EQ(animator->GetInteger("State"), 0);
  EXPECT_EQ(animator->GetInteger("Nothing"), 0);

  auto bare = AnimatorController::FromJson(
      Json::parse(R"({ "layers": [ { "states": [ { "name": "Idle", "number": 0 } ] } ] })"), "bare", "bare");
  // The controller is swapped on an animator already in use, and the reads below see the new one
  // without a frame in between.
  animator->controller = bare;
  ASSERT_EQ(animator->parameterCount(), 2) << "State and Speed are there without being declared";
  EXPECT_EQ(animator->parameters()[0].type, eng::AnimatorParameterType::Int);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
  EXPECT_EQ(animator->GetLayerName(0), "Base Layer");
  EXPECT_TRUE(Current().IsName("Base Layer.Idle"));
  EXPECT_FLOAT_EQ(Current().length, 1.0f) << "a state without a clip lasts a second";
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTimeIsStopped) {
  world.time().timeScale = 0;
  animator->SetInteger("State", 1);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(Next().normalizedTime, 0.0f);
  // The frame now counts in full despite the scale of 0: 0.125 / 2 = 0.0625. A single frame leaves
  // the blend half done, so DrawnSword is still read through Next.
  animator->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
  Frame();
  EXPECT_FLOAT_EQ(Next().normalizedTime, 0.0625f);
}

TEST_F(AnimatorTest, ALaterLayerOverridesOnlyWhatItAnimatesByItsWeight) {
  auto c = AnimatorController::FromJson(Json::parse(kController), "Sword", "sword");
  auto upper = AnimatorController::FromJson(Json::parse(R"({ "layers": [ { "name": "Upper", "weight": 0.5, "states": [
      { "name": "Big", "clip": { "tracks": [
        { "path": "Sheath", "property": "localScale", "keys": [ { "time": 0, "value": [5, 5, 5] } ] } ] } } ] } ] })"),
                                            "upper", "upper");
  // The added layer comes after the base layer and so is applied over it. Finish is called once
  // the layers are complete and before the animator gets the controller.
  c->layers.push_back(upper->layers[0]);
  c->Finish();
  animator->controller = c;
  // At 1 s the base layer has the sheath at 2, and 2 + (5 - 2) * 0.5 = 3.5. Upper has no blade
  // track, so the blade keeps its base value in full.
  animator->Play("DrawnSword", 0, 0.5f);
  Frame(0);
  EXPECT_FLOAT_EQ(BladeY(), 1.0f);
  EXPECT_FLOAT_EQ(sheath->transform()->localScale.x, 3.5f) << "half way from the base layer's 2 to 5";
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
}
