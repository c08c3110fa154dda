// Whole frames drawn offscreen and read back: what must be visible where, in
// which colour. Regions are found through the camera's own conversions, so
// these also check that the renderer draws where the camera says.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/default_assets.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/showcase.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

// Builds small scenes, draws them offscreen with Frame and compares pixels of the returned image
// with colours worked out by hand. Tests find a pixel either by its coordinates or by passing a
// world point through the camera with At. ExpectColor turns the wanted colour into bytes and
// compares red, green and blue within a tolerance, leaving alpha out. The renderer's statistics,
// read after Frame, add checks on draw calls, triangles, cameras and culling.
void ExpectColor(Color32 got, Color want, int tolerance, const std::string& where) {
  Color32 w = Color32::From(want);
  EXPECT_NEAR(got.r, w.r, tolerance) << where;
  EXPECT_NEAR(got.g, w.g, tolerance) << where;
  EXPECT_NEAR(got.b, w.b, tolerance) << where;
}

class OffscreenFrame : public RenderTest {
 protected:
  // Tags the object as the main camera, which is how Camera::main() finds it in tests that drop
  // the returned pointer. A test with a second camera has to retag one of them.
  Camera* MakeCamera(Vector3 position, Vector3 lookAt, CameraClearFlags clear = CameraClearFlags::SolidColor) {
    GameObject* g = GameObject::Create("Main Camera");
    g->setTag("MainCamera");
    Camera* c = g->AddComponent<Camera>();
    c->clearFlags = clear;
    c->backgroundColor = kBackground;
    g->transform()->setPosition(position);
    g->transform()->LookAt(lookAt);
    return c;
  }
  // Plain lighting with round numbers, so expected colours can be worked out.
  void PlainLighting() {
    RenderSettings& rs = RenderSettings::Of(world);
    rs.fog = false;
    // Equal sky and ground colours make the ambient part 0.2 whichever way a face points. With the
    // sun's 0.8 on top, a face square to the light reaches exactly its own colour and nothing
    // overflows.
    rs.ambientSkyColor = rs.ambientGroundColor = Color(0.2f, 0.2f, 0.2f);
    GameObject* sun = GameObject::Create("Sun");
    Light* l = sun->AddComponent<Light>();
    l->color = Color::white();
    l->intensity = 0.8f;
    sun->transform()->setEulerAngles({60, 0, 0});  // light travels down and away from the camera
  }
  Color32 At(const Texture& px, const Camera* cam, Vector3 world) {
    // The point must be in view and on the visible surface: the pixel holds whatever was drawn
    // there, so a hidden point would read the thing in front of it. Converting to int picks the
    // pixel that contains the screen position.
    Vector3 s = cam->WorldToScreenPoint(world);
    return px.GetPixel32(int(s.x), int(s.y));
  }
  static constexpr Color kBackground{0.1f, 0.2f, 0.6f};
};

TEST_F(OffscreenFrame, LitCubeHasItsFacetedColoursWhereTheCameraSaysAndBackgroundElsewhere) {
  PlainLighting();
  Camera* cam = MakeCamera({0, 2, -4}, {0, 0, 0});
  const Color albedo(0.9f, 0.3f, 0.2f);
  CreatePrimitive(PrimitiveType::Cube, Material::Create("Red", "Orvane/Flat", albedo));
  auto px = Frame(270, 480);
  ASSERT_TRUE(px->SavePNG(FramePath("render_lit_cube.png")));

  // Top face: normal +Y, lit by 0.8 × sin 60°; front face: normal -Z, lit by 0.8 × cos 60°.
  auto lit = [&](float ndl) {
    float k = 0.2f + 0.8f * ndl;
    return Color(albedo.r * k, albedo.g * k, albedo.b * k);
  };
  // The top face gets 0.2 + 0.8 × 0.866 = 0.893 of the albedo, so its red is about 205 of 255. The
  // front face gets 0.2 + 0.8 × 0.5 = 0.6, a red of about 138.
  ExpectColor(At(*px, cam, {0.1f, 0.5f, 0.1f}), lit(std::sin(60 * Mathf::Deg2Rad)), 4, "top face");
  ExpectColor(At(*px, cam, {-0.1f, 0.1f, -0.5f}), lit(0.5f), 4, "front face");
  for (auto [x, y] : {std::pair{3, 3}, {266, 3}, {3, 476}, {266, 476}, {135, 460}})
    ExpectColor(px->GetPixel32(x, y), kBackground, 2, "background at " + std::to_string(x) + "," + std::to_string(y));
  EXPECT_EQ(renderer->stats().drawCalls, 1);
  // Six faces of two triangles each. The count includes faces turned away from the camera, and
  // clearing to a solid colour adds no draw.
  EXPECT_EQ(renderer->stats().triangles, 12);
}

