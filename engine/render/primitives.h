#pragma once
// Primitive meshes for content built from shapes. Sizes follow the common
// defaults: a unit cube, a sphere of diameter 1, a cylinder and a capsule of
// diameter 1 and height 2, a cone of diameter 1 and height 1, a 10 × 10
// plane facing up; each is centred on the origin. Low segment counts keep the
// faceted look; every generator takes its own counts and sizes too.
#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

class GameObject;

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5, Cone = 6, Torus = 7, RoundedCube = 8 };

namespace Primitives {

std::shared_ptr<Mesh> Box(const Vector3& size = {1, 1, 1});
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 12);
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int capRings = 3);
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
// In the XZ plane facing +Y, `divisions` quads along each side.
std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int divisionsX = 10, int divisionsZ = 10);
// In the XY plane facing -Z (towards a camera looking along +Z).
std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
// Around the Y axis.
std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int segments = 16, int sides = 8);
// A box whose edges and corners are rounded with `radius` over `cornerSegments` steps.
std::shared_ptr<Mesh> RoundedBox(const Vector3& size = {1, 1, 1}, float radius = 0.15f, int cornerSegments = 2);

// A shared mesh per type, named "Cube", "Sphere", "Cylinder", "Capsule",
// "Plane", "Quad", "Cone", "Torus", "RoundedCube". Do not edit these; copy them.
const std::shared_ptr<Mesh>& Get(PrimitiveType type);
// The shared mesh of that name, or nothing.
std::shared_ptr<Mesh> Find(std::string_view name);

}  // namespace Primitives

// A new object with a MeshFilter and a MeshRenderer of the primitive, drawn
// with `material` (a plain white lit material when none is given).
GameObject* CreatePrimitive(PrimitiveType type, std::shared_ptr<Material> material = nullptr);

}  // namespace eng
