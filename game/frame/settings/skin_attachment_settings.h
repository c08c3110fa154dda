#pragma once
// Designer record of the bones that skin attachments hang from, one per
// attachment type, each found under a model by a recursive child search.
#include <array>
#include <string>

#include "engine/core/fields.h"

namespace Orvane {

struct SkinAttachmentSettings {
  // Indexed by the attachment type's number.
  static constexpr int kAttachmentCount = 5;
  std::array<std::string, kAttachmentCount> boneNames;
  ENG_FIELDS(SkinAttachmentSettings, boneNames)
};

}  // namespace Orvane