TEST_F(OffscreenFrame, SkyGradientAndFog) {
  RenderSettings& rs = RenderSettings::Of(world);
  rs.skyTopColor = Color(0.1f, 0.3f, 0.9f);
  rs.skyHorizonColor = Color(0.9f, 0.9f, 0.8f);
  rs.skyBottomColor = Color(0.3f, 0.3f, 0.3f);
  rs.fog = true;
  rs.fogColor = Color(0.9f, 0.9f, 0.8f);
  rs.fogStartDistance = 10;
  rs.fogEndDistance = 40;
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 1}, CameraClearFlags::Skybox);
  cam->fieldOfView = 90;
  auto white = Material::Create("White", "Orvane/Unlit", Color::white());
  GameObject* nearCube = CreatePrimitive(PrimitiveType::Cube, white);
  // The face towards the camera is at 5 - 0.5 = 4.5, short of the fog's start at 10, so fog must
  // not touch it.
  nearCube->transform()->setPosition({-1.5f, 0, 5});
  GameObject* farCube = CreatePrimitive(PrimitiveType::Cube, white);
  // Scaled by 8, the cube has its front face at 60 - 4 = 56, beyond the fog's end at 40, so the
  // fog replaces its colour entirely.
  farCube->transform()->setPosition({12, 0, 60});
  farCube->transform()->localScale = Vector3(8);
  auto px = Frame(200, 200);
  ASSERT_TRUE(px->SavePNG(FramePath("render_sky_fog.png")));
  // The colour follows the height of each pixel's view ray: horizon colour
  // level with the eye, the top colour straight up, the ground colour down.
  for (int y : {0, 40, 99, 100, 160, 199}) {
    // The half-pixel offset aims the ray through the pixel's centre, where its colour is computed.
    // In row 199 the ray's height is about 0.705, and 0.705 to the power 0.55 is 0.83, so the sky
    // there is 83 % of the way to the top colour. Rows 99 and 100 lie on either side of the
    // horizon.
    float h = cam->ScreenPointToRay({100.5f, float(y) + 0.5f, 0}).direction.y;
    Color want = h >= 0 ? Lerp(rs.skyHorizonColor, rs.skyTopColor, std::pow(h, 0.55f))
                        : Lerp(rs.skyHorizonColor, rs.skyBottomColor, std::pow(-h, 0.45f));
    ExpectColor(px->GetPixel32(100, y), want, 3, "sky row " + std::to_string(y));
  }
  ExpectColor(At(*px, cam, {-1.5f, 0, 4.5f}), Color::white(), 2, "near object is its own colour");
  ExpectColor(At(*px, cam, {12, 0, 56}), rs.fogColor, 2, "far object is lost in the fog");
}

