/*
 * Holds the GLSL sources for the scene and sky and turns them into linked programs with their
 * uniform locations looked up. The lit, unlit and solid programs share one vertex shader, so they
 * take the same vertex layout and transform uniforms; the sky makes its triangle from gl_VertexID
 * and needs no vertex buffer. BuildPrograms either returns all four programs or deletes whatever
 * was made and reports failure. It needs a current GL context, as does DeletePrograms.
 */
#include "engine/render/gl_programs.h"

#include <string>

#include "engine/core/log.h"

namespace eng::gpu {

namespace {

// The attribute locations 0 to 3 must match the vertex layout bound for meshes. uTexST scales by
// xy, then shifts by zw: a coordinate of 0.5 with scale 2 and offset 0.25 becomes 1.25. The
// #version line has to open the string, because GLSL ES accepts nothing before it.
const char* kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uTexST;
out highp vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;
void main() {
  vec4 w = uModel * vec4(aPosition, 1.0);
  vWorld = w.xyz;
  vNormal = uNormalMat * aNormal;
  vUV = aUV * uTexST.xy + uTexST.zw;
  vColor = aColor;
  gl_Position = uViewProj * w;
}
)";

// Faceted lighting: the face normal comes from the screen-space derivatives
// of the world position, so every mesh (cut pieces included) reads low-poly
// without duplicated vertices. Screen x and y grow right and up, so
// cross(dy, dx) points back at the viewer.
const char* kLitFragment = R"(#version 300 es
precision highp float;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
in highp vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform float uSmooth;
uniform float uSaturation;
out vec4 fragColor;
void main() {
  vec3 n;
  if (uSmooth > 0.5 && dot(vNormal, vNormal) > 1e-8) {
    n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
  } else {
    n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
  }
  vec4 albedo = texture(uMainTex, vUV) * uColor * vColor;
  float diffuse = max(dot(n, -uLightDir), 0.0);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 c = albedo.rgb * (ambient + uLightColor * diffuse) + uEmission.rgb;
  c = mix(vec3(dot(c, kLuma)), c, uSaturation);
  if (uFogParams.z > 0.5) {
    float d = distance(vWorld, uCameraPos);
    float f = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    c = mix(uFogColor.rgb, c, f);
  }
  fragColor = vec4(c, albedo.a);
}
)";

// Fog runs from uFogParams.x to uFogParams.y and is on when z is above 0.5. With 10 and 50, a
// point 20 away gets f = 30 / 40 = 0.75 and keeps three quarters of its own colour. The 1e-4 floor
// avoids dividing by zero when both distances are equal. Saturation comes before fog, so the fog
// colour itself is not greyed.
const char* kUnlitFragment = R"(#version 300 es
precision highp float;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
in highp vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec4 uEmission;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec3 uFogParams;
uniform float uSaturation;
out vec4 fragColor;
void main() {
  vec4 c = texture(uMainTex, vUV) * uColor * vColor;
  c.rgb += uEmission.rgb;
  c.rgb = mix(vec3(dot(c.rgb, kLuma)), c.rgb, uSaturation);
  if (uFogParams.z > 0.5) {
    float d = distance(vWorld, uCameraPos);
    float f = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    c.rgb = mix(uFogColor.rgb, c.rgb, f);
  }
  fragColor = c;
}
)";

// One colour, alpha and all: what a silhouette is. Nothing else of the
// material or the mesh reaches the screen.
const char* kSolidFragment = R"(#version 300 es
precision highp float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// A full-screen triangle at the far plane; the colour follows the height of
// the view ray, so the horizon stays level whatever the camera's tilt.
const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Takes the pixel back to a world point on the far plane and subtracts the camera position, so
// uInvViewProj must include the camera's translation. Exponents below 1 make the colour leave the
// horizon quickly: at h = 0.1 it is already about 28% of the way to uTop.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPos);
  float h = dir.y;
  vec3 c = h >= 0.0 ? mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.55))
                    : mix(uHorizon, uBottom, pow(clamp(-h, 0.0, 1.0), 0.45));
  fragColor = vec4(c, 1.0);
}
)";

