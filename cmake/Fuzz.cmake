# ORVANE_FUZZ=ON builds the libFuzzer programs of fuzz/. Everything is then
# compiled with coverage hooks and the address and undefined-behaviour
# sanitisers, so the fuzzer sees into the libraries it drives.
option(ORVANE_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(ORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ORVANE_FUZZ needs clang: configure with -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # clang 14 cannot emit the function-type check into coroutine frames.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
endif()