TEST_F(OffscreenFrame, BackFacesAreCulledAndTransparentDrawsAreSortedFarToNear) {
  MakeCamera({0, 0, -5}, {0, 0, 0});
  auto opaque = Material::Create("Green", "Orvane/Unlit", Color(0, 1, 0));
  GameObject* facing = CreatePrimitive(PrimitiveType::Quad, opaque);
  facing->transform()->setPosition({-1, 0, 0});
  GameObject* away = CreatePrimitive(PrimitiveType::Quad, opaque);
  away->transform()->setPosition({1, 0, 0});
  // An unrotated quad shows its front to a camera on the negative z side, so half a turn presents
  // the back, which must leave the background visible.
  away->transform()->setEulerAngles({0, 180, 0});
  // Created near first: only sorting puts the far one underneath.
  auto red = Material::Create("Red", "Orvane/Unlit Transparent", Color(1, 0, 0, 0.5f));
  auto blue = Material::Create("Blue", "Orvane/Unlit Transparent", Color(0, 0, 1, 0.5f));
  GameObject* nearQuad = CreatePrimitive(PrimitiveType::Quad, red);
  nearQuad->transform()->setPosition({0, 1.2f, -1});
  GameObject* farQuad = CreatePrimitive(PrimitiveType::Quad, blue);
  farQuad->transform()->setPosition({0, 1.2f, 1});
  // The size matters for the overlap. The sight line through the near quad's centre rises to 1.2 ×
  // 6 / 4 = 1.8 at the far quad, which spans 0.2 to 2.2 when doubled but only 0.7 to 1.7 at its
  // normal size.
  farQuad->transform()->localScale = Vector3(2);
  Camera* cam = Camera::main();
  auto px = Frame(200, 200);
  ASSERT_TRUE(px->SavePNG(FramePath("render_cull_sort.png")));
  ExpectColor(At(*px, cam, {-1, 0, 0}), Color(0, 1, 0), 2, "front face drawn");
  ExpectColor(At(*px, cam, {1, 0, 0}), kBackground, 2, "back face culled");
  // Far blue over the background, then near red over both.
  Color bg = kBackground;
  // Blue over the background gives (0.05, 0.1, 0.8), and red over that gives (0.525, 0.05, 0.4).
  // Blended the other way round the result would be (0.275, 0.05, 0.65), far outside the
  // tolerance.
  Color underneath(bg.r * 0.5f, bg.g * 0.5f, 0.5f + bg.b * 0.5f);
  ExpectColor(At(*px, cam, {0, 1.2f, -1}), Color(0.5f + underneath.r * 0.5f, underneath.g * 0.5f, underneath.b * 0.5f),
              3, "blended in order");
}

TEST_F(OffscreenFrame, SilhouetteIsItsColourWhateverTheLightTextureEmissionAndFog) {
  PlainLighting();
  RenderSettings& rs = RenderSettings::Of(world);
  rs.fog = true;
  rs.fogColor = Color(1, 1, 1);
  rs.fogStartDistance = 0;
  rs.fogEndDistance = 6;
  Camera* cam = MakeCamera({0, 2, -4}, {0, 0, 0});
  auto checker = Texture::Create("Checker", 2, 2, Color32(255, 255, 255));
  // If the texture were applied, this texel would cut the colour to 20 / 255, under a tenth. Point
  // filtering keeps the texels from mixing, so each sample lands on one or the other.
  checker->SetPixel32(0, 0, Color32(20, 20, 20));
  checker->filterMode = FilterMode::Point;
  const Color flat(0.3f, 0.1f, 0.5f);
  auto m = Material::Create("Shape", "Orvane/Silhouette", flat);
  m->setMainTexture(checker);
  // Emission would add a strong yellow if the shader used it, far more than the tolerance of 1.
  m->SetColor("_EmissionColor", Color(0.5f, 0.5f, 0));
  CreatePrimitive(PrimitiveType::Cube, m);
  auto px = Frame(270, 480);
  ASSERT_TRUE(px->SavePNG(FramePath("render_silhouette.png")));
  // Faces the sun lights differently, both texels, all half-way into the fog.
  for (Vector3 p : {Vector3(0.25f, 0.5f, 0.25f), Vector3(-0.25f, 0.5f, -0.25f), Vector3(0.25f, 0.1f, -0.5f),
                    Vector3(-0.25f, -0.3f, -0.5f)})
    ExpectColor(At(*px, cam, p), flat, 1, fmt::format("at {} {} {}", p.x, p.y, p.z));
  ExpectColor(px->GetPixel32(3, 3), kBackground, 1, "around it");
}

