/*
 * Passes cut requests from the main thread to worker threads and turns the results into game
 * objects. Cut fills a record and queues it, hand_back puts the finished record in the shared
 * Results, and LateUpdate calls DeliverResults, which builds the pieces and runs the callback
 * through _Answer. The mutex in Results guards the finished queue and the outstanding count;
 * _in_flight and _generation are not touched by hand_back. SetUp raises _generation, which marks
 * older records as stale.
 */
#include "game/cutting/mesh_slicer.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/cutting/splat_effect.h"
#include "game/frame/settings/game_settings.h"

namespace Orvane {

ENG_REGISTER(MeshSlicer)

MeshSlicer::~MeshSlicer() { _Shutdown(); }

void MeshSlicer::OnDestroy() { _Shutdown(); }

// Runs from both OnDestroy and the destructor; a second run finds no worker and empty lists and
// changes nothing.
void MeshSlicer::_Shutdown() {
  // Joins the threads first: after this nothing else touches the records.
  _worker.reset();
  {
    std::lock_guard lock(_results->mutex);
    _results->finished.clear();
    _results->outstanding = 0;
  }
  _in_flight.clear();
}

void MeshSlicer::Initialize() {
  if (_worker) return;
  std::shared_ptr<Results> results = _results;
  // Captures the shared Results and not the slicer, so a thread handing back a record touches no
  // slicer member.
  auto hand_back = [results](CutRecordPtr record) {
    {
      std::lock_guard lock(results->mutex);
      // Pushed and counted under one lock, so a waiter that sees zero outstanding also finds the
      // records in the queue.
      results->finished.push_back(std::move(record));
      if (results->outstanding > 0) --results->outstanding;
    }
    results->finished_cv.notify_all();
  };
  _worker = std::make_unique<CutWorker>(hand_back, hand_back, _thread_num);
}

void MeshSlicer::SetUp(bool is_destroy_target) {
  _is_destroy_target = is_destroy_target;
  ++_generation;
  std::vector<CutRecordPtr> dropped;
  if (_worker) dropped = _worker->SetUp();
  {
    // The min below keeps the unsigned count from wrapping under zero: with 3 outstanding and 2
    // dropped, 1 is left for the record still being cut.
    std::lock_guard lock(_results->mutex);
    // Tasks taken off the queue will never come back.
    _results->outstanding -= std::min(_results->outstanding, dropped.size());
    for (const CutRecordPtr& r : _results->finished) dropped.push_back(r);
    _results->finished.clear();
  }
  // Records still being cut come back under the old generation and are dropped then.
  std::erase_if(_in_flight, [&dropped](const CutRecordPtr& r) {
    return std::find(dropped.begin(), dropped.end(), r) != dropped.end();
  });
}

void MeshSlicer::Cut(CutTarget* target, const eng::Vector3& point, const eng::Vector3& normal, CutCallback callback,
                     eng::Object* user_data) {
  Initialize();
  auto record = std::make_shared<CutRecord>();
  record->target = target;
  record->plane = CutPlane{point, normal};
  record->callback = std::move(callback);
  record->userData = user_data;
  record->generation = _generation;
  // Listed before the mesh check, so a refused request also keeps its place in the answering order
  // and counts as pending.
  _in_flight.push_back(record);
  _asked_since_delivery = true;

  std::shared_ptr<eng::Mesh> mesh = target ? target->FindMesh() : nullptr;
  const eng::Transform* cut = target ? target->target() : nullptr;
  if (!mesh || !cut) {
    // Nothing to send to a thread: the request has finished, unsuccessfully.
    record->status = eng::SliceStatus::BadMesh;
    record->reason = target ? "the cut target has no mesh" : "no cut target";
    // Not added to outstanding, as no thread will lower it again; the callback still waits for
    // DeliverResults and is not run inside Cut.
    std::lock_guard lock(_results->mutex);
    _results->finished.push_back(std::move(record));
    return;
  }
  record->mesh = mesh;
  record->topology = target->TopologyFor(*mesh);
  record->localToWorld = cut->localToWorldMatrix();
  {
    // Raised before the worker gets the record: a fast thread could otherwise hand it back at
    // zero, skip the decrement and leave the count one too high.
    std::lock_guard lock(_results->mutex);
    ++_results->outstanding;
  }
  _worker->Cut(std::move(record));
}

size_t MeshSlicer::pendingCount() const {
  return size_t(std::count_if(_in_flight.begin(), _in_flight.end(),
                              [this](const CutRecordPtr& r) { return r->generation == _generation; }));
}

bool MeshSlicer::WaitForCuts(float milliseconds) {
  std::unique_lock lock(_results->mutex);
  // A wait of 4 ms becomes 4000 microseconds; a negative wait becomes zero, which just tests the
  // count without waiting.
  const auto budget = std::chrono::microseconds(int64_t(std::max(0.0f, milliseconds) * 1000.0f));
  return _results->finished_cv.wait_for(lock, budget, [this] { return _results->outstanding == 0; });
}

void MeshSlicer::LateUpdate() {
  // Only for new requests: a cut that outlasted its own frame's wait is not
  // waited for again.
  const float wait_ms = std::max(_result_wait_ms, s_least_wait_ms);
  if (wait_ms > 0.0f && _asked_since_delivery) WaitForCuts(wait_ms);
  // Cleared before the answers, because a callback may call Cut again and set it for the next late
  // update.
  _asked_since_delivery = false;
  DeliverResults();
}

void MeshSlicer::DeliverResults() {
  std::deque<CutRecordPtr> batch;
  {
    std::lock_guard lock(_results->mutex);
    // Taken out under the lock and answered without it: a callback that calls Cut or SetUp locks
    // the same mutex, which would deadlock if still held.
    batch.swap(_results->finished);
  }
  // The threads finish in any order; answered in the order asked, two cuts
  // of one frame make their pieces (and what the pieces go on to hit) the
  // same way every time.
  const auto asked = [this](const CutRecordPtr& r) {
    return std::find(_in_flight.begin(), _in_flight.end(), r) - _in_flight.begin();
  };
  std::stable_sort(batch.begin(), batch.end(),
                   [&](const CutRecordPtr& a, const CutRecordPtr& b) { return asked(a) < asked(b); });
  for (CutRecordPtr& record : batch) {
    // Removed before the generation test, so stale records are released too. A callback that calls
    // SetUp makes the rest of this batch stale.
    if (auto it = std::find(_in_flight.begin(), _in_flight.end(), record); it != _in_flight.end())
      _in_flight.erase(it);
    // Asked for before the last set-up: forgotten.
    if (record->generation != _generation) continue;
    _Answer(*record);
  }
}

void MeshSlicer::_Answer(CutRecord& record) {
  bool ok = record.success;
  if (ok && !record.target) {
    ok = false;
    record.reason = "the cut object was destroyed before the cut was done";
  }
  if (ok) {
    record.cutObjects = _MakePieces(record);
    ok = !record.cutObjects.empty();
  }
  record.pieces.clear();
  if (ok) {
    SplatEffect::OnCutted(record);
    // Comes after _MakePieces, which still reads the cut object's transform and materials.
    if (_is_destroy_target)
      if (CutTarget* t = record.target.get())
        if (eng::Transform* cut = t->target()) eng::Destroy(cut->gameObject());
  } else {
    const CutTarget* t = record.target.get();
    eng::Log::Debug("{}: the cut of {} was refused: {}", gameObject()->name(), t ? t->gameObject()->name() : "a gone object",
                    record.reason);
    record.cutObjects.clear();
  }
  if (!record.callback) return;
  try {
    record.callback(ok, record.cutObjects, record.plane, record.userData.get());
  } catch (const std::exception& e) {
    // One failing handler must not swallow the answers after it.
    eng::Log::Error("{}: a cut callback threw: {}", gameObject()->name(), e.what());
  }
}

std::vector<eng::Ref<eng::GameObject>> MeshSlicer::_MakePieces(CutRecord& record) {
  std::vector<eng::Ref<eng::GameObject>> out;
  CutTarget* target = record.target.get();
  eng::Transform* cut = target ? target->target() : nullptr;
  if (!cut || record.pieces.empty()) return out;

  std::vector<std::shared_ptr<eng::Material>> source;
  if (const eng::Renderer* r = target->FindRenderer()) source = r->sharedMaterials;
  std::shared_ptr<eng::Material> cap = target->cutMaterial();
  if (!cap && !source.empty()) cap = source.front();

  const std::string& name = cut->gameObject()->name();
  const std::string mesh_name = record.mesh ? record.mesh->name() : name;
  eng::GameObject* container = eng::GameObject::Create(name + "_Cutterd");
  eng::Transform* root = container->transform();
  root->SetPositionAndRotation(cut->position(), cut->rotation());
  // The container has no parent, so the cut object's world scale goes in as local scale and the
  // pieces line up with it.
  root->localScale = cut->lossyScale();

  const int cut_layer = int(GameSettings::eLayer::CutObject);
  out.reserve(record.pieces.size());
  for (size_t i = 0; i < record.pieces.size(); ++i) {
    eng::SlicePiece& piece = record.pieces[i];
    const int sub_count = int(piece.subMeshes.size());
    auto mesh = eng::Mesh::Create(mesh_name + " piece");
    mesh->SetVertices(std::move(piece.positions));
    mesh->SetNormals(std::move(piece.normals));
    mesh->SetUVs(std::move(piece.uvs));
    mesh->SetColors(std::move(piece.colors));
    mesh->SetSubMeshCount(sub_count);
    for (int s = 0; s < sub_count; ++s) mesh->SetTriangles(std::move(piece.subMeshes[size_t(s)]), s);

    eng::GameObject* g = eng::GameObject::Create(fmt::format("{}_piece{}", name, i));
    g->setLayer(cut_layer);
    g->transform()->SetParent(root, false);
    g->transform()->localPosition = eng::Vec3::zero;
    g->transform()->localRotation = eng::Quat::identity;
    g->transform()->localScale = eng::Vec3::one;
    g->AddComponent<eng::MeshFilter>()->setMesh(mesh);
    auto* renderer = g->AddComponent<eng::MeshRenderer>();
    std::vector<std::shared_ptr<eng::Material>> materials(size_t(std::max(sub_count, 0)));
    // The last submesh is the cap. With 3 submeshes and 1 source material, slots 0 and 1 share it
    // and slot 2 gets the cap material.
    for (int s = 0; s + 1 < sub_count; ++s)
      if (!source.empty()) materials[size_t(s)] = source[std::min(size_t(s), source.size() - 1)];
    if (sub_count > 0) materials.back() = cap;
    renderer->sharedMaterials = std::move(materials);
    auto* piece_target = g->AddComponent<CutTarget>();
    // The cut material is passed on as it was, null included, so the piece's own cuts choose their
    // fallback again.
    piece_target->Set(g->transform(), target->cutMaterial());
    piece_target->SetTopology(mesh, std::move(piece.topology));
    out.emplace_back(g);
  }
  return out;
}

}  // namespace Orvane
