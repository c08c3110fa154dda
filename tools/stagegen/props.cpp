/*
 * Builds the scenery meshes and the land they stand on, and stores each in the Library under a
 * path that the caller gets back. PropMesh picks a builder for the prop, and the builder adds
 * scaled, turned and coloured copies of a few shared shapes to one MeshBuilder. Colours come
 * mostly from the WorldLook, and variation comes from a generator seeded by PropMesh, so a mesh
 * comes out the same whenever it is asked for. GroundHeight is a pure function of theme and
 * position, and TerrainMesh samples it on a grid to make the land.
 */
#include "tools/stagegen/props.h"

#include <cmath>

#include <fmt/format.h>

namespace stagegen {

namespace {

using eng::Primitives::Box;
using eng::Primitives::Cone;
using eng::Primitives::Cylinder;
using eng::Primitives::Sphere;

// The shared shapes are built once, on first use. This one is one unit across, so a scale given to
// Add is directly a size: {2.2, 2.0, 2.2} makes a ball 2.2 wide and 2.0 high.
const eng::Mesh& Ball() {
  static auto m = Sphere(0.5f, 8, 6);
  return *m;
}
const eng::Mesh& Pebble() {
  static auto m = Sphere(0.5f, 6, 4);
  return *m;
}
// Two units high, so the y scale is half the height: 0.6 at y = 0.6 gives a post from 0 to 1.2.
// Disc follows the same rule.
const eng::Mesh& Post() {
  static auto m = Cylinder(0.5f, 2.0f, 8);
  return *m;
}
const eng::Mesh& Disc() {
  static auto m = Cylinder(0.5f, 2.0f, 14);
  return *m;
}
const eng::Mesh& Spike() {
  static auto m = Cone(0.5f, 1.0f, 7);
  return *m;
}
const eng::Mesh& Cube() {
  static auto m = Box();
  return *m;
}
const eng::Mesh& Rounded() {
  static auto m = eng::Primitives::RoundedBox({1, 1, 1}, 0.18f, 2);
  return *m;
}
const eng::Mesh& Ring() {
  static auto m = eng::Primitives::Torus(0.45f, 0.06f, 14, 4);
  return *m;
}

// Three cones shrink upward, 2.0, 1.55 and 1.1 wide, each turned 25 degrees more so that their
// corners do not line up. Only the colours are drawn from r.
void Tree(MeshBuilder& b, const WorldLook& w, Rng& r) {
  b.Add(Post(), {0, 0.6f, 0}, {0.3f, 0.6f, 0.3f}, {0, 0, 0}, w.trunk);
  const int tiers = 3;
  for (int i = 0; i < tiers; ++i) {
    const float s = 2.0f - 0.45f * float(i);
    const Color c = Mix(w.leaves, w.leavesAlt, r.Next() * 0.6f);
    b.Add(Spike(), {0, 1.5f + 0.8f * float(i), 0}, {s, 1.5f, s}, {0, 25.0f * float(i), 0}, c);
  }
}

void RoundTree(MeshBuilder& b, const WorldLook& w, Rng& r) {
  b.Add(Post(), {0, 0.7f, 0}, {0.28f, 0.7f, 0.28f}, {0, 0, 0}, w.trunk);
  b.Add(Ball(), {0, 2.1f, 0}, {2.2f, 2.0f, 2.2f}, {0, r.Range(0, 90), 0}, w.leavesAlt);
  b.Add(Ball(), {0.7f, 1.7f, 0.3f}, {1.3f, 1.2f, 1.3f}, {0, 20, 0}, w.leaves);
  b.Add(Ball(), {-0.6f, 2.6f, -0.2f}, {1.2f, 1.1f, 1.2f}, {0, 40, 0}, Mix(w.leaves, w.leavesAlt, 0.5f));
}

// The centres sit at 0.35 while the radii are 0.4 to 0.6, so the balls reach below the ground and
// leave no gap under the bush.
void Bush(MeshBuilder& b, const WorldLook& w, Rng& r) {
  for (int i = 0; i < 3; ++i)
    b.Add(Ball(), {r.Range(-0.5f, 0.5f), 0.35f, r.Range(-0.4f, 0.4f)}, Vector3(r.Range(0.8f, 1.2f)),
          {0, r.Range(0, 90), 0}, Mix(w.leaves, w.leavesAlt, r.Next()));
}

// The colour is handed in because PropMesh works it out from the theme. Both stones are partly
// sunk into the ground.
void Rock(MeshBuilder& b, const WorldLook& w, Rng& r, const Color& base) {
  (void)w;
  b.Add(Pebble(), {0, 0.25f, 0}, {r.Range(1.0f, 1.6f), r.Range(0.6f, 0.9f), r.Range(0.9f, 1.4f)},
        {r.Range(-10, 10), r.Range(0, 360), r.Range(-10, 10)}, base);
  b.Add(Pebble(), {0.6f, 0.12f, 0.3f}, Vector3(0.5f), {0, 30, 0}, Shade(base, 0.9f));
}

void Flowers(MeshBuilder& b, const WorldLook& w, Rng& r) {
  const Color petals[] = {w.accent, w.accent2, Hex(0xffffff), Hex(0xb58cff)};
  for (int i = 0; i < 6; ++i) {
    // One point serves stem and head, so they stay joined: the stem ends at 0.4 and the head is
    // centred at 0.42.
    const Vector3 p{r.Range(-0.8f, 0.8f), 0, r.Range(-0.8f, 0.8f)};
    b.Add(Post(), p + Vector3(0, 0.2f, 0), {0.04f, 0.2f, 0.04f}, {0, 0, 0}, w.leaves);
    b.Add(Ball(), p + Vector3(0, 0.42f, 0), {0.22f, 0.12f, 0.22f}, {0, 0, 0}, petals[r.Int(0, 3)]);
  }
}

// Posts stand at x = -1.5, -0.5, 0.5 and 1.5, and the 3.3 wide rails reach 0.08 past the outer
// ones.
void Fence(MeshBuilder& b, const WorldLook& w) {
  const Color wood = Mix(w.trunk, Hex(0xd9b38c), 0.35f);
  for (int i = 0; i < 4; ++i) b.Add(Cube(), {-1.5f + float(i), 0.45f, 0}, {0.14f, 0.9f, 0.14f}, {0, 0, 0}, wood);
  b.Add(Cube(), {0, 0.65f, 0}, {3.3f, 0.12f, 0.08f}, {0, 0, 0}, Shade(wood, 1.08f));
  b.Add(Cube(), {0, 0.3f, 0}, {3.3f, 0.12f, 0.08f}, {0, 0, 0}, Shade(wood, 1.08f));
}

// Centred on y = 0, so the main ball shows just its upper half: a height of 6 to 10 rises 3 to 5
// above the origin.
void Hill(MeshBuilder& b, const WorldLook& w, Rng& r) {
  b.Add(Ball(), {0, 0, 0}, {r.Range(14, 22), r.Range(6, 10), r.Range(10, 14)}, {0, r.Range(0, 90), 0}, w.far);
  b.Add(Ball(), {r.Range(5, 8), 0, r.Range(-3, 3)}, {10, r.Range(4, 7), 9}, {0, 30, 0}, Shade(w.far, 1.08f));
}

void Cloud(MeshBuilder& b, Rng& r) {
  const Color white = Hex(0xffffff);
  b.Add(Ball(), {0, 0, 0}, {4.0f, 1.8f, 2.0f}, {0, 0, 0}, white);
  b.Add(Ball(), {1.6f, 0.5f, 0.1f}, {2.6f, 2.0f, 1.8f}, {0, 20, 0}, white);
  b.Add(Ball(), {-1.7f, 0.3f, 0}, {2.3f, 1.5f, 1.6f}, {0, r.Range(0, 40), 0}, Shade(white, 0.97f));
}

void CherryTree(MeshBuilder& b, const WorldLook& w, Rng& r) {
  b.Add(Post(), {0, 0.8f, 0}, {0.3f, 0.8f, 0.3f}, {0, 0, 6}, w.trunk);
  b.Add(Post(), {0.5f, 1.7f, 0}, {0.16f, 0.6f, 0.16f}, {0, 0, -35}, w.trunk);
  for (int i = 0; i < 5; ++i)
    b.Add(Ball(), {r.Range(-1.0f, 1.2f), r.Range(2.0f, 2.9f), r.Range(-0.8f, 0.8f)}, Vector3(r.Range(1.2f, 1.8f)),
          {0, r.Range(0, 90), 0}, Mix(w.leaves, w.leavesAlt, r.Next()));
}

// Symmetric about x = 0 so that it can stand over the path, with 2.88 clear between the posts and
// 2.6 under the lower beam before the map's scale of 1.15.
void Torii(MeshBuilder& b, const WorldLook& w) {
  const Color red = w.accent, black = Hex(0x2b2326);
  for (float x : {-1.6f, 1.6f}) b.Add(Post(), {x, 1.8f, 0}, {0.32f, 1.8f, 0.32f}, {0, 0, 0}, red);
  b.Add(Cube(), {0, 3.4f, 0}, {4.6f, 0.28f, 0.4f}, {0, 0, 0}, red);
  b.Add(Cube(), {0, 3.75f, 0}, {5.4f, 0.22f, 0.55f}, {0, 0, 0}, black);
  b.Add(Cube(), {0, 2.7f, 0}, {3.8f, 0.2f, 0.3f}, {0, 0, 0}, red);
}

void StoneLantern(MeshBuilder& b, const WorldLook& w) {
  const Color stone = Mix(w.path, Hex(0x9a948c), 0.5f);
  b.Add(Cube(), {0, 0.15f, 0}, {0.8f, 0.3f, 0.8f}, {0, 0, 0}, stone);
  b.Add(Post(), {0, 0.75f, 0}, {0.3f, 0.45f, 0.3f}, {0, 0, 0}, stone);
  b.Add(Cube(), {0, 1.35f, 0}, {0.6f, 0.45f, 0.6f}, {0, 45, 0}, Hex(0xffe08a));
  b.Add(Spike(), {0, 1.75f, 0}, {1.1f, 0.45f, 1.1f}, {0, 45, 0}, Shade(stone, 0.9f));
}

void Bamboo(MeshBuilder& b, const WorldLook& w, Rng& r) {
  (void)w;
  for (int i = 0; i < 4; ++i) {
    const Vector3 p{r.Range(-0.7f, 0.7f), 0, r.Range(-0.7f, 0.7f)};
    const float h = r.Range(3.0f, 4.5f);
    b.Add(Post(), p + Vector3(0, h / 2, 0), {0.22f, h / 2, 0.22f}, {0, 0, 0}, Hex(0x8ccf5a));
    // Joints come every 0.9 and stop 0.3 under the top: a stem of 4.0 gets them at 0.9, 1.8, 2.7
    // and 3.6.
    for (float y = 0.9f; y < h - 0.3f; y += 0.9f) b.Add(Post(), p + Vector3(0, y, 0), {0.25f, 0.03f, 0.25f}, {0, 0, 0}, Hex(0x5d9e3a));
    b.Add(Spike(), p + Vector3(0.2f, h - 0.2f, 0), {0.5f, 0.9f, 0.15f}, {0, 0, -60}, Hex(0x6fbf4a));
  }
}

void Palm(MeshBuilder& b, const WorldLook& w, Rng& r) {
  const float lean = r.Range(-12, 12);
  for (int i = 0; i < 6; ++i) {
    const float y = 0.35f + 0.7f * float(i);
    const float x = std::sin(lean * eng::Mathf::Deg2Rad) * y;
    // Segments are 0.72 long and 0.7 apart, so they overlap slightly and leave no gaps, while the
    // width tapers from 0.32 to 0.22.
    b.Add(Post(), {x, y, 0}, {0.32f - 0.02f * float(i), 0.36f, 0.32f - 0.02f * float(i)}, {0, float(i) * 15, lean},
          Shade(w.trunk, 1.0f + 0.05f * float(i % 2)));
  }
  const Vector3 top{std::sin(lean * eng::Mathf::Deg2Rad) * 4.2f, 4.3f, 0};
  for (int i = 0; i < 6; ++i) {
    const float a = float(i) * 60.0f;
    // The same angle moves the frond out and turns it, so it points away from the trunk; 18
    // degrees of pitch make it droop.
    b.Add(Cube(), top + eng::Quat::Euler(0, a, 0) * Vector3(0, -0.15f, 1.1f), {0.5f, 0.08f, 2.4f}, {18, a, 0},
          Mix(w.leaves, w.leavesAlt, float(i % 2)));
  }
  b.Add(Ball(), top + Vector3(0, -0.3f, 0), Vector3(0.45f), {0, 0, 0}, Hex(0x7a5230));
}

void Umbrella(MeshBuilder& b, const WorldLook& w) {
  b.Add(Post(), {0, 1.1f, 0}, {0.06f, 1.1f, 0.06f}, {0, 0, 0}, Hex(0xf2f2f2));
  static auto canopy = Cone(0.5f, 1.0f, 8);
  b.Add(*canopy, {0, 2.15f, 0}, {2.8f, 0.6f, 2.8f}, {0, 0, 0}, w.accent);
  // The same cone turned by 22.5 degrees, half of a side's 45, and a little wider, so white points
  // show between the coloured ones.
  b.Add(*canopy, {0, 2.17f, 0}, {2.9f, 0.56f, 2.9f}, {0, 22.5f, 0}, Hex(0xffffff));
  b.Add(Cube(), {0.9f, 0.12f, 0.6f}, {1.0f, 0.08f, 1.8f}, {0, 30, 0}, w.accent2);
}

void Shell(MeshBuilder& b, const WorldLook& w, Rng& r) {
  (void)w;
  b.Add(Ball(), {0, 0.1f, 0}, {0.6f, 0.25f, 0.5f}, {0, r.Range(0, 360), 0}, Hex(0xffd6c9));
  b.Add(Spike(), {0.6f, 0.1f, 0.3f}, {0.3f, 0.4f, 0.3f}, {0, 0, 0}, Hex(0xfff0e6));
}

void Building(MeshBuilder& b, const WorldLook& w, Rng& r) {
  const float h = r.Range(6, 14), wd = r.Range(4, 6), d = r.Range(4, 6);
  const Color wall = Mix(w.far, Hex(0xd8d2c8), r.Next() * 0.7f);
  b.Add(Cube(), {0, h / 2, 0}, {wd, h, d}, {0, 0, 0}, wall);
  // A building 6 high and 4 wide gets three rows (1.4, 3.0, 4.6) and three columns (-1.2, 0, 1.2)
  // on both z faces, 18 windows. They stand a little out of the wall so that the surfaces do not
  // share a plane, and about three in ten get the warm colour.
  for (float y = 1.4f; y < h - 0.5f; y += 1.6f)
    for (float x = -wd / 2 + 0.8f; x < wd / 2 - 0.4f; x += 1.2f)
      for (float side : {-1.0f, 1.0f})
        b.Add(Cube(), {x, y, side * (d / 2 + 0.02f)}, {0.7f, 0.8f, 0.05f}, {0, 0, 0},
              r.Next() < 0.3f ? Hex(0xffe9a8) : Hex(0x7fa8d0));
  b.Add(Cube(), {0, h + 0.15f, 0}, {wd + 0.2f, 0.3f, d + 0.2f}, {0, 0, 0}, Shade(wall, 0.85f));
  b.Add(Cube(), {-wd / 4, h + 0.6f, 0}, {1.0f, 0.8f, 1.0f}, {0, 0, 0}, Hex(0x8a8f99));
}

void StreetLamp(MeshBuilder& b, const WorldLook& w) {
  (void)w;
  b.Add(Post(), {0, 1.6f, 0}, {0.12f, 1.6f, 0.12f}, {0, 0, 0}, Hex(0x3c4450));
  // The arm and the lamp reach toward local +x, so the yaw given at placing decides which way they
  // hang.
  b.Add(Cube(), {0.35f, 3.2f, 0}, {0.8f, 0.1f, 0.1f}, {0, 0, 0}, Hex(0x3c4450));
  b.Add(Ball(), {0.7f, 3.05f, 0}, {0.4f, 0.3f, 0.4f}, {0, 0, 0}, Hex(0xfff1b8));
}

void Planter(MeshBuilder& b, const WorldLook& w) {
  b.Add(Rounded(), {0, 0.3f, 0}, {1.2f, 0.6f, 1.2f}, {0, 0, 0}, Hex(0xb0a89a));
  b.Add(Post(), {0, 1.0f, 0}, {0.14f, 0.6f, 0.14f}, {0, 0, 0}, w.trunk);
  b.Add(Ball(), {0, 1.9f, 0}, {1.4f, 1.3f, 1.4f}, {0, 0, 0}, w.leavesAlt);
}

void Cactus(MeshBuilder& b, const WorldLook& w, Rng& r) {
  (void)w;
  const Color green = Hex(0x5a9e4a), dark = Hex(0x4a8a3e);
  static auto cap = eng::Primitives::Capsule(0.5f, 2.0f, 8, 2);
  // The capsule is two units high, so h / 2 is the scale for height h. Arms sit at fractions of h
  // and the flower just above it, so they follow the drawn height.
  const float h = r.Range(2.2f, 3.2f);
  b.Add(*cap, {0, h / 2, 0}, {0.6f, h / 2, 0.6f}, {0, 0, 0}, green);
  b.Add(*cap, {0.55f, h * 0.5f, 0}, {0.35f, 0.5f, 0.35f}, {0, 0, 0}, dark);
  b.Add(*cap, {0.55f, h * 0.5f + 0.5f, 0}, {0.3f, 0.45f, 0.3f}, {0, 0, 0}, green);
  b.Add(*cap, {-0.5f, h * 0.4f + 0.3f, 0}, {0.3f, 0.4f, 0.3f}, {0, 0, 0}, dark);
  b.Add(Ball(), {0, h + 0.05f, 0}, Vector3(0.25f), {0, 0, 0}, Hex(0xff7aa8));
}

void Mesa(MeshBuilder& b, const WorldLook& w, Rng& r) {
  const float h = r.Range(8, 14);
  static auto m = Cylinder(0.5f, 2.0f, 7);
  b.Add(*m, {0, h / 2, 0}, {r.Range(12, 18), h / 2, r.Range(8, 12)}, {0, r.Range(0, 60), 0}, w.far);
  // The cap starts at h, where the main block ends, and is 0.8 thick. The lower step beside them
  // rises to 0.7 * h, so 7 for a block of 10.
  b.Add(*m, {0, h + 0.4f, 0}, {r.Range(11, 15), 0.4f, r.Range(7, 10)}, {0, r.Range(0, 60), 0}, Shade(w.far, 1.12f));
  b.Add(*m, {6, h * 0.35f, 3}, {6, h * 0.35f, 6}, {0, 20, 0}, Shade(w.far, 0.92f));
}

void Barrel(MeshBuilder& b, const WorldLook& w) {
  const Color wood = Mix(w.trunk, Hex(0xc08a58), 0.5f);
  static auto m = Cylinder(0.5f, 2.0f, 10);
  b.Add(*m, {0, 0.55f, 0}, {0.85f, 0.55f, 0.85f}, {0, 0, 0}, wood);
  // The hoop spans about 0.38 to 0.5 from the axis, around a wall at 0.425, so it is partly sunk
  // in the wood.
  b.Add(Ring(), {0, 0.25f, 0}, Vector3(0.98f), {0, 0, 0}, Hex(0x54484a));
  b.Add(Ring(), {0, 0.85f, 0}, Vector3(0.98f), {0, 0, 0}, Hex(0x54484a));
}

void Wagon(MeshBuilder& b, const WorldLook& w) {
  const Color wood = Mix(w.trunk, Hex(0xc08a58), 0.3f);
  b.Add(Cube(), {0, 0.9f, 0}, {1.8f, 0.6f, 3.2f}, {0, 0, 0}, wood);
  // Turned 90 degrees about z, the discs have their axle along x; a radius of 0.55 at height 0.55
  // puts them on the ground.
  for (float x : {-0.95f, 0.95f})
    for (float z : {-1.0f, 1.0f}) b.Add(Disc(), {x, 0.55f, z}, {1.1f, 0.06f, 1.1f}, {0, 0, 90}, Hex(0x5a3a22));
  b.Add(Ball(), {0, 1.7f, 0}, {1.9f, 1.6f, 3.2f}, {0, 0, 0}, Hex(0xf2e6d0));
}

void Plate(MeshBuilder& b, const WorldLook& w, Rng& r) {
  b.Add(Disc(), {0, 0.06f, 0}, {2.6f, 0.06f, 2.6f}, {0, 0, 0}, Hex(0xffffff));
  b.Add(Disc(), {0, 0.1f, 0}, {2.0f, 0.03f, 2.0f}, {0, 0, 0}, Hex(0xf1f4f8));
  // Drawn once when the variant's mesh is built, so all copies of one variant agree on whether the
  // plate is filled.
  if (r.Next() < 0.6f) b.Add(Ball(), {0.2f, 0.35f, 0}, {1.0f, 0.6f, 0.9f}, {0, 0, 0}, w.accent);
}

void Cup(MeshBuilder& b, const WorldLook& w) {
  static auto m = Cylinder(0.5f, 2.0f, 12);
  b.Add(*m, {0, 0.7f, 0}, {1.1f, 0.7f, 1.1f}, {0, 0, 0}, w.accent2);
  // Its top at 1.41 is 0.01 above the cup's rim, so it shows.
  b.Add(Disc(), {0, 1.39f, 0}, {0.95f, 0.02f, 0.95f}, {0, 0, 0}, Hex(0x6b3f26));
  // Unturned, the torus lies flat like the hoops of Barrel; 90 degrees about x stand it up as a
  // handle.
  b.Add(eng::Mesh(*eng::Primitives::Torus(0.3f, 0.07f, 10, 4)), {0.65f, 0.75f, 0}, Vector3(1), {90, 0, 0}, w.accent2);
}

void Apple(MeshBuilder& b, const WorldLook& w, Rng& r) {
  (void)w;
  const Color skin = r.Next() < 0.5f ? Hex(0xe84a4a) : Hex(0x9ed25a);
  b.Add(Ball(), {0, 0.5f, 0}, {1.0f, 0.9f, 1.0f}, {0, 0, 0}, skin);
  b.Add(Post(), {0, 1.0f, 0}, {0.05f, 0.15f, 0.05f}, {0, 0, 8}, Hex(0x6b4a2a));
  b.Add(Ball(), {0.15f, 1.05f, 0}, {0.3f, 0.06f, 0.16f}, {0, 20, 0}, Hex(0x5cb85a));
}

void Jar(MeshBuilder& b, const WorldLook& w) {
  static auto m = Cylinder(0.5f, 2.0f, 10);
  b.Add(*m, {0, 0.9f, 0}, {1.0f, 0.9f, 1.0f}, {0, 0, 0}, Hex(0xd8eef6));
  b.Add(*m, {0, 0.6f, 0}, {0.9f, 0.55f, 0.9f}, {0, 0, 0}, w.accent);
  b.Add(*m, {0, 1.9f, 0}, {1.05f, 0.12f, 1.05f}, {0, 0, 0}, Hex(0xc0392b));
}

void Cabinet(MeshBuilder& b, const WorldLook& w, Rng& r) {
  const float h = r.Range(6, 9);
  b.Add(Cube(), {0, h / 2, 0}, {6, h, 3}, {0, 0, 0}, w.far);
  // Doors and handles are on the -z face only, standing slightly out of the body.
  for (float x : {-1.5f, 1.5f}) b.Add(Cube(), {x, h / 2, -1.52f}, {2.7f, h - 0.6f, 0.06f}, {0, 0, 0}, Shade(w.far, 0.94f));
  for (float x : {-0.3f, 0.3f}) b.Add(Cube(), {x, h / 2, -1.6f}, {0.1f, 0.8f, 0.1f}, {0, 0, 0}, Hex(0xc9a45a));
}

void Pine(MeshBuilder& b, const WorldLook& w, Rng& r) {
  b.Add(Post(), {0, 0.5f, 0}, {0.26f, 0.5f, 0.26f}, {0, 0, 0}, w.trunk);
  for (int i = 0; i < 3; ++i) {
    const float s = 2.0f - 0.5f * float(i);
    b.Add(Spike(), {0, 1.2f + 0.85f * float(i), 0}, {s, 1.5f, s}, {0, 20.0f * float(i), 0},
          Mix(w.leaves, w.leavesAlt, r.Next()));
    // Each green tier gets a white cone 0.62 as wide, raised by 0.35 and turned a further 10
    // degrees, which reads as snow lying on it.
    b.Add(Spike(), {0, 1.55f + 0.85f * float(i), 0}, {s * 0.62f, 0.7f, s * 0.62f}, {0, 20.0f * float(i) + 10, 0},
          Hex(0xf4f8fc));
  }
}

void Snowman(MeshBuilder& b, const WorldLook& w) {
  const Color snow = Hex(0xf8fbff);
  b.Add(Ball(), {0, 0.6f, 0}, Vector3(1.2f), {0, 0, 0}, snow);
  b.Add(Ball(), {0, 1.45f, 0}, Vector3(0.85f), {0, 30, 0}, snow);
  b.Add(Ball(), {0, 2.1f, 0}, Vector3(0.6f), {0, 10, 0}, snow);
  // Tipped by -90 degrees about x, so the point faces -z, the snowman's front.
  b.Add(Spike(), {0, 2.1f, -0.35f}, {0.12f, 0.35f, 0.12f}, {-90, 0, 0}, Hex(0xff8a3d));
  b.Add(Disc(), {0, 2.42f, 0}, {0.7f, 0.04f, 0.7f}, {0, 0, 0}, Hex(0x2b2b33));
  b.Add(Post(), {0, 2.62f, 0}, {0.42f, 0.2f, 0.42f}, {0, 0, 0}, Hex(0x2b2b33));
  b.Add(eng::Mesh(*eng::Primitives::Torus(0.32f, 0.08f, 12, 4)), {0, 1.8f, 0}, Vector3(1), {0, 0, 0}, w.accent);
}

void IceRock(MeshBuilder& b, const WorldLook& w, Rng& r) {
  for (int i = 0; i < 3; ++i)
    b.Add(Spike(), {r.Range(-0.5f, 0.5f), 0, r.Range(-0.5f, 0.5f)}, {r.Range(0.5f, 0.9f), r.Range(1.2f, 2.2f), 0.6f},
          {r.Range(-15, 15), r.Range(0, 90), r.Range(-15, 15)}, Mix(w.accent2, Hex(0xffffff), 0.35f));
}

void Crate(MeshBuilder& b, const WorldLook& w) {
  const Color wood = Mix(w.trunk, Hex(0xe0b07a), 0.55f);
  b.Add(Cube(), {0, 0.5f, 0}, Vector3(1.0f), {0, 0, 0}, wood);
  // The bands are 0.04 wider than the box, so they stand out 0.02 on all four sides; the diagonal
  // is on the -z face alone.
  for (float y : {0.1f, 0.9f}) b.Add(Cube(), {0, y, 0}, {1.04f, 0.14f, 1.04f}, {0, 0, 0}, Shade(wood, 0.82f));
  b.Add(Cube(), {0, 0.5f, -0.51f}, {0.14f, 1.0f, 0.04f}, {0, 0, 45}, Shade(wood, 0.82f));
}

void Lantern(MeshBuilder& b, const WorldLook& w) {
  b.Add(Post(), {0, 1.3f, 0}, {0.06f, 1.3f, 0.06f}, {0, 0, 0}, Hex(0x3b2a28));
  b.Add(Ball(), {0, 2.7f, 0}, {0.7f, 0.9f, 0.7f}, {0, 0, 0}, w.accent);
  b.Add(Disc(), {0, 3.15f, 0}, {0.4f, 0.04f, 0.4f}, {0, 0, 0}, Hex(0x2b2326));
}

void CoinPile(MeshBuilder& b, Rng& r) {
  // Coins are 0.09 thick and rise by 0.09, so the seven lie on one another up to about 0.64.
  for (int i = 0; i < 7; ++i)
    b.Add(Disc(), {r.Range(-0.3f, 0.3f), 0.05f + 0.09f * float(i), r.Range(-0.3f, 0.3f)}, {0.7f, 0.045f, 0.7f},
          {r.Range(-6, 6), 0, r.Range(-6, 6)}, Hex(0xffc928));
}

void Log(MeshBuilder& b, const WorldLook& w) {
  static auto m = Cylinder(0.5f, 2.0f, 9);
  // The turn lays it along x, 3.2 long and 0.8 thick, so a centre at 0.4 rests it on the ground.
  // The pale discs sit just outside its ends at 1.6.
  b.Add(*m, {0, 0.4f, 0}, {0.8f, 1.6f, 0.8f}, {0, 0, 90}, w.trunk);
  b.Add(Disc(), {1.61f, 0.4f, 0}, {0.7f, 0.01f, 0.7f}, {0, 0, 90}, Hex(0xe6c08a));
  b.Add(Disc(), {-1.61f, 0.4f, 0}, {0.7f, 0.01f, 0.7f}, {0, 0, 90}, Hex(0xe6c08a));
}

// Indexed by the enum value: the order must match Prop, and a new prop needs its name at the same
// place here and a case in PropMesh.
const char* PropName(Prop p) {
  static const char* names[] = {"Tree", "RoundTree", "Bush", "Rock", "Flowers", "Fence", "Hill", "Cloud",
                                "CherryTree", "Torii", "StoneLantern", "Bamboo", "Palm", "Umbrella", "Shell",
                                "Building", "StreetLamp", "Planter", "Cactus", "Mesa", "Barrel", "Wagon",
                                "Plate", "Cup", "Apple", "Jar", "Cabinet", "Pine", "Snowman", "IceRock",
                                "Crate", "Lantern", "CoinPile", "Log"};
  return names[int(p)];
}

}  // namespace

// Builds a mesh the first time it is asked for and afterwards only returns its path. The result
// depends on the look's colours and theme, but the key holds just its name, so two looks with one
// name share the mesh made first.
std::string PropMesh(Library& lib, const WorldLook& look, Prop kind, int variant) {
  const std::string path = fmt::format("Meshes/{}/{}{}", look.name, PropName(kind), variant);
  if (lib.FindMesh(path)) return path;
  MeshBuilder b;
  // Kind, variant and theme fix the seed, so a mesh does not depend on the order of requests. Kind
  // 3, variant 2 and theme 1 give 393 + 34 + 1009 = 1436.
  Rng r(uint32_t(int(kind) * 131 + variant * 17 + int(look.theme) * 1009));
  const Color stone = look.theme == Theme::Winter ? Hex(0xc8d4e0) : Mix(look.path, Hex(0x9aa0a8), 0.55f);
  switch (kind) {
    case Prop::Tree: Tree(b, look, r); break;
    case Prop::RoundTree: RoundTree(b, look, r); break;
    case Prop::Bush: Bush(b, look, r); break;
    case Prop::Rock: Rock(b, look, r, stone); break;
    case Prop::Flowers: Flowers(b, look, r); break;
    case Prop::Fence: Fence(b, look); break;
    case Prop::Hill: Hill(b, look, r); break;
    case Prop::Cloud: Cloud(b, r); break;
    case Prop::CherryTree: CherryTree(b, look, r); break;
    case Prop::Torii: Torii(b, look); break;
    case Prop::StoneLantern: StoneLantern(b, look); break;
    case Prop::Bamboo: Bamboo(b, look, r); break;
    case Prop::Palm: Palm(b, look, r); break;
    case Prop::Umbrella: Umbrella(b, look); break;
    case Prop::Shell: Shell(b, look, r); break;
    case Prop::Building: Building(b, look, r); break;
    case Prop::StreetLamp: StreetLamp(b, look); break;
    case Prop::Planter: Planter(b, look); break;
    case Prop::Cactus: Cactus(b, look, r); break;
    case Prop::Mesa: Mesa(b, look, r); break;
    case Prop::Barrel: Barrel(b, look); break;
    case Prop::Wagon: Wagon(b, look); break;
    case Prop::Plate: Plate(b, look, r); break;
    case Prop::Cup: Cup(b, look); break;
    case Prop::Apple: Apple(b, look, r); break;
    case Prop::Jar: Jar(b, look); break;
    case Prop::Cabinet: Cabinet(b, look, r); break;
    case Prop::Pine: Pine(b, look, r); break;
    case Prop::Snowman: Snowman(b, look); break;
    case Prop::IceRock: IceRock(b, look, r); break;
    case Prop::Crate: Crate(b, look); break;
    case Prop::Lantern: Lantern(b, look); break;
    case Prop::CoinPile: CoinPile(b, r); break;
    case Prop::Log: Log(b, look); break;
  }
  // Applied once all parts are in, with a seed of its own, so it takes no draws from r.
  b.Jitter(0.08f, uint32_t(variant * 7 + 1));
  lib.AddMesh(path, b);
  return path;
}

// ---- ground ---------------------------------------------------------------------

namespace {
// Turns a grid point into a repeatable value from 0 to 1 without a table or state. Unsigned
// arithmetic wraps by definition, so negative coordinates and large products are well defined; the
// low 24 bits make the result.
float Hash(int x, int z) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(z) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float(h & 0xffffff) / float(0xffffff);
}
float Noise(float x, float z) {
  // Uses floor and not a plain cast: -0.3 belongs to cell -1 with fraction 0.7, where a cast would
  // give cell 0 and fraction -0.3.
  const int xi = int(std::floor(x)), zi = int(std::floor(z));
  float fx = x - float(xi), fz = z - float(zi);
  // Eases the fraction so that the slope is zero at cell borders and no creases show; 0.25 becomes
  // 0.15625.
  fx = fx * fx * (3 - 2 * fx);
  fz = fz * fz * (3 - 2 * fz);
  const float a = Hash(xi, zi), b = Hash(xi + 1, zi), c = Hash(xi, zi + 1), d = Hash(xi + 1, zi + 1);
  return eng::Mathf::LerpUnclamped(eng::Mathf::LerpUnclamped(a, b, fx), eng::Mathf::LerpUnclamped(c, d, fx), fz);
}
}  // namespace

