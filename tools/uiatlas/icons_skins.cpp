// One icon for every skin, drawn in the style of its kind: slash trails as
// swept crescents, special skills as emblems, environments as little
// landscapes of their world, characters as busts, weapons as blades. The
// resource id picks colours and shapes, so icons of one kind differ while
// sharing a look; rare and legendary skins glow.
#include <cmath>
#include <cstdio>
#include <set>

#include "tools/uiatlas/icons.h"

namespace uiatlas {

using namespace sdf;

namespace {

// DrawSkins passes this as both width and height. The shapes do not use it: they are laid out
// around a centre at (0, 0) and reach roughly 1 in each direction.
constexpr int kIconSize = 160;


// Callers run this before their main shapes, so the glow stays behind them. Below 1 nothing is
// drawn, 1 gives a soft disc fading to clear at its rim, and 2 or more gives a stronger disc plus
// four sparkles.
void RareGlow(Canvas& cv, int rare, Col tint) {
  if (rare < 1) return;
  cv.Fill(Circle({0, 0}, 0.98f), Radial({0, 0}, 0.98f, WithAlpha(Lighter(tint, 0.5f), rare >= 2 ? 0.75f : 0.5f),
                                        WithAlpha(tint, 0)), 2);
  if (rare >= 2)
    for (int i = 0; i < 4; ++i) {
      // Quarter turns offset by an eighth put the sparkles on the diagonals, at about (±0.57,
      // ±0.57), towards the icon's corners.
      const float a = float(i) * kPi / 2 + kPi / 4;
      Sparkle(cv, V2(std::cos(a), std::sin(a)) * 0.8f, 0.13f, {1, 1, 0.85f, 1});
    }
}

// Slash trails ----------------------------------------------------------------

const Col kTrailColors[] = {Rgb(80, 170, 255), Rgb(255, 80, 80),  Rgb(90, 220, 120), Rgb(180, 110, 255),
                            Rgb(255, 215, 60), Rgb(60, 230, 230), Rgb(255, 120, 200), Rgb(255, 140, 40),
                            Rgb(225, 232, 255), Rgb(130, 70, 220), Rgb(255, 90, 160), Rgb(255, 200, 50)};

// Colours repeat after twelve ids. Adding 12 before the remainder keeps the index from going
// negative: id 0 gives 11, id 1 gives 0 and id 13 gives 0 again.
void Trail(Canvas& cv, int rid, int rare) {
  const Col c = kTrailColors[(rid - 1 + 12) % 12];
  RareGlow(cv, rare, c);
  // Ids divisible by three get a second slash, so shape and colour vary on different cycles.
  const int slashes = (rid % 3 == 0) ? 2 : 1;
  for (int k = 0; k < slashes; ++k) {
    // A crescent swept from the top right to the bottom left, thickest in
    // the middle; a second slash sits a little inside the first.
    const float in = 0.2f * float(k);
    // Odd ids are slightly thicker, 0.20 against 0.17, and a second slash is 0.05 thinner than the
    // first.
    const float thick = 0.17f + 0.03f * float(rid % 2) - 0.05f * float(k);
    // Both circles have the same radius, so moving the cutter down and right by thick leaves a
    // crescent on the upper left. Its middle is thick times the square root of two wide: 0.17
    // gives about 0.24.
    const V2 c0(0.42f - in, -0.42f + in), c1 = c0 + V2(thick, -thick);
    const Sdf crescent = Intersect(Subtract(Circle(c0, 1.08f - in), Circle(c1, 1.08f - in)), Circle({0, 0}, 0.97f));
    const Paint fade = Linear({0.72f, 0.72f}, c, {-0.75f, -0.75f}, WithAlpha(c, 0.15f));
    // Four layers go from back to front: a wide pale halo, a thin dark rim, the coloured body and
    // a white core inset by 0.05. All four fade towards the bottom left, and the core fades out
    // soonest, so the top right reads as the leading end.
    cv.Fill(Offset(crescent, 0.07f), Linear({0.72f, 0.72f}, WithAlpha(Lighter(c, 0.3f), 0.45f), {-0.7f, -0.7f}, WithAlpha(c, 0)), 4);
    cv.Fill(Offset(crescent, 0.025f), Linear({0.72f, 0.72f}, Darker(c, 0.3f), {-0.75f, -0.75f}, WithAlpha(Darker(c, 0.3f), 0.1f)));
    cv.Fill(crescent, fade);
    cv.Fill(Offset(crescent, -0.05f), Linear({0.72f, 0.72f}, kWhite, {-0.3f, -0.3f}, WithAlpha(kWhite, 0)));
  }
  if (rid == 11) {  // a rainbow trail
    // The bands share the first crescent's centre. Their radii run from 1.0 down to 0.865, which
    // keeps them between its outer edge at 1.08 and its inner edge, about 0.80 from that centre at
    // the middle. Id 11 is odd and not divisible by three, so there is a single crescent of
    // thickness 0.20 to fit.
    static const Col bands[] = {Rgb(255, 80, 80), Rgb(255, 200, 60), Rgb(90, 220, 120), Rgb(80, 170, 255)};
    for (int i = 0; i < 4; ++i)
      cv.Fill(Intersect(Subtract(Ring({0.42f, -0.42f}, 1.0f - 0.045f * float(i), 0.022f), Circle({0.59f, -0.59f}, 1.02f)),
                        Circle({0, 0}, 0.95f)),
              WithAlpha(bands[i], 0.9f));
  }
  // The main sparkle marks the bright end of the sweep. The smaller ones depend on an even id and
  // on rarity, and can appear together.
  Sparkle(cv, {0.62f, 0.62f}, 0.22f, kWhite);
  if (rid % 2 == 0) Sparkle(cv, {0.2f, 0.8f}, 0.11f, WithAlpha(kWhite, 0.9f));
  if (rare >= 1) Sparkle(cv, {-0.55f, 0.1f}, 0.12f, WithAlpha(kWhite, 0.9f));
}

// Special skills -------------------------------------------------------------

void Special(Canvas& cv, int rid, int rare) {
  // The order must match the cases of the switch below, since both are indexed by the id less one,
  // modulo 11.
  static const Col kColors[] = {Rgb(255, 110, 40), Rgb(255, 210, 50), Rgb(90, 210, 255), Rgb(90, 210, 120),
                                Rgb(150, 150, 180), Rgb(200, 110, 60), Rgb(150, 80, 230), Rgb(255, 140, 190),
                                Rgb(255, 70, 70),   Rgb(255, 200, 60), Rgb(255, 170, 40)};
  const Col c = kColors[(rid - 1 + 11) % 11];
  RareGlow(cv, rare, c);
  const Sdf badge = Circle({0, 0}, 0.8f);
  cv.Toon(badge, Darker(c, 0.15f), 0.07f);
  cv.Fill(Circle({0, 0}, 0.62f), Radial({0, 0.2f}, 0.7f, Lighter(c, 0.45f), c));
  const Col w = kWhite, ink = Darker(c, 0.55f);
  // There is no added 11 here, so id 0 gives -1 and lands in the default case. Its colour index is
  // 10, the sun's entry, so picture and colour still agree. Id 12 wraps round to the fireball.
  switch ((rid - 1) % 11) {
    case 0:  // fireball
      cv.Toon(Union(Circle({-0.05f, -0.12f}, 0.32f), Polygon({{-0.33f, -0.02f}, {0.2f, -0.3f}, {0.45f, 0.5f}})), Rgb(255, 230, 120), 0.04f, ink, false);
      break;
    case 1:  // lightning storm
      cv.Toon(BoltShape({0.02f, -0.05f}, 0.52f), w, 0.04f, ink, false);
      break;
    case 2:  // ice crystal
      cv.Toon(Offset(Polygon({{0, 0.55f}, {0.22f, 0}, {0, -0.55f}, {-0.22f, 0}}), 0.02f), w, 0.04f, ink, false);
      cv.Fill(Polygon({{0, 0.4f}, {0.1f, 0}, {0, -0.2f}}), Lighter(c, 0.6f));
      break;
    case 3:  // tornado
      // The arcs step down by 0.22 and right by 0.04 while the radius shrinks from 0.42 to 0.18,
      // which makes a leaning funnel from four lower half-rings.
      for (int k = 0; k < 4; ++k)
        cv.Fill(Arc({0.04f * float(k), 0.33f - 0.22f * float(k)}, 0.42f - 0.08f * float(k), 0.055f, kPi * 1.05f, kPi * 2.0f), w);
      break;
    case 4:  // shuriken
      // The hole is cut out of the star rather than painted on, so the badge colour shows through
      // it.
      cv.Toon(Subtract(Star({0, 0}, 0.55f, 0.18f, 4, kPi / 8), Circle({0, 0}, 0.08f)), Rgb(220, 225, 240), 0.04f, ink, false);
      break;
    case 5:  // meteor
      // The tail goes first so that the rock covers its lower end.
      cv.Fill(Segment({0.5f, 0.5f}, {0, 0}, 0.12f), WithAlpha(Rgb(255, 200, 80), 0.8f));
      cv.Toon(Circle({-0.1f, -0.1f}, 0.28f), Rgb(140, 90, 60), 0.04f, ink, false);
      break;
    case 6:  // black hole
      // Radii are 0.18, 0.32 and 0.46, and each arc starts 1.3 radians after the previous one. The
      // staggered gaps give the swirl, and the dark core is painted over the centre afterwards.
      for (int k = 0; k < 3; ++k)
        cv.Fill(Arc({0, 0}, 0.18f + 0.14f * float(k), 0.04f, float(k) * 1.3f, float(k) * 1.3f + kPi * 1.2f), w);
      cv.Fill(Circle({0, 0}, 0.12f), Rgb(20, 10, 40));
      break;
    case 7:  // sakura
      for (int k = 0; k < 5; ++k) {
        // Petals are 72 degrees apart, starting straight up. The same angle also turns the
        // ellipse, so its long side points away from the centre.
        const float a = float(k) * 2 * kPi / 5 + kPi / 2;
        cv.Toon(Ellipse(V2(std::cos(a), std::sin(a)) * 0.26f, {0.2f, 0.13f}, a), Rgb(255, 225, 235), 0.03f, ink, false);
      }
      cv.Fill(Circle({0, 0}, 0.1f), Rgb(255, 200, 80));
      break;
    case 8:  // laser
      cv.Fill(Box({0, 0}, {0.6f, 0.12f}, 0.1f, 0.5f), WithAlpha(kWhite, 0.9f));
      cv.Fill(Box({0, 0}, {0.6f, 0.05f}, 0.04f, 0.5f), Rgb(255, 240, 240));
      // The muzzle flash sits on the beam's axis near its lower left end: 0.25 over 0.45 is about
      // the slope of the 0.5 radian tilt.
      cv.Fill(Circle({-0.45f, -0.25f}, 0.16f), w);
      break;
    case 9:  // star burst
      cv.Toon(Star({0, 0}, 0.55f, 0.25f, 8), Rgb(255, 245, 170), 0.04f, ink, false);
      break;
    default:  // sun
      cv.Toon(Star({0, 0}, 0.58f, 0.4f, 12), Rgb(255, 230, 110), 0.03f, ink, false);
      cv.Fill(Circle({0, 0}, 0.3f), Rgb(255, 250, 200));
      break;
  }
  cv.Shine(badge, 0.25f, 0.3f);
}

// Environments --------------------------------------------------------------

void Environment(Canvas& cv, int rid) {
  const Sdf frame = Box({0, 0}, {0.88f, 0.88f}, 0.22f);
  cv.Shadow(frame, {0, -0.06f}, 0.08f, {0.05f, 0.03f, 0.12f, 0.35f});
  cv.Fill(Offset(frame, 0.06f), kWhite);
  // Clips a shape to the rounded frame. Ground, hills and towers deliberately run past the edge,
  // so they need it. Shapes drawn without it have to fit inside the frame by their own
  // coordinates.
  auto inside = [&](const Sdf& s) { return Intersect(s, frame); };
  auto sky = [&](Col top, Col bottom) { cv.Fill(frame, Linear({0, 0.9f}, top, {0, -0.3f}, bottom)); };
  // The id is used as it is, without wrapping, so 0 and anything above 6 show the standard
  // landscape. Rarity is not passed in, so it does not change these icons.
  switch (rid) {
    case 1: {  // Japan: Fuji at dusk and a torii gate
      sky(Rgb(255, 150, 170), Rgb(255, 215, 170));
      cv.Fill(inside(Polygon({{-1, -0.4f}, {-0.1f, 0.5f}, {0.8f, -0.4f}})), Rgb(120, 110, 170));
      // The snow cap shares the mountain's peak, and its two lower corners lie on the slopes: 0.22
      // to either side of the peak is also 0.22 down. Move the peak and these points have to move
      // too.
      cv.Fill(inside(Polygon({{-0.32f, 0.28f}, {-0.1f, 0.5f}, {0.12f, 0.28f}, {0, 0.32f}, {-0.1f, 0.26f}, {-0.2f, 0.32f}})), kWhite);
      cv.Fill(inside(Below(-0.4f)), Rgb(110, 170, 100));
      const Col red = Rgb(225, 50, 50);
      // Two beams and two posts form the gate, with the posts 0.23 to either side of x = 0.35. It
      // comes after the ground so the posts stand in front of the grass.
      cv.Fill(inside(Union({Box({0.35f, 0.08f}, {0.42f, 0.05f}, 0.03f), Box({0.35f, -0.05f}, {0.34f, 0.035f}),
                            Box({0.12f, -0.32f}, {0.04f, 0.36f}), Box({0.58f, -0.32f}, {0.04f, 0.36f})})),
              red);
      break;
    }
    case 2: {  // Beach: sun, sea, sand and a palm
      sky(Rgb(90, 190, 255), Rgb(190, 235, 255));
      cv.Fill(Circle({-0.45f, 0.45f}, 0.2f), Rgb(255, 230, 90));
      cv.Fill(inside(Below(-0.05f)), Rgb(40, 150, 220));
      cv.Fill(inside(Ellipse({0.1f, -0.85f}, {1.2f, 0.5f})), Rgb(250, 220, 150));
      cv.Fill(inside(Curve({0.45f, -0.55f}, {0.55f, 0.0f}, {0.35f, 0.42f}, 0.05f)), Rgb(140, 90, 50));
      for (int k = 0; k < 5; ++k) {
        // Five fronds fan out from the trunk's tip at (0.35, 0.42), with angles from 0.2 to 3.2
        // radians. Halving the sine flattens the fan, and halving the tilt keeps the leaves from
        // standing upright.
        const float a = float(k) * 0.75f + 0.2f;
        cv.Fill(inside(Ellipse(V2(0.35f, 0.42f) + V2(std::cos(a), std::sin(a) * 0.5f) * 0.25f, {0.26f, 0.07f}, a * 0.5f)), Rgb(60, 170, 80));
      }
      break;
    }
    case 3: {  // City: a skyline with lit windows under a moon
      sky(Rgb(60, 40, 120), Rgb(230, 120, 150));
      cv.Fill(Circle({0.5f, 0.5f}, 0.14f), Rgb(255, 245, 200));
      const float xs[] = {-0.85f, -0.5f, -0.2f, 0.15f, 0.45f, 0.75f};
      const float hs[] = {0.2f, 0.55f, 0.1f, 0.4f, 0.65f, 0.25f};
      for (int k = 0; k < 6; ++k) {
        const Sdf b = inside(Box({xs[k], -0.9f + (hs[k] + 0.9f) / 2 - 0.45f}, {0.16f, (hs[k] + 0.9f) / 2}));
        // The red part grows by 10 per tower. Some neighbours overlap, being 0.32 wide but only
        // 0.30 apart, and the change in shade keeps them distinct.
        cv.Fill(b, Rgb(40 + 10 * k, 35, 80));
        for (float wy = hs[k] - 0.15f; wy > -0.8f; wy -= 0.18f)
          for (float wx : {-0.06f, 0.06f})
            if (int((wy + 1) * 10 + k) % 3 != 0) cv.Fill(inside(Box({xs[k] + wx, wy}, {0.03f, 0.04f})), Rgb(255, 220, 110));
      }
      break;
    }
    case 4: {  // Western: a mesa and a cactus under an orange sky
      sky(Rgb(255, 150, 70), Rgb(255, 220, 150));
      cv.Fill(Circle({-0.5f, 0.4f}, 0.18f), Rgb(255, 245, 180));
      cv.Fill(inside(Polygon({{-1, -0.2f}, {-0.75f, 0.2f}, {-0.05f, 0.2f}, {0.15f, -0.2f}})), Rgb(190, 90, 60));
      cv.Fill(inside(Below(-0.2f)), Rgb(235, 185, 110));
      const Col cactus = Rgb(70, 160, 80);
      const Sdf c = Union({Box({0.45f, -0.25f}, {0.09f, 0.45f}, 0.09f), Box({0.27f, -0.12f}, {0.06f, 0.16f}, 0.06f),
                           Box({0.34f, -0.24f}, {0.1f, 0.05f}, 0.04f), Box({0.63f, -0.05f}, {0.06f, 0.16f}, 0.06f),
                           Box({0.56f, -0.17f}, {0.1f, 0.05f}, 0.04f)});
      // Filling a grown, darker copy of the whole union first gives the cactus one outline, with
      // no seams where the arms meet the trunk.
      cv.Fill(inside(Offset(c, 0.03f)), Darker(cactus, 0.4f));
      cv.Fill(inside(c), cactus);
      break;
    }
    case 5: {  // Kitchen: tiles, a counter and a steaming pot
      cv.Fill(frame, Rgb(250, 244, 230));
      // Squares of 0.25 cover -1.125 to 1.125, past the frame, and are clipped to it. The
      // remainder test also works for negative sums, since an odd one gives -1 and not 0.
      for (int y = -4; y <= 4; ++y)
        for (int x = -4; x <= 4; ++x)
          if ((x + y) % 2 == 0) cv.Fill(inside(Box({float(x) * 0.25f, float(y) * 0.25f}, {0.125f, 0.125f})), Rgb(170, 215, 225));
      cv.Fill(inside(Below(-0.45f)), Rgb(180, 120, 70));
      cv.Fill(inside(Box({0, -0.43f}, {1, 0.04f})), Rgb(140, 90, 50));
      // The pot's base is at -0.15 - 0.28 = -0.43, the middle of the counter's edge strip, so it
      // appears to stand there. Lid, knob and steam follow from back to front.
      cv.Toon(Box({0, -0.15f}, {0.42f, 0.28f}, 0.08f), Rgb(190, 195, 210), 0.05f);
      cv.Toon(Box({0, 0.16f}, {0.46f, 0.05f}, 0.04f), Rgb(160, 165, 185), 0.04f, {0, 0, 0, 0}, false);
      cv.Fill(Box({0, 0.25f}, {0.08f, 0.04f}, 0.03f), Rgb(90, 90, 110));
      for (float x : {-0.22f, 0.05f, 0.3f})
        cv.Fill(Curve({x, 0.33f}, {x + 0.12f, 0.48f}, {x, 0.66f}, 0.035f), WithAlpha(kWhite, 0.85f));
      break;
    }
    case 6: {  // Winter: snowy peaks, pines and falling snow
      sky(Rgb(150, 200, 245), Rgb(225, 240, 255));
      cv.Fill(inside(Polygon({{-1, -0.3f}, {-0.35f, 0.45f}, {0.3f, -0.3f}})), Rgb(150, 170, 210));
      cv.Fill(inside(Polygon({{-0.1f, -0.3f}, {0.5f, 0.3f}, {1, -0.3f}})), Rgb(130, 150, 200));
      cv.Fill(inside(Polygon({{-0.52f, 0.26f}, {-0.35f, 0.45f}, {-0.18f, 0.26f}})), kWhite);
      cv.Fill(inside(Polygon({{0.36f, 0.16f}, {0.5f, 0.3f}, {0.64f, 0.16f}})), kWhite);
      cv.Fill(inside(Below(-0.35f)), kWhite);
      for (float x : {-0.55f, 0.55f})
        for (int k = 0; k < 3; ++k) {
          // Tiers start 0.18 apart but are 0.28 tall, so they overlap by 0.10 and read as one
          // pine. Half-widths go 0.22, 0.17, 0.12.
          const float y = -0.35f + 0.18f * float(k), w = 0.22f - 0.05f * float(k);
          cv.Fill(inside(Polygon({{x - w, y}, {x, y + 0.28f}, {x + w, y}})), Rgb(40, 120, 80));
        }
      // Flakes step evenly from left to right while their height cycles through 0.75, 0.58, 0.41
      // and 0.24, which breaks up the row.
      for (int k = 0; k < 9; ++k) cv.Fill(inside(Circle({-0.8f + 0.2f * float(k), 0.75f - 0.17f * float(k % 4)}, 0.03f)), kWhite);
      break;
    }
    default: {  // Standard: green hills, a tree and clouds
      sky(Rgb(80, 170, 250), Rgb(190, 230, 255));
      cv.Fill(Union(Circle({-0.45f, 0.5f}, 0.13f), Union(Circle({-0.28f, 0.55f}, 0.16f), Circle({-0.1f, 0.5f}, 0.12f))), kWhite);
      cv.Fill(inside(Ellipse({-0.5f, -0.75f}, {0.9f, 0.6f})), Rgb(110, 200, 90));
      cv.Fill(inside(Ellipse({0.6f, -0.85f}, {0.9f, 0.6f})), Rgb(80, 175, 80));
      cv.Fill(inside(Box({0.35f, -0.15f}, {0.05f, 0.2f})), Rgb(130, 85, 50));
      cv.Toon(Circle({0.35f, 0.15f}, 0.24f), Rgb(60, 160, 70), 0.03f, {0, 0, 0, 0}, false);
      break;
    }
  }
  // The white border is painted again as a band only, leaving the landscape alone while covering
  // any colour that reached past the frame's edge.
  cv.Fill(Subtract(Offset(frame, 0.06f), frame), kWhite);
}

// Characters -------------------------------------------------------------------

struct Look {
  // Character may replace the outfit for legendary skins. The cat ears take the hair colour.
  Col skin, hair, outfit;
  // Hair is left out entirely for robots, ninja masks and helmets. Chef hats and beanies hide the
  // top hair but keep a bob or ponytail behind the head.
  int hair_style;  // 0 spiky, 1 topknot, 2 bob, 3 ponytail, 4 bald
  int head;        // 0 none, 1 headband, 2 ninja mask, 3 cap, 4 helmet, 5 cat ears, 6 bandana, 7 chef hat,
                   // 8 cowboy hat, 9 beanie, 10 sunglasses, 11 crown, 12 horns, 13 robot
};

// Derives the look from the id alone, so the same id gives the same face. The multipliers share no
// factor with their table sizes, which lets the ids reach all entries. Id 5 gives skin 3, hair 7,
// outfit 1 and hair style 0. When resizing a table, keep that property or some entries go unused.
Look LookFor(int rid) {
  static const Col skins[] = {Rgb(255, 216, 178), Rgb(242, 192, 146), Rgb(206, 146, 100), Rgb(150, 98, 66)};
  static const Col hairs[] = {Rgb(45, 34, 34),   Rgb(125, 72, 34),  Rgb(245, 205, 85), Rgb(210, 64, 52),
                              Rgb(72, 95, 210),  Rgb(232, 232, 242), Rgb(62, 165, 96), Rgb(250, 130, 180)};
  static const Col outfits[] = {Rgb(60, 110, 220), Rgb(220, 60, 70),  Rgb(60, 160, 90),  Rgb(120, 70, 200),
                                Rgb(240, 150, 40), Rgb(50, 50, 70),   Rgb(40, 170, 190), Rgb(230, 90, 160)};
  // Character has special colours tied to this order: id 27 takes entry 26, a ninja mask, and id
  // 28 takes entry 27, a robot. Inserting or moving entries would part those colours from their
  // headwear.
  static const int heads[] = {0, 1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 6, 5, 9, 8, 2, 10, 13, 7, 1, 11, 2, 13, 12};
  Look l;
  l.skin = skins[(rid * 7) % 4];
  l.hair = hairs[(rid * 3) % 8];
  l.outfit = outfits[(rid * 5) % 8];
  l.hair_style = (rid * 11) % 5;
  l.head = heads[(rid - 1) % 29];
  return l;
}

void Character(Canvas& cv, int rid, int rare) {
  Look l = LookFor(rid);
  const Col legend_gold = Rgb(255, 200, 60);
  // The outfit is replaced before the glow, body and cloth colours are worked out, so all of them
  // follow it. Id 27 stays dark instead of turning gold.
  if (rare >= 2) {
    cv.Fill(Star({0, 0.05f}, 1.0f, 0.7f, 14), Radial({0, 0}, 1, WithAlpha(legend_gold, 0.9f), WithAlpha(legend_gold, 0.1f)));
    l.outfit = rid == 27 ? Rgb(40, 30, 60) : legend_gold;
  }
  RareGlow(cv, rare, l.outfit);
  const Col ink = Rgb(60, 40, 50);
  // Shoulders and collar.
  const Sdf body = Intersect(Ellipse({0, -0.98f}, {0.72f, 0.5f}), Circle({0, 0}, 0.99f));
  cv.Toon(body, l.outfit, 0.06f, ink, false);
  cv.Fill(Intersect(Polygon({{-0.2f, -0.5f}, {0.2f, -0.5f}, {0, -0.75f}}), body), Lighter(l.outfit, 0.45f));
  const bool robot = l.head == 13;
  const V2 hc(0, 0.12f);
  // Kept as a shape because the ninja hood and the helmet are grown from it later.
  const Sdf head = robot ? Box(hc, {0.46f, 0.42f}, 0.14f) : Ellipse(hc, {0.47f, 0.45f});
  // Hair behind the head.
  if (!robot && l.head != 2 && l.head != 4) {
    // This has to come before the head, which then covers the middle. The bob is 0.55 wide to each
    // side against the head's 0.47, so only its rim shows.
    if (l.hair_style == 2) cv.Toon(Box({0, 0.08f}, {0.55f, 0.42f}, 0.3f), l.hair, 0.05f, ink, false);
    if (l.hair_style == 3) cv.Toon(Ellipse({0.5f, 0.05f}, {0.14f, 0.32f}, -0.4f), l.hair, 0.05f, ink, false);
  }
  cv.Toon(head, robot ? Rgb(185, 195, 215) : l.skin, 0.06f, ink);
  // Face.
  if (robot) {
    cv.Fill(Box({0, 0.14f}, {0.34f, 0.12f}, 0.08f), Rgb(40, 50, 80));
    cv.Fill(Union(Circle({-0.15f, 0.14f}, 0.06f), Circle({0.15f, 0.14f}, 0.06f)), rid == 28 ? legend_gold : Rgb(90, 230, 255));
    cv.Fill(Segment({0, 0.54f}, {0, 0.7f}, 0.03f), ink);
    cv.Fill(Circle({0, 0.72f}, 0.06f), Rgb(255, 90, 90));
  } else {
    const Col eye = (rid == 27) ? Rgb(255, 50, 60) : Rgb(45, 35, 45);
    // Both highlights are shifted to the right, not mirrored, so the light seems to come from one
    // side.
    for (float x : {-0.17f, 0.17f}) {
      cv.Fill(Ellipse({x, 0.08f}, {0.055f, 0.085f}), eye);
      cv.Fill(Circle({x + 0.02f, 0.12f}, 0.022f), kWhite);
    }
    // The hood will cover the lower face, so the mouth and cheeks are skipped for it.
    if (l.head != 2) {
      cv.Fill(Arc({0, -0.08f}, 0.1f, 0.022f, kPi * 1.2f, kPi * 1.8f), ink);
      for (float x : {-0.3f, 0.3f}) cv.Fill(Ellipse({x, -0.05f}, {0.07f, 0.04f}), Rgb(255, 140, 150, 0.6f));
    }
  }
  // Hair on top.
  if (!robot && l.head != 2 && l.head != 4 && l.head != 7 && l.head != 9) {
    // Cutting the hair off below 0.22 or 0.24 forms a hairline and keeps it clear of the eyes,
    // whose tops are at 0.165. Style 4 draws nothing here.
    if (l.hair_style == 0) {
      cv.Toon(Intersect(Union(Ellipse({0, 0.38f}, {0.5f, 0.26f}), Star({0, 0.42f}, 0.62f, 0.32f, 7, 0.2f)), Above(0.22f)), l.hair, 0.05f, ink, false);
    } else if (l.hair_style != 4) {
      // Topknot, bob and ponytail share this smooth cap. The bob and ponytail already have their
      // back part, and the topknot's bun is added below.
      cv.Toon(Intersect(Ellipse({0, 0.3f}, {0.52f, 0.34f}), Above(0.24f)), l.hair, 0.05f, ink, false);
      cv.Fill(Ellipse({-0.2f, 0.28f}, {0.12f, 0.06f}, 0.3f), Lighter(l.hair, 0.3f));
    }
    if (l.hair_style == 1) cv.Toon(Circle({0, 0.66f}, 0.13f), l.hair, 0.04f, ink, false);
  }
  // Headwear.
  const Col cloth = Darker(l.outfit, 0.1f);
  // Headwear comes last so it lies over both hair and face.
  switch (l.head) {
    case 1:
      cv.Toon(Box({0, 0.32f}, {0.49f, 0.07f}, 0.05f), Rgb(230, 50, 60), 0.035f, ink, false);
      cv.Toon(Ellipse({0.52f, 0.22f}, {0.14f, 0.05f}, -0.6f), Rgb(230, 50, 60), 0.03f, ink, false);
      break;
    case 2:  // ninja: hood with an eye slit
      // The slit runs from y = 0 to 0.2, leaving the eyes visible at about 0 to 0.165. If the eyes
      // move, the slit must follow.
      cv.Toon(Subtract(Offset(head, 0.04f), Box({0, 0.1f}, {0.36f, 0.1f}, 0.08f)), rid == 27 ? Rgb(30, 25, 45) : cloth, 0.05f, ink, false);
      break;
    case 3:
      cv.Toon(Union(Intersect(Ellipse({0, 0.34f}, {0.5f, 0.32f}), Above(0.3f)), Box({0.3f, 0.32f}, {0.3f, 0.05f}, 0.04f)), cloth, 0.05f, ink, false);
      break;
    case 4:  // knight's helmet
      // The visor slit ends at 0.13, so the metal hides the tops of the eyes. It also covers the
      // mouth and cheeks drawn earlier.
      cv.Toon(Subtract(Offset(head, 0.06f), Box({0, 0.06f}, {0.36f, 0.07f}, 0.03f)), Rgb(175, 185, 205), 0.05f, ink, false);
      cv.Toon(Ellipse({0, 0.72f}, {0.08f, 0.18f}), Rgb(230, 60, 60), 0.04f, ink, false);
      break;
    case 5:
      // The sign mirrors one set of points to make the left and right ears.
      for (float s : {-1.0f, 1.0f})
        cv.Toon(Polygon({{0.18f * s, 0.5f}, {0.42f * s, 0.46f}, {0.36f * s, 0.8f}}), l.hair, 0.04f, ink, false);
      break;
    case 6:
      cv.Toon(Intersect(Ellipse({0, 0.3f}, {0.52f, 0.34f}), Above(0.22f)), Rgb(220, 60, 60), 0.05f, ink, false);
      for (int k = 0; k < 4; ++k) cv.Fill(Circle({-0.3f + 0.2f * float(k), 0.42f}, 0.04f), kWhite);
      break;
    case 7:
      cv.Toon(Union({Box({0, 0.46f}, {0.38f, 0.1f}, 0.04f), Circle({-0.22f, 0.68f}, 0.2f), Circle({0.22f, 0.68f}, 0.2f),
                     Circle({0, 0.76f}, 0.22f)}),
              kWhite, 0.04f, ink, false);
      break;
    case 8:
      cv.Toon(Union(Ellipse({0, 0.4f}, {0.78f, 0.1f}), Box({0, 0.58f}, {0.34f, 0.2f}, 0.12f)), Rgb(160, 100, 50), 0.05f, ink, false);
      cv.Fill(Box({0, 0.44f}, {0.34f, 0.04f}), Rgb(90, 50, 20));
      break;
    case 9:
      cv.Toon(Intersect(Ellipse({0, 0.34f}, {0.52f, 0.4f}), Above(0.22f)), Rgb(80, 140, 230), 0.05f, ink, false);
      cv.Fill(Box({0, 0.26f}, {0.5f, 0.06f}, 0.05f), kWhite);
      cv.Toon(Circle({0, 0.74f}, 0.1f), kWhite, 0.03f, ink, false);
      break;
    case 10:
      // The eyes are still painted underneath; the lenses are centred close to them and cover
      // nearly all of them.
      cv.Toon(Union({Box({-0.18f, 0.09f}, {0.15f, 0.08f}, 0.06f), Box({0.18f, 0.09f}, {0.15f, 0.08f}, 0.06f),
                     Box({0, 0.12f}, {0.1f, 0.02f})}),
              Rgb(30, 30, 40), 0.02f, ink, false);
      break;
    case 11:
      cv.Toon(Offset(Polygon({{-0.36f, 0.42f}, {0.36f, 0.42f}, {0.4f, 0.78f}, {0.18f, 0.58f}, {0, 0.82f}, {-0.18f, 0.58f}, {-0.4f, 0.78f}}), 0.02f),
              legend_gold, 0.04f, Rgb(140, 80, 10), false);
      cv.Fill(Circle({0, 0.55f}, 0.05f), Rgb(230, 50, 90));
      break;
    case 12:
      for (float s : {-1.0f, 1.0f})
        cv.Toon(Curve({0.26f * s, 0.46f}, {0.5f * s, 0.6f}, {0.44f * s, 0.9f}, 0.06f), Rgb(240, 235, 220), 0.035f, ink, false);
      break;
    // Bare heads and robots end up here. A robot's screen, eyes and antenna were already drawn
    // with the face.
    default:
      break;
  }
}

// Weapons ----------------------------------------------------------------------

void Weapon(Canvas& cv, int rid, int rare) {
  static const Col kSteel[] = {Rgb(215, 225, 240), Rgb(255, 215, 90), Rgb(150, 230, 255), Rgb(255, 130, 110),
                               Rgb(170, 255, 170), Rgb(200, 170, 255), Rgb(90, 90, 110), Rgb(255, 160, 220)};
  static const Col kGrip[] = {Rgb(130, 70, 40), Rgb(60, 60, 90), Rgb(180, 40, 50), Rgb(40, 110, 160), Rgb(90, 60, 140)};
  // Legendary blades ignore the steel table: ids 21 and 22 have their own colours and the others
  // are gold.
  const Col blade = rare >= 2 ? (rid == 21 ? Rgb(255, 120, 60) : rid == 22 ? Rgb(120, 220, 255) : Rgb(255, 230, 90))
                              : kSteel[(rid - 1) % 8];
  // Shapes repeat every ten ids and grips every five, so a given shape keeps one grip colour:
  // katanas 1, 11 and 21 all use entry 1.
  const Col grip = kGrip[rid % 5];
  RareGlow(cv, rare, blade);
  const Col ink = Rgb(45, 40, 60);
  // Steel repeats every eight ids and shape every ten, so ordinary weapons repeat a pairing only
  // after forty. Id 22 gives kind 1, a broadsword.
  const int kind = (rid - 1) % 10;
  // Drawn upright, then turned to point at the top right corner.
  auto turn = [](const Sdf& s) {
    // Enlarges, turns clockwise by 45 degrees, then shifts. The katana's tip at (0, 0.92) rises to
    // about (0, 1.04), turns to (0.73, 0.73) and ends at (0.68, 0.68). Parts of one weapon must
    // all go through this to stay joined.
    return Translate(RotateAbout(Scale(s, {0, -0.04f}, 1.12f), {0, 0}, -kPi / 4), {-0.05f, -0.05f});
  };
  // A new kind must set metal and handle, which are drawn without a check. Trim may stay empty, as
  // it does for the axe, scythe, cleaver and club.
  Sdf metal, handle, trim;
  switch (kind) {
    case 0:  // katana
      metal = Polygon({{-0.06f, -0.3f}, {0.06f, -0.3f}, {0.08f, 0.6f}, {0.0f, 0.92f}, {-0.05f, 0.62f}});
      trim = Ellipse({0, -0.33f}, {0.16f, 0.05f});
      handle = Box({0, -0.6f}, {0.055f, 0.26f}, 0.03f);
      break;
    case 1:  // broadsword
      metal = Polygon({{-0.12f, -0.22f}, {0.12f, -0.22f}, {0.12f, 0.62f}, {0, 0.88f}, {-0.12f, 0.62f}});
      trim = Box({0, -0.28f}, {0.32f, 0.06f}, 0.04f);
      handle = Union(Box({0, -0.52f}, {0.055f, 0.2f}, 0.03f), Circle({0, -0.76f}, 0.09f));
      break;
    case 2:  // axe
      metal = Union(Subtract(Ellipse({0.18f, 0.52f}, {0.32f, 0.36f}), Ellipse({0.55f, 0.52f}, {0.2f, 0.3f})),
                    Box({-0.05f, 0.55f}, {0.08f, 0.12f}, 0.03f));
      handle = Box({-0.05f, -0.1f}, {0.06f, 0.8f}, 0.05f);
      break;
    case 3:  // hammer
      metal = Box({0, 0.55f}, {0.34f, 0.2f}, 0.06f);
      handle = Box({0, -0.15f}, {0.06f, 0.72f}, 0.05f);
      trim = Box({0, 0.55f}, {0.36f, 0.04f});
      break;
    case 4:  // spear
      metal = Polygon({{0, 0.95f}, {0.13f, 0.55f}, {0.05f, 0.4f}, {-0.05f, 0.4f}, {-0.13f, 0.55f}});
      handle = Box({0, -0.25f}, {0.045f, 0.68f}, 0.04f);
      trim = Box({0, 0.38f}, {0.09f, 0.04f}, 0.02f);
      break;
    case 5:  // scythe
      // The upper half of a disc is cut by a slightly smaller, shifted circle. What remains is
      // about 0.17 wide near the handle and tapers to a point on the right.
      metal = Subtract(Intersect(Circle({0.35f, 0.35f}, 0.55f), Above(0.35f)), Circle({0.45f, 0.2f}, 0.5f));
      handle = Box({-0.1f, -0.1f}, {0.05f, 0.85f}, 0.04f);
      break;
    case 6:  // dagger pair: a short, broad blade
      metal = Polygon({{-0.1f, 0.0f}, {0.1f, 0.0f}, {0.08f, 0.45f}, {0, 0.7f}, {-0.08f, 0.45f}});
      trim = Box({0, -0.04f}, {0.24f, 0.05f}, 0.04f);
      handle = Union(Box({0, -0.28f}, {0.05f, 0.2f}, 0.03f), Circle({0, -0.5f}, 0.08f));
      break;
    case 7:  // cleaver
      metal = Box({0.06f, 0.4f}, {0.2f, 0.42f}, 0.05f);
      handle = Box({-0.06f, -0.35f}, {0.06f, 0.32f}, 0.04f);
      break;
    case 8:  // club with studs
      metal = Polygon({{-0.06f, -0.2f}, {0.06f, -0.2f}, {0.2f, 0.75f}, {0, 0.9f}, {-0.2f, 0.75f}});
      handle = Box({0, -0.5f}, {0.06f, 0.32f}, 0.04f);
      break;
    default:  // energy blade
      metal = Box({0, 0.3f}, {0.07f, 0.6f}, 0.07f);
      handle = Box({0, -0.52f}, {0.08f, 0.24f}, 0.04f);
      trim = Box({0, -0.27f}, {0.12f, 0.04f}, 0.02f);
      break;
  }
  // The halo goes under everything else, for energy blades of any rarity and for legendary weapons
  // of any kind.
  if (kind == 9 || rare >= 2) cv.Fill(Offset(turn(metal), 0.14f), WithAlpha(blade, 0.35f), 6);
  // The order hides the joints: the blade covers the end of the handle, and the trim covers the
  // place where they meet.
  cv.Toon(turn(handle), grip, 0.065f, ink);
  cv.Toon(turn(metal), blade, 0.065f, ink, false);
  // The small function is itself a shape, negative and so inside wherever x is below 0. Turned
  // along with the inset blade, it limits the pale highlight to one side of the blade's long axis.
  cv.Fill(Intersect(turn(Offset(metal, -0.04f)), turn([](V2 p) { return p.x; })), WithAlpha(kWhite, 0.45f));
  if (trim) cv.Toon(turn(trim), Rgb(250, 200, 70), 0.035f, ink, false);
  // Studs sit at 0.3, 0.5 and 0.7 along the upright club and are turned with it.
  if (kind == 8)
    for (int k = 0; k < 3; ++k) cv.Fill(turn(Circle({0, 0.3f + 0.2f * float(k)}, 0.04f)), Rgb(90, 90, 110));
  if (rare >= 1) Sparkle(cv, {0.55f, 0.6f}, 0.16f, kWhite);
}

}  // namespace

// Adds one icon per distinct name to out. It stops at the first bad row and returns false, leaving
// icons from earlier rows in out, so a caller should not treat out as unchanged after a failure.
// The error pointer may be null.
bool DrawSkins(const eng::Json& table, std::vector<eng::AtlasSource>& out, std::string* error) {
  const eng::Json* rows = table.contains("skin") ? &table["skin"] : nullptr;
  if (!rows || !rows->is_array()) {
    if (error) *error = "the skin table has no \"skin\" array";
    return false;
  }
  // Indexed by type, in the same order as the switch in the painter below. A new type needs an
  // entry here, a case there and a wider range check.
  static const char* kPrefix[] = {"trailIcon", "SpecialIcon", "backgroundIcon", "playerSkinIcon", "weaponIcon"};
  std::set<std::string> done;
  for (const eng::Json& row : *rows) {
    // A missing field reads as an empty value, which is not a whole number, so absent and wrongly
    // typed fields are rejected by the same test.
    if (!row.is_object() || !row.value("type", eng::Json()).is_number_integer() ||
        !row.value("resource_id", eng::Json()).is_number_integer()) {
      if (error) *error = "a skin row lacks a whole-number type or resource_id";
      return false;
    }
    const int type = row["type"].get<int>(), rid = row["resource_id"].get<int>();
    // A row without a rarity counts as ordinary.
    const int rare = row.value("rare", 0);
    // This has to come before the name is built, because type indexes the five prefixes. The limit
    // of 99 keeps ids to two digits.
    if (type < 0 || type > 4 || rid < 0 || rid > 99) {
      if (error) *error = "a skin row has a type or resource_id outside the icons' range";
      return false;
    }
    char name[40];
    // Pads the id to two digits: type 3 with id 7 becomes playerSkinIcon07.
    std::snprintf(name, sizeof name, "%s%02d", kPrefix[type], rid);
    // Rows sharing a type and id share one icon. The first row decides its rarity; later ones are
    // still checked above but add nothing.
    if (!done.insert(name).second) continue;
    // Type, id and rarity are captured by value, so the painter does not depend on this loop's
    // variables still existing when it runs.
    Add(out, name, kIconSize, kIconSize, [=](Canvas& cv) {
      switch (type) {
        case 0: Trail(cv, rid, rare); break;
        case 1: Special(cv, rid, rare); break;
        case 2: Environment(cv, rid); break;
        case 3: Character(cv, rid, rare); break;
        default: Weapon(cv, rid, rare); break;
      }
    });
  }
  return true;
}

}  // namespace uiatlas
