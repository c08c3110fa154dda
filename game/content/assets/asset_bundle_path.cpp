/*
 * Maps a resource folder to its bundle file under the streaming assets, or to an empty string,
 * which sends AssetBundleLoader to the built-in resources.
 */
#include "game/content/assets/asset_bundle_path.h"

#include "engine/assets/asset_path.h"
#include "engine/assets/assets.h"

namespace Orvane {

std::string AssetBundlePath::GetStreamingLoadPath(std::string_view resources_path) {
  return GetStreamingLoadPath(resources_path, eng::Assets::current().streamingAssetsPath().string());
}

std::string AssetBundlePath::GetStreamingLoadPath(std::string_view resources_path, std::string_view streaming_assets) {
  // Checked as a path, so "AssetBundles/InAppX" or "AssetBundles/InApp/../x"
  // never name a bundle file.
  const auto path = eng::AssetPath::Normalize(resources_path);
  if (!path) return {};
  const std::string in_app = std::string(ROOT_RESOURCE_DIR) + "/" + std::string(IN_APP_DIR);
  if (*path != in_app && path->rfind(in_app + "/", 0) != 0) return {};
  // Drops the root folder and its slash but keeps the in-app folder:
  // "AssetBundles/InApp/Parameter" ends as "inapp/parameter" below the platform folder.
  const std::string rest = path->substr(ROOT_RESOURCE_DIR.size() + 1);
  return std::string(streaming_assets) + "/" + std::string(RUNTIME_PLATFORM) + "/" + eng::AssetPath::ToLower(rest);
}

}  // namespace Orvane
