#pragma once
// `--trace-screens`: what a windowed game shows, one line on standard output
// each time it changes, for whoever drives the window from outside (a script
// with synthetic mouse input, a person at a terminal):
//
//   orvane: title after 241 frames
//   orvane: shown Canvas_LoginBonus buttons GetButton 170,765 MovieButton 403,765
//   orvane: closed Canvas_LoginBonus
//   orvane: stage 1 started
//   orvane: stage 1 ended
//
// A screen counts as shown once it has opened and takes taps. Its buttons are
// the ones that can be pressed now, each at its centre in window pixels
// (origin at the top left, as window systems count).
#include <cstdint>
#include <map>
#include <string>

namespace eng {
class World;
}

namespace Orvane::app {

class ScreenTrace {
 public:
  // After each frame.
  void Step(eng::World& world);

 private:
  void _Screens(eng::World& world);

  bool _title = false;
  bool _playing = false;
  int32_t _stage = 0;
  // Each screen shown and the names of its pressable buttons.
  std::map<std::string, std::string> _shown;
  int64_t _frame = 0;
};

}  // namespace Orvane::app