TEST_F(OffscreenFrame, SilhouetteLaysItsAlphaOnceOverTheOpaqueScene) {
  MakeCamera({0, 0, -5}, {0, 0, 0});
  Camera* cam = Camera::main();
  auto half = Material::Create("Shade", "Orvane/Silhouette", Color(1, 0, 0, 0.5f));
  // Made far first, and before the wall: only the order the renderer draws in
  // puts the wall underneath and the far cube behind the near one's depth.
  GameObject* far = CreatePrimitive(PrimitiveType::Cube, half);
  far->transform()->setPosition({0.8f, 0.3f, 1});
  GameObject* nearCube = CreatePrimitive(PrimitiveType::Cube, half);
  nearCube->transform()->setPosition({0, 0, -0.5f});
  GameObject* wall = CreatePrimitive(PrimitiveType::Quad, Material::Create("Green", "Orvane/Unlit", Color(0, 1, 0)));
  wall->transform()->localScale = Vector3(20);
  wall->transform()->setPosition({0, 0, 3});
  auto px = Frame(200, 200);
  ASSERT_TRUE(px->SavePNG(FramePath("render_silhouette_alpha.png")));
  // Half red over the green wall. Where two layers were blended on one pixel the colour would be
  // (0.75, 0.25, 0) instead, so this value shows that a single layer was laid.
  const Color once(0.5f, 0.5f, 0);
  // The sight line through this point goes on to x = 0.55, y = 0.275 at z = 0.5, which is on the
  // far cube's front face. Both cubes therefore cover the pixel, and depth must reject the far
  // one.
  ExpectColor(At(*px, cam, {0.4f, 0.2f, -1}), once, 3, "where the near cube hides the far one");
  // On its way here the sight line passes the near cube's front plane at x = 0.87, outside that
  // cube's half-width of 0.5.
  ExpectColor(At(*px, cam, {1.2f, 0.3f, 0.5f}), once, 3, "the far cube alone");
  ExpectColor(At(*px, cam, {-2, 1.5f, 3}), Color(0, 1, 0), 2, "the wall");
}

