#pragma once
// Where the game's asset folders live. A logical folder under
// "AssetBundles/InApp" ships either as a bundle file in the read-only
// streaming-assets area or as a folder of built-in resources.
#include <string>
#include <string_view>

namespace Orvane {

struct AssetBundlePath {
  static constexpr std::string_view ROOT_RESOURCE_DIR = "AssetBundles";
  static constexpr std::string_view IN_APP_DIR = "InApp";
  static constexpr std::string_view SERVER_DIR = "Server";
  static constexpr std::string_view IN_APP_OUTPUT_PATH = "Assets/StreamingAssets";
  static constexpr std::string_view DEFAULT_OUTPUT_PATH = IN_APP_OUTPUT_PATH;
  static constexpr std::string_view SERVER_OUTPUT_PATH = "AssetBundles/";
  static constexpr std::string_view RUNTIME_PLATFORM = "Android";

  // The bundle file of a logical folder: <streaming assets>/Android/ + the
  // path without its first component, in lower case
  // ("AssetBundles/InApp/Parameter" -> ".../Android/inapp/parameter"). Empty
  // for a path outside "AssetBundles/InApp" or one that is not a clean
  // relative path.
  static std::string GetStreamingLoadPath(std::string_view resources_path);
  // The same below a given streaming-assets folder.
  static std::string GetStreamingLoadPath(std::string_view resources_path, std::string_view streaming_assets);
};

}  // namespace Orvane
