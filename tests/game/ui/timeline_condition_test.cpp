/*
 * Checks how condition regions steer a playing timeline: when the playhead reaches the end of an
 * incomplete region, the region's action lets it pass, loops it back or sends it to a time or
 * label. The fixture first gathers regions on one track of an asset, then Play creates a director
 * for that asset and starts it. World frames move the playhead from there. The manager found on
 * the director's object answers queries and accepts completion by label or for the active region,
 * so it can be used only after Play. Listener counts show what happened in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ui/timeline/condition_track.h"
#include "game/ui/timeline/playable_director.h"
#include "game/ui/timeline/timeline_bind_objects.h"
#include "game/ui/timeline/timeline_condition_manager.h"

using namespace Orvane;

namespace {

// Event counts of one region. The listeners keep a pointer to it, so it must outlive the frames
// played. A rewind is counted when the end of an incomplete region is reached, even if the action
// then lets the playhead pass.
struct Counts {
  int start = 0, end = 0, rewind = 0;
};

class TimelineConditionTest : public ::testing::Test {
 protected:
  // A condition track with regions given as (label, start, end, action).
  std::shared_ptr<ConditionClip> AddRegion(std::string label, double start, double end, ActionData action,
                                           Counts* counts = nullptr) {
    auto clip = std::make_shared<ConditionClip>();
    clip->label = std::move(label);
    clip->action = std::move(action);
    if (counts) {
      clip->actionStart.AddListener([counts] { ++counts->start; });
      clip->actionEnd.AddListener([counts] { ++counts->end; });
      clip->actionRewind.AddListener([counts] { ++counts->rewind; });
    }
    // The track wants a duration, not an end: a region from 2.5 to 3.0 becomes a clip at 2.5 that
    // lasts 0.5.
    track->CreateClip(clip, start, end - start, "Region");
    return clip;
  }
  void Play() {
    director = eng::GameObject::Create("Director")->AddComponent<PlayableDirector>();
    // Playback must start with the explicit call below, once the asset has been assigned.
    director->playOnAwake = false;
    director->playableAsset = asset;
    director->Play();
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  // Needs Play to have run, because the director is null until then.
  TimelineConditionManager* manager() { return director->GetComponent<TimelineConditionManager>(); }

  eng::World world;
  std::shared_ptr<TimelineAsset> asset = std::make_shared<TimelineAsset>();
  // Initialised from the asset, so it has to stay declared after it.
  ConditionTrack* track = asset->CreateTrack<ConditionTrack>("Conditions");
  PlayableDirector* director = nullptr;
};

TEST_F(TimelineConditionTest, LoopRegionHoldsUntilCompletedThenPasses) {
  Counts c;
  AddRegion("wait", 1.0, 2.0, {ActionMode::Loop, 0, ""}, &c);
  // Gives the timeline content beyond 2.0, the end of the looping region.
  AddRegion("after", 2.5, 3.0, {ActionMode::None, 0, ""});
  Play();
  Frames(45);  // 4.5 s of play: the region is reached and looped several times
  EXPECT_GE(director->time(), 1.0);
  EXPECT_LT(director->time(), 2.0);
  EXPECT_EQ(c.start, 1);
  EXPECT_EQ(c.end, 0);
  // The end at 2.0 is met after about 2, 3 and 4 seconds of play, which gives three rewinds. The
  // start event does not fire again on these loops.
  EXPECT_GE(c.rewind, 3);
  EXPECT_FALSE(manager()->IsConditionWithLabel("wait"));
  ASSERT_NE(manager()->GetConditionWithActive(), nullptr);
  EXPECT_EQ(manager()->GetConditionWithActive()->getLabel(), "wait");

  const int rewinds = c.rewind;
  manager()->CompleteWithLabel("wait");
  EXPECT_TRUE(manager()->IsConditionWithLabel("wait"));
  // Twelve frames are 1.2 s, longer than the one-second region, so the end is passed wherever in
  // the loop the playhead stood.
  Frames(12);
  EXPECT_GT(director->time(), 2.0);
  EXPECT_EQ(c.rewind, rewinds);
  EXPECT_EQ(c.end, 1);
  EXPECT_FALSE(manager()->GetConditionWithLabel("wait")->active);
}

struct ActionCase {
  const char* name;
  ActionData action;
  bool completeAfter;     // the region counts as completed once its end is reached
  double timeAfterJump;   // where the playhead is in the frame that reached the end
};

class TimelineActionTest : public TimelineConditionTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(TimelineActionTest, EndOfIncompleteRegionRunsItsAction) {
  const ActionCase& k = GetParam();
  Counts c;
  AddRegion("a", 0.0, 1.0, k.action, &c);
  // Serves as the jump target at 3.0 and keeps the timeline going past the end of the first
  // region.
  AddRegion("b", 3.0, 4.0, {ActionMode::Loop, 0, ""});
  Play();
  // 0.1 s frames reach 1.0 on the tenth; allow for float steps by checking the
  // frame after the end was first reached.
  int frames = 0;
  // Stops at the first rewind event and gives up after 20 frames, or 2 s, so a missing event fails
  // the test instead of hanging it.
  while (c.rewind == 0 && frames < 20) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(c.rewind, 1) << k.name;
  // The jump takes effect in the frame that found the end: GoToTime already reads 2.25 here, not
  // some later position.
  EXPECT_NEAR(director->time(), k.timeAfterJump, 1e-4) << k.name;
  EXPECT_EQ(manager()->GetConditionWithLabel("a")->complete, k.completeAfter) << k.name;
}

// Actions that move the playhead leave the region incomplete. None, and a label that matches no
// region, complete it and leave the playhead at 1.0.
INSTANTIATE_TEST_SUITE_P(
    Actions, TimelineActionTest,
    ::testing::Values(ActionCase{"None passes", {ActionMode::None, 0, ""}, true, 1.0},
                      ActionCase{"Loop goes back to the start", {ActionMode::Loop, 0, ""}, false, 0.0},
                      ActionCase{"GoToTime jumps", {ActionMode::GoToTime, 2.25, ""}, false, 2.25},
                      ActionCase{"GoToLabel jumps to that region", {ActionMode::GoToLabel, 0, "b"}, false, 3.0},
                      ActionCase{"GoToLabel without such a region passes", {ActionMode::GoToLabel, 0, "zz"}, true,
                                 1.0}),
    [](const auto& info) {
      // Test names may hold just letters, digits and underscores, so "None passes" becomes
      // "None_passes". The cast matters because isalnum is undefined for negative char values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(TimelineConditionTest, GoToLabelWithoutTargetPassesAfterTheFirstTime) {
  Counts c;
  AddRegion("a", 0.0, 1.0, {ActionMode::GoToLabel, 0, "missing"}, &c);
  AddRegion("tail", 4.0, 5.0, {});
  Play();
  Frames(25);
  // The failed jump raises the rewind event once and completes the region, so the end event
  // follows and playback goes on.
  EXPECT_EQ(c.rewind, 1);
  EXPECT_EQ(c.end, 1);
  EXPECT_GT(director->time(), 1.0);
}

TEST_F(TimelineConditionTest, LabelsDefaultToTheClipIndexAndShowInTheDisplayName) {
  AddRegion("", 0.0, 1.0, {});
  AddRegion("named", 1.0, 2.0, {});
  AddRegion("", 2.0, 3.0, {});
  Play();
  // Display names are filled in when Play builds the graph. The index counts named clips too, so
  // the second unlabelled clip is [2] and not [1].
  EXPECT_EQ(track->clips()[0]->displayName, "Region : [0]");
  EXPECT_EQ(track->clips()[1]->displayName, "Region : [named]");
  EXPECT_EQ(track->clips()[2]->displayName, "Region : [2]");
  ASSERT_NE(manager()->GetConditionWithLabel("2"), nullptr);
  EXPECT_EQ(manager()->GetConditionWithLabel("2")->getTimeStart(), 2.0);
  // Making the graph again keeps a single suffix.
  director->Stop();
  director->Play();
  EXPECT_EQ(track->clips()[1]->displayName, "Region : [named]");
  EXPECT_EQ(ConditionTrack::DisplayName("Intro : [x]", "y"), "Intro : [y]");
  // A lone closing bracket is not a suffix, so the name is kept whole and the label is appended.
  EXPECT_EQ(ConditionTrack::DisplayName("Odd]", "y"), "Odd] : [y]");
}

TEST_F(TimelineConditionTest, QueriesOnMissingConditions) {
  AddRegion("a", 0.5, 1.0, {ActionMode::Loop, 0, ""});
  Play();
  TimelineConditionManager* m = manager();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->IsConditionWithLabel("nothing"));
  EXPECT_EQ(m->GetConditionWithLabel("nothing"), nullptr);
  EXPECT_EQ(m->GetConditionWithActive(), nullptr);  // before the region starts
  EXPECT_FALSE(m->IsConditionWithActive());
  m->CompleteWithLabel("nothing");  // harmless
  // The playhead is still before 0.5, so there is no active region and "a" must stay incomplete.
  m->CompleteWithActive();
  EXPECT_FALSE(m->IsConditionWithLabel("a"));
  // Seven frames bring the playhead to about 0.7, inside the region from 0.5 to 1.0.
  Frames(7);
  ASSERT_NE(m->GetConditionWithActive(), nullptr);
  m->CompleteWithActive();
  EXPECT_TRUE(m->IsConditionWithActive());
  EXPECT_TRUE(m->IsConditionWithLabel("a"));
}

TEST_F(TimelineConditionTest, RestartingTheGraphClearsCompletion) {
  AddRegion("a", 0.0, 1.0, {ActionMode::Loop, 0, ""});
  Play();
  manager()->CompleteWithLabel("a");
  director->Stop();
  // The asset and its clips are the same as before, so completion has to be cleared when playback
  // starts again.
  director->Play();
  EXPECT_FALSE(manager()->IsConditionWithLabel("a"));
}

TEST_F(TimelineConditionTest, BindObjectsBindsTheFirstExistingObjectPerTrack) {
  TrackAsset* actors = asset->CreateTrack<TrackAsset>("Actors");
  eng::GameObject* hero = eng::GameObject::Create("Hero");
  Play();
  auto* bind = director->gameObject()->AddComponent<TimelineBindObjects>();
  // Entries are tried in order: "Nobody" finds no object and is passed over, then "Hero" is bound.
  // The entry without an object name leaves its track unbound.
  bind->list = {{"Actors", "Nobody"}, {"Actors", "Hero"}, {"Conditions", ""}};
  bind->Excute();
  EXPECT_EQ(director->GetGenericBinding(actors), hero);
  EXPECT_EQ(director->GetGenericBinding(track), nullptr);
}

}  // namespace
