/*
 * Varies the size of a row of stalks by switching children on and off. SetUp draws how many stand
 * and ShowStalks applies it to the children in their order.
 */
#include "game/opponents/finish/bamboo_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace Orvane {

ENG_REGISTER(BambooGroup)

void BambooGroup::SetUp() {
  const int32_t n = int32_t(transform()->childCount());
  if (n <= _min_bamboo_num) {
    ShowStalks(n);
    return;
  }
  ShowStalks(eng::Random::Range(std::max(_min_bamboo_num, 0), n + 1));
}

void BambooGroup::ShowStalks(int32_t count) {
  std::vector<eng::Transform*> children;
  for (eng::Transform* c : transform()->children()) children.push_back(c);
  const int32_t n = int32_t(children.size());
  for (eng::Transform* c : children) c->gameObject()->SetActive(true);
  // With 5 children and a count of 2, three go: 0, 4, then 1, leaving 2 and 3. The clamp turns a
  // negative count into hiding all and a count above n into hiding none.
  int32_t hide = std::clamp(n - count, 0, n);
  for (int32_t front = 0, back = n - 1; hide > 0 && front <= back; ++front, --back) {
    children[size_t(front)]->gameObject()->SetActive(false);
    if (--hide == 0 || front == back) break;
    children[size_t(back)]->gameObject()->SetActive(false);
    --hide;
  }
}

int32_t BambooGroup::shownCount() const {
  int32_t n = 0;
  for (eng::Transform* c : transform()->children()) n += c->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

}  // namespace Orvane
