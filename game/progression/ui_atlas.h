#pragma once
// The interface sprite atlas "UIAtlas": every skin's icon and the screens'
// coins, keys, stat badges, boxes and markers. It is drawn by the build
// (orvane-uiatlas) into the generated resources tree; start-up loads it once,
// before the menus are made, so that their documents' sprite names resolve.
//
//   UIAtlas::Load();                                 // at start-up
//   image->sprite = UIAtlas::GetSprite("weaponIcon07");
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/sprite_atlas.h"

namespace Orvane {

class UIAtlas {
 public:
  static constexpr std::string_view kName = "UIAtlas";
  // Where the atlas description lies below a resources root.
  static constexpr std::string_view kPath = "AssetBundles/InApp/Atlas/UIAtlas.json";

  // Reads the atlas from the first resources root of the current asset layer
  // that has it, makes it current and lets documents name its sprites.
  // Nothing (reported) when no root has it.
  static std::shared_ptr<eng::SpriteAtlas> Load();
  // Makes an atlas current (tests, tools) and installs its locators.
  static void SetCurrent(std::shared_ptr<eng::SpriteAtlas> atlas);
  // The resource pack's "UIAtlas" when there is one, else the loaded one.
  static std::shared_ptr<eng::SpriteAtlas> Current();
  // A sprite by name; nothing (logged at debug level) when it is missing.
  static std::shared_ptr<eng::Sprite> GetSprite(std::string_view name);

 private:
  static inline std::shared_ptr<eng::SpriteAtlas> _loaded;
};

}  // namespace Orvane
