/*
 * Gives a part its menu root on waking, before the manager calls Initialize on it.
 */
#include "game/frame/part/part_base.h"

namespace Orvane {

ENG_REGISTER(PartBase)

void PartBase::Awake() {
  eng::GameObject* root = eng::GameObject::Create(gameObject()->name() + "_MenuRoot");
  root->transform()->SetParent(transform(), false);
  menuRoot = root->transform();
}

}  // namespace Orvane
