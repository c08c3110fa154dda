// The cutting worker the way a stage drives it, for the thread sanitizer:
// the main thread queues cuts, the threads hand the records back through a
// locked queue, and the main thread turns the pieces into meshes and cuts
// them again (the pieces' buffers came out of a thread's own slicer), all
// while the worker is set up, restarted with another thread count or
// destroyed in the middle of cutting. A round passes when every record came
// back once or was given back by a set-up, never both, and nothing arrives
// once the worker is gone.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/render/mesh.h"
#include "engine/slice/mesh_adapter.h"
#include "engine/slice/solids.h"
#include "game/cutting/cut_worker.h"

namespace Orvane::threadtest {
namespace {

using namespace std::chrono_literals;

// Where the threads leave their answers: the slicer component's queue.
struct HandBack {
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<CutRecordPtr> finished;
  size_t arrived = 0;

  CutWorker::Handler Handler() {
    return [this](CutRecordPtr r) {
      {
        std::lock_guard lock(mutex);
        finished.push_back(std::move(r));
        ++arrived;
      }
      cv.notify_one();
    };
  }
  std::deque<CutRecordPtr> Take(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex);
    cv.wait_for(lock, wait, [this] { return !finished.empty(); });
    std::deque<CutRecordPtr> out;
    out.swap(finished);
    return out;
  }
  size_t arrivedCount() {
    std::lock_guard lock(mutex);
    return arrived;
  }
};

std::shared_ptr<const eng::Mesh> MeshOf(const eng::SliceMesh& m) {
  auto mesh = std::make_shared<eng::Mesh>("Solid");
  eng::CopyToMesh(m, *mesh);
  return mesh;
}

CutRecordPtr Request(std::shared_ptr<const eng::Mesh> mesh, int i) {
  auto r = std::make_shared<CutRecord>();
  r->mesh = std::move(mesh);
  const float t = float(i % 17) / 17.0f - 0.5f;
  r->plane = CutPlane{eng::Vector3(t * 0.5f, t * 0.2f, 0), eng::Vec3::Normalized(eng::Vector3(0.4f, 1, t))};
  return r;
}

// A piece made into a mesh on the main thread, with its welded ids, as the
// slicer does before a piece is cut again.
CutRecordPtr Recut(eng::SlicePiece& piece, int i) {
  auto mesh = std::make_shared<eng::Mesh>("Piece");
  mesh->SetVertices(std::move(piece.positions));
  mesh->SetNormals(std::move(piece.normals));
  mesh->SetUVs(std::move(piece.uvs));
  mesh->SetColors(std::move(piece.colors));
  mesh->SetSubMeshCount(int(piece.subMeshes.size()));
  for (size_t s = 0; s < piece.subMeshes.size(); ++s) mesh->SetTriangles(std::move(piece.subMeshes[s]), int(s));
  auto r = Request(std::move(mesh), i);
  r->topology = std::make_shared<const std::vector<uint32_t>>(std::move(piece.topology));
  return r;
}

enum class Interrupt { None, SetUp, Restart, Destroy };

struct Round {
  const char* name;
  int threads;
  Interrupt interrupt;
};

class CutWorkerStress : public ::testing::TestWithParam<Round> {};

TEST_P(CutWorkerStress, EveryRecordComesBackOnceOrIsGivenBack) {
  const Round& round = GetParam();
  constexpr int kFirst = 48;   // cuts queued at once
  constexpr int kRecuts = 48;  // pieces cut again as their answers come in
  const auto ball = MeshOf(eng::SliceSolids::Sphere(0.5f, 20, 10));
  const auto box = MeshOf(eng::SliceSolids::Box({1, 1, 1}, 2));

  HandBack back;
  std::set<const CutRecord*> sent, answered, dropped;
  // Every record stays alive to the end, so no address is used twice.
  std::vector<CutRecordPtr> kept;
  {
    auto worker = std::make_unique<CutWorker>(back.Handler(), back.Handler(), round.threads);
    for (int i = 0; i < kFirst; ++i) {
      auto r = Request(i % 2 ? ball : box, i);
      sent.insert(r.get());
      kept.push_back(r);
      worker->Cut(std::move(r));
    }
    int recuts = 0;
    bool interrupted = false;
    const auto give_up = std::chrono::steady_clock::now() + 60s;
    while (answered.size() + dropped.size() < sent.size() && std::chrono::steady_clock::now() < give_up) {
      for (CutRecordPtr& r : back.Take(20ms)) {
        EXPECT_TRUE(answered.insert(r.get()).second) << "a record came back twice";
        if (!r->success || recuts >= kRecuts) continue;
        for (eng::SlicePiece& piece : r->pieces) {
          if (recuts >= kRecuts) break;
          auto again = Recut(piece, recuts++);
          sent.insert(again.get());
          kept.push_back(again);
          worker->Cut(std::move(again));
        }
      }
      // Half way through, the interruption comes from the main thread while
      // the threads are busy.
      if (!interrupted && answered.size() >= sent.size() / 2) {
        interrupted = true;
        switch (round.interrupt) {
          case Interrupt::None: break;
          case Interrupt::SetUp:
            for (const CutRecordPtr& r : worker->SetUp()) EXPECT_TRUE(dropped.insert(r.get()).second);
            break;
          case Interrupt::Restart: worker->Initialize(round.threads + 1); break;
          case Interrupt::Destroy: {
            worker.reset();
            // What was queued is dropped with the worker; what was cut came back.
            for (CutRecordPtr& r : back.Take(0ms)) EXPECT_TRUE(answered.insert(r.get()).second);
            const size_t after = back.arrivedCount();
            std::this_thread::sleep_for(10ms);
            EXPECT_EQ(back.arrivedCount(), after) << "an answer came after the worker was destroyed";
            for (const auto* r : sent)
              if (!answered.count(r)) dropped.insert(r);
            break;
          }
        }
        if (!worker) break;
      }
    }
  }
  for (const auto* r : answered) EXPECT_EQ(dropped.count(r), 0u) << "a record both came back and was given back";
  EXPECT_EQ(answered.size() + dropped.size(), sent.size()) << "records lost";
  if (round.interrupt == Interrupt::None) {
    EXPECT_EQ(dropped.size(), 0u);
    EXPECT_GT(sent.size(), size_t(kFirst)) << "no piece was cut again";
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, CutWorkerStress,
                         ::testing::Values(Round{"one_thread", 1, Interrupt::None},
                                           Round{"four_threads", 4, Interrupt::None},
                                           Round{"set_up_while_cutting", 3, Interrupt::SetUp},
                                           Round{"restart_while_cutting", 2, Interrupt::Restart},
                                           Round{"destroyed_while_cutting", 4, Interrupt::Destroy}),
                         [](const ::testing::TestParamInfo<Round>& info) { return std::string(info.param.name); });

// Many workers made and destroyed at once, each from its own thread: nothing
// is shared between them but the process.
TEST(CutWorkerStress, WorkersOnSeveralThreadsAtOnceStayApart) {
  const auto box = MeshOf(eng::SliceSolids::Box());
  std::vector<std::thread> owners;
  std::vector<size_t> counts(4, 0);
  for (size_t o = 0; o < counts.size(); ++o)
    owners.emplace_back([&, o] {
      for (int life = 0; life < 5; ++life) {
        HandBack back;
        {
          CutWorker worker(back.Handler(), back.Handler(), 2);
          for (int i = 0; i < 6; ++i) worker.Cut(Request(box, i));
          while (back.arrivedCount() < 6) back.Take(20ms);
        }
        counts[o] += back.arrivedCount();
      }
    });
  for (auto& t : owners) t.join();
  for (size_t c : counts) EXPECT_EQ(c, 30u);
}

}  // namespace
}  // namespace Orvane::threadtest
