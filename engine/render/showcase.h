#pragma once
// A small stage built from primitives in the Standard world's palette: a
// faceted valley with a path, trees, rocks, bamboo, barrels to cut, coins,
// a character seen from behind with a sword, a slash trail and sparks. The
// renderer's tests, its benchmark and first-look screenshots draw it, so
// they show what the game's frames are made of rather than a bare test scene.
#include <cstdint>

namespace eng {

class Camera;
class ParticleSystem;
class LineRenderer;

struct ShowcaseOptions {
  // Lit mesh renderers to place in all (the stage's own pieces count); at
  // least the stage's fixed pieces are always placed.
  int litObjects = 0;
  // Particles alive in the spark effect (0: none).
  int particles = 120;
  // Freeze the sparks mid-flight (screenshots) instead of letting them loop (benchmarks).
  bool freezeEffects = true;
  uint32_t seed = 7;
};

struct Showcase {
  Camera* camera = nullptr;
  ParticleSystem* sparks = nullptr;
  LineRenderer* slash = nullptr;
  int meshRenderers = 0;

  // Builds the stage into the current world's active scene and sets the
  // world's render settings to the palette.
  static Showcase Build(const ShowcaseOptions& options = {});
};

}  // namespace eng
