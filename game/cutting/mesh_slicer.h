#pragma once
// The slicer component: one per user (the character's slasher, each door,
// the finish games). Cut queues a request and returns at once; the cutting
// worker's threads split the mesh; once per frame, on the main thread, every
// finished request is answered, in the order they were asked for. A successful
// cut gives piece objects: each a child of a new container object named
// after the cut object with "_Cutterd", standing where the cut object
// stands, drawn with its materials and the cap in the cut material. Before
// each successful request's callback the floor splat is laid (SplatEffect::OnCutted).
//
//   _cutter->Initialize();            // once, before the first cut
//   _cutter->SetUp();                 // forgets unanswered requests
//   _cutter->Cut(cut_target, hit, normal, callback, user_data);
//
// The first late update after a request waits for the cuts up to
// `_result_wait_ms`, so a stroke's pieces usually fly in the frame of the stroke.
// A request whose target has no mesh, whose cut fails or throws, or whose
// target is gone when it is answered ends with success false; the target is
// left whole.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/cutting/cut_record.h"
#include "game/cutting/cut_target.h"
#include "game/cutting/cut_worker.h"

namespace Orvane {

class MeshSlicer : public eng::Component {
  ENG_COMPONENT(MeshSlicer, eng::Component)
 public:
  // Worker threads; 0 for one per processor.
  int32_t _thread_num = 0;
  // How long the late update may wait for cuts still being made.
  float _result_wait_ms = 4.0f;
  ENG_FIELDS(MeshSlicer, _thread_num, _result_wait_ms)

  // The least wait of every slicer, for runs that must play the same each
  // time whatever the machine's load (the headless bot): with a wait longer
  // than any cut, a stroke's pieces always come in the frame of the stroke.
  static void SetLeastResultWait(float milliseconds) { s_least_wait_ms = milliseconds; }

  ~MeshSlicer() override;

  // Makes the worker and its threads; later calls keep them.
  void Initialize();
  // Forgets queued and unanswered requests (their callbacks are not called).
  // The cut object stays where it is unless `is_destroy_target`: the game
  // hides or destroys it itself.
  void SetUp(bool is_destroy_target = false);
  // Queues one cut through `point` with `normal`, both in world space.
  void Cut(CutTarget* target, const eng::Vector3& point, const eng::Vector3& normal, CutCallback callback,
           eng::Object* user_data);
  // Answers every finished request now (the late update does this once a frame).
  void DeliverResults();
  // Waits up to `milliseconds` for every unanswered request to finish.
  bool WaitForCuts(float milliseconds);

  bool isInitialized() const { return _worker != nullptr; }
  const CutWorker* worker() const { return _worker.get(); }
  // Requests asked for since the last set-up and not yet answered.
  size_t pendingCount() const;

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Results {
    std::mutex mutex;
    std::condition_variable finished_cv;
    std::deque<CutRecordPtr> finished;
    size_t outstanding = 0;
  };

  void _Answer(CutRecord& record);
  std::vector<eng::Ref<eng::GameObject>> _MakePieces(CutRecord& record);
  void _Shutdown();

  std::shared_ptr<Results> _results = std::make_shared<Results>();
  std::unique_ptr<CutWorker> _worker;
  // Every unanswered record is held here, so that each one is released on
  // the main thread (it holds the mesh and the callback).
  std::vector<CutRecordPtr> _in_flight;
  static inline float s_least_wait_ms = 0.0f;
  uint64_t _generation = 1;
  bool _is_destroy_target = false;
  bool _asked_since_delivery = false;
};

}  // namespace Orvane
