#pragma once
// Pointer, touch and key state for the current frame. A platform back end (a
// window, or a script in headless runs) writes it before each frame.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};  // pixels, origin at the bottom left
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { None = 0, Escape, Space, Return, Backspace, Max };

struct InputState {
  // Mouse button 0 is the primary button (or the first touch).
  bool button[3] = {false, false, false};
  bool buttonDown[3] = {false, false, false};
  bool buttonUp[3] = {false, false, false};
  Vector2 mousePosition{0, 0};  // pixels, origin at the bottom left
  Vector2 mouseDelta{0, 0};     // pixels moved this frame
  std::vector<Touch> touches;
  bool key[int(KeyCode::Max)] = {};
  bool keyDown[int(KeyCode::Max)] = {};
  bool multiTouchEnabled = true;

  // Per-frame edges are cleared before the platform writes the next frame.
  void BeginFrame();
  // Presses or releases the primary pointer at a position (scripted input).
  void SetPointer(bool down, Vector2 position);
};

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 160;
};

// Static facade over the current world's input.
struct Input {
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool anyKey();
  // "Mouse X" / "Mouse Y": pointer movement this frame in hundredths of the
  // screen width, so that a drag feels the same on any screen.
  static float GetAxis(std::string_view name);
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool on);
};

struct Screen {
  static int width();
  static int height();
  static float dpi();
};

}  // namespace eng
