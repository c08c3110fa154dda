#pragma once
// The background threads that cut meshes: one per processor unless told
// otherwise, named "Cutting thread" followed by their index. The caller adds
// cut records to one shared queue; each thread waits on an auto-reset event,
// takes the oldest task under the queue's lock (so every task is taken by
// exactly one thread) and cuts with its own MeshCut. The result goes to
// OnCutted or OnFailed on that thread: they must only hand the record over.
//
// A cut that throws is reported through OnFailed and the thread keeps
// running. Destroying the worker stops its threads after the cut each one is
// in the middle of; queued tasks are dropped.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/cutting/auto_reset_event.h"
#include "game/cutting/cut_record.h"
#include "game/cutting/mesh_cut.h"

namespace Orvane {

class CutWorker {
 public:
  using Handler = std::function<void(CutRecordPtr)>;

  struct CutTask {
    std::function<void(MeshCut&, CutRecordPtr)> Callback;
    CutRecordPtr Args;
  };

  static constexpr const char* kThreadName = "Cutting thread";

  // `thread_num` ≤ 0: one thread per processor (at least one). The handlers
  // are fixed for the worker's life, so the threads read them without a lock.
  CutWorker(Handler on_cutted, Handler on_failed, int thread_num = 0);
  ~CutWorker();
  CutWorker(const CutWorker&) = delete;
  CutWorker& operator=(const CutWorker&) = delete;

  // Stops the running threads (after their current cut) and starts `thread_num`.
  void Initialize(int thread_num);
  // Drops every queued task; gives back their records (so that the caller
  // releases them on its own thread).
  std::vector<CutRecordPtr> SetUp();
  void Cut(CutRecordPtr info) { EnqueueTask(std::move(info)); }
  void EnqueueTask(CutRecordPtr info);

  // One cut on the calling thread, exactly as a worker thread runs it.
  void CutProc(MeshCut& mesh_cut, CutRecordPtr args) const;

  int threadCount() const { return int(_threadpool.size()); }
  // "Cutting thread0", "Cutting thread1", ... (the system's own thread names
  // are cut to what it allows).
  const std::vector<std::string>& threadNames() const { return _thread_names; }
  size_t queuedCount() const;

  static int ProcessorCount();

 private:
  void _Loop(int index);
  void _Stop();

  const Handler OnCutted;
  const Handler OnFailed;
  std::unique_ptr<AutoResetEvent> _putNotification;
  mutable std::mutex _queue_mutex;
  std::deque<CutTask> _taskQueue;
  std::vector<std::thread> _threadpool;
  std::vector<std::string> _thread_names;
};

}  // namespace Orvane
