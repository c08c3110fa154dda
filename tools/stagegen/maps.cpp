/*
 * Builds the scenery of one stage as a tree of objects and returns it as a JSON document.
 * MapObject and BonusMapObject choose a look, a name and a seed, and Build does the rest: land,
 * scattered props from Recipe, bonus lanterns, then the far objects from Backdrop. One random
 * generator runs through the whole of Build, so adding, removing or moving a draw changes what
 * comes after it. Scattered props stand at GroundHeight, the same function that shapes the terrain
 * mesh.
 */
#include "tools/stagegen/maps.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "game/stage/stage_atmosphere.h"
#include "tools/stagegen/props.h"
#include "tools/stagegen/worlds.h"

namespace stagegen {

namespace {

// One entry of a theme's recipe. The band from minX to maxX is a distance from the centre line,
// mirrored to both sides, and the recipes start it at 3.8 or more, so nothing is scattered on the
// path, which is coloured to less than 3 on each side.
struct Scatter {
  Prop kind;
  int variants;
  float density;  // per 100 square units beside the path
  float minX, maxX;
  float scale0, scale1;
};

// Count shares the winter case, and the return after the switch serves only a value with no case.
std::vector<Scatter> Recipe(Theme t) {
  switch (t) {
    case Theme::Standard:
      return {{Prop::Tree, 3, 1.2f, 6, 34, 0.8f, 1.4f},   {Prop::RoundTree, 2, 0.6f, 6, 30, 0.8f, 1.2f},
              {Prop::Bush, 2, 1.2f, 4.5f, 20, 0.7f, 1.2f}, {Prop::Rock, 3, 0.8f, 4.5f, 30, 0.6f, 1.4f},
              {Prop::Flowers, 2, 1.6f, 3.8f, 14, 0.8f, 1.1f}};
    case Theme::Japan:
      return {{Prop::CherryTree, 3, 1.2f, 6, 32, 0.8f, 1.3f}, {Prop::Bamboo, 2, 1.0f, 6, 26, 0.9f, 1.2f},
              {Prop::StoneLantern, 1, 0.4f, 4, 8, 0.9f, 1.1f},  {Prop::Rock, 2, 0.6f, 4.5f, 30, 0.6f, 1.2f},
              {Prop::Bush, 2, 0.8f, 4.5f, 20, 0.7f, 1.0f}};
    case Theme::Beach:
      return {{Prop::Palm, 3, 0.7f, 5, 30, 0.9f, 1.3f},     {Prop::Umbrella, 1, 0.25f, 5, 14, 0.9f, 1.1f},
              {Prop::Shell, 2, 1.0f, 4, 14, 0.8f, 1.4f},    {Prop::Rock, 2, 0.5f, 5, 30, 0.7f, 1.5f}};
    case Theme::City:
      return {{Prop::Building, 4, 1.6f, 9, 30, 1.0f, 1.3f}, {Prop::StreetLamp, 1, 0.4f, 4.6f, 5.2f, 1.0f, 1.0f},
              {Prop::Planter, 1, 0.4f, 5.5f, 7.5f, 0.9f, 1.1f}};
    case Theme::Western:
      return {{Prop::Cactus, 3, 1.0f, 4.5f, 32, 0.8f, 1.3f}, {Prop::Rock, 3, 0.9f, 4.5f, 32, 0.7f, 1.6f},
              {Prop::Barrel, 1, 0.2f, 4, 8, 0.9f, 1.1f},     {Prop::Fence, 1, 0.3f, 4.2f, 6, 1.0f, 1.0f},
              {Prop::Wagon, 1, 0.06f, 7, 14, 1.0f, 1.0f}};
    case Theme::Kitchen:
      return {{Prop::Plate, 2, 0.8f, 5, 28, 0.9f, 1.4f}, {Prop::Cup, 1, 0.4f, 5, 26, 1.0f, 1.6f},
              {Prop::Apple, 2, 0.8f, 4.5f, 24, 0.8f, 1.5f}, {Prop::Jar, 1, 0.4f, 6, 26, 1.0f, 1.6f}};
    case Theme::Winter:
    case Theme::Count:
      return {{Prop::Pine, 3, 1.4f, 5.5f, 34, 0.8f, 1.4f},  {Prop::Snowman, 1, 0.15f, 5, 12, 0.9f, 1.1f},
              {Prop::IceRock, 2, 0.6f, 4.5f, 30, 0.7f, 1.4f}, {Prop::Rock, 2, 0.5f, 4.5f, 30, 0.6f, 1.2f}};
  }
  return {};
}

// The scenery beyond the land: hills, mesas, a skyline, the kitchen's cabinets.
std::vector<std::pair<Prop, int>> Backdrop(Theme t) {
  switch (t) {
    case Theme::Western: return {{Prop::Mesa, 3}};
    case Theme::City: return {{Prop::Building, 4}};
    case Theme::Kitchen: return {{Prop::Cabinet, 2}};
    case Theme::Beach: return {{Prop::Hill, 2}};
    default: return {{Prop::Hill, 3}};
  }
}

eng::Json Build(Library& lib, const WorldLook& look, const std::string& name, uint32_t seed, bool bonus) {
  eng::GameObject* root = Root(name);
  root->AddComponent<Orvane::StageAtmosphere>()->_settings = look.sky;
  auto material = lib.VertexLit();
  Part(root, "Ground", lib.FindMesh(TerrainMesh(lib, look)), material, {0, 0, 0}, {1, 1, 1});

  Rng r(seed);
  eng::GameObject* scenery = Child(root, "Scenery");
  int n = 0;
  for (const Scatter& s : Recipe(look.theme)) {
    const float zLen = 160.0f, band = s.maxX - s.minX;
    // The band lies on both sides of the path, hence the 2. Trees of the standard theme give 1.2 *
    // 28 * 160 * 2 / 100 = 107.52, cut to 107. zLen has to match the z range drawn below, -12 to
    // 148.
    const int count = int(s.density * band * zLen * 2 / 100.0f);
    for (int i = 0; i < count; ++i) {
      const float side = r.Next() < 0.5f ? -1.0f : 1.0f;
      // The right of the beach is sea, so other props that fall there are dropped and not moved,
      // which leaves about half of them.
      if (look.theme == Theme::Beach && side > 0 && s.kind != Prop::Umbrella && s.kind != Prop::Shell) continue;
      float x = side * r.Range(s.minX, s.maxX);
      // Keeps umbrellas and shells on the dry strip before the water colour starts at 4.5.
      if (look.theme == Theme::Beach && side > 0) x = side * r.Range(3.6f, 4.4f);
      const float z = r.Range(-12, 148);
      const float y = GroundHeight(look.theme, x, z);
      const float k = r.Range(s.scale0, s.scale1);
      const std::string mesh = PropMesh(lib, look, s.kind, r.Int(0, s.variants - 1));
      float yaw = r.Range(0, 360);
      if (s.kind == Prop::Building || s.kind == Prop::StreetLamp || s.kind == Prop::Fence)
        yaw = side > 0 ? 0.0f : 180.0f;
      Part(scenery, fmt::format("{}", n++), lib.FindMesh(mesh), material, {x, y, z}, Vector3(k), {0, yaw, 0});
    }
  }
  // The theme's landmark along the way: gates over the path, lamps, fences.
  if (look.theme == Theme::Japan)
    for (float z = 12; z < 140; z += 34)
      Part(scenery, fmt::format("{}", n++), lib.FindMesh(PropMesh(lib, look, Prop::Torii, 0)), material, {0, 0, z},
           Vector3(1.15f));
  // A lantern stands on each side every 7 units, from z = 4 to 137, so 40 in all, and about one in
  // three gets a coin pile.
  if (bonus)
    for (float z = 4; z < 140; z += 7)
      for (float side : {-1.0f, 1.0f}) {
        Part(scenery, fmt::format("{}", n++), lib.FindMesh(PropMesh(lib, look, Prop::Lantern, 0)), material,
             {side * 3.8f, GroundHeight(look.theme, side * 3.8f, z), z}, Vector3(1.0f));
        if (r.Next() < 0.35f)
          Part(scenery, fmt::format("{}", n++), lib.FindMesh(PropMesh(lib, look, Prop::CoinPile, 0)), material,
               {side * r.Range(5, 9), GroundHeight(look.theme, side * 7, z), z + 2}, Vector3(r.Range(1.0f, 1.6f)));
      }

  // The counter n runs on from the scenery, so numbered names do not repeat between the two
  // groups.
  eng::GameObject* far = Child(root, "Backdrop");
  for (auto [kind, variants] : Backdrop(look.theme))
    for (float z = -10; z < 190; z += r.Range(14, 24))
      for (float side : {-1.0f, 1.0f}) {
        const float x = side * r.Range(40, 58);
        Part(far, fmt::format("{}", n++), lib.FindMesh(PropMesh(lib, look, kind, r.Int(0, variants - 1))), material,
             {x, -0.5f, z}, Vector3(kind == Prop::Building ? r.Range(1.4f, 2.2f) : r.Range(0.9f, 1.3f)),
             {0, r.Range(0, 360), 0});
      }
  // The right-hand land sinks to -1.22 and passes below this plane's -0.9 at about x = 10.6.
  if (look.theme == Theme::Beach)
    Part(far, "Sea", eng::Primitives::Get(eng::PrimitiveType::Plane), lib.Mat("Materials/Beach/Sea", look.water),
         {60, -0.9f, 80}, {12, 1, 24});
  if (look.theme != Theme::Kitchen)
    for (int i = 0; i < 9; ++i)
      Part(far, fmt::format("Cloud{}", i), lib.FindMesh(PropMesh(lib, look, Prop::Cloud, i % 3)), material,
           {r.Range(-60, 60), r.Range(22, 34), r.Range(20, 200)}, Vector3(r.Range(1.4f, 2.4f)), {0, r.Range(-20, 20), 0});
  return SaveAndDestroy(root);
}

}  // namespace

// Both numbers go into the seed, so each pair has its own scatter: world 2 with environment 3
// gives 62 + 21 + 1 = 84.
eng::Json MapObject(Library& lib, int world, int environment) {
  return Build(lib, Look(world, environment), fmt::format("MapObject{:02}_{:02}", world, environment),
               uint32_t(world * 31 + environment * 7 + 1), false);
}

// Adding 7 before the remainder keeps environment 0 valid: it gives world 6, as 7 does, while 1
// gives world 0. The name and the seed use the environment itself.
eng::Json BonusMapObject(Library& lib, int environment) {
  // The bonus stages of the tables are numbered so that environment e
  // belongs to world e - 1.
  const int world = (environment - 1 + 7) % 7;
  return Build(lib, Look(world, 1, true), fmt::format("BonusMapObject_{:02}", environment),
               uint32_t(environment * 53 + 3), true);
}

}  // namespace stagegen
