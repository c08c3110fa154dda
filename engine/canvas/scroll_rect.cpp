/*
 * Moves a content rectangle within a view by dragging, gliding and springing back, and reports its
 * position as a fraction of the hidden length. OnBeginDrag records where pointer and content
 * started, and OnDrag derives each position from that start, so errors do not add up. LateUpdate
 * measures the velocity during a drag and spends it after the release. Both paths use
 * CalculateOffset, the correction that brings the content back to the view's edges.
 */
#include "engine/canvas/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"

namespace eng {

ENG_REGISTER(ScrollRect)

namespace {

// How far content dragged `over` beyond its edge is drawn: less and less the
// further it goes, never past the view's size.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // In a view of 100, dragging 100 over gives about 35 and 200 over about 52.
  return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

// A critically damped approach to a target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for positive steps, so a long frame cannot make
  // the motion diverge.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // A step that reaches or passes the target ends exactly on it with no velocity left.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* v = viewRect();
  return v ? v->rect() : Rect();
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  RectTransform* v = viewRect();
  if (!c || !v) return {{0, 0}, {0, 0}};
  v->ForceUpdateRectTransforms();
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Matrix4x4 toView = v->worldToLocalMatrix();
  // The box starts inverted so that the first corner sets both ends. Taking all four corners gives
  // scaled or rotated content its axis-aligned box in view space.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vector3& w : corners) {
    Vector3 p = Vector3(toView * Vector4(w, 1.0f));
    b.min = glm::min(b.min, Vector2(p));
    b.max = glm::max(b.max, Vector2(p));
  }
  return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset(0, 0);
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Bounds b = ContentBounds();
  // The move is tried on the measured box only; the content itself stays where it is.
  b.min += delta;
  b.max += delta;
  Rect v = ViewBounds();
  bool axes[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    float size = b.max[a] - b.min[a];
    float view = v.size()[a];
    // Content smaller than the view rests where its pivot puts it.
    if (size < view) {
      // The box is padded to the view's size by the pivot: content 60 high in a view of 100 with
      // pivot 1 gets all 40 below it, and so rests at the top.
      float excess = view - size;
      float pivot = content->pivot[a];
      b.min[a] -= excess * pivot;
      b.max[a] += excess * (1.0f - pivot);
    }
    // The offset is the move that closes the gap: a view starting at -100 and content starting at
    // -80 give -20.
    if (b.min[a] > v.min()[a]) offset[a] = v.min()[a] - b.min[a];
    else if (b.max[a] < v.max()[a]) offset[a] = v.max()[a] - b.max[a];
  }
  return offset;
}

bool ScrollRect::PointerLocal(const PointerEventData& e, Vector2& out) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), out);
}

void ScrollRect::SetContentPosition(Vector2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) p.x = c->anchoredPosition.x;
  if (!vertical) p.y = c->anchoredPosition.y;
  if (p == c->anchoredPosition) return;
  c->anchoredPosition = p;
  c->ForceUpdateRectTransforms();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  if (!PointerLocal(e, pointerStart_)) return;
  contentStart_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vector2 local;
  if (!PointerLocal(e, local)) return;
  Vector2 position = contentStart_ + (local - pointerStart_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition);
  // This puts the content on the edge, and Elastic then gives back a damped part of the overshoot:
  // 100 too far in a view of 100 ends about 35 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vector2 view = ViewBounds().size();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], view[a]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  // A zero step has to be skipped, since the drag velocity below is divided by dt.
  if (dt > 0) {
    Vector2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vector2(0, 0) || velocity != Vector2(0, 0))) {
      Vector2 pos = c->anchoredPosition;
      bool axes[2] = {horizontal, vertical};
      for (int a = 0; a < 2; ++a) {
        if (!axes[a]) {
          velocity[a] = 0;
          continue;
        }
        if (movementType == MovementType::Elastic && offset[a] != 0) {
          float speed = velocity[a];
          pos[a] = SmoothDamp(pos[a], pos[a] + offset[a], speed, elasticity, dt);
          // Speeds under 1 unit per second are dropped, so the spring comes to rest instead of
          // creeping.
          velocity[a] = std::fabs(speed) < 1.0f ? 0.0f : speed;
        } else if (inertia) {
          // The rate is the share of speed left after one second, whatever the frame rate: at
          // 0.25, a speed of 1000 falls to 500 in half a second.
          velocity[a] *= std::pow(Mathf::Clamp01(decelerationRate), dt);
          if (std::fabs(velocity[a]) < 1.0f) velocity[a] = 0;
          pos[a] += velocity[a] * dt;
        } else {
          velocity[a] = 0;
        }
      }
      if (movementType == MovementType::Clamped) {
        // The planned position is corrected before it is applied, and an axis stopped by an edge
        // loses its velocity.
        Vector2 off = CalculateOffset(pos - c->anchoredPosition);
        pos += off;
        for (int a = 0; a < 2; ++a)
          if (off[a] != 0) velocity[a] = 0;
      }
      SetContentPosition(pos);
    }
    if (dragging_ && inertia && hasPrevious_) {
      // previous_ still holds the position from the last pass here, so it must not be updated
      // before this. The blend takes a fifth of the difference at dt 0.02 and all of it from 0.1
      // up, which evens out single jerky frames.
      Vector2 now = (c->anchoredPosition - previous_) / dt;
      velocity = velocity + (now - velocity) * Mathf::Clamp01(dt * 10.0f);
    }
  }
  if (!hasPrevious_ || c->anchoredPosition != previous_) {
    // The first pass only records the position, so the initial placement raises no event.
    if (hasPrevious_) onValueChanged.Invoke(normalizedPosition());
    previous_ = c->anchoredPosition;
    hasPrevious_ = true;
  }
}

float ScrollRect::NormalizedPosition(int a) const {
  if (!content) return 0.0f;
  Bounds b = ContentBounds();
  Rect v = ViewBounds();
  float hidden = (b.max[a] - b.min[a]) - v.size()[a];
  // With nothing hidden there is no length to divide by, so the answer is just one end or the
  // other.
  if (hidden <= 1e-4f) return v.min()[a] > b.min[a] + 1e-4f ? 1.0f : 0.0f;
  // 0 shows the content's left or bottom end and 1 the opposite one: content 300 long in a view of
  // 100, starting 50 before it, gives 50 / 200 = 0.25.
  return (v.min()[a] - b.min[a]) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int a) {
  RectTransform* c = content.get();
  if (!c) return;
  Bounds b = ContentBounds();
  Rect v = ViewBounds();
  float hidden = (b.max[a] - b.min[a]) - v.size()[a];
  if (hidden <= 0) return;
  // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's start 50 before the
  // view's, and the difference from its present start is added to the position.
  float newMin = v.min()[a] - value * hidden;
  Vector2 p = c->anchoredPosition;
  p[a] += newMin - b.min[a];
  c->anchoredPosition = p;
  c->ForceUpdateRectTransforms();
  // A glide still under way would carry the content off the position just set.
  velocity[a] = 0;
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

}  // namespace eng
