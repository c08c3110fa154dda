#pragma once
// A trail left behind a moving object: points dropped as it moves, each
// fading out `time` seconds after it was dropped, drawn as a camera-facing
// strip from the object (width and colour at 0) to the oldest point (at 1).
// A trail that is switched on starts empty, so a pooled object never draws a
// streak from where it was last used.
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
  ENG_COMPONENT(TrailRenderer, Renderer)
 public:
  float time = 5;                 // seconds a point lives; 0 or less clears the trail
  float startWidth = 1;
  float endWidth = 0;
  float widthMultiplier = 1;
  Gradient colorGradient;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  bool autodestruct = false;      // destroy the object once the trail has emptied
  ENG_FIELDS(TrailRenderer, time, startWidth, endWidth, widthMultiplier, colorGradient, minVertexDistance, emitting,
             autodestruct)

  void OnEnable() override;
  void OnDisable() override;

  void Clear() { points_.clear(); }
  int positionCount() const { return int(points_.size()); }
  Vector3 GetPosition(int i) const;
  void setStartColor(const Color& c);
  void setEndColor(const Color& c);
  Color startColor() const { return colorGradient.Evaluate(0); }
  Color endColor() const { return colorGradient.Evaluate(1); }

  // Drops and ages points; the effects pass calls it once a frame.
  void Advance(float now);

  Bounds bounds() const override;
  void Collect(const Camera& camera, DrawList& out) override;

 private:
  struct Point {
    Vector3 position;
    float time;
  };
  std::vector<Point> points_;  // oldest first
  bool hadPoints_ = false;
  float now_ = 0;
};

}  // namespace eng
