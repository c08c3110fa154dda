#pragma once
// A platform back end feeds input and frame times to the loop and shows frames.
#include <cstdint>
#include <functional>

namespace eng {

class World;

class Platform {
 public:
  virtual ~Platform() = default;
  // Reads pending events into the world's input; false asks the loop to stop.
  virtual bool PollEvents(World& world) = 0;
  // Seconds of real time the coming frame covers.
  virtual float FrameDelta() = 0;
  // Shows the frame that was just rendered.
  virtual void Present(World&) {}
  virtual bool headless() const { return true; }
};

// No window, a fixed frame time and input from a script: a run is the same
// every time for the same seed.
class HeadlessPlatform : public Platform {
 public:
  using Script = std::function<void(World&, int64_t frame)>;
  explicit HeadlessPlatform(float frameDelta = 1.0f / 60.0f, Script script = {})
      : frameDelta_(frameDelta), script_(std::move(script)) {}
  bool PollEvents(World& world) override;
  float FrameDelta() override { return frameDelta_; }
  void SetScript(Script s) { script_ = std::move(s); }

 private:
  float frameDelta_;
  Script script_;
  int64_t frame_ = 0;
};

}  // namespace eng
