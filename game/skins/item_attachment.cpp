/*
 * Places an item on its bone from the offsets and angle in _info, either at once or as a routine
 * that blends from the present pose over several frames.
 */
#include "game/skins/item_attachment.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Orvane {

ENG_REGISTER(ItemAttachment)

namespace {
// A size outside the table, such as Max (5) or a negative number, uses the M offset, so the array
// index stays in range.
size_t SizeIndex(eAttachmentSize size) {
  const int32_t i = int32_t(size);
  return i >= 0 && i < int32_t(eAttachmentSize::Max) ? size_t(i) : size_t(eAttachmentSize::M);
}
}  // namespace

void ItemAttachment::Attach(eAttachmentSize size) {
  transform()->localPosition = _info.localPositions[SizeIndex(size)];
  transform()->setLocalEulerAngles(_info.localAngle);
}

Routine ItemAttachment::LerpAttach(eAttachmentSize size) {
  const eng::Vector3 fromPos = transform()->localPosition;
  const eng::Quaternion fromRot = transform()->localRotation;
  const eng::Vector3 toPos = _info.localPositions[SizeIndex(size)];
  const eng::Quaternion toRot = eng::Quat::Euler(_info.localAngle);
  for (float t = 0.0f; t < LERP_DURATION; t += eng::Time::deltaTime()) {
    const float k = t / LERP_DURATION;
    transform()->localPosition = eng::Vec3::Lerp(fromPos, toPos, k);
    transform()->localRotation = eng::Quat::Slerp(fromRot, toRot, k);
    co_yield nullptr;
  }
  // The loop ends with the blend still short of 1, so this sets the exact offset and angle.
  Attach(size);
}

}  // namespace Orvane
