/*
 * Lays a coloured decal on the floor when a cut object carries a splatter gimmick. OnCutted finds
 * the gimmick and passes the object's position, the floor's angles and the gimmick's colour to
 * Spawn, which copies the template, tilts and places it, and sets its end. Both read the shared
 * floor reference and do nothing but log while it is empty.
 */
#include "game/cutting/splat_effect.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/prefab_asset.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "game/cutting/cut_target.h"
#include "game/stage/slasher_base.h"

namespace Orvane {

ENG_REGISTER(GimmickSplatterEffect)

eng::GameObject* SplatEffect::Spawn(const eng::Vector3& pos, const eng::Vector3& rot, const eng::Color& color) {
  const eng::Transform* floor = SplatEffect::floor.get();
  if (!floor) {
    eng::Log::Debug("splat: no floor to lay it on");
    return nullptr;
  }
  const auto prefab = eng::Resources::Load<eng::PrefabAsset>(kTemplatePath);
  const eng::GameObject* original = prefab ? prefab->Template() : nullptr;
  if (!original) {
    eng::Log::Debug("splat: no template \"{}\"", kTemplatePath);
    return nullptr;
  }
  eng::GameObject* splat = eng::Instantiate(original);
  if (!splat) return nullptr;
  eng::Transform* t = splat->transform();

  float z = rot.z;
  // Brings the angle into a signed range, so that a floor at 350 degrees counts as tilted by -10
  // and passes the steepness test.
  if (z > 180.0f) z -= 360.0f;
  // A steep floor is a wall: the splat stays level rather than stand upright.
  if (std::fabs(z) < 70.0f) t->setEulerAngles(t->eulerAngles() - eng::Vector3(z, 0.0f, 0.0f));
  const eng::Vector3 origin = floor->position();
  // Follows the slope from the floor's origin: at 30 degrees, a point 2 units along x lies 1 unit
  // higher.
  const float y = origin.y + (pos.x - origin.x) * std::sin(z * 0.017453292f);
  t->setPosition(t->position() + eng::Vector3(pos.x, y, pos.z));

  for (eng::Renderer* r : splat->GetComponentsInChildren<eng::Renderer>(true))
    for (const auto& m : r->materials())
      if (m) m->setColor(color);
  splat->SetActive(true);
  eng::Destroy(splat, kLifetime);
  return splat;
}

void SplatEffect::OnCutted(const CutRecord& info) {
  const CutTarget* target = info.target.get();
  if (!target) return;
  // The gimmick may sit on the cut target's own object or, failing that, on the object its
  // target() points to.
  const GimmickSplatterEffect* gimmick = target->GetComponent<GimmickSplatterEffect>();
  if (!gimmick)
    if (const eng::Transform* cut = target->target()) gimmick = cut->gameObject()->GetComponent<GimmickSplatterEffect>();
  if (!gimmick) return;
  const eng::Transform* floor = SplatEffect::floor.get();
  if (!floor) {
    eng::Log::Debug("splat: {} was cut with no floor set", target->gameObject()->name());
    return;
  }
  Spawn(target->transform()->position(), floor->eulerAngles(), gimmick->color);
}

}  // namespace Orvane
