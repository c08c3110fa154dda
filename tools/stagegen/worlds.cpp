/*
 * Turns a world number and a time of day into a complete WorldLook. Look asks Base for the theme's
 * palette and its daylight sky, which Base packs through Sky, and then changes the sky part alone,
 * so the ground, path and accent colours of a world are the same at every hour. The bonus night is
 * handled first and returns early; otherwise the environment picks the tint. Nothing is kept
 * between calls, and each caller gets its own copy to change.
 */
#include "tools/stagegen/worlds.h"

namespace stagegen {

// The names stand in the order of the enum, so a new theme needs its name at the same place. The
// returned text is static and is not to be freed.
const char* ThemeName(Theme t) {
  static const char* names[] = {"Standard", "Japan", "Beach", "City", "Western", "Kitchen", "Winter"};
  return names[int(t) % int(Theme::Count)];
}

namespace {

// Six colours of the same type come in a row, so the compiler cannot notice two of them swapped;
// check the order at each call.
eng::RenderSettings Sky(uint32_t top, uint32_t horizon, uint32_t bottom, uint32_t ambientSky, uint32_t ambientGround,
                        uint32_t sun, float intensity, eng::Vector3 dir, float fogStart, float fogEnd) {
  eng::RenderSettings s;
  s.skyTopColor = Hex(top);
  s.skyHorizonColor = Hex(horizon);
  s.skyBottomColor = Hex(bottom);
  // Fog takes the horizon's colour so that distant scenery fades into the sky without a visible
  // edge.
  s.fogColor = Hex(horizon);
  s.fog = true;
  s.fogStartDistance = fogStart;
  s.fogEndDistance = fogEnd;
  s.ambientSkyColor = Hex(ambientSky);
  s.ambientGroundColor = Hex(ambientGround);
  s.sunColor = Hex(sun);
  s.sunIntensity = intensity;
  s.sunDirection = dir;
  return s;
}

WorldLook Base(int world) {
  WorldLook w;
  // World 7 comes round to Standard again. The number must not be negative, because % keeps the
  // sign and the result would match no theme.
  w.theme = Theme(world % int(Theme::Count));
  w.name = ThemeName(w.theme);
  // Mostly from above and the side, so the runner's back (the run), its
  // front (the title) and the enemies' faces are all lit.
  const eng::Vector3 sun{-0.5f, -0.84f, 0.12f};
  // All themes share the sun direction above and differ in its colour and strength and in the fog
  // range, from 26 to 80 in the Kitchen up to 35 to 120 on the Beach and in Western.
  switch (w.theme) {
    case Theme::Standard:
      w.ground = Hex(0x79c85a); w.groundAlt = Hex(0x66b84e); w.path = Hex(0xe6c48c); w.pathAlt = Hex(0xd9b47a);
      w.far = Hex(0x5aa86a); w.accent = Hex(0xe8643c); w.accent2 = Hex(0xffd34e);
      w.trunk = Hex(0x8a5a3c); w.leaves = Hex(0x3f9e4d); w.leavesAlt = Hex(0x5cb85a); w.water = Hex(0x4fb6e8);
      w.sky = Sky(0x4f93ee, 0xcfe6f7, 0xa8c8e0, 0xa9b7d6, 0x6d6a5e, 0xfff4e0, 0.80f, sun, 30, 110);
      break;
    case Theme::Japan:
      w.ground = Hex(0x86b85c); w.groundAlt = Hex(0x74a653); w.path = Hex(0xb7b0a6); w.pathAlt = Hex(0xa49d94);
      w.far = Hex(0x5f8f7a); w.accent = Hex(0xd8383a); w.accent2 = Hex(0xffb3cf);
      w.trunk = Hex(0x5c3b32); w.leaves = Hex(0xf59ac0); w.leavesAlt = Hex(0xffc4dc); w.water = Hex(0x5aa8c8);
      w.sky = Sky(0x6b8fe0, 0xffd9c9, 0xe9b9a9, 0xc2b6d6, 0x6d5f60, 0xffe6cc, 0.80f, sun, 28, 105);
      break;
    case Theme::Beach:
      w.ground = Hex(0xf2dca2); w.groundAlt = Hex(0xe9cf8f); w.path = Hex(0xc9a46a); w.pathAlt = Hex(0xb8935a);
      w.far = Hex(0x3cc3d0); w.accent = Hex(0xff6f61); w.accent2 = Hex(0x2ec4b6);
      w.trunk = Hex(0xa87a4e); w.leaves = Hex(0x3fae5a); w.leavesAlt = Hex(0x62c46a); w.water = Hex(0x25b6d2);
      w.sky = Sky(0x2f8ff0, 0xc9f1ff, 0x9fe0f0, 0xb6d6e6, 0x8a7f62, 0xfff6e0, 0.85f, sun, 35, 120);
      break;
    case Theme::City:
      w.ground = Hex(0x9aa3ad); w.groundAlt = Hex(0x8c96a1); w.path = Hex(0x54585f); w.pathAlt = Hex(0x4a4e55);
      w.far = Hex(0x6f7f96); w.accent = Hex(0xffc93c); w.accent2 = Hex(0x4ea8de);
      w.trunk = Hex(0x6b4f3a); w.leaves = Hex(0x4fa55a); w.leavesAlt = Hex(0x68b86a); w.water = Hex(0x4b7fb8);
      w.sky = Sky(0x5b7fd6, 0xf3d7c2, 0xc7b8b8, 0xb0b4cc, 0x5f5f6a, 0xffe8d0, 0.78f, sun, 30, 100);
      break;
    case Theme::Western:
      w.ground = Hex(0xe0a05a); w.groundAlt = Hex(0xd4914c); w.path = Hex(0xc07840); w.pathAlt = Hex(0xb06c36);
      w.far = Hex(0xc0603a); w.accent = Hex(0x8b5a2b); w.accent2 = Hex(0xf2d16b);
      w.trunk = Hex(0x7a4e2c); w.leaves = Hex(0x5f9e4a); w.leavesAlt = Hex(0x77b45c); w.water = Hex(0x4f9fc8);
      w.sky = Sky(0x5a9be8, 0xffe2b0, 0xf0c28a, 0xd8c0a8, 0x7a5a40, 0xfff0d0, 0.88f, sun, 35, 120);
      break;
    case Theme::Kitchen:
      w.ground = Hex(0xe8d6b8); w.groundAlt = Hex(0xdcc6a4); w.path = Hex(0xc9a27a); w.pathAlt = Hex(0xbb946c);
      w.far = Hex(0xf3efe6); w.accent = Hex(0xe85d5d); w.accent2 = Hex(0x7fc8a9);
      w.trunk = Hex(0x9c6b43); w.leaves = Hex(0x6cbf5a); w.leavesAlt = Hex(0xf2c94c); w.water = Hex(0x9fd8ef);
      w.sky = Sky(0xf6e7cf, 0xfff6e8, 0xf0e0c8, 0xe8dccc, 0x8a7a68, 0xfff2dc, 0.72f, sun, 26, 80);
      break;
    case Theme::Winter:
    // The modulo above never yields Count. Naming it here covers the whole enum without a default,
    // so a compiler can warn when a new theme has no palette.
    case Theme::Count:
      w.ground = Hex(0xe2ebf3); w.groundAlt = Hex(0xd2dfeb); w.path = Hex(0x98b2cc); w.pathAlt = Hex(0x8aa6c2);
      w.far = Hex(0xc9d9ea); w.accent = Hex(0xd9463f); w.accent2 = Hex(0x8fd0ff);
      w.trunk = Hex(0x6b4a3a); w.leaves = Hex(0x2f7a5a); w.leavesAlt = Hex(0x3f8f66); w.water = Hex(0x7fc2e8);
      w.sky = Sky(0x6f9ee6, 0xdde9f6, 0xc3d4e8, 0xaebed6, 0x6f7e96, 0xf4f8ff, 0.62f, sun, 26, 95);
      break;
  }
  return w;
}

}  // namespace

WorldLook Look(int world, int environment, bool bonus) {
  WorldLook w = Base(world);
  // A reference into w, so the edits below land in the value that is returned.
  eng::RenderSettings& s = w.sky;
  // Tested before the environment, which therefore has no effect on a bonus stage. The sun's
  // direction and the fog distances are not replaced and still come from the theme.
  if (bonus) {
    // A festive night: deep blue sky, warm light, lanterns and gold glow.
    s.skyTopColor = Hex(0x1b1f5c);
    s.skyHorizonColor = Hex(0x7b4fa8);
    s.skyBottomColor = Hex(0x3d2f6e);
    // Set apart from the horizon here: it lies about midway between the horizon and bottom
    // colours.
    s.fogColor = Hex(0x5d3f8c);
    s.ambientSkyColor = Hex(0x8e84c8);
    s.ambientGroundColor = Hex(0x5a4a62);
    s.sunColor = Hex(0xffd9a0);
    s.sunIntensity = 0.7f;
    return w;
  }
  switch (environment) {
    case 2:  // afternoon: warmer, lower sun
      s.skyHorizonColor = Mix(s.skyHorizonColor, Hex(0xffd6a0), 0.45f);
      // Must come after the horizon is mixed. Copied earlier, the fog would keep the daylight
      // colour and far objects would stand out against the sky.
      s.fogColor = s.skyHorizonColor;
      s.sunColor = Hex(0xffe2b8);
      s.sunDirection = {-0.7f, -0.66f, 0.16f};
      s.ambientSkyColor = Mix(s.ambientSkyColor, Hex(0xd8b8a0), 0.3f);
      break;
    case 3:  // dusk: pink and violet, soft light
      s.skyTopColor = Mix(s.skyTopColor, Hex(0x3f4fa8), 0.6f);
      s.skyHorizonColor = Mix(s.skyHorizonColor, Hex(0xff9e8a), 0.6f);
      s.skyBottomColor = Mix(s.skyBottomColor, Hex(0x9a7aa8), 0.5f);
      s.fogColor = s.skyHorizonColor;
      s.sunColor = Hex(0xffc8a0);
      // Scales the theme's own strength instead of setting one, so worlds keep their differences:
      // Standard goes from 0.80 to 0.68, Winter from 0.62 to 0.527.
      s.sunIntensity *= 0.85f;
      // The sign of x is flipped against day and afternoon, so the light comes from the other
      // side.
      s.sunDirection = {0.7f, -0.62f, 0.2f};
      s.ambientSkyColor = Mix(s.ambientSkyColor, Hex(0xa88ab8), 0.4f);
      break;
    // Environment 1 and any unknown value keep the theme's daylight.
    default:
      break;
  }
  return w;
}

}  // namespace stagegen