// Terrain and props can ask for a height separately and agree, since only the arguments count. The
// factor away is 0 up to 4 from the centre line, 0.5 at 9 and 1 from 14 on, and the path itself
// lies flat at -0.02 in every theme.
float GroundHeight(Theme theme, float x, float z) {
  const float ax = std::fabs(x);
  float away = eng::Mathf::Clamp01((ax - 4.0f) / 10.0f);
  away = away * away * (3 - 2 * away);
  // A broad layer of up to 3.2 plus a finer one of up to 0.8, so n stays within 0 to 4. The shift
  // of 10 makes the finer layer read other grid points.
  const float n = Noise(x * 0.12f, z * 0.12f) * 3.2f + Noise(x * 0.35f + 10, z * 0.35f) * 0.8f;
  switch (theme) {
    case Theme::Beach:
      // Dunes on the left, the sea on the right.
      return x < 0 ? away * (n * 0.5f + ax * 0.04f) - 0.02f : -away * 1.2f - 0.02f;
    case Theme::City:
    case Theme::Kitchen:
      // A single step of 0.14 at 4.5 from the centre takes the place of hills.
      return ax < 4.5f ? -0.02f : 0.12f;
    case Theme::Western:
      return away * (n * 0.6f + ax * 0.05f) - 0.02f;
    default:
      // At 14 from the centre with n = 2 this gives 2 + 1.12 - 0.02 = 3.1.
      return away * (n + ax * 0.08f) - 0.02f;
  }
}

