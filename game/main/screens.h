#pragma once
// The screens `--screenshot` can show, and how the game is driven to each:
// the bot plays up to it, and the frame is taken once the screen has
// settled.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace Orvane {
class AutoPlayer;
}

namespace Orvane::app {

bool IsScreenName(std::string_view name);

class ScreenDriver {
 public:
  ScreenDriver(std::string screen, AutoPlayer& bot) : _screen(std::move(screen)), _bot(bot) {}
  // Before each frame: moves the game towards the screen; true once the
  // coming frame shows it.
  bool Step(eng::World& world);

 private:
  bool _Settled(bool ready, int64_t frames);

  std::string _screen;
  AutoPlayer& _bot;
  bool _asked = false;
  int64_t _ready_frames = 0;
};

}  // namespace Orvane::app
