/*
 * Draws a world's frame with OpenGL, camera by camera in depth order. Install hooks RenderFrame
 * into the world's Render phase; each frame makes sure the GL objects exist, then for each camera
 * clears, culls and collects renderers into a draw list, sorts it, draws it and lays the overlays
 * on top. Impl keeps the GL objects, the reused lists and a copy of the GL state that skips
 * redundant calls. That copy holds only while state changes go through its setters, so it is reset
 * at the start of each frame.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <set>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/gl_api.h"
#include "engine/render/gl_programs.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {

// Six planes (a, b, c, d) with inside where a·x + b·y + c·z + d ≥ 0.
struct Frustum {
  // Not normalised: the test needs just the sign, and scaling a plane scales all its terms alike.
  Vector4 planes[6];
  // Takes a view-projection matrix. glm indexes by column first, so each r gathers one row. A
  // point is inside when -w ≤ x, y, z ≤ w, and each bound becomes a plane: -w ≤ x gives r3 + r0, x
  // ≤ w gives r3 - r0.
  explicit Frustum(const Matrix4x4& m) {
    Vector4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    Vector4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    Vector4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    Vector4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
  }
  // r is the reach of the box along the plane's normal. With plane x + 1 ≥ 0 and extent 1, a
  // centre at x = -3 gives -3 + 1 + 1 = -1 and is rejected, while -1.5 gives 0.5 and stays. A box
  // outside near a corner of the frustum may still pass, which costs a draw but never loses a
  // visible object.
  bool Intersects(const Bounds& b) const {
    for (const Vector4& p : planes) {
      Vector3 n(p);
      float r = glm::dot(glm::abs(n), b.extents);
      if (glm::dot(n, b.center) + p.w + r < 0) return false;
    }
    return true;
  }
};

bool IsTransparentQueue(int q) { return q > RenderQueue::LastOpaque; }

}  // namespace

struct RenderSystem::Impl {
  // The context in which the GL names below were made; they mean nothing in another one.
  uint64_t epoch = 0;
  gpu::Programs programs;
  // Remembers a failed build so it is not tried and logged again each frame; a new context clears
  // it.
  bool failed = false;
  GLuint dynVao = 0, dynVbo = 0, dynIbo = 0;
  GLuint uiVao = 0, uiVbo = 0, uiIbo = 0;
  GLuint skyVao = 0;
  DrawList list;
  OverlayDrawList overlay;
  // Indices into the list's items: sorting these avoids moving the items themselves.
  std::vector<uint32_t> order;
  std::set<GLenum> reportedErrors;

  // GL state as last set, so runs of similar draws skip redundant calls.
  GLuint program = 0;
  // -1 means unknown and equals no real setting, so the first setter call of a frame reaches GL.
  int blend = -1, cull = -1, zWrite = -1, zTest = -1;
  // 0 is a real binding here (none), so unknown is all bits set.
  GLuint vao = ~0u, texture = ~0u;
  const gpu::SceneProgram* scene = nullptr;

  // Returns whether drawing is possible. Needs a current GL context, and does its work once per
  // context.
  bool Ensure() {
    uint64_t e = gpu::ContextEpoch();
    if (epoch == e && (programs.ok || failed)) return programs.ok;
    if (epoch != e) {
      // A new context: the old names are meaningless there; just forget them.
      programs = gpu::Programs();
      dynVao = dynVbo = dynIbo = uiVao = uiVbo = uiIbo = skyVao = 0;
      failed = false;
      epoch = e;
    }
    programs = gpu::BuildPrograms();
    if (!programs.ok) {
      failed = true;
      Log::Error("renderer: GL programs unavailable, nothing will be drawn");
      return false;
    }
    glGenVertexArrays(1, &dynVao);
    glGenBuffers(1, &dynVbo);
    glGenBuffers(1, &dynIbo);
    // The vertex array records the attribute layout and the index buffer bound while it is active,
    // so both must be set up before another array is bound. It doesn't record the GL_ARRAY_BUFFER
    // binding, which is why uploads bind the vertex buffer again but not the index buffer.
    glBindVertexArray(dynVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynVbo);
    gpu::BindRenderVertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynIbo);

    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    const GLsizei stride = sizeof(OverlayVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
    // Overlay vertices carry no data for attribute 1, so its array stays off and the shader reads
    // a constant.
    glDisableVertexAttribArray(1);
    glVertexAttrib3f(1, 0, 0, 0);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE scales the colour bytes to 0..1, so 255 arrives as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);

    // Stays without attributes: the sky is drawn from three vertices that read no buffer.
    glGenVertexArrays(1, &skyVao);
    glBindVertexArray(0);
    return true;
  }

  // Must run with the context current. Names never created are 0, which GL ignores when deleting.
  void Release() {
    if (epoch != gpu::ContextEpoch()) return;  // the context they lived in is gone
    gpu::DeletePrograms(programs);
    GLuint arrays[] = {dynVao, uiVao, skyVao};
    GLuint buffers[] = {dynVbo, dynIbo, uiVbo, uiIbo};
    glDeleteVertexArrays(3, arrays);
    glDeleteBuffers(4, buffers);
  }

  // Other code may change GL state between frames, so nothing remembered from the last one can be
  // relied on.
  void ResetState() {
    program = 0;
    blend = cull = zWrite = zTest = -1;
    vao = texture = ~0u;
    scene = nullptr;
  }

  void UseProgram(GLuint p) {
    if (p != program) glUseProgram(program = p);
  }
  void BindVao(GLuint v) {
    if (v != vao) glBindVertexArray(vao = v);
  }
  void BindTexture(GLuint t) {
    if (t != texture) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, texture = t);
    }
  }
  void SetBlend(BlendMode b) {
    if (int(b) == blend) return;
    blend = int(b);
    if (b == BlendMode::Opaque) {
      glDisable(GL_BLEND);
      return;
    }
    // Modes other than Opaque and Alpha add their colour to what is there and leave the
    // destination alpha as it was.
    glEnable(GL_BLEND);
    // Destination alpha accumulates coverage, so captured frames stay opaque.
    if (b == BlendMode::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  }
  void SetCull(CullMode c) {
    if (int(c) == cull) return;
    cull = int(c);
    if (c == CullMode::Off) {
      glDisable(GL_CULL_FACE);
      return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(c == CullMode::Back ? GL_BACK : GL_FRONT);
  }
  // GL writes no depth while the depth test is off, whatever the mask says, so write matters just
  // together with test.
  void SetDepth(bool test, bool write) {
    if (int(test) != zTest) {
      zTest = test;
      if (test) glEnable(GL_DEPTH_TEST);
      else glDisable(GL_DEPTH_TEST);
    }
    if (int(write) != zWrite) {
      zWrite = write;
      glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
  }
};

// The GL objects are made by Ensure() when the first frame is drawn, not here.
RenderSystem::RenderSystem() : impl_(std::make_unique<Impl>()) {}

// The callback holds a reference to this object, so it has to leave the world first. A system that
// was never installed has no callback to remove.
RenderSystem::~RenderSystem() {
  if (world_ && systemId_) world_->RemoveSystem(systemId_);
  impl_->Release();
}

// May be called again for the same world: a nonzero systemId_ shows the callback is already there.
// With everyFrame_ off the callback does nothing, and frames are drawn by calling RenderFrame
// directly.
RenderSystem& RenderSystem::Install(World& world) {
  RenderSystem& r = world.service<RenderSystem>();
  if (!r.systemId_) {
    r.world_ = &world;
    r.systemId_ = world.AddSystem(FramePhase::Render, [&r, &world] {
      if (r.everyFrame_) r.RenderFrame(world);
    });
  }
  return r;
}

RenderSystem* RenderSystem::Of(World& world) { return world.findService<RenderSystem>(); }

// Ensure() compares epochs on the next frame and builds the GL objects anew when they differ.
void RenderSystem::ContextChanged() { gpu::NewContext(); }

// Sizes are at least 1, so 0 × 720 is stored as 1 × 720. The world's screen size follows only once
// the system is installed.
void RenderSystem::SetTarget(uint32_t framebuffer, int width, int height) {
  framebuffer_ = framebuffer;
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  if (world_) {
    world_->screen().width = width_;
    world_->screen().height = height_;
  }
}

// Also true before the first frame, since failure is known only after Ensure() has tried to build
// the programs.
bool RenderSystem::ok() const { return !impl_->failed; }

void RenderSystem::RenderFrame(World& world) {
  Impl& im = *impl_;
  // Cleared before the early return, so a frame that draws nothing reports zeros and not the last
  // frame's numbers.
  stats_ = RenderStats();
  if (!im.Ensure()) return;
  gpu::CollectGarbage();
  im.ResetState();

  // Without a size from SetTarget the world's screen size is used. These two matter just when
  // there is no camera; otherwise each camera brings its own rectangle.
  int tw = width_ > 0 ? width_ : world.screen().width;
  int th = height_ > 0 ? height_ : world.screen().height;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFrontFace(GL_CW);  // our front faces run clockwise on the screen (mesh.h)
  // Equal depth passes, so a surface drawn again at the same depth still shows.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // glClear ignores the viewport but obeys the scissor, so this keeps one camera's clear out of
  // another's rectangle.
  glEnable(GL_SCISSOR_TEST);

  std::vector<Camera*> cameras = Camera::allCameras();
  // Lower depth is drawn first and higher on top; cameras of equal depth keep their listed order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  if (cameras.empty()) {
    glViewport(0, 0, tw, th);
    glScissor(0, 0, tw, th);
    glClearColor(0, 0, 0, 1);
    // Set directly, since glClear skips the depth buffer while the mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }

  const RenderSettings& rs = RenderSettings::Of(world);
  Vector3 lightDir = Vec3::Normalized(rs.sunDirection);
  Color lc = rs.sunColor;
  float li = rs.sunIntensity;
  if (Light* sun = Light::sun()) {
    lightDir = sun->transform()->forward();
    lc = sun->color;
    li = sun->intensity;
  }
  // Shading needs some direction, so a zero one becomes straight down.
  if (lightDir == Vec3::zero) lightDir = Vec3::down;
  // Intensity is folded into the colour: the default sun, 0.78 times (1, 0.96, 0.88), gives about
  // (0.78, 0.75, 0.69).
  Vector3 lightColor = Vector3(lc.r, lc.g, lc.b) * li;
  int64_t frame = world.time().frameCount;
  Renderer::SetRenderedFrame(frame);

  for (Camera* cam : cameras) {
    Rect pr = cam->pixelRect();
    int x = int(std::lround(pr.x)), y = int(std::lround(pr.y));
    int w = int(std::lround(pr.width)), h = int(std::lround(pr.height));
    // A camera without any pixels is skipped and not counted.
    if (w <= 0 || h <= 0) continue;
    ++stats_.cameras;
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    Matrix4x4 view = cam->worldToCameraMatrix();
    Matrix4x4 proj = cam->projectionMatrix();
    Matrix4x4 vp = proj * view;
    Vector3 camPos = cam->transform()->position();

    // Clear.
    im.SetDepth(true, true);
    // Depth writes have to be on by now: the previous camera may have ended with them off, and the
    // clears below would then leave its depth in place.
    switch (cam->clearFlags) {
      case CameraClearFlags::SolidColor: {
        Color c = cam->backgroundColor;
        // Alpha is 1 whatever the background colour says, so the frame stays opaque.
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      }
      case CameraClearFlags::Skybox: {
        // Colour needs no clear because the sky is painted over the whole rectangle. It is drawn
        // without depth, so everything drawn later lands in front of it.
        glClear(GL_DEPTH_BUFFER_BIT);
        im.SetDepth(false, false);
        im.SetBlend(BlendMode::Opaque);
        im.SetCull(CullMode::Off);
        im.UseProgram(im.programs.sky.id);
        const auto& s = im.programs.sky;
        Matrix4x4 inv = glm::inverse(vp);
        glUniformMatrix4fv(s.invViewProj, 1, GL_FALSE, &inv[0][0]);
        glUniform3fv(s.cameraPos, 1, &camPos.x);
        glUniform3f(s.top, rs.skyTopColor.r, rs.skyTopColor.g, rs.skyTopColor.b);
        glUniform3f(s.horizon, rs.skyHorizonColor.r, rs.skyHorizonColor.g, rs.skyHorizonColor.b);
        glUniform3f(s.bottom, rs.skyBottomColor.r, rs.skyBottomColor.g, rs.skyBottomColor.b);
        im.BindVao(im.skyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats_.drawCalls;
        ++stats_.triangles;
        break;
      }
      // Keeps the colours of earlier cameras but forgets their depth, so this camera's objects
      // appear on top. With Nothing the old depth stays too and can still hide them.
      case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
      case CameraClearFlags::Nothing: break;
    }

    // Collect.
    DrawList& list = im.list;
    // The list is shared by all cameras and keeps nothing from the previous one.
    list.Clear();
    list.SetCamera(camPos, cam->transform()->forward());
    Frustum frustum(vp);
    for (Renderer* r : Renderer::All()) {
      // Disabled renderers and those on layers the camera doesn't see count as neither drawn nor
      // culled.
      if (!r->isActiveAndEnabled() || !cam->SeesLayer(r->gameObject()->layer())) continue;
      if (!frustum.Intersects(r->bounds())) {
        ++stats_.renderersCulled;
        continue;
      }
      // Counted per camera: a renderer seen by two cameras adds two.
      ++stats_.renderersDrawn;
      r->MarkVisible(frame);
      r->Collect(*cam, list);
    }

    // Sort: opaque by queue, program and material, near first; transparent far first.
    auto& items = list.items();
    im.order.resize(items.size());
    std::iota(im.order.begin(), im.order.end(), 0u);
    std::stable_sort(im.order.begin(), im.order.end(), [&](uint32_t ia, uint32_t ib) {
      const DrawList::Item& a = items[ia];
      const DrawList::Item& b = items[ib];
      bool ta = IsTransparentQueue(a.queue), tb = IsTransparentQueue(b.queue);
      // When just one of the two is transparent, the opaque one goes first, so transparent
      // surfaces blend over a finished scene.
      if (ta != tb) return tb;
      if (!ta) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Shaders and materials are compared by address: the order itself means nothing, but equal
        // ones end up side by side and need fewer state changes.
        if (a.material->shader() != b.material->shader()) return a.material->shader() < b.material->shader();
        if (a.material != b.material) return a.material < b.material;
        // Near surfaces fill the depth buffer first, so hidden pixels behind them can be rejected
        // early.
        return a.distance < b.distance;
      }
      // For transparent items sortingOrder outranks queue and distance. At equal order and queue,
      // an item at distance 8 is drawn before one at 3, as blending needs the farther one in place
      // first. Opaque items ignore sortingOrder.
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      if (a.queue != b.queue) return a.queue < b.queue;
      return a.distance > b.distance;
    });

    // Upload this camera's dynamic geometry in one go.
    if (!list.dynamicIndices().empty()) {
      // The index upload below goes to the buffer recorded in the bound vertex array, so this
      // binding must come first.
      im.BindVao(im.dynVao);
      glBindBuffer(GL_ARRAY_BUFFER, im.dynVbo);
      glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.dynamicVertices().size() * sizeof(RenderVertex)),
                   list.dynamicVertices().data(), GL_STREAM_DRAW);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(list.dynamicIndices().size() * sizeof(uint32_t)),
                   list.dynamicIndices().data(), GL_STREAM_DRAW);
    }

    // Per-camera uniforms of the scene programs.
    for (const gpu::SceneProgram* sp : {&im.programs.lit, &im.programs.unlit, &im.programs.solid}) {
      // Uniforms belong to a program, so each one needs its own copy. They must be set again for
      // each camera, also because the overlays overwrite the unlit program's matrix.
      im.UseProgram(sp->id);
      glUniformMatrix4fv(sp->viewProj, 1, GL_FALSE, &vp[0][0]);
      glUniform3fv(sp->cameraPos, 1, &camPos.x);
      glUniform4f(sp->fogColor, rs.fogColor.r, rs.fogColor.g, rs.fogColor.b, 1);
      if (sp == &im.programs.lit) {
        glUniform3fv(sp->lightDir, 1, &lightDir.x);
        glUniform3fv(sp->lightColor, 1, &lightColor.x);
        glUniform3f(sp->ambientSky, rs.ambientSkyColor.r, rs.ambientSkyColor.g, rs.ambientSkyColor.b);
        glUniform3f(sp->ambientGround, rs.ambientGroundColor.r, rs.ambientGroundColor.g, rs.ambientGroundColor.b);
      }
    }

    // Draw.
    for (uint32_t idx : im.order) {
      const DrawList::Item& it = items[idx];
      const Material& m = *it.material;
      const Shader& sh = *m.shader();
      // Any program other than Lit or Solid is drawn as unlit.
      const gpu::SceneProgram& sp = sh.program == ShaderProgram::Lit     ? im.programs.lit
                                    : sh.program == ShaderProgram::Solid ? im.programs.solid
                                                                         : im.programs.unlit;
      GLuint vao;
      uintptr_t offset;
      if (it.mesh) {
        const gpu::MeshSlot* slot = gpu::Upload(*it.mesh);
        // A mesh that couldn't be uploaded, or a submesh index past its end, is left out and the
        // rest of the frame goes on.
        if (!slot || size_t(it.subMesh) >= slot->subMeshFirst.size()) continue;
        vao = slot->vao;
        // glDrawElements wants a byte offset into the index buffer: first index 36 of 4 bytes each
        // gives 144.
        offset = uintptr_t(slot->subMeshFirst[size_t(it.subMesh)]) * sizeof(uint32_t);
        im.vao = ~0u;  // Upload may have bound another array
      } else {
        vao = im.dynVao;
        offset = uintptr_t(it.firstIndex) * sizeof(uint32_t);
      }
      im.UseProgram(sp.id);
      im.SetBlend(sh.blend);
      im.SetCull(sh.cull);
      im.SetDepth(sh.zTest, sh.zWrite);
      glUniformMatrix4fv(sp.model, 1, GL_FALSE, &it.model[0][0]);
      if (sh.program == ShaderProgram::Lit) {
        // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched
        // by 2 along X scales the normals' X by 0.5.
        glm::mat3 nm = glm::inverseTranspose(glm::mat3(it.model));
        glUniformMatrix3fv(sp.normalMat, 1, GL_FALSE, &nm[0][0]);
        glUniform1f(sp.smooth, sh.smoothNormals ? 1.0f : 0.0f);
      }
      Color c = m.color(), e = m.GetColor("_EmissionColor");
      glUniform4f(sp.color, c.r, c.g, c.b, c.a);
      glUniform4f(sp.emission, e.r, e.g, e.b, e.a);
      glUniform1f(sp.saturation, m.saturation());
      glUniform4f(sp.texST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x, m.mainTextureOffset.y);
      // The third value switches fog, and both the shader and the world's settings must allow it.
      glUniform3f(sp.fogParams, rs.fogStartDistance, rs.fogEndDistance, (sh.fog && rs.fog) ? 1.0f : 0.0f);
      im.BindTexture(gpu::Upload(m.mainTexture().get()));
      // Bound after the mesh and texture uploads, so the draw reads the intended array.
      im.BindVao(vao);
      glDrawElements(GL_TRIANGLES, GLsizei(it.indexCount), GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
      ++stats_.drawCalls;
      stats_.triangles += int(it.indexCount / 3);
    }

    // Overlays: interface geometry on top of this camera's scene.
    Overlays* overlays = world.findService<Overlays>();
    if (!overlays || overlays->count() == 0) continue;
    OverlayDrawList& ol = im.overlay;
    overlays->Collect(*cam, ol);
    if (ol.commands().empty()) continue;
    im.BindVao(im.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, im.uiVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(ol.vertices().size() * sizeof(OverlayVertex)), ol.vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(ol.indices().size() * sizeof(uint32_t)), ol.indices().data(),
                 GL_STREAM_DRAW);
    // Overlays reuse the unlit program with neutral values: white tint, no emission, full
    // saturation, unscaled texture and no fog.
    const gpu::SceneProgram& up = im.programs.unlit;
    im.UseProgram(up.id);
    im.SetBlend(BlendMode::Alpha);
    im.SetCull(CullMode::Off);
    glUniform4f(up.color, 1, 1, 1, 1);
    glUniform4f(up.emission, 0, 0, 0, 0);
    glUniform1f(up.saturation, 1);
    glUniform4f(up.texST, 1, 1, 0, 0);
    glUniform3f(up.fogParams, 0, 1, 0);
    // Maps the camera's pixel rectangle onto the whole viewport: from x = 100 to 500, a vertex at
    // 300 lands in the middle. Y grows upwards.
    Matrix4x4 pixels = glm::orthoLH_NO(pr.x, pr.x + pr.width, pr.y, pr.y + pr.height, -1.0f, 1.0f);
    Matrix4x4 identity(1.0f);
    // 1 after a pixel-space command, 0 after a world-space one. Runs of pixel-space commands share
    // their matrices and skip the upload; world-space ones carry their own transform and always
    // upload.
    int lastSpace = -1;
    for (const OverlayDrawList::Command& cmd : ol.commands()) {
      if (cmd.pixelSpace) {
        im.SetDepth(false, false);
        if (lastSpace != 1) {
          glUniformMatrix4fv(up.viewProj, 1, GL_FALSE, &pixels[0][0]);
          glUniformMatrix4fv(up.model, 1, GL_FALSE, &identity[0][0]);
        }
        lastSpace = 1;
      } else {
        // The scene can hide world-space overlays, but they write no depth, so later overlays
        // aren't blocked by earlier ones.
        im.SetDepth(true, false);
        glUniformMatrix4fv(up.viewProj, 1, GL_FALSE, &vp[0][0]);
        glUniformMatrix4fv(up.model, 1, GL_FALSE, &cmd.localToWorld[0][0]);
        lastSpace = 0;
      }
      if (cmd.scissor) {
        // The command's rectangle, within the camera's.
        float x0 = std::max(pr.x, cmd.scissorRect.x), y0 = std::max(pr.y, cmd.scissorRect.y);
        float x1 = std::min(pr.xMax(), cmd.scissorRect.xMax()), y1 = std::min(pr.yMax(), cmd.scissorRect.yMax());
        // Nothing of the command falls inside the camera's rectangle.
        if (x1 <= x0 || y1 <= y0) continue;
        // Rounds outward so partly covered pixels are kept: 10.6 to 20.2 starts at 10 with width
        // 11, covering pixels 10 to 20.
        glScissor(int(std::floor(x0)), int(std::floor(y0)), int(std::ceil(x1 - std::floor(x0))),
                  int(std::ceil(y1 - std::floor(y0))));
      } else {
        // An earlier command may have narrowed the scissor, so one without its own gets the full
        // rectangle back.
        glScissor(x, y, w, h);
      }
      im.BindTexture(gpu::Upload(cmd.texture));
      glDrawElements(GL_TRIANGLES, GLsizei(cmd.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(uintptr_t(cmd.firstIndex) * sizeof(uint32_t)));
      ++stats_.drawCalls;
      stats_.triangles += int(cmd.indexCount / 3);
    }
    glScissor(x, y, w, h);
  }
  // Leaves no vertex array bound, so index buffers bound by other code can't end up recorded in
  // ours.
  im.BindVao(0);
  // A GL error means a bug here or a driver gap: say so once per kind, not every frame.
#if defined(__EMSCRIPTEN__)
  // In a browser the question waits for the GPU to finish everything asked
  // so far (most of a frame's time in software WebGL): asked now and then.
  static unsigned asked = 0;
  // Checks on the first frame and then every 600th, about every ten seconds at 60 frames a second.
  if (asked++ % 600 != 0) return;
#endif
  // insert() reports whether the code is new, which limits each kind to one warning. One error is
  // read per call; further ones wait for a later check.
  if (GLenum err = glGetError(); err != GL_NO_ERROR && im.reportedErrors.insert(err).second)
    Log::Warning("renderer: GL error 0x{:04x} during a frame", unsigned(err));
}

}  // namespace eng
