#pragma once
// Building sprite atlases from separate images: packing rectangles, and
// composing one texture with the named sprites (orvane-atlasgen does this at
// build time).
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/sprite_atlas.h"

namespace eng {

struct AtlasPacking {
  bool ok = false;
  int width = 0, height = 0;          // powers of two
  std::vector<std::pair<int, int>> positions;  // bottom-left corner of each size, in input order
};

// Places rectangles of the given sizes, `padding` texels apart and from the
// edges, in the smallest power-of-two texture up to maxSize × maxSize that
// holds them all (wide rather than tall when not square).
AtlasPacking PackRectangles(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSize);

struct AtlasSource {
  std::string name;
  std::shared_ptr<Texture> image;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border{0, 0, 0, 0};  // left, bottom, right, top texels
};

struct AtlasBuildOptions {
  int padding = 2;     // between sprites; edge texels are repeated into it so filtering never bleeds
  int maxSize = 4096;
};

// Packs the sources into one atlas named `name`. Returns nothing, saying why
// in `error`, when names repeat or are empty, an image is missing, or the
// sprites do not fit.
std::shared_ptr<SpriteAtlas> BuildSpriteAtlas(const std::string& name, const std::vector<AtlasSource>& sources,
                                              const AtlasBuildOptions& options, std::string* error = nullptr);

}  // namespace eng
