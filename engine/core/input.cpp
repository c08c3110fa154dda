/*
 * Keeps pointer, touch and key state for one frame and answers queries about it from the current
 * world. BeginFrame must run before the frame's new events are written, since it clears the
 * one-frame edges and the accumulated movement. SetPointer then records changes, and the Input
 * functions only read, apart from the multi-touch setting.
 */
#include "engine/core/input.h"

#include "engine/core/world.h"

namespace eng {

// Held buttons, held keys and the pointer position carry over. An ended touch stays in the list
// until the next call, so readers get one frame to see it.
void InputState::BeginFrame() {
  for (int i = 0; i < 3; ++i) buttonDown[i] = buttonUp[i] = false;
  for (bool& k : keyDown) k = false;
  mouseDelta = {0, 0};
  // Ended touches disappear; the rest stand still until moved.
  std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
}

// Can run several times in a frame: movement adds up, and a press followed by a release sets both
// buttonDown and buttonUp.
void InputState::SetPointer(bool down, Vector2 position) {
  mouseDelta += position - mousePosition;
  Vector2 delta = position - mousePosition;
  mousePosition = position;
  if (down && !button[0]) buttonDown[0] = true;
  if (!down && button[0]) buttonUp[0] = true;
  bool was = button[0];
  button[0] = down;
  // The primary pointer doubles as the first touch.
  if (down && !was) {
    // Goes to the front because the branch below looks for finger 0 there.
    touches.insert(touches.begin(), Touch{0, position, {0, 0}, TouchPhase::Began});
  } else if (!touches.empty() && touches.front().fingerId == 0) {
    Touch& t = touches.front();
    t.deltaPosition += delta;
    t.position = position;
    if (!down) t.phase = TouchPhase::Ended;
    else if (t.phase != TouchPhase::Began && (delta.x != 0 || delta.y != 0)) t.phase = TouchPhase::Moved;
  }
}

namespace {
InputState& in() { return World::current().input(); }
bool validButton(int b) { return b >= 0 && b < 3; }
// Leaves out None and Max; the key arrays have Max entries, so Max itself would index past their
// end.
bool validKey(KeyCode k) { return int(k) > 0 && int(k) < int(KeyCode::Max); }
}  // namespace

bool Input::GetMouseButton(int b) { return validButton(b) && in().button[b]; }
bool Input::GetMouseButtonDown(int b) { return validButton(b) && in().buttonDown[b]; }
bool Input::GetMouseButtonUp(int b) { return validButton(b) && in().buttonUp[b]; }
Vector3 Input::mousePosition() { return Vector3(in().mousePosition, 0.0f); }
int Input::touchCount() { return int(in().touches.size()); }
Touch Input::GetTouch(int i) {
  const auto& t = in().touches;
  // A bad index gives a default Touch, whose phase is Began, so check touchCount first.
  return (i >= 0 && i < int(t.size())) ? t[size_t(i)] : Touch{};
}
bool Input::GetKey(KeyCode k) { return validKey(k) && in().key[int(k)]; }
bool Input::GetKeyDown(KeyCode k) { return validKey(k) && in().keyDown[int(k)]; }
// True for anything held, and also for a touch that ended this frame.
bool Input::anyKey() {
  const InputState& s = in();
  if (s.button[0] || s.button[1] || s.button[2] || !s.touches.empty()) return true;
  for (bool k : s.key)
    if (k) return true;
  return false;
}
float Input::GetAxis(std::string_view name) {
  // Both axes use the width: at 1080 pixels the scale is 10.8, so a move of 5.4 gives 0.5 and
  // anything past 10.8 is clamped to 1. The minimum of 1 avoids dividing by zero.
  float scale = float(std::max(1, World::current().screen().width)) / 100.0f;
  if (name == "Mouse X") return Mathf::Clamp(in().mouseDelta.x / scale, -1.0f, 1.0f);
  if (name == "Mouse Y") return Mathf::Clamp(in().mouseDelta.y / scale, -1.0f, 1.0f);
  return 0.0f;
}
bool Input::multiTouchEnabled() { return in().multiTouchEnabled; }
void Input::setMultiTouchEnabled(bool on) { in().multiTouchEnabled = on; }

int Screen::width() { return World::current().screen().width; }
int Screen::height() { return World::current().screen().height; }
float Screen::dpi() { return World::current().screen().dpi; }

}  // namespace eng
