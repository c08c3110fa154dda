#pragma once
// The skin models: characters "Skin" + id, weapons "SkinWeapon" + id, slash
// trails "Trail" + id, and the animations they play.
#include <string>

#include "engine/core/json.h"
#include "tools/stagegen/kit.h"

namespace stagegen {

// The bones items hang from, by attachment type (hat, mouth, eye, left and right hand).
extern const char* const kBoneNames[5];

// Character model `id` (1 ..): its document.
eng::Json CharacterModel(Library& lib, int id);
eng::Json WeaponModel(Library& lib, int id);
eng::Json TrailModel(int id);

// Animator controllers and clips, by logical path, as documents.
eng::Json PlayerSkinController();
eng::Json SwordController();
eng::Json DeadAnimationClip();

}  // namespace stagegen
