#pragma once
// The set-up and tear-down contract of everything that lives inside a stage.
// An object is set up again each time it is reused: SetUp brings it back to
// its initial play state, TearDown leaves it ready to be pooled or destroyed.
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Orvane {

// Where an object takes its place from when it is set up.
struct CleanerSetUpInfo {
  eng::Ref<eng::Transform> point;
};

class ICleanable {
 public:
  virtual ~ICleanable() = default;
  // `info` is nullptr when the object was registered without one.
  virtual void SetUp(const CleanerSetUpInfo* info) = 0;
  virtual void TearDown() = 0;
};

}  // namespace Orvane
