#pragma once
// The skins gallery's 3D content: the room with its three pages on a
// carousel ("Gallery"), the pedestal every skin stands on ("GallerySkin"),
// the bright burst of a gold or unlocked skin ("EffectGalleryBright"), the
// cracked lock's material and the pool list naming them.
#include "tools/stagegen/kit.h"

namespace stagegen {

void WriteGallery(Library& lib);

}  // namespace stagegen
