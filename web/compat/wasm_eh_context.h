#pragma once
// Included first in every C++ file of the browser build, and of the web
// libraries built for it. With WebAssembly exceptions, a catch clause hands
// the thrown type to the unwinder through the global __wasm_lpad_context.
// The unwinder of emscripten's threaded library keeps it per thread, but
// this compiler declares it an ordinary global on its own, so the two
// disagree on where it lives and no typed catch ever matches (the exception
// leaves main uncaught). Declaring it here first, per thread as the unwinder
// has it, makes the compiler use this declaration.
#if defined(__EMSCRIPTEN__) && defined(__wasm_exception_handling__)
#ifdef __cplusplus
extern "C" {
#endif
struct OrvaneWasmLandingPad {
  unsigned lpad_index;
  void* lsda;
  unsigned selector;
};
extern __thread struct OrvaneWasmLandingPad __wasm_lpad_context;
// A use the compiler keeps, so the declaration is there when it generates
// the catch clauses of the file.
__attribute__((used)) static void* OrvaneWasmLandingPadInUse(void) { return &__wasm_lpad_context; }
#ifdef __cplusplus
}
#endif
#endif