// Returns 0 on failure, a name GL does not give to a real shader, so callers can test the result
// directly. A log longer than the buffer is cut off.
GLuint Compile(GLenum type, const char* src, const char* what) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error("renderer: {} shader does not compile: {}", what, log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint Link(const char* vs, const char* fs, const char* what) {
  // Both stages compile before either is tested, so errors in both get logged in one run.
  GLuint v = Compile(GL_VERTEX_SHADER, vs, what), f = Compile(GL_FRAGMENT_SHADER, fs, what);
  if (!v || !f) {
    if (v) glDeleteShader(v);
    if (f) glDeleteShader(f);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // Deleting an attached shader merely marks it; GL frees it along with the program, so nothing
  // more needs to be tracked.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::Error("renderer: {} program does not link: {}", what, log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// Names the program does not use yield -1. With `lit` false, the lighting locations keep their
// default of -1.
void Locate(SceneProgram& s, bool lit) {
  GLuint p = s.id;
  s.model = glGetUniformLocation(p, "uModel");
  s.viewProj = glGetUniformLocation(p, "uViewProj");
  s.normalMat = glGetUniformLocation(p, "uNormalMat");
  s.color = glGetUniformLocation(p, "uColor");
  s.emission = glGetUniformLocation(p, "uEmission");
  s.mainTex = glGetUniformLocation(p, "uMainTex");
  s.texST = glGetUniformLocation(p, "uTexST");
  s.cameraPos = glGetUniformLocation(p, "uCameraPos");
  s.fogColor = glGetUniformLocation(p, "uFogColor");
  s.fogParams = glGetUniformLocation(p, "uFogParams");
  s.saturation = glGetUniformLocation(p, "uSaturation");
  if (lit) {
    s.lightDir = glGetUniformLocation(p, "uLightDir");
    s.lightColor = glGetUniformLocation(p, "uLightColor");
    s.ambientSky = glGetUniformLocation(p, "uAmbientSky");
    s.ambientGround = glGetUniformLocation(p, "uAmbientGround");
    s.smooth = glGetUniformLocation(p, "uSmooth");
  }
  // glUniform calls write to the program in use, so it must be bound before the two defaults are
  // set.
  glUseProgram(p);
  glUniform1i(s.mainTex, 0);
  // Uniforms start at 0 after linking, which would draw everything grey until a saturation was
  // set.
  glUniform1f(s.saturation, 1.0f);
}

}  // namespace

Programs BuildPrograms() {
  Programs p;
  p.lit.id = Link(kSceneVertex, kLitFragment, "lit");
  p.unlit.id = Link(kSceneVertex, kUnlitFragment, "unlit");
  p.solid.id = Link(kSceneVertex, kSolidFragment, "solid");
  p.sky.id = Link(kSkyVertex, kSkyFragment, "sky");
  p.ok = p.lit.id && p.unlit.id && p.solid.id && p.sky.id;
  // One failed program makes the set unusable. DeletePrograms frees the ones that did link and
  // resets `p`, so the caller gets ok = false and zero ids.
  if (!p.ok) {
    DeletePrograms(p);
    return p;
  }
  Locate(p.lit, true);
  Locate(p.unlit, false);
  Locate(p.solid, false);
  GLuint s = p.sky.id;
  p.sky.invViewProj = glGetUniformLocation(s, "uInvViewProj");
  p.sky.cameraPos = glGetUniformLocation(s, "uCameraPos");
  p.sky.top = glGetUniformLocation(s, "uTop");
  p.sky.horizon = glGetUniformLocation(s, "uHorizon");
  p.sky.bottom = glGetUniformLocation(s, "uBottom");
  // Undoes the binding left behind by Locate.
  glUseProgram(0);
  return p;
}

void DeletePrograms(Programs& p) {
  for (GLuint id : {p.lit.id, p.unlit.id, p.solid.id, p.sky.id})
    if (id) glDeleteProgram(id);
  // Clearing the ids means a second call finds nothing to delete, and `ok` goes back to false.
  p = Programs();
}

}  // namespace eng::gpu
