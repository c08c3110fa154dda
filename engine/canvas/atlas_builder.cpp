/*
 * Packs separate images into one texture and describes them as a sprite atlas. BuildSpriteAtlas
 * validates the sources, gets positions from PackRectangles, copies the pixels and builds a JSON
 * description for SpriteAtlas::FromJson. Sizes, positions and sources share one index order
 * throughout; sorting touches only a separate list of indices.
 */
#include "engine/canvas/atlas_builder.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace eng {

namespace {

// Shelves, tallest first: simple, and tight enough for icon sets.
bool TryShelves(const std::vector<std::pair<int, int>>& sizes, const std::vector<size_t>& order, int padding, int W,
                int H, std::vector<std::pair<int, int>>& out) {
  int x = padding, y = padding, shelf = 0;
  for (size_t i : order) {
    auto [w, h] = sizes[i];
    // A full shelf is closed and the next begins above its tallest rectangle.
    if (x + w + padding > W) {
      y += shelf + padding;
      x = padding;
      shelf = 0;
    }
    // The width is tested again because a rectangle may be too wide even for an empty shelf.
    // Positions written before a failure are overwritten by the next attempt.
    if (x + w + padding > W || y + h + padding > H) return false;
    out[i] = {x, y};
    x += w + padding;
    shelf = std::max(shelf, h);
  }
  return true;
}

}  // namespace

AtlasPacking PackRectangles(const std::vector<std::pair<int, int>>& sizes, int padding, int maxSize) {
  AtlasPacking p;
  padding = std::max(0, padding);
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Tallest first means the first rectangle on a shelf sets its height. Equal heights go by width,
  // and full ties keep their input order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].second != sizes[b].second) return sizes[a].second > sizes[b].second;
    return sizes[a].first > sizes[b].first;
  });
  for (auto [w, h] : sizes)
    if (w <= 0 || h <= 0) return p;
  p.positions.assign(sizes.size(), {0, 0});
  // Candidates double in area: 1 x 1, 2 x 1, 2 x 2, 4 x 2 and so on, so the first fit is the
  // smallest. Two 30 x 30 images with padding 2 need 66 texels across, so 64 x 64 fails and 128 x
  // 64 holds them at (2, 2) and (34, 2).
  for (int h = 1; h <= maxSize; h *= 2)
    for (int w : {h, h * 2}) {
      if (w > maxSize) continue;
      if (TryShelves(sizes, order, padding, w, h, p.positions)) {
        p.ok = true;
        p.width = w;
        p.height = h;
        return p;
      }
    }
  p.positions.clear();
  return p;
}

std::shared_ptr<SpriteAtlas> BuildSpriteAtlas(const std::string& name, const std::vector<AtlasSource>& sources,
                                              const AtlasBuildOptions& options, std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<SpriteAtlas> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::set<std::string> names;
  std::vector<std::pair<int, int>> sizes;
  for (const AtlasSource& s : sources) {
    if (s.name.empty()) return fail("a sprite has no name");
    if (!names.insert(s.name).second) return fail("two sprites are named \"" + s.name + "\"");
    if (!s.image || s.image->width() <= 0 || s.image->height() <= 0) return fail("sprite \"" + s.name + "\" has no image");
    sizes.emplace_back(s.image->width(), s.image->height());
  }
  AtlasPacking pack = PackRectangles(sizes, options.padding, options.maxSize);
  if (!pack.ok)
    return fail(fmt::format("{} sprites do not fit a {} x {} texture", sources.size(), options.maxSize, options.maxSize));
  auto texture = Texture::Create(name, pack.width, pack.height, Color32(0, 0, 0, 0));
  // PackRectangles clamps only its own copy of the padding, so a negative option is clamped here
  // as well.
  int pad = std::max(0, options.padding);
  for (size_t i = 0; i < sources.size(); ++i) {
    const Texture& img = *sources[i].image;
    auto [x0, y0] = pack.positions[i];
    // The image, with its edge texels repeated into up to half the padding.
    int ext = pad / 2;
    for (int y = -ext; y < img.height() + ext; ++y)
      for (int x = -ext; x < img.width() + ext; ++x)
        texture->SetPixel32(x0 + x, y0 + y,
                            img.GetPixel32(std::clamp(x, 0, img.width() - 1), std::clamp(y, 0, img.height() - 1)));
  }
  texture->Apply();
  Json doc = Json::object();
  doc["sprites"] = Json::array();
  for (size_t i = 0; i < sources.size(); ++i) {
    const AtlasSource& s = sources[i];
    auto [x, y] = pack.positions[i];
    // The rectangle covers the image alone, without the repeated edge.
    doc["sprites"].push_back({{"name", s.name},
                              {"rect", {x, y, s.image->width(), s.image->height()}},
                              {"pivot", {s.pivot.x, s.pivot.y}},
                              {"border", {s.border.x, s.border.y, s.border.z, s.border.w}}});
  }
  return SpriteAtlas::FromJson(name, texture, doc, name, error);
}

}  // namespace eng
