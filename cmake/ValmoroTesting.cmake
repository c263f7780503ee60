# Test and fuzzing helpers shared by every folder.
find_package(GTest REQUIRED)
include(GoogleTest)

# Every test has a deadline, so a hang fails that test instead of the run.
set(VALMORO_TEST_TIMEOUT 120 CACHE STRING "Seconds a single test may run")

# valmoro_add_tests(<label> SOURCES ... LIBS ...)
# One GoogleTest program per folder, named tests_<label>; each of its tests
# carries the folder's CTest label.
function(valmoro_add_tests label)
  if(VALMORO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target tests_${label})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${VALMORO_TEST_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()

# valmoro_add_fuzzer(<name> SOURCES ... LIBS ... SEEDS <folder>)
# A libFuzzer target, built only in the clang fuzzing build, run by CTest for a
# bounded time under the label "fuzz"; what the code under test logs to the
# standard error streams is dropped. SEEDS (beside the fuzzer's sources)
# holds inputs in the form its reader expects, so that the fuzzer starts past
# the format checks; what it finds goes to a corpus in the build folder.
set(VALMORO_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzzer runs under CTest")
if(VALMORO_FUZZ)
  add_custom_target(fuzzers)
endif()
function(valmoro_add_fuzzer name)
  if(NOT VALMORO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SEEDS" "SOURCES;LIBS" ${ARGN})
  set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SEEDS})
  if(NOT ARG_SEEDS OR NOT IS_DIRECTORY ${seeds})
    message(FATAL_ERROR "Fuzzer ${name} needs a folder of seed inputs (SEEDS)")
  endif()
  # Fuzzers log nothing (FuzzQuietLogs).
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/platform/util/testing/FuzzQuietLogs.cpp)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  add_dependencies(fuzzers ${name})
  set(corpus ${CMAKE_CURRENT_BINARY_DIR}/${name}_corpus)
  file(MAKE_DIRECTORY ${corpus})
  add_test(NAME ${name}
    COMMAND ${name} -max_total_time=${VALMORO_FUZZ_SECONDS} -rss_limit_mb=2048 -timeout=10 ${corpus} ${seeds})
  # libFuzzer stops itself after its time; the deadline catches a stuck input.
  math(EXPR deadline "${VALMORO_FUZZ_SECONDS} + ${VALMORO_TEST_TIMEOUT}")
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${deadline})
endfunction()

# valmoro_platform_library(<target> LIBS ...)
# A platform library made of every .cpp in the calling folder, with the
# folder's tests (tests/*.cpp, label = folder name) beside it. The sources
# compile once, into <target>_objects (add generated sources and usage
# requirements there), and make two libraries: <target>_shared
# (lib<target>.so in bin/) and <target>_static. <target> itself chooses for
# whoever links it, through a property of the program being linked:
# - VALMORO_STATIC_PLATFORM: the static one, whole, so that the program holds
#   every platform function a plug-in may call (the program itself);
# - VALMORO_PLUGIN: none; the plug-in calls the platform of the process that
#   loads it, so there is one copy of process-wide state;
# - otherwise the shared one (tests, benchmarks, tools).
function(valmoro_platform_library target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target}_objects OBJECT ${sources})
    target_link_libraries(${target}_objects PUBLIC ${ARG_LIBS})
    add_library(${target}_shared SHARED)
    set_target_properties(${target}_shared PROPERTIES OUTPUT_NAME ${target})
    target_link_libraries(${target}_shared PUBLIC ${target}_objects)
    add_library(${target}_static STATIC)
    target_link_libraries(${target}_static PUBLIC ${target}_objects)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE
      "$<IF:$<BOOL:$<TARGET_PROPERTY:VALMORO_STATIC_PLATFORM>>,$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}_static>,$<$<NOT:$<BOOL:$<TARGET_PROPERTY:VALMORO_PLUGIN>>>:${target}_shared>>")
  else()
    # Headers only so far.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  endif()
  get_filename_component(label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tests)
    valmoro_add_tests(${label} SOURCES ${tests} LIBS ${target})
  endif()
endfunction()
