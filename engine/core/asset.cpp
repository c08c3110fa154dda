/*
 * Holds the process-wide table of asset finders by type and the hook that releases unused assets,
 * and converts floats for JSON.
 */
#include "engine/core/asset.h"

#include <unordered_map>

#include "engine/core/json.h"
#include <fmt/format.h>

namespace eng {
namespace {
std::unordered_map<std::type_index, AssetLocator::Find>& locators() {
  // Built on first use, so installing during static initialisation works.
  static std::unordered_map<std::type_index, AssetLocator::Find> m;
  return m;
}
}  // namespace

void AssetLocator::Install(std::type_index type, Find f) { locators()[type] = std::move(f); }
void AssetLocator::Uninstall(std::type_index type) { locators().erase(type); }

std::shared_ptr<Asset> AssetLocator::Get(std::type_index type, const std::string& name) {
  auto it = locators().find(type);
  if (it == locators().end() || !it->second) return nullptr;
  return it->second(name);
}

namespace {
std::function<void()>& releaseUnused() {
  static std::function<void()> f;
  return f;
}
}  // namespace

void AssetLocator::InstallReleaseUnused(std::function<void()> f) { releaseUnused() = std::move(f); }
void AssetLocator::ReleaseUnused() {
  if (releaseUnused()) releaseUnused()();
}

double FloatToJsonNumber(float f) {
  if (!std::isfinite(f)) return 0.0;
  // Going through the shortest decimal text turns 0.1f into 0.1 instead of 0.10000000149011612.
  // Infinities and NaN have become 0 above, as JSON cannot express them.
  return std::strtod(fmt::format("{}", f).c_str(), nullptr);
}

}  // namespace eng
