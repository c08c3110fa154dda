// Meshes, primitives, textures and materials: the CPU side, no GL.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"

namespace eng {
namespace {

// Signed volume of a closed mesh: positive when every face winds outwards.
float SignedVolume(const Mesh& m) {
  // Each triangle forms a tetrahedron with the origin, whose signed volume is dot(a, cross(b, c))
  // / 6; for a = (1,0,0), b = (0,1,0), c = (0,0,1) that is 1/6. Over a closed surface the parts
  // outside the shape cancel, so the sum does not depend on where the origin lies. The sum is kept
  // in double to limit rounding over many facets.
  double v = 0;
  const auto& p = m.vertices();
  for (int s = 0; s < m.subMeshCount(); ++s) {
    const auto& t = m.GetTriangles(s);
    for (size_t i = 0; i + 2 < t.size(); i += 3) v += glm::dot(p[t[i]], glm::cross(p[t[i + 1]], p[t[i + 2]])) / 6.0;
  }
  return float(v);
}

// The size is that of the bounding box, and the volume serves as an upper limit for the mesh.
struct ClosedCase {
  PrimitiveType type;
  Vector3 size;
  float volume;  // of the ideal shape the facets approximate
};

TEST(Primitives, ClosedShapesWindOutwardsWithTheirNominalSize) {
  const float pi = Mathf::PI;
  // The capsule is a cylinder of radius 0.5 and height 1 plus two half spheres, about 0.785 +
  // 0.524 = 1.309. The torus has ring radius 0.5 and tube radius 0.2, so it is 2 * (0.5 + 0.2) =
  // 1.4 wide and 0.4 high. The rounded cube is measured against the full cube, as rounding can
  // only take volume away.
  const ClosedCase cases[] = {
      {PrimitiveType::Cube, {1, 1, 1}, 1.0f},
      {PrimitiveType::Sphere, {1, 1, 1}, 4.0f / 3 * pi * 0.125f},
      {PrimitiveType::Cylinder, {1, 2, 1}, pi * 0.25f * 2},
      {PrimitiveType::Capsule, {1, 2, 1}, pi * 0.25f * 1 + 4.0f / 3 * pi * 0.125f},
      {PrimitiveType::Cone, {1, 1, 1}, pi * 0.25f / 3},
      {PrimitiveType::Torus, {1.4f, 0.4f, 1.4f}, 2 * pi * pi * 0.5f * 0.04f},
      {PrimitiveType::RoundedCube, {1, 1, 1}, 1.0f},
  };
  for (const ClosedCase& c : cases) {
    const Mesh& m = *Primitives::Get(c.type);
    SCOPED_TRACE(m.name());
    EXPECT_EQ(m.Validate(), "");
    Vector3 size = m.bounds().size();
    EXPECT_NEAR(size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    EXPECT_NEAR(size.z, c.size.z, 1e-3f);
    EXPECT_NEAR(glm::length(m.bounds().center), 0.0f, 1e-3f);
    // Facets cut inside the ideal surface, so a little less volume, never more.
    float v = SignedVolume(m);
    // The lower limit allows for coarse facets and rounded edges, but a mesh wound inwards would
    // come out negative and fail. The tiny excess allowed above is for float rounding.
    EXPECT_GT(v, c.volume * 0.8f);
    EXPECT_LT(v, c.volume * 1.0001f);
    // Every face of a convex shape points away from its centre.
    if (c.type != PrimitiveType::Torus) {
      // The torus is left out because faces around its hole rightly point towards the centre. For
      // the rest, the face normal is compared with the triangle's centroid, which works because
      // the shapes are centred on the origin. Counting zero as inward also catches triangles with
      // no area.
      const auto& p = m.vertices();
      const auto& t = m.GetTriangles(0);
      int inward = 0;
      for (size_t i = 0; i < t.size(); i += 3) {
        Vector3 n = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
        if (glm::dot(n, (p[t[i]] + p[t[i + 1]] + p[t[i + 2]]) / 3.0f) <= 0) ++inward;
      }
      EXPECT_EQ(inward, 0);
    }
  }
}

// Open shapes enclose no volume, so the winding of each triangle and the stored normals are
// checked separately against the facing. The two are independent data and could disagree.
TEST(Primitives, FlatShapesFaceTheirDocumentedWay) {
  struct Flat {
    PrimitiveType type;
    Vector3 facing;
  };
  for (Flat f : {Flat{PrimitiveType::Plane, {0, 1, 0}}, Flat{PrimitiveType::Quad, {0, 0, -1}}}) {
    const Mesh& m = *Primitives::Get(f.type);
    SCOPED_TRACE(m.name());
    const auto& p = m.vertices();
    const auto& t = m.GetTriangles(0);
    ASSERT_FALSE(t.empty());
    for (size_t i = 0; i < t.size(); i += 3)
      EXPECT_GT(glm::dot(glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]), f.facing), 0);
    for (const Vector3& n : m.normals()) EXPECT_NEAR(glm::dot(n, f.facing), 1.0f, 1e-5f);
  }
  // Compares pointers: looking up by name gives the same shared mesh as looking up by type, and an
  // unknown name gives null.
  EXPECT_EQ(Primitives::Find("RoundedCube"), Primitives::Get(PrimitiveType::RoundedCube));
  EXPECT_EQ(Primitives::Find("Teapot"), nullptr);
}

TEST(MeshData, ValidateNamesTheProblem) {
  Mesh m("Broken");
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  m.SetTriangles({0, 1, 2});
  EXPECT_EQ(m.Validate(), "");
  // The faults go into submesh 1 so that submesh 0 stays valid. With three vertices the highest
  // legal index is 2.
  m.SetTriangles({0, 1, 3}, 1);
  EXPECT_NE(m.Validate().find("index 3 out of range"), std::string::npos) << m.Validate();
  m.SetTriangles({0, 1}, 1);
  EXPECT_NE(m.Validate().find("not a multiple of 3"), std::string::npos);
  // Emptying submesh 1 removes the previous fault, leaving the colour count as the only thing to
  // report.
  m.SetTriangles({}, 1);
  m.SetColors({Color::white()});
  EXPECT_NE(m.Validate().find("1 colours for 3 vertices"), std::string::npos);
}

TEST(MeshData, ChangesBumpTheVersionAndCopiesAreSeparate) {
  Mesh m("A");
  uint64_t v0 = m.version();
  m.SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 0, 3}});
  EXPECT_GT(m.version(), v0);
  // The bounds are already up to date after SetVertices, with no separate call.
  EXPECT_EQ(m.bounds().size(), Vector3(2, 0, 3));
  // The order 0, 2, 1 gives cross((0,0,3), (2,0,0)) = (0,6,0), which points up; 0, 1, 2 would
  // point down.
  m.SetTriangles({0, 2, 1});
  m.RecalculateNormals();
  EXPECT_NEAR(m.normals()[0].y, 1.0f, 1e-6f);  // faces up with this winding
  Mesh copy(m);
  // Shrinking the copy must not reach the original. SetVertices also leaves the copy's triangles
  // as they were.
  copy.SetVertices({{0, 0, 0}});
  EXPECT_EQ(m.vertexCount(), 3);
  EXPECT_EQ(copy.triangles(), m.triangles());
}

