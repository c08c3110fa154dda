/*
 * Throws a random handful of idle splashes over the screen, leaving those already active to run on
 * undisturbed.
 */
#include "game/screens/item_filter_ui.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/frame/pool/list_stack.h"

namespace Orvane {

ENG_REGISTER(Item_FilterUI)

void Item_FilterUI::SetUp() {
  for (const auto& s : _filter_splashs)
    if (FilterSplash* splash = s.get()) splash->SetUp();
}

void Item_FilterUI::PlayFilter(int32_t num, const eng::Color& color) {
  auto idle = ListStack<FilterSplash*>::Get();
  for (const auto& s : _filter_splashs)
    if (FilterSplash* splash = s.get(); splash && !splash->IsActive()) idle->push_back(splash);
  // Asking for 5 with 3 idle plays 3; a zero or negative num plays none.
  const int32_t count = std::min<int32_t>(num, int32_t(idle->size()));
  for (int32_t n = 0; n < count; ++n) {
    const int pick = eng::Random::Range(0, int(idle->size()));
    FilterSplash* splash = (*idle)[size_t(pick)];
    // Removing the pick keeps it from being drawn again in the same call.
    idle->erase(idle->begin() + pick);
    splash->Play(color);
  }
  // The borrowed list goes back to its stack, so it must not be touched after this.
  ListStack<FilterSplash*>::Release(std::move(idle));
}

int32_t Item_FilterUI::ActiveCount() const {
  int32_t n = 0;
  for (const auto& s : _filter_splashs)
    if (const FilterSplash* splash = s.get(); splash && splash->IsActive()) ++n;
  return n;
}

}  // namespace Orvane
