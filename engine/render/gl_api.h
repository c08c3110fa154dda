#pragma once
// The one place that includes the GL headers: OpenGL ES 3.0 entry points,
// which Mesa and the desktop drivers' ES contexts (and WebGL 2) all provide.
// Only the renderer's own sources include this file.
#include <GLES3/gl3.h>
