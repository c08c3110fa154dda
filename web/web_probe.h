#pragma once
// What the page and its tests can read of the running game, as one JSON text:
// where the start-up is, whether the title waits for its tap and where its
// play button is, the dialog in front (a login bonus, a reward) and the button
// that moves it on, the play (slow motion, what a stroke may cut now best
// first, whether the character takes strokes, the defeat objects still
// standing and where, the wave's cuts and misses, the cuts so far), the
// result screen, the save's progress, the frame rate with the game's own
// share of each frame, and what the renderer drew.
// Screen points are drawable pixels with the origin at the bottom left, as
// the engine's input has them; "screen" gives the size to map them onto the
// canvas. Read-only: nothing here changes the game.
#include <cstdint>
#include <string>

namespace eng {
class World;
}

namespace Orvane::web {

// Called once a frame by the browser loop (times the frame rate and the
// frame's own work).
void ProbeFrame(int64_t frame, double now_ms, double work_ms);
std::string ProbeJson(eng::World& world);

}  // namespace Orvane::web
