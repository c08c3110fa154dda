#pragma once
// An item that hangs on a character's bone (a weapon, a hat), with its
// offset for each character size and its angle.
#include <array>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "game/frame/routine/routine.h"
#include "game/skins/attachment_types.h"

namespace Orvane {

class ItemAttachment : public eng::Component {
  ENG_COMPONENT(ItemAttachment, eng::Component)
 public:
  static constexpr float LERP_DURATION = 0.3f;

  struct Info {
    // By eAttachmentSize.
    std::array<eng::Vector3, size_t(eAttachmentSize::Max)> localPositions{};
    eng::Vector3 localAngle{0, 0, 0};
    ENG_FIELDS(Info, localPositions, localAngle)
  };

  eAttachmentType _attachment_type = eAttachmentType::Invalid;
  Info _info;
  ENG_FIELDS(ItemAttachment, _attachment_type, _info)

  eAttachmentType AttachmentType() const { return _attachment_type; }

  // Puts the item at its offset for `size` at once.
  void Attach(eAttachmentSize size);
  // Moves it there over LERP_DURATION seconds.
  Routine LerpAttach(eAttachmentSize size);

  bool ReceivesUpdates() const override { return false; }
};

}  // namespace Orvane
