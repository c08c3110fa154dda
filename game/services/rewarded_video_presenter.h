#pragma once
// Whatever puts a rewarded video on screen for the advertisement service.
#include <functional>

namespace Orvane {

class IRewardedVideoPresenter {
 public:
  using Finished = std::function<void(bool is_gain)>;
  virtual ~IRewardedVideoPresenter() = default;
  // Shows a video of `seconds` and calls `finished` exactly once, true when
  // it was watched to the end. False, without calling it, when it cannot.
  virtual bool Present(float seconds, Finished finished) = 0;
};

}  // namespace Orvane
