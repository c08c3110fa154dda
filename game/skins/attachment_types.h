#pragma once
// Where an item hangs on a character, and the character's size class, which
// picks the item's offset. The numbers index the bone names and the offsets.
#include <cstdint>

namespace Orvane {

enum class eAttachmentType : int32_t { Invalid = -1, Hat = 0, Mouth = 1, Eye = 2, LeftHand = 3, RightHand = 4, Max = 5 };
enum class eAttachmentSize : int32_t { XS = 0, S = 1, M = 2, L = 3, XL = 4, Max = 5 };

static_assert(int32_t(eAttachmentType::Max) == 5 && int32_t(eAttachmentSize::Max) == 5);

}  // namespace Orvane
