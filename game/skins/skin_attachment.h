#pragma once
// The items mounted on a character model, one per attachment type, each
// under the bone the settings name for its type.
#include <map>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/frame/routine/routine.h"
#include "game/frame/settings/skin_attachment_settings.h"
#include "game/skins/item_attachment.h"

namespace Orvane {

class SkinAttachment : public eng::Component {
  ENG_COMPONENT(SkinAttachment, eng::Component)
 public:
  enum class eAttachMethod : int32_t { Normal = 0, Lerp = 1 };

  SkinAttachmentSettings _settings;
  // This character's size class.
  eAttachmentSize _attachment_size = eAttachmentSize::M;
  ENG_FIELDS(SkinAttachment, _settings, _attachment_size)

  ItemAttachment* GetAttachment(eAttachmentType attachment_type) const;
  // Mounts the item at its type, returning what was there to the pool first.
  Routine Attach(eng::Ref<ItemAttachment> target_item, eAttachMethod attach_method);
  // Returns the item to the pool (and resets its placement) or just takes it
  // off, keeping its local placement.
  void Detach(eAttachmentType type, bool is_resource_pack);
  // Returns every item to the pool, or takes each off and hides it.
  void AllDetach(bool is_resource_pack);
  // The bone of that type: the descendant, at any depth, named in the settings.
  eng::Transform* _GetAttachmentRoot(eAttachmentType type) const;

  size_t attachmentCount() const { return _attachment_dict.size(); }
  bool ReceivesUpdates() const override { return false; }

 private:
  std::map<eAttachmentType, eng::Ref<ItemAttachment>> _attachment_dict;
};

}  // namespace Orvane
