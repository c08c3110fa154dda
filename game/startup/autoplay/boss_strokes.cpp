#include "game/startup/autoplay/boss_strokes.h"

#include "engine/core/camera.h"
#include "engine/render/bounds.h"
#include "engine/physics/collider.h"
#include "game/stage/slow_objects_holder.h"
#include "game/stage/stage_object_base.h"

#if defined(ORVANE_HAVE_ORVANE_BOSS)
#include "game/opponents/boss/boss_controller.h"
#include "game/cutting/common_defeat_object.h"
#include "game/opponents/boss/parring_boss_controller.h"
#include "game/screens/item_hp_gauge.h"
#endif

namespace Orvane {

namespace {

// Some corner of `b` in front of `camera` and on its screen: a body standing
// close may show only a part, its middle off the edge.
[[maybe_unused]] bool InSight(const eng::Camera& camera, const eng::Bounds& b) {
  for (int i = 0; i < 8; ++i) {
    const eng::Vector3 corner(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                              i & 4 ? b.max().z : b.min().z);
    const eng::Vector3 v = camera.WorldToViewportPoint(corner);
    if (v.z > 0.3f && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return true;
  }
  return false;
}

}  // namespace

bool BossStrokes::DuelRunning() {
#if defined(ORVANE_HAVE_ORVANE_BOSS)
  if (StageObjectBase::SlowMode != eSlowMode::BossWeapon) return false;
  bool duel = false;
  SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
    const auto* b = dynamic_cast<const ParringBossController*>(&s);
    if (!b || b->counter() <= 0.0f) return;
    const Item_HPGauge* gauge = b->tapGauge();
    duel = duel || (gauge && gauge->gameObject()->activeSelf());
  });
  return duel;
#else
  return false;
#endif
}

eng::Collider* BossStrokes::BodyTarget(const eng::Camera& camera,
                                       const std::function<bool(const eng::Collider&)>& given_up) {
#if defined(ORVANE_HAVE_ORVANE_BOSS)
  if (StageObjectBase::SlowMode != eSlowMode::Boss) return nullptr;
  eng::Collider* best = nullptr;
  float best_size = 0;
  SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
    auto* b = dynamic_cast<BossController*>(&s);
    if (!b || b->IsDefeated() || !b->gameObject()->activeInHierarchy()) return;
    eng::Collider* col = b->_collider.get();
    if (!col || !col->enabled()) return;
    // A piece out of sight is out of a finger's reach; one the slicer keeps
    // refusing (a sliver, a cap that will not close) is left for the others.
    if (!InSight(camera, col->bounds())) return;
    if (given_up && given_up(*col)) return;
    const float size = glm::length(col->bounds().size());
    if (size > best_size) {
      best = col;
      best_size = size;
    }
  });
  return best;
#else
  (void)camera;
  (void)given_up;
  return nullptr;
#endif
}

eng::Collider* BossStrokes::WeaponTarget(const eng::Vector3& eye) {
#if defined(ORVANE_HAVE_ORVANE_BOSS)
  if (StageObjectBase::SlowMode != eSlowMode::BossWeapon) return nullptr;
  eng::Collider* best = nullptr;
  float best_distance = 0;
  const auto consider = [&](CommonDefeatObject* w) {
    if (!w || w->IsDefeated() || !w->CanSlash() || !w->gameObject()->activeInHierarchy()) return;
    eng::Collider* col = w->Collider();
    if (!col || !col->enabled()) return;
    const float distance = glm::length(col->bounds().center - eye);
    if (!best || distance < best_distance) {
      best = col;
      best_distance = distance;
    }
  };
  SlowObjectsHolder::instance()->ForEach([&](ISlowable& s) {
    if (auto* w = dynamic_cast<CommonDefeatObject*>(&s)) consider(w);
    // The weapon in the boss's hand need not be among the slowed objects.
    if (auto* b = dynamic_cast<BossController*>(&s); b && !b->IsDefeated()) {
      const auto& weapons = b->weapons();
      const size_t i = size_t(b->currentWeaponIndex());
      if (i < weapons.size()) consider(weapons[i].get());
    }
  });
  return best;
#else
  (void)eye;
  return nullptr;
#endif
}

}  // namespace Orvane
