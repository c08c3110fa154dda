/*
 * Flies the shuriken back to its thrower and cuts the figure on arrival. SetUp may be called once
 * for the thrower and once for the slasher, and GimmickReaction needs both for the cut, but only
 * the thrower for the flight.
 */
#include "game/opponents/bullets/gimmicks/gimmick_shuriken.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace Orvane {

ENG_REGISTER(GimmickShuriken)

void GimmickShuriken::SetUp(Slasher* slasher, SlashableObject* human) {
  if (slasher) _slasher = slasher;
  if (human) _human = human;
}

Routine GimmickShuriken::GimmickReaction() {
  eng::Ref<eng::Renderer> renderer = GetComponentInChildren<eng::Renderer>(true);
  if (eng::Renderer* r = renderer.get()) r->setEnabled(true);
  const SlashableObject* human = _human.get();
  if (!human) co_return;
  // Fixed once at the start; a figure that moves afterwards is not followed.
  const eng::Vector3 target = human->transform()->position() + eng::Vector3(0, kTargetHeight, 0);
  transform()->setRotation(eng::Quat::Euler(0, 50, 0));
  const eng::Vector3 dir = eng::Vec3::Normalized(target - transform()->position());
  for (;;) {
    const eng::Vector3 to = target - transform()->position();
    const float sq = glm::dot(to, to);
    // Compared with the squared distance, so arrival means within about 0.32 units.
    if (sq <= 0.1f) break;
    // Never past the target, however fast, or it would fly on for ever.
    const float step = std::min(_speed * eng::Time::deltaTime(), std::sqrt(sq));
    transform()->setPosition(transform()->position() + dir * step);
    co_yield nullptr;
  }
  // Looked up again, since either may have gone during the flight.
  if (Slasher* s = _slasher.get())
    if (SlashableObject* h = _human.get()) {
      // Only the sideways part is random, so the cut leans differently each time. The plane holds
      // both the world's forward axis and this tilt, as its normal is their cross product.
      const eng::Vector3 tilt(eng::Random::value() - 0.5f, -0.5f, 0.0f);
      const eng::Vector3 normal = glm::cross(eng::Vec3::forward, transform()->TransformDirection(tilt));
      s->Cut(h->gameObject(), target, normal, eng::Vec3::zero, -1.0f, false);
    }
  co_yield nullptr;
  if (eng::Renderer* r = renderer.get()) r->setEnabled(false);
}

}  // namespace Orvane
