/*
 * Ties a character model's animation and mounted items to the looks of SkinBase. _Create finds
 * both parts, SetUp passes the animation to the Cleaner, and TearDown brings the model back to a
 * neutral state.
 */
#include "game/skins/skin_character_model.h"

#include "engine/core/game_object.h"
#include "game/frame/util/extend_method_scene_object.h"
#include "game/stage/cleaner.h"

namespace Orvane {

ENG_REGISTER(SkinCharacterModel)

void SkinCharacterModel::_Create() {
  if (!_anim) _anim = GetComponentInChildren<PlayerSkinAnimation>(true);
  if (!_attachment) _attachment = GetComponentInChildren<SkinAttachment>(true);
  SkinBase::_Create();
}

void SkinCharacterModel::SetUp() {
  if (PlayerSkinAnimation* a = _anim.get()) Cleaner::instance()->SetUp(a);
}

void SkinCharacterModel::TearDown() {
  transform()->SetParent(nullptr, false);
  ExtendMethodSceneObject::ResetTransform(transform());
  // Mounted items leave through the pool here, so they do not stay parented under the model's
  // bones.
  if (SkinAttachment* a = _attachment.get()) a->AllDetach(true);
  ValidateMaterial(eMaterialType::Default);
}

}  // namespace Orvane
