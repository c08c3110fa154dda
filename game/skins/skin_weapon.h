#pragma once
// A weapon skin model: the model's looks and the offsets it hangs at.
#include "game/skins/item_attachment.h"
#include "game/skins/skin_base.h"

namespace Orvane {

class SkinWeapon : public SkinBase {
  ENG_COMPONENT(SkinWeapon, SkinBase)
 public:
  // The item attachment on the same object when left empty.
  eng::Ref<Orvane::ItemAttachment> _item_attachment;
  ENG_FIELDS(SkinWeapon, _item_attachment)

  Orvane::ItemAttachment* ItemAttachment() const { return _item_attachment.get(); }

 protected:
  void _Create() override;
};

}  // namespace Orvane
