# Helpers shared by every target of the project.

function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra ${ORVANE_WEB_WARNING_FLAGS})
  if(ORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ORVANE_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A batch includes its sources, so their anonymous types look to GCC as
    # if they came from a header.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# orvane_library(NAME [DEPS lib...])
# A static library of every .cpp below the calling folder. Components register
# themselves from static initialisers, so programs take every object file of
# our libraries (see orvane_link).
function(orvane_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  orvane_warnings(${name})
  set(own "")
  foreach(dep ${A_DEPS})
    if(dep MATCHES "^(eng|orvane)_")
      list(APPEND own ${dep})
    endif()
  endforeach()
  set_property(TARGET ${name} PROPERTY ORVANE_DEPS "${own}")
endfunction()

# Our libraries a program needs, directly or through other libraries of ours.
function(_orvane_closure out)
  set(todo ${ARGN})
  set(seen "")
  while(todo)
    list(POP_FRONT todo lib)
    if(lib IN_LIST seen OR NOT TARGET ${lib})
      continue()
    endif()
    list(APPEND seen ${lib})
    get_property(deps TARGET ${lib} PROPERTY ORVANE_DEPS)
    list(APPEND todo ${deps})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(_orvane_link_whole target)
  _orvane_closure(libs ${ARGN})
  set(files "")
  foreach(lib ${libs})
    list(APPEND files "$<TARGET_FILE:${lib}>")
  endforeach()
  # Each archive once, whole, ahead of everything else; the ordinary library
  # links that follow then find nothing left to pull in.
  target_link_libraries(${target} PRIVATE "-Wl,--whole-archive" ${files} "-Wl,--no-whole-archive" ${libs})
endfunction()

# Links a program with the given project libraries and every library of ours
# they need, all kept whole. Done once the whole tree is read, so that a
# program may name a library defined in a folder read after its own.
function(orvane_link target)
  # A deferred call reads variables when it runs, so the names are written in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _orvane_link_whole [[${target}]] ${ARGN})")
endfunction()

# orvane_test(NAME LIBS lib... [SOURCES_DIR dir])
# One GoogleTest program of every .cpp in the calling folder.
function(orvane_test name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  orvane_warnings(${name})
  orvane_link(${name} ${A_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    ORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ORVANE_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/../shared/fixtures")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    # A test that hangs fails on its own instead of holding up the whole run.
    # The label is the program, so `ctest -L` can run the programs one build made.
    PROPERTIES TIMEOUT 120 LABELS ${name} ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# Several people add folders at once, and a folder list may be committed a
# moment before the folder it names. A missing folder is skipped with a
# warning instead of stopping the whole build.
function(add_subdirectory dir)
  if(IS_ABSOLUTE "${dir}")
    set(full "${dir}")
  else()
    set(full "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  endif()
  if(EXISTS "${full}/CMakeLists.txt")
    _add_subdirectory(${ARGV})
  else()
    message(WARNING "skipping ${dir}: no CMakeLists.txt there")
  endif()
endfunction()