TEST_F(OffscreenFrame, SaturationGreysTheShadedColourAndNothingElse) {
  PlainLighting();
  Light::sun()->color = Color(1, 0.8f, 0.6f);  // a warm light: grey must not keep its tint
  Camera* cam = MakeCamera({0, 2, -5}, {0, 0, 0});
  const Color albedo(0.9f, 0.3f, 0.2f);
  auto colour = Material::Create("Colour", "Orvane/Flat", albedo);
  auto grey = Material::Create("Grey", "Orvane/Flat", albedo);
  grey->setSaturation(0);
  auto half = Material::Create("Half", "Orvane/Unlit", Color(0.2f, 0.4f, 1));
  half->setSaturation(0.5f);
  CreatePrimitive(PrimitiveType::Cube, colour)->transform()->setPosition({1, 0, 0});
  CreatePrimitive(PrimitiveType::Cube, grey)->transform()->setPosition({-1, 0, 0});
  GameObject* panel = CreatePrimitive(PrimitiveType::Quad, half);
  panel->transform()->setPosition({0, 1.5f, 1});
  // Interface geometry drawn after them keeps its colour.
  Overlays::Of(world).Add(cam, [&](Camera&, OverlayDrawList& d) {
    Color32 c(255, 128, 0, 255);
    // The corner triangle covers the pixel (4, 4) read at the end, since 4 + 4 is less than 20.
    // With no texture the vertex colour is drawn as it is.
    std::vector<OverlayVertex> corner = {{{0, 0, 0}, c}, {{0, 20, 0}, c}, {{20, 0, 0}, c}};
    d.AddTriangles(nullptr, corner);
  });
  auto px = Frame(240, 240);
  ASSERT_TRUE(px->SavePNG(FramePath("render_saturation.png")));
  // The usual weights for perceived brightness. The grey cube must equal this sum for its coloured
  // twin, so removing saturation keeps brightness.
  auto luma = [](Color32 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
  // Offsets from a cube's centre, one on the top and one on the front. Adding 1 or -1 in x gives
  // the same spot on either twin, lit alike.
  for (Vector3 face : {Vector3(0, 0.5f, 0), Vector3(0, 0.1f, -0.5f)}) {
    const Color32 full = At(*px, cam, face + Vector3(1, 0, 0));
    const Color32 g = At(*px, cam, face + Vector3(-1, 0, 0));
    SCOPED_TRACE(fmt::format("face at height {}: colour {}, grey {}", face.y, Rgb(full), Rgb(g)));
    EXPECT_GT(int(full.r), int(full.g) + 60) << "the full-colour twin is red";
    EXPECT_NEAR(g.r, g.g, 1);
    EXPECT_NEAR(g.g, g.b, 1);
    EXPECT_NEAR(g.r, luma(full), 2) << "as bright as its twin";
  }
  const Color32 p = At(*px, cam, {0, 1.5f, 1});
  const Color32 blue = Color32::From(Color(0.2f, 0.4f, 1));
  // The panel's blue is (51, 102, 255) with a brightness of about 104. Half saturation is the
  // midpoint between the two, so red becomes about 78 and blue about 180.
  const float y = luma(blue);
  EXPECT_NEAR(p.r, (blue.r + y) / 2, 2) << Rgb(p);
  EXPECT_NEAR(p.b, (blue.b + y) / 2, 2) << Rgb(p);
  ExpectColor(px->GetPixel32(4, 4), Color(1, 128 / 255.0f, 0), 1, "the overlay");
}

TEST_F(OffscreenFrame, CamerasDrawInDepthOrderWithTheirViewportsAndLayers) {
  auto red = Material::Create("Red", "Orvane/Unlit", Color(1, 0, 0));
  auto green = Material::Create("Green", "Orvane/Unlit", Color(0, 1, 0));
  // The overlay camera is made first: depth, not creation, orders them.
  Camera* over = MakeCamera({0, 0, -5}, {0, 0, 0}, CameraClearFlags::Depth);
  // MakeCamera tagged this camera too; removing the tag leaves a single main camera.
  over->gameObject()->setTag("Untagged");
  over->depth = 1;
  // A one-bit mask for layer 8, where the marker is put. The base camera gets the complement, so
  // each object is drawn by exactly one of the two.
  over->cullingMask = 1 << 8;
  // The right half of the 200-pixel frame, so this camera's own centre, where the marker sits, is
  // at pixel (150, 50).
  over->rect = Rect(0.5f, 0, 0.5f, 1);
  Camera* base = MakeCamera({0, 0, -5}, {0, 0, 0});
  base->cullingMask = ~(1 << 8);
  GameObject* wall = CreatePrimitive(PrimitiveType::Quad, green);
  wall->transform()->localScale = Vector3(20);
  wall->transform()->setPosition({0, 0, 2});
  GameObject* marker = CreatePrimitive(PrimitiveType::Cube, red);
  marker->setLayer(8);
  marker->transform()->localScale = Vector3(3);
  auto px = Frame(200, 100);
  ASSERT_TRUE(px->SavePNG(FramePath("render_cameras.png")));
  ExpectColor(px->GetPixel32(50, 50), Color(0, 1, 0), 2, "left: base camera only, marker not on its layers");
  ExpectColor(px->GetPixel32(150, 50), Color(1, 0, 0), 2, "right: overlay camera's marker over the wall");
  // Clearing only depth keeps the colours the base camera drew, so the wall survives wherever the
  // marker does not cover it.
  ExpectColor(px->GetPixel32(195, 5), Color(0, 1, 0), 2, "right edge: wall kept by the depth-only clear");
  EXPECT_EQ(renderer->stats().cameras, 2);
}

TEST_F(OffscreenFrame, OverlayTrianglesAreTexturedTintedAndScissored) {
  Camera* cam = MakeCamera({0, 0, -5}, {0, 0, 0});
  auto stripes = Texture::Create("Stripes", 2, 1);
  stripes->SetPixel32(0, 0, Color32(255, 255, 255));
  stripes->SetPixel32(1, 0, Color32(0, 0, 0));
  stripes->filterMode = FilterMode::Point;
  Overlays::Of(world).Add(cam, [&](Camera&, OverlayDrawList& d) {
    Color32 tint(255, 200, 0, 255);
    // The quad spans x from 20 to 180, so the two texels meet at x = 100: pixel 60 samples the
    // white one and pixel 120 the black one. White times the tint is the tint itself.
    std::vector<OverlayVertex> q = {{{20, 80, 0}, tint, {0, 1}}, {{180, 80, 0}, tint, {1, 1}},
                                    {{180, 20, 0}, tint, {1, 0}}, {{180, 20, 0}, tint, {1, 0}},
                                    {{20, 20, 0}, tint, {0, 0}},  {{20, 80, 0}, tint, {0, 1}}};
    // Cuts the quad at x = 150. Pixel 170 is inside the quad but outside this rectangle, so it
    // must stay background.
    d.SetScissor(Rect(0, 0, 150, 100));
    d.AddTriangles(stripes.get(), q);
    d.ClearScissor();
    // Half-transparent white over the top band.
    Color32 glass(255, 255, 255, 128);
    std::vector<OverlayVertex> band = {{{0, 100, 0}, glass}, {{200, 100, 0}, glass}, {{200, 90, 0}, glass},
                                       {{200, 90, 0}, glass}, {{0, 90, 0}, glass},   {{0, 100, 0}, glass}};
    d.AddTriangles(nullptr, band);
  });
  auto px = Frame(200, 100);
  ASSERT_TRUE(px->SavePNG(FramePath("render_overlay.png")));
  ExpectColor(px->GetPixel32(60, 50), Color(1, 200 / 255.0f, 0), 1, "left texel, tinted");
  ExpectColor(px->GetPixel32(120, 50), Color(0, 0, 0), 1, "right texel");
  ExpectColor(px->GetPixel32(170, 50), kBackground, 1, "cut by the scissor");
  ExpectColor(px->GetPixel32(100, 95), Color((1 + kBackground.r) / 2, (1 + kBackground.g) / 2, (1 + kBackground.b) / 2),
              3, "blended band");
  // The stripes and the band differ in texture and in scissor, so they cannot share a draw.
  EXPECT_EQ(renderer->stats().drawCalls, 2);
}

TEST_F(OffscreenFrame, BrokenMeshIsSkippedWithAWarning) {
  MakeCamera({0, 0, -5}, {0, 0, 0});
  auto broken = Mesh::Create("Broken");
  broken->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Index 7 does not exist among three vertices. The mesh has to be refused as a whole, with no
  // draw call issued for it.
  broken->SetTriangles({0, 1, 7});
  GameObject* g = CreatePrimitive(PrimitiveType::Cube, Material::Create("Red", "Orvane/Unlit", Color(1, 0, 0)));
  // Swapping the mesh on a ready-made cube keeps a working renderer and material, so the mesh is
  // the sole reason for the skip.
  g->GetComponent<MeshFilter>()->sharedMesh = broken;
  // Has to be in place before Frame, because the warning is logged while drawing.
  ScopedLogCapture log;
  auto px = Frame(64, 64);
  EXPECT_TRUE(log.contains("mesh \"Broken\" is not drawn")) << log.text();
  ExpectColor(px->GetPixel32(32, 32), kBackground, 1, "nothing drawn");
  EXPECT_EQ(renderer->stats().drawCalls, 0);
}

TEST_F(OffscreenFrame, ShowcaseStageShowsSkyGroundAndHero) {
  Showcase s = Showcase::Build();
  auto px = Frame(540, 960, 4);
  ASSERT_TRUE(px->SavePNG(FramePath("render_showcase.png")));
  Color32 sky = px->GetPixel32(20, 940);
  // The showcase checks compare one channel with another instead of exact values, so they tell
  // sky, suit and path apart by hue and still pass if the shading shifts a little.
  EXPECT_GT(sky.b, sky.r + 40) << "blue sky at the top";
  Color32 suit = At(*px, s.camera, {0.1f, 1.25f, -1.5f});
  EXPECT_GT(suit.b, suit.r + 40) << "the hero's blue suit at the bottom";
  Color32 path = At(*px, s.camera, {0.0f, 0.0f, 12.0f});
  EXPECT_GT(path.r, path.b + 30) << "the sandy path ahead";
  EXPECT_GT(renderer->stats().renderersCulled, 0);
  EXPECT_GT(renderer->stats().drawCalls, 50);
}

TEST_F(OffscreenFrame, SameFrameAfterTheContextIsReplaced) {
  MakeCamera({0, 2, -4}, {0, 0, 0});
  PlainLighting();
  auto tex = Texture::Create("Checker", 2, 2, Color32(255, 255, 255));
  tex->SetPixel32(0, 0, Color32(40, 40, 40));
  auto mat = Material::Create("Checker", "Orvane/Flat");
  mat->setMainTexture(tex);
  CreatePrimitive(PrimitiveType::Sphere, mat);
  auto before = Frame(96, 96);
  {
    std::string why;
    // Nothing in the scene is rebuilt for the new context: the same mesh, texture and material
    // objects must draw there, and the result must match byte for byte, without a tolerance.
    auto second = OffscreenContext::Create(&why);
    ASSERT_TRUE(second) << why;
    auto after = Frame(96, 96);
    EXPECT_EQ(before->pixels(), after->pixels());
  }
  // The second context ended with its block, so the shared one has to be made current before
  // anything more is drawn.
  ASSERT_TRUE(SharedContext()->MakeCurrent());
  auto again = Frame(96, 96);
  EXPECT_EQ(before->pixels(), again->pixels());
}

}  // namespace
}  // namespace eng::test
