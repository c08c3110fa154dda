#pragma once
// Scenery and prop meshes, merged and vertex-coloured, in each world's
// palette. Each kind has a few variants; a mesh is made once and shared by
// every object that shows it.
#include <string>

#include "tools/stagegen/kit.h"
#include "tools/stagegen/worlds.h"

namespace stagegen {

enum class Prop {
  Tree, RoundTree, Bush, Rock, Flowers, Fence, Hill, Cloud,           // every world may use these
  CherryTree, Torii, StoneLantern, Bamboo,                           // Japan
  Palm, Umbrella, Shell,                                             // Beach
  Building, StreetLamp, Planter,                                     // City
  Cactus, Mesa, Barrel, Wagon,                                       // Western
  Plate, Cup, Apple, Jar, Cabinet,                                   // Kitchen
  Pine, Snowman, IceRock,                                            // Winter
  Crate, Lantern, CoinPile, Log,                                     // along paths and in bonus stages
};

// The logical path of the prop's mesh in this world, made on first use.
std::string PropMesh(Library& lib, const WorldLook& look, Prop kind, int variant);
// The world's ground under the path: a valley, a beach, streets, a counter, snow.
std::string TerrainMesh(Library& lib, const WorldLook& look);
// Height of that ground at a point (props stand on it).
float GroundHeight(Theme theme, float x, float z);

}  // namespace stagegen
