#pragma once
// A character skin model: its looks, its animation and the items mounted on it.
#include "game/skins/player_skin_animation.h"
#include "game/skins/skin_attachment.h"
#include "game/skins/skin_base.h"

namespace Orvane {

class SkinCharacterModel : public SkinBase {
  ENG_COMPONENT(SkinCharacterModel, SkinBase)
 public:
  // Found below the model when left empty.
  eng::Ref<PlayerSkinAnimation> _anim;
  eng::Ref<SkinAttachment> _attachment;
  ENG_FIELDS(SkinCharacterModel, _anim, _attachment)

  PlayerSkinAnimation* Anim() const { return _anim.get(); }
  SkinAttachment* Attachment() const { return _attachment.get(); }

  // Sets up its animation through the Cleaner.
  void SetUp();
  // Off its parent with its placement reset, every item back to the pool,
  // the normal look.
  void TearDown();

 protected:
  void _Create() override;
};

}  // namespace Orvane
