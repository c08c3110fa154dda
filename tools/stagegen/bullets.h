#pragma once
// The bullets of every world and the guns that fire them.
//
// Bullet kinds are numbered; kind k of world w is the template
// "AssetBundles/InApp/Part/Bullet/Kind/Bullet" + (10 k + w + 1) in three
// digits, so each world has its own look of every kind. The world bullet
// table maps a gun's bullet id to the kind (its row id - 1 lists the seven
// template numbers); KindOfId gives that mapping as the table holds it.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "game/cutting/slashable_object.h"
#include "game/opponents/bullets/bullet_base.h"
#include "game/opponents/bullets/gun.h"
#include "tools/stagegen/kit.h"
#include "tools/stagegen/worlds.h"

namespace stagegen {

enum class BulletKind {
  Plain = 0,
  Bomb,
  GroupLine,
  Splash,
  SlashAngle,
  NumberSlash,
  Shuriken,
  Barrier,
  ChestKey,
  GroupV,
  GroupRing,
  GroupBomb,
  Heavy,
  Count
};

// Bullet ids of the world bullet table that stage guns use.
namespace BulletId {
constexpr int Plain = 1, Bomb = 2, GroupLine = 3, Splash = 4, SlashAngle = 5, NumberSlash = 6, Shuriken = 7,
              Barrier = 8, ChestKey = 9, GroupV = 10, GroupRing = 11, GroupBomb = 12, Heavy = 44;
}

int TemplateNumber(BulletKind kind, int world);
BulletKind KindOfId(int id);
// How many cuts one shot of the id asks of the wave.
int CutsOfId(int id);

// The layer the stroke rays hit.
constexpr int kCutLayer = 22;
// Radius of a plain bullet.
constexpr float kBulletRadius = 0.32f;

// Every bullet template, the muzzle flash "EffectMuzzle00" and the explosion
// "EffectExplosion00"; `pool` receives the pooled ones.
void WriteBullets(Library& lib, const std::function<void(const std::string&, bool)>& pool);

// The bullet id a stage's gun fires: plain bullets first, each kind joining
// as the stages go on; bonus stages fire groups.
int ChooseBulletId(int prefab_id, int stage_type, int wave, int enemy);
// Makes an enemy figure a prop that can be cut (and that a thrown-back
// shuriken cuts), with the animator that aims; its model is "Model/Mesh".
Orvane::SlashableObject* ArmEnemy(Library& lib, eng::GameObject* enemy);
// A gun on an enemy's gun point, firing `bullet_id`; the enemy holds it.
Orvane::Gun* AddGun(eng::GameObject* gun_point, eng::GameObject* enemy, int bullet_id, float delay, float speed);
// Gun fields that name other templates are written into the saved stage.
void FinishGuns(eng::Json& doc);
// The enemy figures' animator: idle (0) and aiming (10).
eng::Json EnemyController();

// ---- shared by the bullet families ----------------------------------------
namespace bullets_detail {
// The root of a bullet template: a trigger sphere on the cut layer, a body
// without gravity and a cut-target.
eng::GameObject* BulletRoot(const std::string& name, const std::string& tag, float radius);
// The mesh drawn on `part` (the root, or a child the slicer cuts).
void SetBody(Library& lib, eng::GameObject* part, const std::string& mesh_path, const MeshBuilder& b);
// Points the bullet component at its collider, body and renderer.
void Wire(Orvane::BulletBase* bullet, eng::GameObject* model);
// A burst of bits in the world's colours, played when the bullet is cut.
void AddDefeatEffect(eng::GameObject* root, const Color& a, const Color& b);
void AddTrail(eng::GameObject* root, const Color& c, float width);
// Where the templates go.
std::string TemplatePath(BulletKind kind, int world);
// The world's own plain projectile, about `radius` round.
void PlainBody(MeshBuilder& b, const WorldLook& look, int world, float radius);
// The bullets that carry gimmicks (gimmicks.cpp).
eng::Json GimmickBullet(Library& lib, BulletKind kind, int world);
}  // namespace bullets_detail

}  // namespace stagegen
