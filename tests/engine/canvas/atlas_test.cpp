/*
 * Sprite atlases are tested from the packing of plain rectangles, through composing the image, to
 * saving, loading and finding sprites by name. The sources are textures of one colour, so single
 * pixels tell where a sprite, its repeated edge and the clear gap lie. File tests write an atlas
 * to a temporary folder, spoil its JSON description and load it back. The last test installs
 * locators for two atlases and takes them out again at the end.
 */
#include <filesystem>
#include <fstream>

#include "canvas_fixture.h"
#include "engine/canvas/atlas_builder.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

std::shared_ptr<Texture> Solid(int w, int h, Color32 c) { return Texture::Create("src", w, h, c); }

fs::path TempDir(const char* name) {
  fs::path p = fs::temp_directory_path() / fmt::format("orvane_canvas_{}_{}", name, ::getpid());
  // A folder left by an earlier run with the same process id is cleared first, so old files cannot
  // affect the result.
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

}  // namespace

TEST(AtlasPacking, RectanglesNeverOverlapAndKeepTheirPadding) {
  std::vector<std::pair<int, int>> sizes;
  // The formula gives a fixed but varied set, with widths from 16 to 105 and heights from 10 to
  // 79.
  for (int i = 0; i < 40; ++i) sizes.emplace_back(16 + (i * 37) % 90, 10 + (i * 53) % 70);
  AtlasPacking p = PackRectangles(sizes, 3, 2048);
  ASSERT_TRUE(p.ok);
  // A power of two has a single bit set, so n & (n - 1) is zero: 512 & 511 is 0, while 768 & 767
  // is not.
  EXPECT_EQ(p.width & (p.width - 1), 0);
  EXPECT_EQ(p.height & (p.height - 1), 0);
  for (size_t i = 0; i < sizes.size(); ++i) {
    auto [x, y] = p.positions[i];
    EXPECT_GE(x, 3);
    EXPECT_GE(y, 3);
    EXPECT_LE(x + sizes[i].first + 3, p.width);
    EXPECT_LE(y + sizes[i].second + 3, p.height);
    for (size_t j = 0; j < i; ++j) {
      auto [x2, y2] = p.positions[j];
      // Two rectangles are apart if one padding of 3 fits between them on at least one axis.
      // Neighbours share that gap and do not need one each.
      bool apart = x + sizes[i].first + 3 <= x2 || x2 + sizes[j].first + 3 <= x || y + sizes[i].second + 3 <= y2 ||
                   y2 + sizes[j].second + 3 <= y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }
  // A rectangle wider than the largest allowed side, or one without height, fails the packing as a
  // whole.
  EXPECT_FALSE(PackRectangles({{5000, 10}}, 2, 4096).ok);
  EXPECT_FALSE(PackRectangles({{10, 0}}, 2, 4096).ok);
}

TEST(AtlasBuilder, ComposesSpritesWithExtrudedEdges) {
  // The sizes 20 by 10 and 30 by 30 matter below: the pixel checks are worked out from the first
  // one.
  std::vector<AtlasSource> src = {{"red", Solid(20, 10, {255, 0, 0, 255}), {0.5f, 0.5f}, {}},
                                  {"panel", Solid(30, 30, {0, 255, 0, 255}), {0, 1}, {8, 8, 8, 8}}};
  std::string err;
  auto atlas = BuildSpriteAtlas("UIAtlas", src, {4, 256}, &err);
  ASSERT_TRUE(atlas) << err;
  EXPECT_EQ(atlas->name(), "UIAtlas");
  auto red = atlas->GetSprite("red");
  ASSERT_TRUE(red);
  int x = int(red->rect.x), y = int(red->rect.y);
  EXPECT_EQ(atlas->texture()->GetPixel32(x, y), Color32(255, 0, 0, 255));
  // For a 20 by 10 sprite the last pixel lies at an offset of 19 and 9.
  EXPECT_EQ(atlas->texture()->GetPixel32(x + 19, y + 9), Color32(255, 0, 0, 255));
  // Half the padding repeats the edge; beyond it the texture is clear.
  EXPECT_EQ(atlas->texture()->GetPixel32(x, y - 2), Color32(255, 0, 0, 255));
  // With a padding of 4 the edge repeats for 2 pixels, so the third one out is clear.
  EXPECT_EQ(atlas->texture()->GetPixel32(x, y - 3).a, 0);
  // The last column is x + 19, so x + 21 is the second repeated pixel and x + 22 the first clear
  // one.
  EXPECT_EQ(atlas->texture()->GetPixel32(x + 21, y + 9), Color32(255, 0, 0, 255));
  EXPECT_EQ(atlas->texture()->GetPixel32(x + 22, y + 9).a, 0);
  auto panel = atlas->GetSprite("panel");
  EXPECT_EQ(panel->border, Vector4(8, 8, 8, 8));
  EXPECT_EQ(panel->pivot, Vector2(0, 1));
  EXPECT_EQ(panel->texture, atlas->texture());

  // A repeated name refuses the whole atlas, and the error has to say which name it was.
  src.push_back({"red", Solid(4, 4, {}), {}, {}});
  EXPECT_FALSE(BuildSpriteAtlas("dup", src, {}, &err));
  EXPECT_NE(err.find("red"), std::string::npos);
}

TEST(AtlasFiles, RoundTripAndBadEntriesAreSkippedByName) {
  fs::path dir = TempDir("atlas");
  auto atlas = BuildSpriteAtlas("Icons", {{"weaponIcon07", Solid(16, 16, {9, 9, 9, 255}), {0.5f, 0.5f}, {}}}, {}, nullptr);
  ASSERT_TRUE(atlas);
  ASSERT_TRUE(atlas->texture()->SavePNG((dir / "Icons.png").string()));
  Json doc = atlas->ToJson("Icons.png");
  // Each added entry is wrong in one way: a rectangle off the texture, a rectangle that is not
  // numbers, and no name.
  doc["sprites"].push_back({{"name", "outside"}, {"rect", {500, 500, 10, 10}}});
  doc["sprites"].push_back({{"name", "nameless"}, {"rect", "wide"}});
  doc["sprites"].push_back({{"rect", {0, 0, 1, 1}}});
  std::ofstream(dir / "Icons.json") << doc.dump();

  ScopedLogCapture log;
  std::string err;
  auto back = SpriteAtlas::Load((dir / "Icons.json").string(), &err);
  ASSERT_TRUE(back) << err;
  // One bad entry costs just itself; the good sprite still loads.
  EXPECT_EQ(back->spriteCount(), 1);
  EXPECT_EQ(back->GetSprite("weaponIcon07")->rect, atlas->GetSprite("weaponIcon07")->rect);
  EXPECT_EQ(back->texture()->GetPixel32(int(back->GetSprite("weaponIcon07")->rect.x), 2), Color32(9, 9, 9, 255));
  EXPECT_TRUE(log.contains("\"outside\": rectangle outside"));
  EXPECT_TRUE(log.contains("\"nameless\": \"rect\" must be four numbers"));
  // An entry without a name is reported by its position, counted from 0, where the good sprite
  // stands.
  EXPECT_TRUE(log.contains("sprite 3: has no name"));

  // The image must sit beside its description.
  doc["texture"] = "../Icons.png";
  std::ofstream(dir / "Escape.json") << doc.dump();
  EXPECT_FALSE(SpriteAtlas::Load((dir / "Escape.json").string(), &err));
  EXPECT_NE(err.find("beside"), std::string::npos);
  EXPECT_FALSE(SpriteAtlas::Load((dir / "missing.json").string(), &err));
  fs::remove_all(dir);
}

TEST(AtlasFiles, DocumentsFindSpritesByAtlasAndName) {
  // "coin" is in both atlases and "key" in one, so a bare name works for "key" while "coin" needs
  // its atlas in front.
  auto a = BuildSpriteAtlas("UIAtlas", {{"coin", Solid(4, 4, {}), {}, {}}, {"key", Solid(4, 4, {}), {}, {}}}, {});
  auto b = BuildSpriteAtlas("Other", {{"coin", Solid(4, 4, {}), {}, {}}}, {});
  SpriteAtlas::InstallLocators({a, b});
  EXPECT_EQ(AssetLocator::Get<Sprite>("key"), a->GetSprite("key"));
  EXPECT_EQ(AssetLocator::Get<Sprite>("Other/coin"), b->GetSprite("coin"));
  EXPECT_EQ(AssetLocator::Get<Sprite>("coin"), nullptr);  // two atlases have one
  EXPECT_EQ(AssetLocator::Get<SpriteAtlas>("UIAtlas"), a);
  // The locators are reached through static calls and outlast this test, so they are removed to
  // keep these atlases from answering in later ones.
  AssetLocator::Uninstall(typeid(Sprite));
  AssetLocator::Uninstall(typeid(SpriteAtlas));
}
