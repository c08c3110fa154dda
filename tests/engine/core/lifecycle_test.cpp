/*
 * Drives a World frame by frame and checks when component hooks run, when destroyed objects really
 * go, and how clocks, random numbers and per-phase systems behave. The lifecycle tests build
 * objects holding Probe components, call world.Frame, then read the hook names the probes left in
 * a static journal. Since that journal is shared, tests empty it with Take before the step they
 * want to observe. Two local components, one that spawns and destroys objects and one that throws,
 * disturb an update pass from within.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "test_components.h"

using coretest::Probe;
using eng::GameObject;
using eng::World;

namespace {
// Copies the journal before clearing it, so each call returns just the hooks recorded since the
// last one.
std::vector<std::string> Take() {
  auto j = Probe::journal();
  Probe::journal().clear();
  return j;
}
using J = std::vector<std::string>;
}  // namespace

class Lifecycle : public ::testing::Test {
 protected:
  // The journal is static and outlives each test's world, so hooks left by an earlier test would
  // otherwise appear in this one.
  void SetUp() override { Probe::journal().clear(); }
  World world;
};

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
  GameObject* g = GameObject::Create("a");
  g->AddComponent<Probe>()->label = "p";  // Awake/OnEnable ran with the default label
  EXPECT_EQ(Take(), (J{"probe.Awake", "probe.OnEnable"}));
  world.Frame(0.02f);
  EXPECT_EQ(Take(), (J{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
  world.Frame(0.01f);  // too short for a physics step
  EXPECT_EQ(Take(), (J{"p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  // The child's own flag is still true, but its parent is inactive, so even Awake is held back
  // until the parent is activated.
  child->AddComponent<Probe>();
  world.Frame(0.02f);
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  EXPECT_EQ(Take(), (J{"probe.Awake", "probe.OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(Take(), (J{"probe.OnDisable"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
  GameObject* g = GameObject::Create("doomed");
  Probe* p = g->AddComponent<Probe>();
  eng::Ref<GameObject> handle(g);
  eng::Ref<Probe> probe(p);
  // Discards Awake and OnEnable so that the later checks see only what destruction causes.
  Take();

  world.Destroy(g);
  EXPECT_TRUE(handle) << "still there until the frame ends";
  EXPECT_TRUE(Take().empty());
  world.Frame(0.02f);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(probe);
  EXPECT_EQ(handle.get(), nullptr);
  // Destroyed before its first update: it never starts.
  EXPECT_EQ(Take(), (J{"probe.OnDisable", "probe.OnDestroy"}));
}

TEST_F(Lifecycle, DelayedDestructionCountsGameTime) {
  GameObject* g = GameObject::Create("later");
  eng::Ref<GameObject> handle(g);
  world.Destroy(g, 0.1f);
  // Four frames of 0.02 add up to 0.08, short of the 0.1 delay; the next frame of 0.03 brings the
  // clock to 0.11 and the object goes.
  for (int i = 0; i < 4; ++i) world.Frame(0.02f);
  EXPECT_TRUE(handle);
  world.Frame(0.03f);
  EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, DestroyingAParentTakesItsChildren) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  eng::Ref<GameObject> c(child);
  world.Destroy(parent);
  world.Frame(0.02f);
  EXPECT_FALSE(c);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  GameObject* g = GameObject::Create("keeper");
  Probe* p = g->AddComponent<Probe>();
  eng::Ref<Probe> ref(p);
  // Passing the component instead of its object removes just the component; the object can still
  // be found by name.
  world.Destroy(p);
  world.Frame(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(GameObject::Find("keeper"), g);
}

// A component that destroys itself and makes a new object in the middle of a
// pass must not disturb the others.
class Spawner : public eng::Component {
  ENG_COMPONENT(Spawner, eng::Component)
 public:
  // Adds an object and then marks its own for destruction, both while the update pass is still
  // running.
  void Update() override {
    GameObject::Create("spawned")->AddComponent<Probe>()->label = "spawned";
    eng::Destroy(gameObject());
  }
};
ENG_REGISTER(Spawner)

TEST_F(Lifecycle, PassSurvivesObjectsMadeAndDestroyedDuringIt) {
  // Made before the "after" probe, so in a pass that follows creation order the changes happen
  // while that probe still waits for its turn.
  GameObject::Create("s")->AddComponent<Spawner>();
  GameObject* after = GameObject::Create("after");
  after->AddComponent<Probe>()->label = "after";
  Take();
  world.Frame(0.01f);
  J j = Take();
  EXPECT_NE(std::find(j.begin(), j.end(), "after.Update"), j.end());
  EXPECT_EQ(std::find(j.begin(), j.end(), "spawned.Update"), j.end()) << "new components wait a frame";
  // The probe spawned in the first frame gets its Start here, one frame after it was made.
  world.Frame(0.01f);
  j = Take();
  EXPECT_NE(std::find(j.begin(), j.end(), "spawned.Start"), j.end()) << testing::PrintToString(j);
  EXPECT_EQ(GameObject::Find("s"), nullptr);
}

class Thrower : public eng::Component {
  ENG_COMPONENT(Thrower, eng::Component)
 public:
  // The exception leaves Update, so the frame has to catch it for the test to go on at all.
  void Update() override { throw std::runtime_error("boom"); }
};
ENG_REGISTER(Thrower)

TEST_F(Lifecycle, AFailingUpdateIsReportedAndTheFrameGoesOn) {
  GameObject::Create("bad")->AddComponent<Thrower>();
  GameObject::Create("good")->AddComponent<Probe>()->label = "good";
  Take();
  eng::ScopedLogCapture log;
  world.Frame(0.01f);
  // The log must name the object as well as the exception text, so that the failing component can
  // be traced.
  EXPECT_TRUE(log.contains("bad")) << log.text();
  EXPECT_TRUE(log.contains("boom"));
  J j = Take();
  EXPECT_NE(std::find(j.begin(), j.end(), "good.Update"), j.end());
}

TEST_F(Lifecycle, LookupsByNameTagAndHierarchy) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid");
  GameObject* leaf = GameObject::Create("leaf");
  mid->transform()->SetParent(root->transform());
  leaf->transform()->SetParent(mid->transform());
  leaf->setTag("Character");
  Probe* p = leaf->AddComponent<Probe>();
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), p);
  // The search upwards begins at the component's own object, so the leaf's transform is found
  // before that of "mid".
  EXPECT_EQ(p->GetComponentInParent<eng::Transform>(), leaf->transform());
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Character").size(), 1u);
  EXPECT_EQ(root->transform()->Find("mid/leaf"), leaf->transform());
  // Switching off "mid" hides the leaf too, although the leaf's own flag stays set. Only the call
  // that passes true still reaches it.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), p);
  EXPECT_EQ(GameObject::Find("leaf"), nullptr) << "inactive objects are not found by name";
}

TEST(Time, ScaledAndUnscaledClocks) {
  World world;
  eng::Time::setTimeScale(0.5f);
  world.Frame(0.1f);
  // Game time is the real step times the scale: 0.1 * 0.5 = 0.05.
  EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(eng::Time::time(), 0.05f);
  EXPECT_EQ(eng::Time::frameCount(), 1);
  world.Frame(5.0f);  // a stall is capped for game time only
  // The 5 second stall counts as at most a third of a second, then is halved by the scale to about
  // 0.167; uncapped it would be 2.5. The small addend allows for float rounding.
  EXPECT_LE(eng::Time::deltaTime(), 0.5f / 3.0f + 1e-6f);
  EXPECT_FLOAT_EQ(eng::Time::unscaledTime(), 5.1f);
}

TEST(Random, RangesAndSeeds) {
  World world;
  // The same seed must give the same five floats again, compared exactly and not within a
  // tolerance.
  eng::Random::InitState(42);
  std::vector<float> a;
  for (int i = 0; i < 5; ++i) a.push_back(eng::Random::Range(0.0f, 1.0f));
  eng::Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a[size_t(i)], eng::Random::Range(0.0f, 1.0f));
  bool sawTop = false;
  for (int i = 0; i < 2000; ++i) {
    // The integer range leaves out its upper bound, so 2 is the highest value to expect, and over
    // 2000 draws it is practically certain to appear.
    int v = eng::Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawTop |= v == 2;
  }
  EXPECT_TRUE(sawTop);
  // An empty range gives back its bound, for integers and floats alike.
  EXPECT_EQ(eng::Random::Range(5, 5), 5);
  EXPECT_EQ(eng::Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(WorldSystems, ASystemMayAddSystemsAndAFailureIsLoggedNotFatal) {
  World world;
  std::vector<std::string> order;
  world.AddSystem(eng::FramePhase::AfterUpdate, [&] {
    order.push_back("first");
    // Enough additions to move the list while this system still runs.
    if (order.size() == 1)
      for (int i = 0; i < 64; ++i) world.AddSystem(eng::FramePhase::EndOfFrame, [] {});
  });
  // Sits between the other two systems, so "third" in the result proves that the exception did not
  // end the phase.
  world.AddSystem(eng::FramePhase::AfterUpdate, [&] { throw std::runtime_error("bad system"); });
  world.AddSystem(eng::FramePhase::AfterUpdate, [&] { order.push_back("third"); });
  eng::ScopedLogCapture log;
  world.Frame(0.01f);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
  EXPECT_TRUE(log.contains("bad system"));
}
