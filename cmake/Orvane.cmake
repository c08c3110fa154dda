# Helpers shared by every target of the project.

function(orvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(ORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# orvane_library(NAME [DEPS lib...])
# A static library of every .cpp below the calling folder. Components register
# themselves from static initialisers, so programs link these libraries whole
# (see orvane_link).
function(orvane_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(dep ${A_DEPS})
    if(dep MATCHES "^(eng|orvane)_")
      # Our own libraries are always linked whole, and must be named the same
      # way everywhere or the linker refuses the mix.
      target_link_libraries(${name} PUBLIC "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  orvane_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY ORVANE_LIBRARIES ${name})
endfunction()

# Links a program with the given project libraries kept whole, so that the
# self-registering types of every object file are present.
function(orvane_link target)
  foreach(lib ${ARGN})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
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
    PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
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
