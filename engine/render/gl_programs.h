#pragma once
// The renderer's GL programs and their uniform locations (renderer-internal).
#include "engine/render/gl_api.h"

namespace eng::gpu {

struct SceneProgram {
  GLuint id = 0;
  GLint model = -1, viewProj = -1, normalMat = -1, color = -1, emission = -1, mainTex = -1, texST = -1;
  GLint cameraPos = -1, fogColor = -1, fogParams = -1, saturation = -1;
  GLint lightDir = -1, lightColor = -1, ambientSky = -1, ambientGround = -1, smooth = -1;  // lit only
};

struct SkyProgram {
  GLuint id = 0;
  GLint invViewProj = -1, cameraPos = -1, top = -1, horizon = -1, bottom = -1;
};

// A location the program lacks stays -1, which GL ignores, so every scene
// program takes the same uniform calls.
struct Programs {
  SceneProgram lit, unlit, solid;
  SkyProgram sky;
  bool ok = false;
};

// Compiles and links every program; logs and returns ok = false on failure.
Programs BuildPrograms();
void DeletePrograms(Programs& p);

}  // namespace eng::gpu
