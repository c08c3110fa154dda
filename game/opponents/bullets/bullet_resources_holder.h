#pragma once
// The bullet templates of the current world, by bullet id. Entry k (1 ..
// rows of the world bullet table) is the template
// "AssetBundles/InApp/Part/Bullet/Kind/Bullet" + the three-digit number that
// row k-1 gives for the world; entry 0 is always empty. Rebuilt at start-up
// and after a world change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/prefab_asset.h"
#include "game/frame/settings/enums.h"
#include "game/frame/singleton_component.h"
#include "game/opponents/bullets/bullet_base.h"

namespace Orvane {

class BulletResourcesHolder : public SingletonComponent<BulletResourcesHolder> {
  ENG_COMPONENT(BulletResourcesHolder, SingletonComponent<BulletResourcesHolder>)
 public:
  static constexpr const char* kPathPrefix = "AssetBundles/InApp/Part/Bullet/Kind/Bullet";

  std::vector<eng::Ref<BulletBase>> BulletResourceList;

  // The name is kept as the game has always spelled it.
  void ResisterWorldBullet(int32_t worldID);
  void ResisterWorldBullet(eWorldId worldID) { ResisterWorldBullet(static_cast<int32_t>(worldID)); }
  // The template of a bullet id, or nullptr.
  BulletBase* GetBullet(int32_t id) const;
  // "AssetBundles/InApp/Part/Bullet/Kind/Bullet" + `number` in three digits.
  static std::string TemplatePath(int32_t number);

  bool ReceivesUpdates() const override { return false; }

 private:
  // The documents the templates were made from stay loaded with them.
  std::vector<std::shared_ptr<eng::PrefabAsset>> _assets;
};

}  // namespace Orvane
