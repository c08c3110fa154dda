// The cutting worker on its own: many cuts from the calling thread and its
// own threads at once, each handed back exactly once, the threads named and
// stopped cleanly. Written to run clean under the thread sanitizer: the only
// shared state is what the worker and the handlers lock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/render/mesh.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/solids.h"
#include "game/cutting/auto_reset_event.h"
#include "game/cutting/cut_worker.h"

namespace Orvane::cuttingtest {
namespace {

using namespace std::chrono_literals;

// What came back from the worker, under a lock.
struct Returns {
  // Guards both lists and the thread ids. It is not recursive, so a test that already holds it
  // must read the list sizes directly: calling total() or WaitFor() then would lock it twice.
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<CutRecordPtr> cut, failed;
  std::set<std::thread::id> threads;
  size_t total() {
    std::lock_guard lock(mutex);
    return cut.size() + failed.size();
  }
  // The condition is tested under the lock before sleeping, so records that arrived before the
  // call are counted and no wake-up is missed. Returns false if fewer than n came back within the
  // limit.
  bool WaitFor(size_t n, std::chrono::seconds limit = 30s) {
    std::unique_lock lock(mutex);
    return cv.wait_for(lock, limit, [&] { return cut.size() + failed.size() >= n; });
  }
  // The handler keeps a pointer to this object and a reference to the list, so a Returns must
  // outlive its worker. The tests declare it first, which has it destroyed last. The list should
  // be one of the two members, as WaitFor counts only those.
  CutWorker::Handler Into(std::vector<CutRecordPtr>& list) {
    return [this, &list](CutRecordPtr r) {
      {
        std::lock_guard lock(mutex);
        list.push_back(std::move(r));
        threads.insert(std::this_thread::get_id());
      }
      // Notifies after the inner scope has released the lock, so a woken waiter does not run
      // straight into a mutex that is still held.
      cv.notify_all();
    };
  }
};

// The result is const and shared, so many records, cut on different threads at once, can refer to
// one mesh.
std::shared_ptr<const eng::Mesh> MeshOf(const eng::SliceMesh& m) {
  auto mesh = std::make_shared<eng::Mesh>("Solid");
  eng::CopyToMesh(m, *mesh);
  return mesh;
}

CutRecordPtr Record(std::shared_ptr<const eng::Mesh> mesh, eng::Vector3 point, eng::Vector3 normal) {
  auto r = std::make_shared<CutRecord>();
  r->mesh = std::move(mesh);
  r->plane = CutPlane{point, normal};
  return r;
}

TEST(AutoResetEvent, OneSetLetsOneWaitThroughAndThenItIsClosedAgain) {
  AutoResetEvent e;
  EXPECT_FALSE(e.WaitOne(1ms));
  e.Set();
  e.Set();  // already set: no second pass
  EXPECT_TRUE(e.WaitOne(1ms));
  EXPECT_FALSE(e.WaitOne(1ms));
  // A reset takes back a set that nobody has used yet, so the wait after it times out.
  e.Set();
  e.Reset();
  EXPECT_FALSE(e.WaitOne(1ms));
}

// Nothing has to make sure the threads are waiting before the set: if it comes first, the event
// stays open for whichever thread arrives first. Either way exactly one of the three passes.
TEST(AutoResetEvent, ASetWakesAThreadAlreadyWaitingAndCloseReleasesEveryone) {
  AutoResetEvent e;
  std::atomic<int> through{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 3; ++i)
    waiters.emplace_back([&] {
      if (e.WaitOne()) ++through;
    });
  e.Set();
  // Polls up to 200 times with a millisecond between, and leaves as soon as one thread is through.
  for (int i = 0; i < 200 && through.load() == 0; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(through.load(), 1);
  // Must come before the joins: the two threads still waiting have no time limit and would never
  // end otherwise.
  e.Close();
  for (auto& t : waiters) t.join();
  EXPECT_EQ(through.load(), 1) << "a closed event lets waiters go without passing them";
  EXPECT_FALSE(e.WaitOne());
}

TEST(CutWorker, ThreadsAreNamedByIndexAndDefaultToOnePerProcessor) {
  Returns r;
  CutWorker three(r.Into(r.cut), r.Into(r.failed), 3);
  EXPECT_EQ(three.threadCount(), 3);
  EXPECT_EQ(three.threadNames(), (std::vector<std::string>{"Cutting thread0", "Cutting thread1", "Cutting thread2"}));
  CutWorker all(r.Into(r.cut), r.Into(r.failed));
  EXPECT_EQ(all.threadCount(), CutWorker::ProcessorCount());
  EXPECT_GE(CutWorker::ProcessorCount(), 1);
}

// The caller adds 240 tasks over three shared meshes while four threads take them. Record
// addresses collected in a set show that none came back twice, and its final size shows that none
// was lost.
TEST(CutWorker, EveryTaskIsTakenByExactlyOneThreadWhileTheCallerKeepsAdding) {
  Returns r;
  constexpr int kTasks = 240;
  {
    CutWorker worker(r.Into(r.cut), r.Into(r.failed), 4);
    const auto sphere = MeshOf(eng::SliceSolids::Sphere(0.5f, 24, 12));
    const auto box = MeshOf(eng::SliceSolids::Box({1, 1, 1}, 3));
    const auto holed = MeshOf(eng::SliceSolids::HoledSolid());
    std::vector<CutRecordPtr> sent;
    for (int i = 0; i < kTasks; ++i) {
      // Runs from -0.5 up to just under 0.5, so the planes shift and tilt a little from one task
      // to the next.
      const float t = float(i) / kTasks - 0.5f;
      const auto& mesh = i % 3 == 0 ? sphere : i % 3 == 1 ? box : holed;
      // Every seventh plane misses.
      const eng::Vector3 point = i % 7 == 0 ? eng::Vector3(0, 9, 0) : eng::Vector3(t * 0.8f, t * 0.3f, 0);
      sent.push_back(Record(mesh, point, eng::Vec3::Normalized(eng::Vector3(0.3f, 1, t))));
      worker.Cut(sent.back());
      // The short pauses let the threads catch up now and then, so tasks arrive both at a busy
      // worker and at one that may be idle.
      if (i % 40 == 0) std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(r.WaitFor(kTasks));
    // Taken only after WaitFor, which locks the same mutex. Being declared after the worker, this
    // lock is released before the worker is destroyed, so a handler still running can finish.
    std::lock_guard lock(r.mutex);
    std::set<CutRecord*> seen;
    for (const auto& c : r.cut) {
      EXPECT_TRUE(seen.insert(c.get()).second) << "handed back twice";
      EXPECT_TRUE(c->success);
      EXPECT_GE(c->pieces.size(), 2u);
    }
    for (const auto& f : r.failed) {
      EXPECT_TRUE(seen.insert(f.get()).second) << "handed back twice";
      EXPECT_FALSE(f->success);
      EXPECT_TRUE(f->pieces.empty());
    }
    EXPECT_EQ(seen.size(), size_t(kTasks));
    // The planes that miss are those for i = 0, 7, and so on to 238, which makes 35; (240 + 6) / 7
    // rounds down to the same number.
    EXPECT_EQ(r.failed.size(), size_t((kTasks + 6) / 7));
    EXPECT_GT(r.threads.size(), 1u) << "a burst spreads over the threads";
    EXPECT_EQ(r.threads.count(std::this_thread::get_id()), 0u);
  }
  // Counted again once the worker is gone, to show that stopping it handed nothing back a second
  // time.
  EXPECT_EQ(r.total(), size_t(kTasks));
}

// With a single thread, the good box can only be cut if that thread survived the two bad requests
// before it. Three answers are awaited for four calls, because the null record gives none.
TEST(CutWorker, ABadRequestIsReportedAsAFailureAndTheThreadGoesOn) {
  Returns r;
  CutWorker worker(r.Into(r.cut), r.Into(r.failed), 1);
  worker.Cut(Record(nullptr, {0, 0, 0}, {0, 1, 0}));
  auto broken = std::make_shared<eng::Mesh>("Broken");
  broken->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Index 7 lies beyond the three vertices, whose valid indices are 0 to 2.
  broken->SetTriangles({0, 1, 7});
  worker.Cut(Record(broken, {0, 0, 0}, {0, 1, 0}));
  worker.Cut(Record(MeshOf(eng::SliceSolids::Box()), {0, 0, 0}, {0, 1, 0}));
  worker.Cut(nullptr);  // not a cut record: ignored
  ASSERT_TRUE(r.WaitFor(3));
  std::lock_guard lock(r.mutex);
  EXPECT_EQ(r.failed.size(), 2u);
  ASSERT_EQ(r.cut.size(), 1u);
  for (const auto& f : r.failed) EXPECT_STRNE(f->reason, "");
}

// 21 tasks are sent: one heavy ball and 20 boxes. Each must end up either in the list SetUp
// returns or with a handler.
TEST(CutWorker, SetUpDropsQueuedTasksAndGivesTheirRecordsBack) {
  Returns r;
  CutWorker worker(r.Into(r.cut), r.Into(r.failed), 1);
  // Keep the one thread busy so that the rest stay queued.
  worker.Cut(Record(MeshOf(eng::SliceSolids::Sphere(0.5f, 400, 200)), {0, 0, 0}, {0, 1, 0}));
  const auto box = MeshOf(eng::SliceSolids::Box());
  for (int i = 0; i < 20; ++i) worker.Cut(Record(box, {0, 0, 0}, {0, 1, 0}));
  const std::vector<CutRecordPtr> dropped = worker.SetUp();
  EXPECT_EQ(worker.queuedCount(), 0u);
  // Leaves room for two tasks to have been taken before the call, the ball and perhaps one box: 21
  // - 2 = 19.
  EXPECT_GE(dropped.size(), 19u);
  ASSERT_TRUE(r.WaitFor(21 - dropped.size()));
  // Gives a dropped task that was cut all the same time to show up, which would push the sum below
  // past 21.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(dropped.size() + r.total(), 21u) << "every task either came back or was dropped, none both";
}

// How many balls get done depends on timing, so only the upper bound of 40 is checked. What
// matters is that the count stands still after the scope has closed.
TEST(CutWorker, DestroyingItWhileItCutsStopsTheThreads) {
  Returns r;
  const auto ball = MeshOf(eng::SliceSolids::Sphere(0.5f, 200, 100));
  {
    CutWorker worker(r.Into(r.cut), r.Into(r.failed), 4);
    for (int i = 0; i < 40; ++i) worker.Cut(Record(ball, {0, 0.01f * float(i), 0}, {0, 1, 0}));
    std::this_thread::sleep_for(2ms);
  }
  const size_t after = r.total();
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(r.total(), after) << "nothing runs once the worker is gone";
  EXPECT_LE(after, 40u);
}

// The restart comes while boxes may still be queued. All ten must come back, whether the first
// thread or the new ones cut them.
TEST(CutWorker, InitializeAgainRestartsTheThreadsKeepingQueuedWork) {
  Returns r;
  CutWorker worker(r.Into(r.cut), r.Into(r.failed), 1);
  const auto box = MeshOf(eng::SliceSolids::Box());
  for (int i = 0; i < 10; ++i) worker.Cut(Record(box, {0, 0, 0}, {0, 1, 0}));
  worker.Initialize(2);
  EXPECT_EQ(worker.threadCount(), 2);
  ASSERT_TRUE(r.WaitFor(10));
}

TEST(CutWorker, CutProcCutsInTheMeshsOwnSpace) {
  // The mesh stands 10 to the right and doubled: a world plane at x = 10.5
  // cuts it a quarter of the way in.
  Returns r;
  CutWorker worker(r.Into(r.cut), r.Into(r.failed), 1);
  auto record = Record(MeshOf(eng::SliceSolids::Box()), {10.5f, 0, 0}, {1, 0, 0});
  record->localToWorld = glm::scale(glm::translate(eng::Matrix4x4(1.0f), eng::Vector3(10, 0, 0)), eng::Vector3(2));
  MeshCut cut;
  // Called directly, so the cut runs on the test's own thread and the answer is there on return,
  // with no wait needed.
  worker.CutProc(cut, record);
  std::lock_guard lock(r.mutex);
  ASSERT_EQ(r.cut.size(), 1u);
  // The unit box spans -0.5 to 0.5, which the matrix places at 9 to 11 in the world. The plane at
  // 10.5 becomes (10.5 - 10) / 2 = 0.25 in mesh space, leaving pieces 0.75 and 0.25 wide. Without
  // the matrix the plane would miss the box.
  float smallest = 1e9f;
  for (const auto& p : r.cut[0]->pieces) smallest = std::min(smallest, p.boundsMax.x - p.boundsMin.x);
  EXPECT_NEAR(smallest, 0.25f, 1e-5f);
}

}  // namespace
}  // namespace Orvane::cuttingtest
