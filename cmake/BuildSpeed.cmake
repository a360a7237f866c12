# What keeps a clean build short: each library and program of ours precompiles the headers nearly every one of
# its files includes, and compiles its sources in unity batches (a few files as one unit, so the headers and
# the templates they share are compiled once per batch). ccache, when installed, is set up to cache
# compiles that use a precompiled header.
#
# Both are on by default. Configure with -DMG_PRECOMPILED_HEADERS=OFF -DMG_UNITY_BUILD=OFF (the `single`
# preset) to compile every file on its own, the way to see that each file includes what it uses.
option(MG_PRECOMPILED_HEADERS "Precompile the common standard and engine headers once per library" ON)
option(MG_UNITY_BUILD "Compile each library's sources in batches of MG_UNITY_BATCH_SIZE files" ON)
set(MG_UNITY_BATCH_SIZE 8 CACHE STRING "How many sources one unity batch compiles together")

# The standard headers most of our files include, and those the engine's core headers pull in.
set(MG_PCH_STANDARD
    <algorithm> <array> <cmath> <cstdint> <deque> <functional> <limits> <map> <memory> <mutex> <optional>
    <random> <set> <span> <string> <string_view> <typeindex> <utility> <variant> <vector>)
# The engine headers that nearly every file above the engine includes.
set(MG_PCH_ENGINE
    [["engine/core/Engine.h"]] [["engine/core/Log.h"]] [["engine/core/Math.h"]] [["engine/scene/Component.h"]]
    [["engine/scene/SceneObject.h"]])

# ccache: a compile that uses a precompiled header is cached only when ccache may ignore the header's
# defines and time macros; GCC's -fpch-preprocess lets ccache find the header in its preprocessed output.
# The launcher script sets that up and keeps a changed header's precompiled copy from being the old one.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(launcher "${CCACHE_PROGRAM}")
  if(MG_PRECOMPILED_HEADERS)
    set(launcher sh "${CMAKE_CURRENT_LIST_DIR}/ccache-launch.sh" "${CCACHE_PROGRAM}")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
    endif()
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
endif()

# mg_speed_up(target [ENGINE] [TESTS] [SEPARATE]): turns on the target's unity batches and precompiles the
# standard headers for it, with ENGINE the engine's core headers as well and with TESTS GoogleTest's header.
# SEPARATE keeps every source its own unit: test and benchmark sources bring the namespaces they exercise in
# with file-wide using-directives, which in a batch would reach into the sources after them. A target of
# fewer than three units (files, or batches in a unity build) precompiles nothing: making the header costs
# about what it saves two units.
function(mg_speed_up target)
  cmake_parse_arguments(ARG "ENGINE;TESTS;SEPARATE" "" "" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources units)
  set(unity ${MG_UNITY_BUILD})
  if(ARG_SEPARATE)
    set(unity OFF)
  endif()
  if(unity)
    math(EXPR units "(${units} + ${MG_UNITY_BATCH_SIZE} - 1) / ${MG_UNITY_BATCH_SIZE}")
  endif()
  if(MG_PRECOMPILED_HEADERS AND units GREATER_EQUAL 3)
    set(headers ${MG_PCH_STANDARD})
    if(ARG_ENGINE)
      list(APPEND headers ${MG_PCH_ENGINE})
    endif()
    if(ARG_TESTS)
      list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
  if(unity)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                                               UNITY_BUILD_BATCH_SIZE ${MG_UNITY_BATCH_SIZE})
    # GCC takes every source of a batch but the first for a header, and warns of a class that uses the
    # source's own anonymous namespace as if that class were seen by other units. Inlining across the
    # sources of a batch also lets its maybe-uninitialized check report moves of std::variant that it does
    # not report source by source (and that depend on which sources share the batch).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage -Wno-maybe-uninitialized)
    endif()
  endif()
endfunction()
