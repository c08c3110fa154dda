/*
 * Paints the interface sprites from distance shapes, in coordinates centred on the canvas with y
 * pointing up. DrawInterface gives each sprite its name, size and drawing function; Add runs that
 * function on a fresh canvas and appends the resulting texture to the list. Inside a drawing,
 * later layers cover earlier ones, so the order of the calls decides what lies in front and hides
 * rough joins. The shapes after the anonymous namespace are shared with other drawings through the
 * header and take a centre and a size where they must fit different places.
 */
#include <cmath>

#include "tools/uiatlas/icons.h"

namespace uiatlas {

using namespace sdf;

namespace {

const Col kGold = Rgb(255, 192, 45);
const Col kGoldDark = Rgb(150, 86, 12);


// Draws the lid and what lies in the mouth first and the body last, so the body's upper edge at y
// = 0.04 hides the lower parts of the lid and coins in both states.
void Chest(Canvas& cv, bool open) {
  const Col wood = Rgb(176, 104, 48), wood_dark = Rgb(96, 50, 22), band = Rgb(250, 200, 64);
  const Sdf body = Box({0, -0.36f}, {0.86f, 0.4f}, 0.08f);
  if (open) {
    // Lid thrown back, its inside dark; treasure glowing in the mouth.
    const Sdf lid = Box({0, 0.44f}, {0.84f, 0.2f}, 0.08f);
    cv.Toon(lid, Darker(wood, 0.25f), 0.05f, wood_dark);
    cv.Fill(Box({0, 0.42f}, {0.72f, 0.12f}, 0.05f), Rgb(70, 34, 16));
    // The glow fades to zero alpha at its rim and goes down before the coins, so it lights them
    // from behind.
    cv.Fill(Circle({0, 0.05f}, 0.9f), Radial({0, 0.05f}, 0.9f, {1, 0.93f, 0.55f, 0.9f}, {1, 0.9f, 0.5f, 0}));
    // The sine only makes the row uneven, between y = 0.01 and 0.11, and gives the same picture on
    // every run. The two coins after it lie on top of the row.
    for (int i = 0; i < 5; ++i) DrawCoin(cv, {-0.5f + 0.25f * float(i), 0.06f + 0.05f * std::sin(float(i) * 2.1f)}, 0.17f);
    DrawCoin(cv, {-0.12f, 0.2f}, 0.17f);
    DrawCoin(cv, {0.16f, 0.22f}, 0.17f);
  } else {
    // The domed lid is the upper half of an ellipse, cut at y = 0.02, joined with a thin strip
    // that gives it a straight lower rim.
    const Sdf lid = Union(Intersect(Ellipse({0, 0.02f}, {0.88f, 0.62f}), Above(0.02f)), Box({0, 0.04f}, {0.88f, 0.06f}));
    cv.Toon(lid, wood, 0.06f, wood_dark);
    cv.Fill(Intersect(Offset(lid, -0.04f), Above(0.32f)), WithAlpha(Lighter(wood, 0.35f), 0.6f));
    // Cut against the lid so that the metal bands end at its curve. The body's bands below use the
    // same x of 0.55 and continue them.
    for (float x : {-0.55f, 0.55f}) cv.Toon(Intersect(Box({x, 0.2f}, {0.09f, 0.5f}), lid), band, 0.03f, kGoldDark, false);
  }
  cv.Toon(body, wood, 0.06f, wood_dark);
  for (float y : {-0.2f, -0.48f}) cv.Fill(Box({0, y}, {0.8f, 0.018f}), WithAlpha(wood_dark, 0.55f));
  for (float x : {-0.55f, 0.55f}) cv.Toon(Box({x, -0.36f}, {0.09f, 0.4f}), band, 0.03f, kGoldDark, false);
  cv.Toon(Box({0, -0.22f}, {0.17f, 0.2f}, 0.05f), band, 0.04f, kGoldDark, false);
  // The keyhole: a round hole and a wedge narrowing downwards, merged so that they fill as one
  // shape.
  cv.Fill(Union(Circle({0, -0.18f}, 0.05f), Polygon({{-0.035f, -0.2f}, {0.035f, -0.2f}, {0, -0.32f}})), Rgb(60, 30, 10));
}

void Gift(Canvas& cv, bool open) {
  const Col paper = Rgb(70, 196, 206), ribbon = Rgb(255, 88, 140);
  const Sdf body = Box({0, -0.34f}, {0.68f, 0.52f}, 0.06f);
  if (open) {
    cv.Fill(Ellipse({0, 0.2f}, {0.9f, 0.7f}), Radial({0, 0.2f}, 0.9f, {1, 0.95f, 0.6f, 0.9f}, {1, 0.9f, 0.5f, 0}));
    for (int i = 0; i < 3; ++i)
      Sparkle(cv, {-0.4f + 0.4f * float(i), 0.45f + 0.12f * float(i % 2)}, 0.12f, {1, 1, 0.85f, 1});
  }
  cv.Toon(body, paper, 0.06f);
  cv.Fill(Intersect(Box({0, -0.34f}, {0.13f, 0.52f}), body), ribbon);
  cv.Fill(Intersect(Offset(body, -0.06f), Box({-0.42f, -0.34f}, {0.1f, 0.5f})), WithAlpha(Lighter(paper, 0.5f), 0.35f));
  // When open, the lid is turned clockwise by 0.45 radians, about 26 degrees, and moved up to the
  // right. Everything fixed to the lid has to use the same tilt and lid_at.
  const float tilt = open ? -0.45f : 0;
  const V2 lid_at = open ? V2(0.3f, 0.42f) : V2(0, 0.26f);
  const Sdf lid = Box(lid_at, {0.78f, 0.15f}, 0.06f, tilt);
  cv.Toon(lid, Lighter(paper, 0.1f), 0.06f, Darker(paper, 0.55f));
  cv.Fill(Intersect(Box(lid_at, {0.13f, 0.2f}, 0, tilt), lid), ribbon);
  // The offset from the lid's centre is turned along with it, which keeps the bow on the lid.
  // Closed, it sits at (0, 0.46); open, the offset of 0.2 becomes about (0.09, 0.18).
  const V2 bow = lid_at + Rotate({0, 0.2f}, tilt);
  for (float side : {-1.0f, 1.0f}) {
    const V2 c = bow + Rotate({side * 0.24f, 0.1f}, tilt);
    // A smaller ellipse with the same centre and angle is cut out, leaving a loop of ribbon; side
    // mirrors the position and the slant.
    const Sdf loop = Subtract(Ellipse(c, {0.26f, 0.15f}, tilt + side * 0.45f), Ellipse(c, {0.11f, 0.05f}, tilt + side * 0.45f));
    cv.Toon(loop, ribbon, 0.04f);
  }
  // The knot comes last because it covers the inner ends of both loops.
  cv.Toon(Circle(bow + Rotate({0, 0.04f}, tilt), 0.1f), Darker(ribbon, 0.05f), 0.04f);
}

void StatBadgeHealth(Canvas& cv) {
  const Sdf heart = HeartShape({0, -0.02f}, 0.9f);
  cv.Toon(heart, Rgb(238, 62, 84), 0.07f);
  cv.Shine(heart, 0.25f, 0.5f);
  const Sdf plus = Union(Box({0.5f, 0.52f}, {0.2f, 0.07f}, 0.04f), Box({0.5f, 0.52f}, {0.07f, 0.2f}, 0.04f));
  cv.Toon(plus, kWhite, 0.06f, Rgb(180, 30, 50));
}

void StatBadgePower(Canvas& cv) {
  cv.Fill(Star({0, 0.05f}, 0.98f, 0.62f, 10, 0.1f), Radial({0, 0}, 1, Rgb(255, 236, 120), Rgb(255, 150, 40)));
  const Col skin = Rgb(255, 205, 160), line = Rgb(150, 80, 40);
  // Palm and fingers are merged before they are painted, so one outline runs round the whole fist.
  // The fingers are 0.105 to each side on a step of 0.2 and overlap slightly, which closes the
  // seams.
  std::vector<Sdf> parts = {Box({0, -0.16f}, {0.4f, 0.32f}, 0.16f)};
  for (int i = 0; i < 4; ++i) parts.push_back(Box({-0.3f + 0.2f * float(i), 0.18f}, {0.105f, 0.17f}, 0.1f));
  const Sdf fist = Union(std::move(parts));
  cv.Toon(fist, skin, 0.06f, line);
  // Since the merged fist has no inner outlines, these strokes mark the fingers, at x = -0.2, 0
  // and 0.2, halfway between the finger centres.
  for (int i = 0; i < 3; ++i)
    cv.Fill(Segment({-0.2f + 0.2f * float(i), 0.06f}, {-0.2f + 0.2f * float(i), 0.24f}, 0.018f), WithAlpha(line, 0.6f));
  cv.Toon(Box({-0.12f, -0.12f}, {0.3f, 0.09f}, 0.09f, 0.25f), skin, 0.05f, line, false);
  cv.Toon(Box({0, -0.62f}, {0.36f, 0.12f}, 0.05f), Rgb(250, 120, 40), 0.05f);
}

void StatBadgeSpeed(Canvas& cv) {
  for (int i = 0; i < 3; ++i)
    cv.Fill(Segment({-0.95f, 0.35f - 0.35f * float(i)}, {-0.55f, 0.35f - 0.35f * float(i)}, 0.06f), Rgb(80, 150, 255));
  const Sdf bolt = BoltShape({0.1f, 0}, 0.95f);
  cv.Toon(bolt, Rgb(255, 212, 40), 0.07f, Rgb(40, 90, 200));
  cv.Shine(bolt, 0.1f, 0.45f);
}

void StatBadgeReaction(Canvas& cv) {
  const Col purple = Rgb(150, 100, 240);
  cv.Toon(Union(Circle({0, -0.1f}, 0.72f), Box({0, 0.72f}, {0.13f, 0.12f}, 0.04f)), purple, 0.07f);
  cv.Toon(Box({0.52f, 0.52f}, {0.1f, 0.08f}, 0.03f, -0.78f), purple, 0.05f, {0, 0, 0, 0}, false);
  cv.Fill(Circle({0, -0.1f}, 0.55f), Linear({0, 0.4f}, kWhite, {0, -0.6f}, Rgb(225, 225, 245)));
  // Twelve ticks, 30 degrees apart, all ending at 0.5. Every third one starts further in, at 0.38
  // instead of 0.44, and so marks the quarters.
  for (int i = 0; i < 12; ++i) {
    const float a = float(i) * kPi / 6;
    const V2 d(std::cos(a), std::sin(a));
    const float inner = i % 3 == 0 ? 0.38f : 0.44f;
    cv.Fill(Segment(V2(0, -0.1f) + d * inner, V2(0, -0.1f) + d * 0.5f, 0.025f), Rgb(90, 70, 130));
  }
  cv.Fill(Segment({0, -0.1f}, {0, 0.27f}, 0.05f), Rgb(60, 40, 100));
  cv.Fill(Segment({0, -0.1f}, {0.24f, -0.22f}, 0.05f), Rgb(240, 70, 90));
  cv.Fill(Circle({0, -0.1f}, 0.07f), Rgb(60, 40, 100));
}

void StatBadgeOffline(Canvas& cv) {
  // The second circle is shifted up and to the right, so what remains is a crescent that is
  // thickest at the lower left.
  const Sdf moon = Subtract(Circle({-0.08f, 0.05f}, 0.74f), Circle({0.3f, 0.3f}, 0.62f));
  cv.Toon(moon, Rgb(255, 222, 90), 0.07f, Rgb(170, 120, 20));
  cv.Shine(moon, 0.2f, 0.4f);
  DrawCoin(cv, {0.5f, -0.52f}, 0.34f);
  const Col z = Rgb(90, 130, 230);
  // A letter Z from three strokes: top, diagonal, bottom. The stroke's thickness is a share of s,
  // so the smaller second letter keeps the same proportions.
  auto zig = [&](V2 c, float s) {
    cv.Fill(Union({Segment(c + V2(-s, s), c + V2(s, s), s * 0.28f), Segment(c + V2(s, s), c + V2(-s, -s), s * 0.28f),
                   Segment(c + V2(-s, -s), c + V2(s, -s), s * 0.28f)}),
            z);
  };
  zig({0.42f, 0.62f}, 0.13f);
  zig({0.72f, 0.28f}, 0.09f);
}

void Ads(Canvas& cv) {
  const Sdf body = Union(Box({-0.14f, 0}, {0.5f, 0.38f}, 0.14f),
                         Offset(Polygon({{0.3f, 0}, {0.82f, 0.34f}, {0.82f, -0.34f}}), 0.05f));
  // Shadow, enlarged dark shape and gradient are laid down by hand in this order, because the dark
  // copy, 0.05 larger, only shows as an outline where the body does not cover it.
  cv.Shadow(body, {0, -0.07f}, 0.1f, {0.1f, 0, 0.2f, 0.35f});
  cv.Fill(Offset(body, 0.05f), Rgb(90, 40, 140));
  cv.Fill(body, Linear({0, 0.4f}, kWhite, {0, -0.4f}, Rgb(230, 225, 245)));
  cv.Fill(Offset(Polygon({{-0.34f, 0.2f}, {-0.34f, -0.2f}, {0.0f, 0}}), 0.03f), Rgb(170, 80, 230));
}

void Lock(Canvas& cv) {
  const Col metal = Rgb(170, 180, 200);
  // The ring is cut off at y = 0.05, and the lock's body, which reaches up to 0.12 and is painted
  // afterwards, hides the cut ends.
  cv.Toon(Intersect(Ring({0, 0.2f}, 0.36f, 0.09f), Above(0.05f)), Rgb(150, 160, 180), 0.05f);
  cv.Toon(Box({0, -0.3f}, {0.55f, 0.42f}, 0.12f), Rgb(255, 196, 60), 0.07f, Rgb(150, 90, 20));
  cv.Fill(Union(Circle({0, -0.22f}, 0.1f), Box({0, -0.4f}, {0.05f, 0.14f}, 0.03f)), Rgb(110, 60, 10));
  (void)metal;
}

void Check(Canvas& cv) {
  const Sdf disc = Circle({0, 0}, 0.86f);
  cv.Toon(disc, Rgb(80, 205, 100), 0.07f);
  cv.Shine(disc, 0.25f, 0.35f);
  // The two strokes share the point (-0.1, -0.3) and are merged, so the dark outline runs round
  // one tick and does not cross the bend.
  cv.Toon(Union(Segment({-0.4f, 0.02f}, {-0.1f, -0.3f}, 0.11f), Segment({-0.1f, -0.3f}, {0.45f, 0.34f}, 0.11f)), kWhite,
          0.05f, Rgb(30, 120, 50), false);
}

void StarIcon(Canvas& cv) {
  // Kept 0.03 smaller than the star that is painted, so the highlight below stays clear of the
  // outline.
  const Sdf star = Offset(Star({0, -0.04f}, 0.86f, 0.4f, 5), -0.03f);
  cv.Toon(Offset(star, 0.03f), kGold, 0.07f, kGoldDark);
  cv.Shine(star, 0.1f, 0.5f);
}

void Arrow(Canvas& cv, bool right) {
  // Mirrors every x. The tip lies at -0.25 * s, which is on the left for s = 1 and on the right
  // for s = -1.
  const float s = right ? -1.0f : 1.0f;
  const Sdf chevron = Union(Segment({0.22f * s, 0.5f}, {-0.25f * s, 0}, 0.16f), Segment({-0.25f * s, 0}, {0.22f * s, -0.5f}, 0.16f));
  cv.Toon(chevron, kWhite, 0.07f, Rgb(60, 60, 90));
}

void Rays(Canvas& cv) {
  std::vector<Sdf> wedges;
  for (int i = 0; i < 14; ++i) {
    const float a = float(i) * 2 * kPi / 14, w = 0.13f;
    // The wedges reach out to 1.5 so that their straight far edges lie beyond the unit circle,
    // which trims them round below. Each is 0.26 radians wide on a step of about 0.45, so the gaps
    // are a little narrower than the rays.
    wedges.push_back(Polygon({{0, 0}, V2(std::cos(a - w), std::sin(a - w)) * 1.5f, V2(std::cos(a + w), std::sin(a + w)) * 1.5f}));
  }
  cv.Fill(Intersect(Union(std::move(wedges)), Circle({0, 0}, 1)), Radial({0, 0}, 1, {1, 1, 1, 1}, {1, 1, 1, 0}), 2);
}

void NoSignal(Canvas& cv) {
  const Col grey = Rgb(120, 135, 170);
  // Arcs from 45 to 135 degrees with radii 0.35, 0.65 and 0.95 share the dot's centre. The red
  // stroke is painted last, with a white outline that separates it from the grey.
  for (int i = 0; i < 3; ++i) cv.Toon(Arc({0, -0.55f}, 0.35f + 0.3f * float(i), 0.07f, kPi / 4, 3 * kPi / 4), grey, 0.04f);
  cv.Toon(Circle({0, -0.55f}, 0.12f), grey, 0.04f);
  cv.Toon(Segment({-0.6f, 0.55f}, {0.6f, -0.6f}, 0.09f), Rgb(240, 70, 80), 0.06f, kWhite, false);
}

void Crown(Canvas& cv) {
  // The outline goes round the five points of the crown in order; the offset of 0.04 rounds them
  // off.
  const Sdf crown = Offset(Polygon({{-0.8f, -0.5f}, {0.8f, -0.5f}, {0.85f, 0.45f}, {0.42f, 0.05f}, {0, 0.62f},
                                    {-0.42f, 0.05f}, {-0.85f, 0.45f}}),
                           0.04f);
  cv.Toon(crown, kGold, 0.07f, kGoldDark);
  cv.Shine(crown, 0, 0.4f);
  cv.Fill(Circle({0, -0.18f}, 0.13f), Rgb(230, 50, 90));
  for (float x : {-0.5f, 0.5f}) cv.Fill(Circle({x, -0.22f}, 0.09f), Rgb(70, 160, 255));
}

// The white glyphs of the skin list's tabs; the tab tints them.
void TabGlyph(Canvas& cv, int kind) {
  const Col w = kWhite;
  switch (kind) {
    case 0:  // slash effect: a swept crescent with a spark
      // The circles are nearly the same size but their centres lie 0.28 apart on the diagonal, so
      // the crescent is about 0.33 thick at the upper right and runs out to nothing on both sides.
      cv.Fill(Subtract(Circle({-0.3f, -0.3f}, 1.05f), Circle({-0.5f, -0.5f}, 1.0f)), w);
      Sparkle(cv, {0.55f, 0.6f}, 0.28f, w);
      break;
    case 1:  // special skill: a burst
      cv.Fill(Star({0, 0}, 0.92f, 0.42f, 8), w);
      cv.Fill(Circle({0, 0}, 0.2f), WithAlpha(w, 0));
      break;
    case 2:  // environment: mountains under a sun
      cv.Fill(Circle({0.45f, 0.45f}, 0.22f), w);
      cv.Fill(Union(Polygon({{-0.95f, -0.7f}, {-0.25f, 0.35f}, {0.4f, -0.7f}}), Polygon({{-0.1f, -0.7f}, {0.45f, 0.05f}, {0.95f, -0.7f}})), w);
      break;
    case 3:  // character: head and shoulders
      // The ellipse would rise to -0.2, but cutting it at -0.3 gives flat shoulders and leaves a
      // gap below the head, whose lower edge is at -0.1.
      cv.Fill(Union(Circle({0, 0.3f}, 0.4f), Intersect(Ellipse({0, -0.75f}, {0.75f, 0.55f}), Below(-0.3f))), w);
      break;
    default:  // weapon: a sword
      cv.Fill(SwordGlyph(), w);
      break;
  }
}

void SkillBadge(Canvas& cv, int i) {
  static const Col kColors[] = {Rgb(255, 110, 40), Rgb(70, 130, 255), Rgb(70, 210, 235), Rgb(80, 200, 110),
                                Rgb(170, 180, 200), Rgb(160, 90, 240), Rgb(255, 100, 170)};
  // The colour wraps after seven while the glyph does not: an index from 7 on reuses a colour but
  // always gets the heart. The index must not be negative.
  const Col c = kColors[i % 7];
  const Sdf disc = Circle({0, 0}, 0.88f);
  cv.Toon(disc, c, 0.07f);
  cv.Fill(Ring({0, 0}, 0.72f, 0.035f), WithAlpha(Lighter(c, 0.5f), 0.8f));
  const Col w = kWhite;
  switch (i) {
    case 0:  // flame
      cv.Fill(Union(Circle({0, -0.2f}, 0.32f), Polygon({{-0.3f, -0.12f}, {0.3f, -0.12f}, {0.05f, 0.6f}})), w);
      // Painted in the disc's own colour, so the flame looks hollow without cutting its shape.
      cv.Fill(Union(Circle({0, -0.26f}, 0.15f), Polygon({{-0.14f, -0.2f}, {0.14f, -0.2f}, {0.02f, 0.14f}})), c);
      break;
    case 1:
      cv.Fill(BoltShape({0, 0}, 0.6f), w);
      break;
    case 2:  // snowflake
      // Three bars through the centre, 60 degrees apart and starting upright, make the six arms.
      for (int k = 0; k < 3; ++k) {
        const float a = float(k) * kPi / 3 + kPi / 2;
        const V2 d(std::cos(a), std::sin(a));
        cv.Fill(Segment(d * -0.55f, d * 0.55f, 0.06f), w);
        for (float t : {-0.35f, 0.35f}) {
          // The sign of t turns the twigs round on the far half of the bar, so they point outwards
          // on both ends and not all the same way.
          const V2 at = d * t, side = Rotate(d, kPi / 4) * (t > 0 ? 0.16f : -0.16f), side2 = Rotate(d, -kPi / 4) * (t > 0 ? 0.16f : -0.16f);
          cv.Fill(Union(Segment(at, at + side, 0.05f), Segment(at, at + side2, 0.05f)), w);
        }
      }
      break;
    case 3:  // tornado
      // Four lower half arcs, stepping down by 0.26 with radii from 0.5 to 0.2 and drifting to the
      // right, give the funnel.
      for (int k = 0; k < 4; ++k)
        cv.Fill(Arc({0.05f * float(k), 0.4f - 0.26f * float(k)}, 0.5f - 0.1f * float(k), 0.06f, kPi * 1.05f, kPi * 2.0f), w);
      break;
    case 4:  // shield
      cv.Fill(Offset(Polygon({{-0.45f, 0.45f}, {0.45f, 0.45f}, {0.42f, -0.1f}, {0, -0.55f}, {-0.42f, -0.1f}}), 0.05f), w);
      cv.Fill(Offset(Polygon({{-0.3f, 0.32f}, {0.3f, 0.32f}, {0.28f, -0.06f}, {0, -0.38f}, {-0.28f, -0.06f}}), 0.02f), Lighter(c, 0.2f));
      break;
    case 5:  // shuriken
      cv.Fill(Subtract(Star({0, 0}, 0.62f, 0.2f, 4, kPi / 8), Circle({0, 0}, 0.09f)), w);
      break;
    default:
      cv.Fill(HeartShape({0, 0}, 0.55f), w);
      break;
  }
  cv.Shine(disc, 0.3f, 0.3f);
}

}  // namespace

Sdf CoinShape(V2 c, float r) { return Circle(c, r); }

// Each size is a share of r, so the large icon (r = 0.88) and the small coins in the chest (r =
// 0.17) look alike. Just the last argument of Toon depends on the absolute size and is true above
// 0.5.
void DrawCoin(Canvas& cv, V2 c, float r) {
  const Sdf rim = Circle(c, r);
  cv.Toon(rim, kGold, r * 0.08f, kGoldDark, r > 0.5f);
  // The gradient's centre is moved up and to the left by 0.2 r, so the coin seems lit from there.
  cv.Fill(Circle(c, r * 0.76f), Radial(c + V2(-r * 0.2f, r * 0.2f), r, Rgb(255, 226, 110), Rgb(245, 165, 25)));
  cv.Fill(Ring(c, r * 0.76f, r * 0.04f), WithAlpha(kGoldDark, 0.55f));
  const Sdf star = Star(c + V2(0, -r * 0.03f), r * 0.44f, r * 0.19f, 5);
  // A slightly larger dark star under the bright one serves as its outline.
  cv.Fill(Offset(star, r * 0.04f), WithAlpha(kGoldDark, 0.5f));
  cv.Fill(star, Rgb(255, 240, 160));
  // The height given to Shine is measured on the canvas, not from the coin, hence the added c.y.
  cv.Shine(rim, c.y + r * 0.15f, 0.4f);
}

Sdf KeyShape() {
  const Sdf bow = Subtract(Circle({-0.48f, 0}, 0.36f), Circle({-0.48f, 0}, 0.15f));
  // The shaft starts at x = -0.3, inside the bow's ring but just past its hole, which ends at
  // -0.33. Starting it further left would block the hole.
  const Sdf shaft = Box({0.2f, 0}, {0.5f, 0.09f}, 0.05f);
  const Sdf teeth = Union(Box({0.6f, -0.16f}, {0.08f, 0.12f}, 0.02f), Box({0.36f, -0.14f}, {0.06f, 0.09f}, 0.02f));
  // The key is laid out along the x axis, where its numbers are easy to read, and turned as a
  // whole at the end. Change sizes above and leave the turn alone.
  return RotateAbout(Union({bow, shaft, teeth}), {0, 0}, kPi / 4);
}

Sdf HeartShape(V2 c, float s) {
  // The two circles overlap in the middle and form the upper part. All offsets and radii are
  // multiplied by s before c is added, so the heart keeps its form at any size.
  const Sdf lobes = Union(Circle(c + V2(-0.3f, 0.2f) * s, 0.37f * s), Circle(c + V2(0.3f, 0.2f) * s, 0.37f * s));
  const Sdf point = Offset(Polygon({c + V2(-0.64f, 0.1f) * s, c + V2(0.64f, 0.1f) * s, c + V2(0, -0.7f) * s}), 0.04f * s);
  return Union(lobes, point);
}

Sdf BoltShape(V2 c, float s) {
  std::vector<V2> pts = {{0.18f, 0.95f}, {-0.48f, -0.08f}, {-0.04f, -0.08f}, {-0.22f, -0.95f}, {0.5f, 0.14f}, {0.06f, 0.14f}};
  // Scales about the origin first and moves afterwards; the other way round, the position would be
  // scaled as well. The points follow the outline in order, so a new one belongs between its
  // neighbours.
  for (V2& p : pts) p = c + p * s;
  return Offset(Polygon(std::move(pts)), 0.02f * s);
}

Sdf SwordGlyph() {
  const Sdf blade = Polygon({{-0.07f, -0.2f}, {0.07f, -0.2f}, {0.07f, 0.62f}, {0, 0.8f}, {-0.07f, 0.62f}});
  const Sdf guard = Box({0, -0.25f}, {0.26f, 0.05f}, 0.04f);
  const Sdf grip = Union(Box({0, -0.48f}, {0.05f, 0.2f}, 0.03f), Circle({0, -0.72f}, 0.08f));
  // Drawn upright and then turned by 45 degrees, which brings the point to the upper right.
  return RotateAbout(Union({blade, guard, grip}), {0, 0}, -kPi / 4);
}

// Calls draw at once and does not keep it, so callers may pass lambdas that capture local values.
// The sprites end up in out in the order of the calls.
void Add(std::vector<eng::AtlasSource>& out, const std::string& name, int width, int height,
         const std::function<void(Canvas&)>& draw, eng::Vector4 border) {
  Canvas cv(width, height);
  draw(cv);
  eng::AtlasSource s;
  s.name = name;
  s.image = cv.ToTexture(name);
  s.border = border;
  out.push_back(std::move(s));
}

void DrawInterface(std::vector<eng::AtlasSource>& out) {
  Add(out, "icon_coin", 128, 128, [](Canvas& cv) { DrawCoin(cv, {0, 0}, 0.88f); });
  Add(out, "icon29_buttonKeyOn", 128, 128, [](Canvas& cv) {
    // Both key sprites use this same scaled shape and an edge of 0.07, so switching between them
    // changes the colours but not the outline's place.
    const Sdf key = Scale(KeyShape(), {0, 0}, 1.15f);
    cv.Toon(key, kGold, 0.07f, kGoldDark);
    cv.Shine(key, 0.05f, 0.45f);
  });
  Add(out, "icon29_buttonKeyOff", 128, 128, [](Canvas& cv) {
    const Sdf key = Scale(KeyShape(), {0, 0}, 1.15f);
    cv.Fill(Offset(key, 0.07f), Rgb(70, 74, 100, 0.9f));
    cv.Fill(key, Rgb(130, 136, 165, 0.9f));
  });
  Add(out, "icon40_rewardMoney", 192, 192, [](Canvas& cv) {
    // Piles n coins from the bottom up, each 0.12 higher, so every coin covers part of the one
    // beneath. y is the height of the lowest coin's face; the stack of 6 from -0.35 has its top
    // face at 0.25.
    auto stack = [&](float x, float y, int n) {
      for (int i = 0; i < n; ++i) {
        const float cy = y + 0.12f * float(i);
        // A coin seen at a slant: two equal ellipses 0.1 apart for face and underside, with a box
        // filling the side between them.
        const Sdf coin = Union({Ellipse({x, cy}, {0.34f, 0.13f}), Box({x, cy - 0.05f}, {0.34f, 0.05f}),
                                Ellipse({x, cy - 0.1f}, {0.34f, 0.13f})});
        cv.Toon(coin, Rgb(240, 160, 25), 0.035f, kGoldDark, i == 0);
        cv.Fill(Ellipse({x, cy}, {0.3f, 0.1f}), Rgb(255, 215, 90));
        cv.Fill(Ellipse({x, cy}, {0.17f, 0.05f}), Rgb(255, 236, 150));
      }
    };
    stack(-0.42f, -0.35f, 6);
    stack(0.4f, -0.45f, 4);
    // The shortest stack stands lowest and in the middle, so it is painted last to appear in front
    // of the other two.
    stack(-0.02f, -0.62f, 3);
    DrawCoin(cv, {0.5f, 0.35f}, 0.3f);
    Sparkle(cv, {-0.1f, 0.62f}, 0.16f, {1, 1, 0.9f, 1});
    Sparkle(cv, {0.78f, -0.1f}, 0.1f, {1, 1, 0.9f, 1});
  });
  Add(out, "icon_ads", 128, 128, Ads);
  Add(out, "icon_stats_health", 128, 128, StatBadgeHealth);
  Add(out, "icon_stats_power", 128, 128, StatBadgePower);
  Add(out, "icon_stats_skill_gauge_speed", 128, 128, StatBadgeSpeed);
  Add(out, "icon_stats_reaction_rate", 128, 128, StatBadgeReaction);
  Add(out, "icon_stats_offline_earning", 128, 128, StatBadgeOffline);
  Add(out, "chest_close", 256, 256, [](Canvas& cv) { Chest(cv, false); });
  Add(out, "chest_open", 256, 256, [](Canvas& cv) { Chest(cv, true); });
  Add(out, "fillbox_close", 256, 256, [](Canvas& cv) { Gift(cv, false); });
  Add(out, "fillbox_open", 256, 256, [](Canvas& cv) { Gift(cv, true); });
  Add(out, "icon_lock", 96, 96, Lock);
  Add(out, "icon_check", 96, 96, Check);
  Add(out, "icon_star", 128, 128, StarIcon);
  Add(out, "icon_crown", 96, 96, Crown);
  Add(out, "arrow_left", 96, 96, [](Canvas& cv) { Arrow(cv, false); });
  Add(out, "arrow_right", 96, 96, [](Canvas& cv) { Arrow(cv, true); });
  Add(out, "icon_no_signal", 128, 128, NoSignal);
  Add(out, "light_rays", 256, 256, Rays);
  Add(out, "glow", 128, 128, [](Canvas& cv) {
    cv.Fill(Circle({0, 0}, 1), Radial({0, 0}, 1, {1, 1, 1, 0.95f}, {1, 1, 1, 0}), 2);
  });
  Add(out, "sparkle", 64, 64, [](Canvas& cv) { Sparkle(cv, {0, 0}, 0.95f, kWhite); });
  Add(out, "dot", 48, 48, [](Canvas& cv) { cv.Fill(Circle({0, 0}, 0.9f), kWhite); });
  // Nine-sliced panels for images that are tinted: a filled rounded square
  // and its ring. 64 texels with 24-texel corners.
  Add(out, "panel_round", 64, 64, [](Canvas& cv) { cv.Fill(Box({0, 0}, {0.97f, 0.97f}, 0.7f), kWhite); },
      {24, 24, 24, 24});
  // The inner corner radius of 0.47 is the outer 0.7 less the ring's width of 0.25, so the ring is
  // equally wide round the corners. At 32 texels per unit the outer curve ends after (0.03 + 0.7)
  // * 32 = 23.4 texels, inside the 24-texel border; a larger radius would be stretched by the
  // slicing.
  Add(out, "panel_frame", 64, 64, [](Canvas& cv) {
    cv.Fill(Subtract(Box({0, 0}, {0.97f, 0.97f}, 0.7f), Box({0, 0}, {0.72f, 0.72f}, 0.47f)), kWhite);
  }, {24, 24, 24, 24});
  Add(out, "confetti_rect", 32, 24, [](Canvas& cv) { cv.Fill(Box({0, 0}, {1.2f, 0.85f}, 0.1f), kWhite); });
  Add(out, "confetti_circle", 32, 32, [](Canvas& cv) { cv.Fill(Circle({0, 0}, 0.9f), kWhite); });
  Add(out, "confetti_star", 40, 40, [](Canvas& cv) { cv.Fill(Star({0, 0}, 0.95f, 0.45f, 5), kWhite); });
  Add(out, "confetti_ribbon", 24, 56, [](Canvas& cv) {
    cv.Fill(Curve({-0.2f, -0.9f}, {0.45f, 0}, {-0.2f, 0.9f}, 0.16f), kWhite);
  });
  // The order must match the cases of TabGlyph, since the index into this list is also the kind
  // that gets drawn.
  static const char* kTabs[] = {"tab_SlashEffect", "tab_SpecialSkill", "tab_Environment", "tab_Character", "tab_Weapon"};
  for (int i = 0; i < 5; ++i) Add(out, kTabs[i], 112, 112, [i](Canvas& cv) { TabGlyph(cv, i); });
  for (int i = 0; i < 7; ++i) {
    char name[16];
    // Pads the index to two digits, from skillIcon00 to skillIcon06. The loop's 7 matches the
    // number of colours in SkillBadge.
    std::snprintf(name, sizeof name, "skillIcon%02d", i);
    Add(out, name, 112, 112, [i](Canvas& cv) { SkillBadge(cv, i); });
  }
}

Sdf Above(float y) {
  // Distances are negative inside a shape. With y = 0.02, a point at height 0.5 gives -0.48 and
  // counts as above.
  return [y](V2 p) { return y - p.y; };
}
Sdf Below(float y) {
  return [y](V2 p) { return p.y - y; };
}

// The inner radius of 0.28 s gives the glint its thin points. It is a plain fill without an
// outline, so it can lie over other drawings as a light.
void Sparkle(Canvas& cv, V2 c, float s, Col col) { cv.Fill(sdf::Star(c, s, s * 0.28f, 4), col); }

}  // namespace uiatlas
