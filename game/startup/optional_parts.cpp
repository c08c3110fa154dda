/*
 * Joins the bullet and gallery subsystems to the start-up, with the function bodies chosen at
 * compile time by the build's macros. Callers use the same four functions in every build and need
 * no checks of their own. Where a gallery is looked up here by name, a missing one is logged at
 * debug level and passed over.
 */
#include "game/startup/optional_parts.h"

#include <type_traits>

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
#if defined(ORVANE_HAVE_ORVANE_GALLERY)
#include "game/gallery/gallery_controller.h"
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
#if defined(ORVANE_HAVE_ORVANE_GALLERY)
  ResourcePack* pack = ResourcePack::instance();
  GalleryController* gallery = pack ? pack->Rent<GalleryController>(name) : nullptr;
  if (!gallery) {
    eng::Log::Debug("start-up: no gallery \"{}\" in the resource pack", name);
    // Ends the routine early without an error, so whoever waits on it carries on.
    co_return;
  }
  co_yield gallery->Initialize();
#else
  // A gallery made as a plain menu of the resource pack.
  co_yield InitializeRentedMenu(name);
#endif
}

void OptionalParts::RegisterGallerySubMenu(SubMenuController& sub, const char* name) {
  ResourcePack* pack = ResourcePack::instance();
#if defined(ORVANE_HAVE_ORVANE_GALLERY)
  GalleryController* gallery = pack ? pack->Rent<GalleryController>(name) : nullptr;
#else
  // Without the gallery code a plain MenuBase serves, as the actions below need just Open and
  // Close.
  MenuBase* gallery = pack ? pack->Rent<MenuBase>(name) : nullptr;
#endif
  if (!gallery) {
    eng::Log::Debug("start-up: no gallery to open from the home screen");
    return;
  }
  // The actions may run long after this call, so they hold a Ref and test it each time, returning
  // an empty Routine when it gives null.
  eng::Ref<std::remove_pointer_t<decltype(gallery)>> ref(gallery);
  sub.RegisterOpenAction(eSubMenuKind::Gallery, [ref]() -> Routine {
    auto* g = ref.get();
    return g ? g->Open() : Routine();
  });
  sub.RegisterCloseAction(eSubMenuKind::Gallery, [ref]() -> Routine {
    auto* g = ref.get();
    return g ? g->Close() : Routine();
  });
}

void OptionalParts::InstallLinks() {
#if defined(ORVANE_HAVE_ORVANE_BULLETS)
  ScreenLinks::current().rebuildBulletRegistry = [] {
    // The world id is read when the hook fires, not when it is installed, so a rebuild takes
    // whatever world is current then.
    BulletResourcesHolder::instance()->ResisterWorldBullet(SaveDataHolder::instance()->system_data.world.currentWorldId);
  };
#endif
}

}  // namespace Orvane