TEST(TextureData, PixelsKeepRowZeroAtTheBottomThroughPng) {
  // Unequal sides and marks in opposite corners make a swapped axis or a flipped row show up. PNG
  // stores its top row first, so a flip missing from only one of saving and loading would move red
  // to the top left.
  Texture t(3, 2, Color32(0, 0, 0, 255));
  t.SetPixel32(0, 0, Color32(255, 0, 0));    // bottom left
  t.SetPixel32(2, 1, Color32(0, 0, 255));    // top right
  t.SetPixel32(5, 5, Color32(1, 2, 3));      // ignored
  // Reading outside gives transparent black, which differs from the opaque black the texture is
  // filled with.
  EXPECT_EQ(t.GetPixel32(-1, 0), Color32(0, 0, 0, 0));
  auto path = (std::filesystem::temp_directory_path() / "orvane_texture_test.png").string();
  ASSERT_TRUE(t.SavePNG(path));
  std::string error;
  auto back = Texture::LoadFromFile(path, &error);
  ASSERT_TRUE(back) << error;
  // The name is the file name without folder or extension.
  EXPECT_EQ(back->name(), "orvane_texture_test");
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->GetPixel32(0, 0), Color32(255, 0, 0));
  EXPECT_EQ(back->GetPixel32(2, 1), Color32(0, 0, 255));
  std::remove(path.c_str());
}

