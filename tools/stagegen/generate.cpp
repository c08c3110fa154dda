/*
 * Builds the stage-play content in one pass and writes it as JSON documents under the output
 * folder. Prefab builders return documents that are written at once, while the materials and
 * meshes they ask for gather in the shared Library until its Flush. The pool list grows beside
 * them through a callback that the boss and bullet writers also receive. Both the list and the
 * Flush therefore have to come after the last builder that feeds them.
 */
#include "tools/stagegen/generate.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tools/stagegen/bullets.h"
#include "tools/stagegen/finish_games.h"
#include "tools/stagegen/gallery.h"
#include "tools/stagegen/bosses.h"
#include "tools/stagegen/kit.h"
#include "tools/stagegen/maps.h"
#include "tools/stagegen/models.h"
#include "tools/stagegen/player_rig.h"
#include "tools/stagegen/stages.h"

namespace stagegen {

namespace {
constexpr int kCharacters = 29, kWeapons = 23, kTrails = 12, kWorlds = 7, kBonus = 5;
}

int Generate(const Options& o) {
  if (o.out.empty()) {
    fmt::print(stderr, "generate needs --out\n");
    return 2;
  }
  // The builders make their objects in the current world, so one has to exist before the first
  // template is built.
  eng::World world;
  Library lib(o.out);
  eng::Json pools = eng::Json::array();
  auto pool = [&pools](const std::string& name, bool multi) {
    pools.push_back({{"prefab", name}, {"is_enable_multi_instance", multi}});
  };

  lib.Write("Prefabs/Stage/Player.prefab.json", PlayerTemplate(lib));
  pool("Player", false);
  lib.Write("Prefabs/Stage/MainCameraController.prefab.json", CameraRig());
  lib.Write("Prefabs/Effects/EffectTrails01.prefab.json", WindEffect());
  pool("EffectTrails01", false);
  for (int i = 1; i <= kCharacters; ++i) {
    lib.Write(fmt::format("Prefabs/Skins/Skin{:02}.prefab.json", i), CharacterModel(lib, i));
    pool(fmt::format("Skin{:02}", i), true);
  }
  for (int i = 1; i <= kWeapons; ++i) {
    lib.Write(fmt::format("Prefabs/Skins/SkinWeapon{:02}.prefab.json", i), WeaponModel(lib, i));
    pool(fmt::format("SkinWeapon{:02}", i), true);
  }
  for (int i = 1; i <= kTrails; ++i) {
    lib.Write(fmt::format("Prefabs/Effects/Trail{:02}.prefab.json", i), TrailModel(i));
    pool(fmt::format("Trail{:02}", i), true);
  }
  // Worlds count from 0 and their objects from 1, so the names run from MapObject00_01 to
  // MapObject06_03.
  for (int w = 0; w < kWorlds; ++w)
    for (int e = 1; e <= 3; ++e) {
      lib.Write(fmt::format("Prefabs/Maps/MapObject{:02}_{:02}.prefab.json", w, e), MapObject(lib, w, e));
      pool(fmt::format("MapObject{:02}_{:02}", w, e), false);
    }
  for (int e = 1; e <= kBonus; ++e) {
    lib.Write(fmt::format("Prefabs/Maps/BonusMapObject_{:02}.prefab.json", e), BonusMapObject(lib, e));
    pool(fmt::format("BonusMapObject_{:02}", e), false);
  }
  const std::vector<StageRow> rows = ReadStageRows(o.tables);
  WriteBosses(lib, rows, pool);
  for (const StageRow& row : rows)
    lib.Write(fmt::format("AssetBundles/InApp/Part/Stage/Stage{:02}.prefab.json", row.prefabId), StageLayout(lib, row));

  lib.Write("Controllers/PlayerSkin.controller.json", PlayerSkinController());
  lib.Write("Controllers/Sword.controller.json", SwordController());
  lib.Write("Clips/DeadAnimation_01.anim.json", DeadAnimationClip());
  WriteGallery(lib);
  // Passes the folder that holds the tables folder: data/tables gives data. A trailing slash would
  // leave data/tables, since parent_path drops just the empty last part.
  WriteFinishGames(lib, FirewoodPatterns(o.tables.parent_path()));
  WriteBullets(lib, pool);
  // The pools the resource scene's pack needs for stage play.
  lib.Write("Prefabs/Stage/StagePools.json", {{"pools", pools}});
  lib.Flush();
  fmt::print("stagegen: {} documents under {}\n", lib.written(), o.out.string());
  return 0;
}

}  // namespace stagegen
