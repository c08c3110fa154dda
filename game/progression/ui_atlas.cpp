/*
 * Finds the atlas file below the resource roots, keeps the atlas in a shared static and serves
 * sprites from it by name. Load passes its result to SetCurrent, which also installs the locators.
 * GetSprite asks Current at each call, so a resource pack's atlas takes over as soon as there is
 * one.
 */
#include "game/progression/ui_atlas.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/frame/pool/resource_pack.h"

namespace Orvane {

std::shared_ptr<eng::SpriteAtlas> UIAtlas::Load() {
  for (const std::filesystem::path& root : eng::Assets::current().resources().roots()) {
    const std::filesystem::path file = root / std::filesystem::path(std::string(kPath));
    // With the error code, a root that cannot be read is passed over instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::string error;
    auto atlas = eng::SpriteAtlas::Load(file.string(), &error);
    if (!atlas) {
      // A file that fails to load does not end the search; a later root may still supply the
      // atlas.
      eng::Log::Warning("{}: {}", file.string(), error);
      continue;
    }
    atlas->setName(std::string(kName));
    SetCurrent(atlas);
    return atlas;
  }
  eng::Log::Warning("no {} in the resources; sprites of the screens will be blank", kPath);
  return nullptr;
}

void UIAtlas::SetCurrent(std::shared_ptr<eng::SpriteAtlas> atlas) {
  // A null atlas clears the stored one and installs no locators.
  _loaded = std::move(atlas);
  if (_loaded) eng::SpriteAtlas::InstallLocators({_loaded});
}

std::shared_ptr<eng::SpriteAtlas> UIAtlas::Current() {
  if (ResourcePack* pack = ResourcePack::instance())
    if (auto atlas = pack->GetAtlas(kName)) return atlas;
  return _loaded;
}

std::shared_ptr<eng::Sprite> UIAtlas::GetSprite(std::string_view name) {
  auto atlas = Current();
  if (!atlas) {
    eng::Log::Debug("no {} for the sprite \"{}\"", kName, name);
    return nullptr;
  }
  auto sprite = atlas->GetSprite(std::string(name));
  if (!sprite) eng::Log::Debug("{} has no sprite \"{}\"", kName, name);
  return sprite;
}

}  // namespace Orvane
