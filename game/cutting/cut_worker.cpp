#include "game/cutting/cut_worker.h"

#include <utility>

#if defined(__linux__)
#include <pthread.h>
#endif

#include "engine/slice/mesh_adapter.h"

namespace Orvane {

namespace {

void NameThisThread(const std::string& name) {
#if defined(__linux__)
  // The system keeps 15 characters of a thread name.
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
#else
  (void)name;
#endif
}

}  // namespace

CutWorker::CutWorker(Handler on_cutted, Handler on_failed, int thread_num)
    : OnCutted(std::move(on_cutted)), OnFailed(std::move(on_failed)) {
  Initialize(thread_num);
}

CutWorker::~CutWorker() { _Stop(); }

int CutWorker::ProcessorCount() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : int(n);
}

void CutWorker::Initialize(int thread_num) {
  _Stop();
  const int count = thread_num > 0 ? thread_num : ProcessorCount();
  _putNotification = std::make_unique<AutoResetEvent>(false);
  // The names are all in place before a thread reads its own.
  _thread_names.clear();
  for (int i = 0; i < count; ++i) _thread_names.push_back(std::string(kThreadName) + std::to_string(i));
  _threadpool.reserve(size_t(count));
  for (int i = 0; i < count; ++i) _threadpool.emplace_back([this, i] { _Loop(i); });
  // Tasks queued before a restart are still there for the new threads.
  std::lock_guard lock(_queue_mutex);
  if (!_taskQueue.empty()) _putNotification->Set();
}

void CutWorker::_Stop() {
  if (_putNotification) _putNotification->Close();
  for (std::thread& t : _threadpool)
    if (t.joinable()) t.join();
  _threadpool.clear();
}

std::vector<CutRecordPtr> CutWorker::SetUp() {
  std::deque<CutTask> dropped;
  {
    std::lock_guard lock(_queue_mutex);
    dropped.swap(_taskQueue);
  }
  std::vector<CutRecordPtr> records;
  records.reserve(dropped.size());
  for (CutTask& t : dropped)
    if (t.Args) records.push_back(std::move(t.Args));
  return records;
}

void CutWorker::EnqueueTask(CutRecordPtr info) {
  CutTask task;
  task.Callback = [this](MeshCut& mesh_cut, CutRecordPtr args) { CutProc(mesh_cut, std::move(args)); };
  task.Args = std::move(info);
  {
    std::lock_guard lock(_queue_mutex);
    _taskQueue.push_back(std::move(task));
  }
  if (_putNotification) _putNotification->Set();
}

size_t CutWorker::queuedCount() const {
  std::lock_guard lock(_queue_mutex);
  return _taskQueue.size();
}

void CutWorker::_Loop(int index) {
  NameThisThread(_thread_names[size_t(index)]);
  MeshCut mesh_cut;
  AutoResetEvent& event = *_putNotification;
  for (;;) {
    CutTask task;
    bool more = false;
    {
      std::unique_lock lock(_queue_mutex);
      if (!_taskQueue.empty()) {
        task = std::move(_taskQueue.front());
        _taskQueue.pop_front();
        more = !_taskQueue.empty();
      }
    }
    if (!task.Callback) {
      if (!event.WaitOne()) return;
      continue;
    }
    // One Set wakes one thread; pass the wake-up on while work is left so
    // that a burst of cuts spreads over the threads.
    if (more) event.Set();
    task.Callback(mesh_cut, std::move(task.Args));
    if (event.isClosed()) return;
  }
}

void CutWorker::CutProc(MeshCut& mesh_cut, CutRecordPtr args) const {
  if (!args) return;
  bool ok = false;
  try {
    if (!args->mesh) {
      args->status = eng::SliceStatus::BadMesh;
      args->reason = "no mesh to cut";
    } else {
      eng::SliceInput input = eng::SliceInputOf(*args->mesh);
      if (args->topology && args->topology->size() == input.positions.size()) {
        input.topology = *args->topology;
        input.connected = true;
      }
      const eng::SlicePlane world{args->plane.position, args->plane.normal};
      const bool cut = mesh_cut.Cut(input, world, args->localToWorld);
      eng::SliceOutput& out = mesh_cut.output();
      args->status = out.status;
      args->reason = out.reason;
      if (cut && out.pieceCount > 0) {
        // The pieces' buffers move into the record and on into the piece
        // meshes; the slicer grows new ones for its next cut.
        args->pieces.resize(out.pieceCount);
        for (size_t i = 0; i < out.pieceCount; ++i) std::swap(args->pieces[i], out.pool[i]);
        ok = true;
      }
    }
  } catch (...) {
    args->pieces.clear();
    args->status = eng::SliceStatus::BadMesh;
    args->reason = "the cut threw";
    ok = false;
  }
  args->success = ok;
  const Handler& handler = ok ? OnCutted : OnFailed;
  if (handler) handler(std::move(args));
}

}  // namespace Orvane
