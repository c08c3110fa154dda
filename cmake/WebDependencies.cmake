# The browser build's libraries, under the same target names as the desktop's.
# scripts/build-web-deps builds them with emscripten from Debian's source
# packages into ORVANE_WEB_DEPS; emscripten itself supplies OpenAL (over
# WebAudio), EGL and GLES 3 (over WebGL 2), whose .pc stand-ins are in
# cmake/web/pkgconfig. mbedTLS takes OpenSSL's place behind the save cipher.
set(ORVANE_WEB_DEPS "$ENV{HOME}/.cache/orvane-web/prefix-wasm-eh" CACHE PATH
    "Prefix of the libraries scripts/build-web-deps made for the browser build")
if(NOT EXISTS "${ORVANE_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${ORVANE_WEB_DEPS}: run scripts/build-web-deps (or set ORVANE_WEB_DEPS)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${ORVANE_WEB_DEPS}")
list(PREPEND CMAKE_PREFIX_PATH "${ORVANE_WEB_DEPS}")
set(ENV{PKG_CONFIG_PATH} "${ORVANE_WEB_DEPS}/lib/pkgconfig:${CMAKE_CURRENT_LIST_DIR}/web/pkgconfig")
set(ENV{PKG_CONFIG_LIBDIR} "${ORVANE_WEB_DEPS}/lib/pkgconfig")

# Every object of a program with threads must be built for shared memory; the
# game throws and catches its own errors, with WebAssembly's own exception
# instructions (emulated in JavaScript they made every call that may throw a
# trip out of the module and back: seconds of the start-up). The libraries
# are built the same way (scripts/build-web-deps).
add_compile_options(-pthread -fwasm-exceptions)
add_link_options(-pthread -fwasm-exceptions)
# What emscripten's standard library leaves out of C++20, and the catch
# clauses' hand-over to the threaded unwinder (web/compat).
string(APPEND CMAKE_CXX_FLAGS " -include ${PROJECT_SOURCE_DIR}/web/compat/std_compat.h")
string(APPEND CMAKE_CXX_FLAGS " -include ${PROJECT_SOURCE_DIR}/web/compat/wasm_eh_context.h")
# Its library has only the experimental coroutine header, which its compiler
# warns about on every routine; and two clang-only warnings flag what the
# code means: branch-free '&' of comparisons in the slicer's hot loops, and a
# private helper whose name a base's hook shares. (orvane_warnings puts these
# after -Wall, which would turn them back on.)
set(ORVANE_WEB_WARNING_FLAGS -Wno-deprecated-experimental-coroutine -Wno-bitwise-instead-of-logical -Wno-overloaded-virtual)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
# A static libzip needs zlib after it (its package lists zlib as private).
target_link_libraries(PkgConfig::LIBZIP INTERFACE "${ORVANE_WEB_DEPS}/lib/libz.a")
find_package(Freetype REQUIRED)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)

# SDL's package names its static library SDL2::SDL2-static.
find_package(SDL2 REQUIRED CONFIG)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  target_link_libraries(SDL2::SDL2 INTERFACE SDL2::SDL2-static)
endif()

find_library(ORVANE_MBEDCRYPTO mbedcrypto REQUIRED)
add_library(OpenSSL::Crypto INTERFACE IMPORTED)
target_link_libraries(OpenSSL::Crypto INTERFACE "${ORVANE_MBEDCRYPTO}")
target_include_directories(OpenSSL::Crypto INTERFACE "${ORVANE_WEB_DEPS}/include")
target_compile_definitions(OpenSSL::Crypto INTERFACE ORVANE_AES_MBEDTLS=1)

# Tests and benchmarks run on the desktop; the browser has its own tests (web/).
set(ORVANE_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(ORVANE_BUILD_BENCH OFF CACHE BOOL "" FORCE)
