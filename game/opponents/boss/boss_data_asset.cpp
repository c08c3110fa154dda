/*
 * Turns a JSON document into a boss timing asset and registers that reader for the ending
 * .bossdata.json. Registration runs while static objects are initialised, and the registered
 * loader passes the source's name and bytes to FromJson.
 */
#include "game/opponents/boss/boss_data_asset.h"

#include "engine/assets/asset_types.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Orvane {

std::shared_ptr<BossDataSettingsAsset> BossDataSettingsAsset::FromJson(const std::string& name,
                                                                       const std::string& text) {
  // With exceptions off, a syntax error gives a discarded value; the test below catches it along
  // with valid JSON of another shape, such as an array.
  const eng::Json doc = eng::Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    eng::Log::Warning("boss data {}: not a JSON object; the boss keeps its own timing", name);
    return nullptr;
  }
  auto asset = std::make_shared<BossDataSettingsAsset>(name);
  eng::LoadContext ctx(name, eng::LogLevel::Warning);
  eng::FromJson(asset->settings, doc, ctx);
  return asset;
}

namespace {
const bool kRegistered = [] {
  eng::AssetTypes::Register<BossDataSettingsAsset>(
      "BossDataSettings", {".bossdata.json"},
      [](const eng::AssetSource& s) { return BossDataSettingsAsset::FromJson(s.name, s.bytes); });
  return true;
}();
}  // namespace

}  // namespace Orvane
