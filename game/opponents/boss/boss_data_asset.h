#pragma once
// A boss's timing as a shared asset (".bossdata.json", the fields of
// BossDataSettings), so that bosses of several stages can use one.
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "game/frame/settings/boss_settings.h"

namespace Orvane {

class BossDataSettingsAsset : public eng::Asset {
 public:
  explicit BossDataSettingsAsset(std::string name) { setName(std::move(name)); }
  BossDataSettings settings;

  // The document form; a document that does not read gives nullptr (and a
  // message naming it), so a boss keeps its own timing.
  static std::shared_ptr<BossDataSettingsAsset> FromJson(const std::string& name, const std::string& text);
};

}  // namespace Orvane
