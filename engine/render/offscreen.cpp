/*
 * Sets up an EGL context for OpenGL ES 3 without a window, and a framebuffer whose pixels can be
 * read back. Creation finds a display, picks a config, makes the context and makes it current,
 * undoing its EGL objects if a later step fails. The target issues GL calls from its constructor
 * to its destructor, so a context must be current first and outlive it. Drawing goes to the
 * multisampled framebuffer when there is one, and reading first resolves that into the plain one.
 */
#include "engine/render/offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/render/gl_api.h"
#include "engine/render/gpu_resources.h"

namespace eng {

namespace {

// Matches whole names in a space-separated list: "EGL_KHR_image" is not found in
// "EGL_KHR_image_base", because the character after the match is '_'. The test for p == list comes
// first so that p[-1] is never read before the string. A null list counts as having no extensions.
bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)); p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// Displays to try, best first: Mesa's surfaceless platform, then the default.
EGLDisplay OpenDisplay(std::string& tried) {
  // With no display this asks for the client extensions, and the result is null where EGL does not
  // support that query.
  const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // A non-null function pointer does not prove support, since eglGetProcAddress may return one for
  // an unsupported function; the extension list decides.
  if (getPlatformDisplay && HasExtension(clientExt, "EGL_MESA_platform_surfaceless")) {
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, reinterpret_cast<void*>(EGL_DEFAULT_DISPLAY), nullptr);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    tried += "surfaceless platform failed; ";
  } else {
    tried += "no surfaceless platform; ";
  }
  EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
  tried += "default display failed";
  return EGL_NO_DISPLAY;
}

}  // namespace

