/*
 * Copies meshes and textures into GL objects when they are asked for and keeps the result in the
 * asset's own `gpu` slot. A slot is reused while its context epoch and asset version still match;
 * otherwise its content is uploaded again. Slots may die where no GL context is current, so their
 * destructors just queue the object names, and CollectGarbage deletes them later. Uploads and
 * CollectGarbage must run with the GL context current.
 */
#include "engine/render/gpu_resources.h"

#include <atomic>
#include <cstddef>
#include <mutex>

#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace eng::gpu {

namespace {
std::atomic<uint64_t> g_epoch{0};

struct Garbage {
  std::mutex mutex;
  std::vector<GLuint> buffers, arrays, textures;
};
Garbage& garbage() {
  static Garbage* g = new Garbage();  // never destroyed: slots may die after static teardown
  return *g;
}
}  // namespace

uint64_t ContextEpoch() { return g_epoch.load(); }
// Makes existing slots stale at once: their epoch no longer matches, so the next Upload builds new
// objects.
void NewContext() { ++g_epoch; }

void CollectGarbage() {
  Garbage& g = garbage();
  std::vector<GLuint> b, a, t;
  {
    // The lists are swapped out under the lock and deleted after it, so a destructor on another
    // thread does not wait for GL.
    std::lock_guard<std::mutex> lock(g.mutex);
    b.swap(g.buffers);
    a.swap(g.arrays);
    t.swap(g.textures);
  }
  if (!b.empty()) glDeleteBuffers(GLsizei(b.size()), b.data());
  if (!a.empty()) glDeleteVertexArrays(GLsizei(a.size()), a.data());
  if (!t.empty()) glDeleteTextures(GLsizei(t.size()), t.data());
}

MeshSlot::~MeshSlot() {
  // Names from an earlier context mean nothing in this one; deleting them could hit new objects
  // that were given the same numbers.
  if (epoch != ContextEpoch()) return;
  Garbage& g = garbage();
  std::lock_guard<std::mutex> lock(g.mutex);
  if (vbo) g.buffers.push_back(vbo);
  if (ibo) g.buffers.push_back(ibo);
  if (vao) g.arrays.push_back(vao);
}

TextureSlot::~TextureSlot() {
  if (epoch != ContextEpoch() || !texture) return;
  Garbage& g = garbage();
  std::lock_guard<std::mutex> lock(g.mutex);
  g.textures.push_back(texture);
}

// Records the layout in the bound vertex array for the bound GL_ARRAY_BUFFER, so both must be
// bound first. Colour bytes are normalised: 255 reaches the shader as 1.0.
void BindRenderVertexLayout() {
  const GLsizei stride = sizeof(RenderVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(RenderVertex, color)));
}

const MeshSlot* Upload(const Mesh& mesh) {
  auto* slot = dynamic_cast<MeshSlot*>(mesh.gpu.get());
  uint64_t epoch = ContextEpoch();
  // A mesh already found faulty at this version returns nullptr again without another check.
  if (slot && slot->epoch == epoch && slot->version == mesh.version()) return slot->valid ? slot : nullptr;
  if (!slot || slot->epoch != epoch) {
    mesh.gpu = std::make_unique<MeshSlot>();
    slot = static_cast<MeshSlot*>(mesh.gpu.get());
    slot->epoch = epoch;
  }
  // Stored before validation, so a faulty mesh warns once per version and not on each draw.
  slot->version = mesh.version();
  std::string problem = mesh.Validate();
  if (!problem.empty()) {
    slot->valid = false;
    Log::Warning("mesh \"{}\" is not drawn: {}", mesh.name(), problem);
    return nullptr;
  }
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& c = mesh.colors();
  std::vector<RenderVertex> data(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    data[i].position = v[i];
    // A missing array leaves that field at its RenderVertex default.
    if (!n.empty()) data[i].normal = n[i];
    if (!uv.empty()) data[i].uv = uv[i];
    if (!c.empty()) data[i].color = Color32::From(c[i]);
  }
  std::vector<uint32_t> indices;
  indices.reserve(mesh.indexCount());
  slot->subMeshFirst.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    // Counted in indices, not bytes: submeshes of 36 and 12 indices start at 0 and 36.
    slot->subMeshFirst.push_back(uint32_t(indices.size()));
    const auto& t = mesh.GetTriangles(s);
    indices.insert(indices.end(), t.begin(), t.end());
  }
  if (!slot->vao) {
    glGenVertexArrays(1, &slot->vao);
    glGenBuffers(1, &slot->vbo);
    glGenBuffers(1, &slot->ibo);
  }
  glBindVertexArray(slot->vao);
  glBindBuffer(GL_ARRAY_BUFFER, slot->vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(RenderVertex)), data.data(), GL_STATIC_DRAW);
  BindRenderVertexLayout();
  // The index buffer binding belongs to the vertex array, so it is bound while that array is still
  // current.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot->ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  slot->valid = true;
  return slot;
}

namespace {
GLint GlWrap(TextureWrapMode w) {
  switch (w) {
    case TextureWrapMode::Repeat: return GL_REPEAT;
    case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
    default: return GL_CLAMP_TO_EDGE;
  }
}
}  // namespace

GLuint Upload(const Texture* tex) {
  if (!tex) tex = Texture::white().get();
  auto* slot = dynamic_cast<TextureSlot*>(tex->gpu.get());
  uint64_t epoch = ContextEpoch();
  // Filter and wrap are compared separately from the version, so changing one of them resets the
  // parameters without sending the pixels again.
  bool sameState = slot && slot->filter == tex->filterMode && slot->wrap == tex->wrapMode;
  // This early return binds nothing, so a caller must bind the returned name itself.
  if (slot && slot->epoch == epoch && slot->version == tex->version() && sameState) return slot->texture;
  if (!slot || slot->epoch != epoch) {
    tex->gpu = std::make_unique<TextureSlot>();
    slot = static_cast<TextureSlot*>(tex->gpu.get());
    slot->epoch = epoch;
    glGenTextures(1, &slot->texture);
    slot->version = 0;
  }
  glBindTexture(GL_TEXTURE_2D, slot->texture);
  bool mips = tex->filterMode == FilterMode::Trilinear;
  if (slot->version != tex->version()) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, tex->width(), tex->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 tex->pixels().data());
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  }
  GLint mag = tex->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint min = tex->filterMode == FilterMode::Point ? GL_NEAREST : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  // Covers a switch to Trilinear with unchanged pixels: they were uploaded without mipmaps, and a
  // mipmap filter on such a texture would leave it incomplete and sampling black.
  if (mips && slot->version == tex->version() && slot->filter != FilterMode::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(tex->wrapMode));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(tex->wrapMode));
  // Recorded last, because the tests above compare against the previous upload.
  slot->version = tex->version();
  slot->filter = tex->filterMode;
  slot->wrap = tex->wrapMode;
  return slot->texture;
}

}  // namespace eng::gpu
