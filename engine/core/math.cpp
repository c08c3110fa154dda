/*
 * Builds and takes apart rotations, with degrees at the interface and radians inside. A vector too
 * short to have a direction gives the identity, and the asin and acos arguments are held in range
 * so that rounding cannot produce a NaN. EulerAngles undoes Euler, and RotateTowards is Angle
 * followed by Slerp.
 */
#include "engine/core/math.h"

namespace eng::Quat {

Quaternion Euler(float x, float y, float z) {
  Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
  return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative such as -1e-6 rounds to exactly 360, which would fall outside
  // the half-open range.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& qin) {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  Quaternion q = glm::normalize(qin);
  glm::mat3 m = glm::mat3_cast(q);
  // m[col][row]; R(1,2) is row 1, column 2.
  float sinX = -m[2][1];
  sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // Past about 89.2 degrees of pitch both arguments of each atan2 shrink towards zero, and Y and Z
  // can no longer be told apart.
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole turn into Y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  Vector3 n = Vec3::Normalized(axis);
  if (n == Vec3::zero) return identity;
  return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Vec3::Normalized(forward);
  if (f == Vec3::zero) return identity;
  Vector3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // Up and forward are parallel: pick any perpendicular right.
    r = glm::cross(std::fabs(f.y) < 0.9f ? Vec3::up : Vec3::right, f);
  }
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Vec3::Normalized(from), b = Vec3::Normalized(to);
  if (a == Vec3::zero || b == Vec3::zero) return identity;
  float d = glm::dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity;
  // Opposite directions have a zero cross product, so a half turn about any axis perpendicular to
  // a is used.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = glm::cross(Vec3::right, a);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vec3::up, a);
    return glm::angleAxis(Mathf::PI, glm::normalize(axis));
  }
  Vector3 c = glm::cross(a, b);
  // Normalising (1 + cos, cross) yields the half-angle quaternion: at 90 degrees it is (1, axis) /
  // sqrt(2), the cosine and sine of 45 degrees.
  return glm::normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::slerp(a, b, Mathf::Clamp01(t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fabs(glm::dot(a, b));
  // q and -q are the same rotation, hence the absolute value; the dot product is the cosine of
  // half the angle, hence the doubling. Angles under roughly 0.16 degrees read as 0.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(std::min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a step of 30, t is 1/3. A negative step stays at from, because Slerp
  // clamps t.
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace eng::Quat
