#include "game/startup/optional_parts.h"

#include "engine/core/log.h"
#include "game/content/save/save_data_holder.h"
#include "game/frame/pool/resource_pack.h"
#include "game/screens/screen_links.h"
#include "game/startup/part_main.h"
#include "game/ui/menu/menu_base.h"
#include "game/ui/menu/sub_menu_controller.h"

#if defined(ORVANE_HAVE_ORVANE_BULLETS)
#include "game/opponents/bullets/bullet_resources_holder.h"
#endif

namespace Orvane {

void OptionalParts::RegisterWorldBullets(int32_t world_id) {
#if defined(ORVANE_HAVE_ORVANE_BULLETS)
  BulletResourcesHolder::instance()->ResisterWorldBullet(world_id);
#else
  eng::Log::Debug("start-up: no bullets in this build (world {})", world_id);
#endif
}

Routine OptionalParts::InitializeGallery(const char* name) {
  // The gallery is a menu of the resource pack like the others.
  co_yield InitializeRentedMenu(name);
}

void OptionalParts::RegisterGallerySubMenu(SubMenuController& sub, const char* name) {
  ResourcePack* pack = ResourcePack::instance();
  MenuBase* gallery = pack ? pack->Rent<MenuBase>(name) : nullptr;
  if (!gallery) {
    eng::Log::Debug("start-up: no gallery to open from the home screen");
    return;
  }
  eng::Ref<MenuBase> ref(gallery);
  sub.RegisterOpenAction(eSubMenuKind::Gallery, [ref]() -> Routine {
    MenuBase* m = ref.get();
    return m ? m->Open() : Routine();
  });
  sub.RegisterCloseAction(eSubMenuKind::Gallery, [ref]() -> Routine {
    MenuBase* m = ref.get();
    return m ? m->Close() : Routine();
  });
}

void OptionalParts::InstallLinks() {
#if defined(ORVANE_HAVE_ORVANE_BULLETS)
  ScreenLinks::current().rebuildBulletRegistry = [] {
    BulletResourcesHolder::instance()->ResisterWorldBullet(SaveDataHolder::instance()->system_data.world.currentWorldId);
  };
#endif
}

}  // namespace Orvane
