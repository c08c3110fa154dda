#pragma once
// A slashable prop standing along a stage's path. The stage sets each one up
// as not pooled and dropping coins when cut.
namespace Orvane {

class IStageProp {
 public:
  virtual ~IStageProp() = default;
  virtual void SetUpAsProp(bool is_drop_coin) = 0;
};

}  // namespace Orvane
