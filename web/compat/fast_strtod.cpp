// strtod for the browser build: the link wraps every call of it (see
// web/CMakeLists.txt), so the JSON reader's numbers take the exact short
// path and only what it leaves goes to the C library's conversion, which
// works through software long doubles here and cost seconds of start-up.
#include <cstdlib>

#include "engine/core/short_decimal.h"

extern "C" double __real_strtod(const char* text, char** end);

extern "C" double __wrap_strtod(const char* text, char** end) {
  double value;
  const char* stop;
  if (eng::ParseShortDecimal(text, value, stop)) {
    if (end) *end = const_cast<char*>(stop);
    return value;
  }
  return __real_strtod(text, end);
}
