#pragma once
// A sprite atlas: one texture and the named sprites cut from it, as written
// by the atlas builder (orvane-atlasgen). The description is JSON:
//
//   { "texture": "UIAtlas.png",                  image file beside the JSON
//     "sprites": [ { "name": "weaponIcon07",
//                    "rect": [x, y, width, height],   texels, origin bottom left
//                    "pivot": [0.5, 0.5],             optional
//                    "border": [left, bottom, right, top] } ] }   optional
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/core/json.h"

namespace eng {

class SpriteAtlas : public Asset {
 public:
  // Reads a description and its texture. Bad entries are reported (naming the
  // file and the sprite) and skipped; nothing is returned only when the
  // description or the texture cannot be read at all.
  static std::shared_ptr<SpriteAtlas> Load(const std::string& jsonPath, std::string* error = nullptr);
  // Builds an atlas from a texture and a description already in memory.
  static std::shared_ptr<SpriteAtlas> FromJson(std::string name, std::shared_ptr<Texture> texture, const Json& doc,
                                               const std::string& source, std::string* error = nullptr);
  Json ToJson(const std::string& textureFile) const;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // The sprite of that name, or nothing.
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
  int spriteCount() const { return int(sprites_.size()); }
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
  // Adds a sprite of this atlas's texture; false when the name is taken or the
  // rectangle leaves the texture.
  bool Add(std::shared_ptr<Sprite> sprite);

  // Makes documents' sprite and atlas names resolve against these atlases: a
  // sprite as "Atlas/Sprite" or, when only one atlas has it, "Sprite"; an
  // atlas by its name. Replaces earlier sprite and atlas locators.
  static void InstallLocators(std::vector<std::shared_ptr<SpriteAtlas>> atlases);

 private:
  std::shared_ptr<Texture> texture_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace eng