TEST(TextureData, BadImagesGiveAReasonNotACrash) {
  std::string error;
  EXPECT_EQ(Texture::LoadFromFile("/nonexistent/x.png", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent/x.png"), std::string::npos);
  const char junk[] = "definitely not an image";
  EXPECT_EQ(Texture::LoadFromMemory(junk, sizeof junk, "junk", &error), nullptr);
  EXPECT_FALSE(error.empty());
  // Null data of length zero must also come back as a null result.
  EXPECT_EQ(Texture::LoadFromMemory(nullptr, 0, "none", &error), nullptr);
}

TEST(TextureData, BlockCopiesAreClippedAndBumpTheVersion) {
  Texture t(4, 4, Color32(0, 0, 0, 0));
  uint64_t v = t.version();
  std::vector<uint8_t> block(3 * 3 * 4, 200);
  // The block covers columns and rows 2 to 4 of a texture that ends at 3, so only four of its nine
  // pixels land. Clipping must also keep the source rows three pixels apart.
  t.SetPixels32(2, 2, 3, 3, block.data());  // hangs over the top right corner
  EXPECT_GT(t.version(), v);
  EXPECT_EQ(t.GetPixel32(3, 3), Color32(200, 200, 200, 200));
  EXPECT_EQ(t.GetPixel32(2, 2), Color32(200, 200, 200, 200));
  EXPECT_EQ(t.GetPixel32(1, 1), Color32(0, 0, 0, 0));
  t.SetPixels32(-10, -10, 3, 3, block.data());  // entirely outside
  EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 0, 0, 0));
}

TEST(MaterialData, DocumentsLoadWithFallbacksForBadParts) {
  ScopedLogCapture log;
  // Two parts are bad, an unknown shader name and a string where a float belongs, yet the context
  // counts one problem. The good parts around them must still load.
  Json doc = Json::parse(R"({"shader": "Orvane/Nope", "color": [1, 0.5, 0.25, 1],
      "colors": {"_EmissionColor": [0.1, 0.2, 0.3, 1]}, "floats": {"_Glossiness": 0.5, "_Bad": "x"},
      "renderQueue": 3100})");
  LoadContext ctx("materials/test.json");
  auto m = Material::FromJson(doc, "Test", ctx);
  EXPECT_EQ(m->shader()->name(), "Orvane/Flat");
  EXPECT_TRUE(log.contains("unknown shader \"Orvane/Nope\""));
  EXPECT_EQ(m->color(), Color(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(m->GetColor("_EmissionColor"), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.5f);
  EXPECT_FALSE(m->HasProperty("_Bad"));
  EXPECT_EQ(ctx.problems(), 1);
  EXPECT_EQ(m->renderQueue(), 3100);
  // What is written reads back the same.
  LoadContext again;
  // The second load uses a fresh context so that its count starts at zero. It finds no problems
  // because what was written no longer holds the bad parts.
  auto copy = Material::FromJson(m->ToJson(), "Copy", again);
  EXPECT_EQ(again.problems(), 0);
  EXPECT_EQ(copy->color(), m->color());
  EXPECT_EQ(copy->GetColor("_EmissionColor"), m->GetColor("_EmissionColor"));
  EXPECT_EQ(copy->renderQueue(), 3100);
}

TEST(MaterialData, SaturationReadsWithinZeroToOneAndTravelsInDocuments) {
  // Values outside the range read as the nearer end, and NaN reads as 1, full colour.
  const struct {
    float stored, read;
  } cases[] = {{0, 0}, {0.25f, 0.25f}, {1, 1}, {-2, 0}, {3, 1}, {std::nanf(""), 1}};
  for (const auto& c : cases) {
    Material m;
    m.setSaturation(c.stored);
    EXPECT_EQ(m.saturation(), c.read) << "stored " << c.stored;
  }
  LoadContext ctx;
  auto m = Material::FromJson(Json::parse(R"({"floats": {"_Saturation": 0.5}})"), "Grey", ctx);
  // The document sets the plain float property, so this also shows that saturation() reads from
  // it.
  EXPECT_EQ(m->saturation(), 0.5f);
  auto copy = Material::FromJson(m->ToJson(), "Copy", ctx);
  EXPECT_EQ(copy->saturation(), 0.5f);
  EXPECT_EQ(Material(*m).saturation(), 0.5f);
  EXPECT_EQ(ctx.problems(), 0);
}

// The defaults differ by property: white leaves a tint unchanged, black adds no emission, and
// saturation reads 1 although other missing floats read 0.
TEST(MaterialData, MissingPropertiesReadNeutral) {
  Material m;
  EXPECT_EQ(m.color(), Color::white());
  EXPECT_EQ(m.GetColor("_EmissionColor"), Color::black());
  EXPECT_EQ(m.GetFloat("_Anything"), 0.0f);
  EXPECT_EQ(m.saturation(), 1.0f) << "full colour";
  EXPECT_EQ(m.renderQueue(), RenderQueue::Geometry);
  // Null selects the default shader, so shader() still returns one afterwards.
  m.setShader(nullptr);
  EXPECT_EQ(m.shader(), Shader::Default());
}

}  // namespace
}  // namespace eng
