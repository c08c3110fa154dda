#pragma once
// One cut request as it travels from the main thread to a cutting thread and
// back. The main thread fills the request part and never touches the record
// again until it is handed back; the cutting thread reads only the mesh, the
// plane and the placement, and writes only the result part. Scene objects
// (the target, the user data, the pieces) are touched on the main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/slice/slice_types.h"
#include "game/stage/defeatable.h"

namespace Orvane {

class CutTarget;

// Called on the main thread once per request: on success with the piece
// objects, else with none. `user_data` is what the request carried, or
// nullptr once that object is gone. A callback that calls into a component
// holds it by eng::Ref and checks it first: the answer may come after the
// component was destroyed.
using CutCallback = std::function<void(bool success, const std::vector<eng::Ref<eng::GameObject>>& pieces,
                                       const CutPlane& plane, eng::Object* user_data)>;

struct CutRecord {
  // The request (main thread).
  eng::Ref<CutTarget> target;
  CutPlane plane;  // world space
  CutCallback callback;
  eng::Ref<eng::Object> userData;
  uint64_t generation = 0;

  // What the cutting thread reads.
  std::shared_ptr<const eng::Mesh> mesh;
  // Welded vertex ids of a piece made by an earlier cut, with the mesh they
  // belong to: a piece is cut again without welding.
  std::shared_ptr<const std::vector<uint32_t>> topology;
  eng::Matrix4x4 localToWorld{1.0f};

  // What the cutting thread writes.
  bool success = false;
  eng::SliceStatus status = eng::SliceStatus::Missed;
  const char* reason = "";
  std::vector<eng::SlicePiece> pieces;

  // The piece objects, once made on the main thread.
  std::vector<eng::Ref<eng::GameObject>> cutObjects;
};

using CutRecordPtr = std::shared_ptr<CutRecord>;

}  // namespace Orvane
