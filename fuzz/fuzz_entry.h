#pragma once
// The entry of a fuzz target. The fuzz build makes each target's body the
// libFuzzer entry point; the regression test (ORVANE_FUZZ_REPLAY) compiles
// the same bodies as plain functions and replays the inputs kept in
// tests/fuzz-regressions through them.
#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"

#ifdef ORVANE_FUZZ_REPLAY
#define ORVANE_FUZZ_TARGET(name) int OrvaneFuzz_##name(const uint8_t* data, size_t size)
#else
#define ORVANE_FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#endif

namespace OrvaneFuzz {
// Millions of inputs would each log their complaint; the replay keeps the log.
inline void Quiet() {
#ifndef ORVANE_FUZZ_REPLAY
  static const bool quiet = [] {
    eng::Log::SetLevel(eng::LogLevel::None);
    return true;
  }();
  (void)quiet;
#endif
}
}  // namespace OrvaneFuzz
