/*
 * Accepts a slash within the threshold, limit included; one in the opposite direction measures 180
 * degrees.
 */
#include "game/opponents/bullets/gimmicks/gimmick_slash_angle.h"

#include "engine/core/transform.h"

namespace Orvane {

ENG_REGISTER(GimmickSlashAngle)

bool GimmickSlashAngle::CanSlash(GimmickConditionsInfo& info) {
  return eng::Vec3::Angle(transform()->up(), info.slashDir) <= _threshold_angle;
}

}  // namespace Orvane
