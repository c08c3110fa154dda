#pragma once
// GPU copies of meshes and textures (renderer-internal). Each copy remembers
// the GL context epoch it was made in: after a context is replaced the old
// names mean nothing and are made again, never deleted in the new context.
// Copies may be released from any thread (a mesh dropped by a cutting
// worker); the GL names are queued and deleted by the render thread.
#include <cstdint>
#include <vector>

#include "engine/render/gl_api.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace eng::gpu {

// Bumped whenever a GL context is created and made current for rendering.
uint64_t ContextEpoch();
void NewContext();
// Deletes the names released since the last call; call with the context current.
void CollectGarbage();

struct MeshSlot : GpuSlot {
  ~MeshSlot() override;
  uint64_t epoch = 0;
  uint64_t version = 0;
  GLuint vao = 0, vbo = 0, ibo = 0;
  bool valid = false;  // false: the mesh failed validation and is not drawn
  std::vector<uint32_t> subMeshFirst;  // first index of each sub-mesh
};

struct TextureSlot : GpuSlot {
  ~TextureSlot() override;
  uint64_t epoch = 0;
  uint64_t version = 0;
  GLuint texture = 0;
  FilterMode filter = FilterMode::Bilinear;
  TextureWrapMode wrap = TextureWrapMode::Clamp;
};

// Sets up the vertex attributes of RenderVertex for the bound array buffer.
void BindRenderVertexLayout();

// Uploads when missing, stale or out of date; returns nullptr for a mesh that
// cannot be drawn (logged once per version).
const MeshSlot* Upload(const Mesh& mesh);
// The GL texture for a texture (nullptr: white).
GLuint Upload(const Texture* texture);

}  // namespace eng::gpu
