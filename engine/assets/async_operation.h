#pragma once
// Loads that finish on a later frame. An operation started in frame N does its
// first share of work at the start of frame N + 1 (before the physics steps and
// updates) and may take several frames; `progress` runs from 0 to 1 and
// `isDone` turns true in the frame the result is there. Completion callbacks
// run in that frame, at once when the operation has already finished.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/asset.h"

namespace eng {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : progress_; }
  void OnCompleted(std::function<void(AsyncOperation&)> f);
  // Does all the remaining work now: for tools, and for callers that must not wait.
  void Complete();

 protected:
  // One frame's share of the work; true when the operation is finished.
  virtual bool Step() = 0;
  void SetProgress(float p) { progress_ = p < 0 ? 0 : (p > 0.99f ? 0.99f : p); }

 private:
  friend class Assets;
  void Finish();

  bool done_ = false;
  float progress_ = 0;
  int64_t startFrame_ = 0;
  std::vector<std::function<void(AsyncOperation&)>> onCompleted_;
};

// One asset from the built-in resources.
class ResourceRequest : public AsyncOperation {
 public:
  ResourceRequest(std::string path, std::type_index type) : path_(std::move(path)), type_(type) {}
  const std::shared_ptr<Asset>& asset() const { return asset_; }
  template <class A>
  std::shared_ptr<A> get() const { return std::dynamic_pointer_cast<A>(asset_); }

 protected:
  bool Step() override;

 private:
  std::string path_;
  std::type_index type_;
  std::shared_ptr<Asset> asset_;
};

}  // namespace eng
