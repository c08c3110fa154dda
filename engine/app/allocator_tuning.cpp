#include "engine/app/allocator_tuning.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void LimitAllocatorArenas() {
#if defined(__GLIBC__)
  // An explicit MALLOC_ARENA_MAX in the environment still wins: glibc reads it
  // before main, and mallopt here would override it, so respect the setting.
  if (!std::getenv("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace eng