// Both statics are set up once, on the first call, so a failure is kept too: later calls return
// nullptr with the same reason and do not try again. The context becomes current only on the
// thread of that first call; use MakeCurrent to bind it again. The static keeps ownership, so
// callers must not delete the pointer.
OffscreenContext* OffscreenContext::Shared(std::string* error) {
  static std::string reason;
  static std::unique_ptr<OffscreenContext> ctx = Create(&reason);
  if (error) *error = reason;
  return ctx.get();
}

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string* error) {
  std::string tried;
  auto fail = [&](const std::string& why) -> std::unique_ptr<OffscreenContext> {
    if (error) *error = why;
    return nullptr;
  };
  EGLDisplay dpy = OpenDisplay(tried);
  if (dpy == EGL_NO_DISPLAY) return fail("no EGL display (" + tried + ")");
  // The bound API is per-thread state that eglCreateContext reads, so this has to come before it.
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL cannot bind OpenGL ES");
  bool surfaceless = HasExtension(eglQueryString(dpy, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
  // The surface type is given as 0 rather than left out: EGL's default is EGL_WINDOW_BIT, which
  // would reject configs that cannot draw to windows.
  const EGLint attrs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                          EGL_SURFACE_TYPE, surfaceless ? 0 : EGL_PBUFFER_BIT,
                          EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig succeeds even when nothing matches, hence the check on count.
  if (!eglChooseConfig(dpy, attrs, &config, 1, &count) || count == 0) {
    eglTerminate(dpy);
    return fail("no EGL config for OpenGL ES 3");
  }
  const EGLint ctxAttrs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, ctxAttrs);
  if (ctx == EGL_NO_CONTEXT) {
    eglTerminate(dpy);
    return fail("cannot create an OpenGL ES 3 context");
  }
  EGLSurface surf = EGL_NO_SURFACE;
  // The pbuffer only gives the context something to bind to. Its 1 × 1 size does not limit frames,
  // which are drawn into an OffscreenTarget.
  if (!surfaceless) {
    const EGLint pb[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    surf = eglCreatePbufferSurface(dpy, config, pb);
  }
  if (!eglMakeCurrent(dpy, surf, surf, ctx)) {
    if (surf != EGL_NO_SURFACE) eglDestroySurface(dpy, surf);
    eglDestroyContext(dpy, ctx);
    eglTerminate(dpy);
    return fail("cannot make the OpenGL ES context current");
  }
  std::unique_ptr<OffscreenContext> c(new OffscreenContext());
  c->display_ = dpy;
  c->context_ = ctx;
  c->surface_ = surf;
  // glGetString needs the context made current above; it can return null, which a std::string must
  // not be built from.
  const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  c->renderer_ = r ? r : "unknown";
  gpu::NewContext();
  Log::Debug("offscreen context: {}", c->renderer_);
  return c;
}

OffscreenContext::~OffscreenContext() {
  auto dpy = static_cast<EGLDisplay>(display_);
  // EGL puts off destroying a context while it is current, so it is released from this thread
  // first.
  eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_) eglDestroySurface(dpy, static_cast<EGLSurface>(surface_));
  eglDestroyContext(dpy, static_cast<EGLContext>(context_));
  // The display stays initialised: EGL displays are shared per process, and
  // terminating one under another live context would pull it away.
  gpu::NewContext();
}

// Binds for the calling thread only; needed after another context has been made current there.
bool OffscreenContext::MakeCurrent() {
  auto dpy = static_cast<EGLDisplay>(display_);
  auto surf = static_cast<EGLSurface>(surface_);
  return eglMakeCurrent(dpy, surf, surf, static_cast<EGLContext>(context_));
}

OffscreenTarget::OffscreenTarget(int width, int height, int samples)
    : width_(std::max(1, width)), height_(std::max(1, height)), samples_(std::max(1, samples)) {
  // The driver's limit caps the request: 16 samples where the limit is 8 gives 8.
  if (samples_ > 1) {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples_ = std::min(samples_, int(maxSamples));
  }
  // Colour and depth get the same sample count, as a complete framebuffer requires. Leaves the new
  // framebuffer bound.
  auto makeFbo = [&](GLuint& fbo, GLuint& color, GLuint& depth, int s) {
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    if (s > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, width_, height_);
    else glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    if (s > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH24_STENCIL8, width_, height_);
    else glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  };
  // The single-sample framebuffer is made in every case, because it is the one pixels are read
  // from.
  ok_ = makeFbo(fbo_, color_, depth_, 1);
  if (ok_ && samples_ > 1 && !makeFbo(msaaFbo_, msaaColor_, msaaDepth_, samples_)) {
    Log::Warning("offscreen target: no {}x multisampling, drawing without", samples_);
    // Makes framebuffer() and ReadPixels use the plain framebuffer from here on. The names already
    // generated for the failed one are released by the destructor.
    samples_ = 1;
  }
  if (!ok_) Log::Error("offscreen target {}x{}: framebuffer incomplete", width_, height_);
  // makeFbo leaves whichever framebuffer it built last bound, so the one to draw into is bound
  // explicitly.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  glViewport(0, 0, width_, height_);
}

OffscreenTarget::~OffscreenTarget() {
  GLuint fbos[] = {fbo_, msaaFbo_};
  GLuint rbs[] = {color_, depth_, msaaColor_, msaaDepth_};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Names that are still 0 are ignored by GL, so a target without multisampling needs no separate
  // path.
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(4, rbs);
}

std::shared_ptr<Texture> OffscreenTarget::ReadPixels() {
  // glReadPixels cannot read a multisampled framebuffer, so the samples are first resolved by a
  // blit between rectangles of equal size. The scissor test would clip that blit; it is left off
  // afterwards.
  if (samples_ > 1) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  auto tex = Texture::Create("Frame", width_, height_);
  // Rows must be packed without padding. With an alignment of 8, a row 3 pixels wide (12 bytes)
  // would take 16 and shift the rows after it.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, tex->mutablePixels());
  tex->Apply();
  // Binds the drawing framebuffer for both reading and drawing, whatever was bound before the
  // call.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
  return tex;
}

bool OffscreenTarget::SavePNG(const std::string& path, std::string* error) {
  return ReadPixels()->SavePNG(path, error);
}

void OffscreenTarget::Finish() { glFinish(); }

}  // namespace eng