std::string TerrainMesh(Library& lib, const WorldLook& look) {
  const std::string path = fmt::format("Meshes/{}/Ground", look.name);
  if (lib.FindMesh(path)) return path;
  MeshBuilder b;
  Rng r(uint32_t(int(look.theme) + 77));
  // Makes 30 columns and 49 rows. 168 / 3.4 is cut down to a whole number, so the land ends at z =
  // 148.6, just beyond the last scattered props at 148.
  const float x0 = -42, x1 = 42, z0 = -18, z1 = 150, sx = 2.8f, sz = 3.4f;
  const int nx = int((x1 - x0) / sx), nz = int((z1 - z0) / sz);
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      const float xa = x0 + float(i) * sx, xb = xa + sx, za = z0 + float(k) * sz, zb = za + sz;
      // A corner's height depends on its position alone, so neighbouring cells meet without
      // cracks.
      auto P = [&](float x, float z) { return Vector3(x, GroundHeight(look.theme, x, z), z); };
      const Vector3 p00 = P(xa, za), p10 = P(xb, za), p01 = P(xa, zb), p11 = P(xb, zb);
      for (int t = 0; t < 2; ++t) {
        // Splits the cell along the line from p10 to p01. Both triangles keep the same winding, so
        // they face the same way.
        const Vector3 a = t == 0 ? p00 : p10, c = t == 0 ? p10 : p11;
        const Vector3 mid = (a + p01 + c) / 3.0f;
        const float j = r.Next();
        // Inside the loop this bool hides the string of the same name, under which the mesh is
        // stored at the end. The triangle's centre decides, which makes the path the two middle
        // columns, from -2.8 to 2.8.
        const bool path = std::fabs(mid.x) < 3.0f;
        Color col = path ? Mix(look.path, look.pathAlt, j) : Mix(look.ground, look.groundAlt, j);
        // The checks from here on override the base colour, so they have to follow it.
        if (look.theme == Theme::Beach && mid.x > 4.5f) col = Mix(look.water, Shade(look.water, 1.12f), j);
        if (look.theme == Theme::City && !path && std::fabs(mid.x) < 4.5f) col = Mix(Hex(0xc9c4bc), Hex(0xb8b3aa), j);
        if (look.theme == Theme::Kitchen && !path) {
          // With floor the tiles stay even across zero, and the test against 0 also holds for
          // negative sums, where -1 % 2 is -1.
          const bool checker = (int(std::floor(mid.x / 4.2f)) + int(std::floor(mid.z / 4.2f))) % 2 == 0;
          col = checker ? Mix(look.ground, Hex(0xffffff), 0.3f) : Mix(look.accent, look.ground, 0.35f);
        }
        if (!path && mid.y > 2.6f && look.theme == Theme::Standard) col = Mix(col, Hex(0x9bd46a), 0.4f);
        b.Triangle(a, p01, c, col);
      }
    }
  lib.AddMesh(path, b);
  return path;
}

}  // namespace stagegen
