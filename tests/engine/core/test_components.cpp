/*
 * Holds the shared probe journal and registers both test components.
 */
#include "test_components.h"

namespace coretest {
std::vector<std::string>& Probe::journal() {
  static std::vector<std::string> j;
  return j;
}
ENG_REGISTER(Probe)
ENG_REGISTER(Linker)
}  // namespace coretest
