/*
 * Loads one bullet template per row of the world bullet table and serves them by id. Each rebuild
 * replaces the whole list, so ids always refer to the world registered last.
 */
#include "game/opponents/bullets/bullet_resources_holder.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "game/content/master/master_data_manager.h"
#include "game/content/master/world_bullet_table.h"

namespace Orvane {

ENG_REGISTER(BulletResourcesHolder)

std::string BulletResourcesHolder::TemplatePath(int32_t number) { return fmt::format("{}{:03}", kPathPrefix, number); }

void BulletResourcesHolder::ResisterWorldBullet(int32_t worldID) {
  // Cleared before the table check, so without a table every lookup gives nullptr instead of a
  // template from the previous world.
  BulletResourceList.clear();
  _assets.clear();
  const auto* table = MasterDataManager::Table<MasterData_WorldBulletTable>();
  if (!table) {
    eng::Log::Debug("bullets: no world bullet table; no bullet ids for world {}", worldID);
    return;
  }
  const auto& rows = table->rows();
  std::vector<eng::Ref<BulletBase>> list(rows.size() + 1);
  // Ids start at 1 while rows start at 0: id 3 in world 2 reads entry 2 of row 2, and a number 7
  // there gives a path ending in "Bullet007". A row that fails leaves its slot empty, so the ids
  // after it do not shift.
  for (size_t k = 1; k <= rows.size(); ++k) {
    const auto& numbers = rows[k - 1].array_world_bullet;
    if (worldID < 0 || size_t(worldID) >= numbers.size()) {
      eng::Log::Debug("bullets: world bullet row {} has no entry for world {}", k - 1, worldID);
      continue;
    }
    const std::string path = TemplatePath(numbers[size_t(worldID)]);
    auto asset = eng::Resources::Load<eng::PrefabAsset>(path);
    eng::GameObject* root = asset ? asset->Template() : nullptr;
    BulletBase* bullet = root ? root->GetComponent<BulletBase>() : nullptr;
    if (!bullet) {
      eng::Log::Debug("bullets: no bullet template at {} (bullet id {})", path, k);
      continue;
    }
    list[k] = bullet;
    _assets.push_back(std::move(asset));
  }
  BulletResourceList = std::move(list);
}

BulletBase* BulletResourcesHolder::GetBullet(int32_t id) const {
  // Id 0 passes this check but still gives nullptr, because its slot is never filled.
  if (id < 0 || size_t(id) >= BulletResourceList.size()) return nullptr;
  return BulletResourceList[size_t(id)].get();
}

}  // namespace Orvane
